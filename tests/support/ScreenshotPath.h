#pragma once
// Screenshots of the screens go beside the test executable, in build/screenshots/.
#include <filesystem>
#include <string>

namespace ff::test {

inline std::string ScreenshotPath(const std::string& name) {
    std::error_code error;
    auto dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "screenshots";
    if (error) dir = std::filesystem::temp_directory_path() / "fortfall-screenshots";
    std::filesystem::create_directories(dir, error);
    return (dir / name).string();
}

}  // namespace ff::test
