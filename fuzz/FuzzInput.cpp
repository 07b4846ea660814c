/*
 * Hands fuzz targets their input as text or as a file and gives them an empty preference store,
 * with the files kept under one folder per process.
 */
#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/PreferenceStore.h"

namespace ff::fuzz {

namespace {
namespace fs = std::filesystem;

// Several fuzzing processes may share the temp folder, so each takes a folder named by its id.
const fs::path& ProcessFolder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("fortfall-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}
}  // namespace

std::string_view Text(const uint8_t* data, size_t size) {
    // A view, not a copy: it is valid only as long as the fuzzer's buffer.
    return {reinterpret_cast<const char*>(data), size};
}

std::string WriteScratchFile(const uint8_t* data, size_t size, std::string_view extension) {
    const std::string path = (ProcessFolder() / ("input" + std::string(extension))).string();
    // The temporary stream closes at the end of this statement, so the bytes are flushed before a
    // reader opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void UsePrivateDataFolder() {
    const fs::path folder = ProcessFolder() / "data";
    fs::create_directories(folder);
    PreferenceStore::SetDataDirectory(folder);
    // Comes after the switch, so that it empties this folder's store and not the previous one.
    PreferenceStore::DeleteAll();
}

}  // namespace ff::fuzz
