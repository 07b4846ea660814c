/*
 * Turns the program's arguments into a filled CommandLine, walking argv from left to right and
 * stopping at the first argument it cannot read. Failures are not thrown: they leave a message in
 * error, which callers must check before using the other fields, since whatever was read up to
 * then stays set. Usage gives the matching help text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace ff {

namespace {
// Succeeds only when the whole text is one number in range: "12x", " 5" and an empty text fail,
// and so does "-1" for an unsigned type. After "12x" fails, out already holds 12.
template <class Number>
bool ReadNumber(const char* text, Number& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine options;
    // Checks that count values follow argument i: with argc 3 and --frames at i = 2, 2 + 1 < 3 is
    // false and the error is set.
    auto needs = [&](int& i, int count) {
        if (i + count < argc) return true;
        options.error = std::string(argv[i]) + " needs " + std::to_string(count) + " value(s)";
        return false;
    };
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames" && needs(i, 1)) {
            if (!ReadNumber(argv[++i], options.frames) || options.frames < 0) options.error = "--frames needs a count";
        } else if (arg == "--screenshot" && needs(i, 1)) {
            options.screenshotPath = argv[++i];
        } else if (arg == "--scene" && needs(i, 1)) {
            options.sceneName = argv[++i];
        } else if (arg == "--seed" && needs(i, 1)) {
            uint64_t seed = 0;
            if (ReadNumber(argv[++i], seed)) {
                options.seed = seed;
            } else {
                options.error = "--seed needs a number";
            }
        } else if (arg == "--wav" && needs(i, 2)) {
            options.wavSound = argv[++i];
            options.wavPath = argv[++i];
        } else if (options.error.empty()) {
            // A known option short of its values also falls through to here; the test on error
            // keeps its "needs" message from being replaced.
            options.error = "unknown option " + arg;
        }
    }
    return options;
}

const char* CommandLine::Usage() {
    return "Usage: fortfall [options]\n"
           "  --headless          run without a window or sound device, on a virtual clock\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --scene NAME        start in this scene instead of the first\n"
           "  --seed N            seed the random generator (default: from the clock, 0 headless)\n"
           "  --wav NAME FILE     write the generated sound NAME (an event or named sound) as WAV\n"
           "  --help              show this text\n";
}

}  // namespace ff
