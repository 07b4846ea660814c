#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>

namespace ff {

struct CommandLine {
    bool headless = false;
    bool help = false;
    int frames = -1;  // stop after this many frames; -1 runs until the window closes
    std::string screenshotPath;
    std::string sceneName;
    std::optional<uint64_t> seed;
    std::string wavSound;
    std::string wavPath;
    std::string error;  // set when the arguments could not be read

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace ff
