// Test entry point: every test runs headless and keeps its saves in a private temporary folder,
// never in the player's real data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto dataDir = std::filesystem::temp_directory_path() / ("fortfall-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    setenv("FORTFALL_DATA_DIR", dataDir.c_str(), 1);
    ff::Log::SetPrintLevel(ff::LogLevel::Error);

    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return result;
}
