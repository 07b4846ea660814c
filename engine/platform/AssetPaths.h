#pragma once
// Where the game's data files live. Code names them "assets/..."; Resolve puts such a name under
// the root folder, so the game finds its data wherever it is started from without changing the
// working folder, and the paths a user gives (a screenshot, a sound file) stay relative to where
// they started it.
//
// The root is the first of these folders that holds "assets/": the executable's own folder, the
// install prefix's data folder (<prefix>/share/fortfall beside <prefix>/bin), the source tree the
// build came from.
#include <filesystem>
#include <string>
#include <string_view>

namespace ff {

class AssetPaths {
public:
    static constexpr const char* kFolder = "assets";

    // Until SetRoot is called, the root is FindRoot(ExecutableFolder()). Main thread, at start.
    static void SetRoot(const std::filesystem::path& root);
    // Absolute; empty when no data folder was found.
    static const std::filesystem::path& Root();

    // A relative path whose first part is "assets" lies under the root; an absolute path, any
    // other relative path, and every path while the root is empty pass through unchanged.
    static std::string Resolve(std::string_view path);

    // The first candidate root (see above) for an executable in executableFolder; empty when none
    // holds an assets folder.
    static std::filesystem::path FindRoot(const std::filesystem::path& executableFolder);
    // The running executable's folder; empty when the platform cannot tell.
    static std::filesystem::path ExecutableFolder();
};

}  // namespace ff
