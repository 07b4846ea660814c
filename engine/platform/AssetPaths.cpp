/*
 * Finds the folder that holds the game data and puts asset names under it. The root is searched
 * for on first use and kept in a function-local static, which SetRoot overwrites. Resolve reads it
 * on each call, so a new root affects only paths resolved afterwards.
 */
#include "engine/platform/AssetPaths.h"

#include <SDL2/SDL.h>

#include <array>

namespace ff {

namespace fs = std::filesystem;

namespace {

fs::path& RootSlot() {
    static fs::path root = AssetPaths::FindRoot(AssetPaths::ExecutableFolder());
    return root;
}

bool HoldsAssets(const fs::path& folder) {
    std::error_code error;
    // Joining to an empty folder would test "assets" in the working folder instead. The error_code
    // overload returns false on failure rather than throwing.
    return !folder.empty() && fs::is_directory(folder / AssetPaths::kFolder, error);
}

}  // namespace

void AssetPaths::SetRoot(const fs::path& root) {
    RootSlot() = root.empty() ? root : fs::absolute(root);
}

const fs::path& AssetPaths::Root() {
    return RootSlot();
}

std::string AssetPaths::Resolve(std::string_view path) {
    const fs::path given(path);
    const fs::path& root = Root();
    // The empty test must come before *given.begin(), since an empty path has no first part. Whole
    // parts are compared, so "assets2/a.png" passes through.
    if (root.empty() || given.is_absolute() || given.empty() || *given.begin() != kFolder) {
        return std::string(path);
    }
    return (root / given).string();
}

fs::path AssetPaths::FindRoot(const fs::path& executableFolder) {
    const fs::path installed = executableFolder.empty()
                                   ? fs::path()
                                   : (executableFolder / FORTFALL_DATA_FROM_BINDIR).lexically_normal();
    const std::array<fs::path, 3> candidates = {executableFolder, installed, fs::path(FORTFALL_SOURCE_DIR)};
    for (const fs::path& candidate : candidates) {
        if (HoldsAssets(candidate)) return fs::absolute(candidate);
    }
    return {};
}

fs::path AssetPaths::ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    // SDL ends the folder with a separator; without it the folder compares and joins plainly.
    fs::path folder = fs::path(base).parent_path();
    SDL_free(base);
    return folder;
}

}  // namespace ff
