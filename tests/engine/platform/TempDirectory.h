#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end of a test.
#include <filesystem>
#include <random>
#include <string>

namespace ff::test {

class TempDirectory {
public:
    TempDirectory() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("fortfall-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace ff::test
