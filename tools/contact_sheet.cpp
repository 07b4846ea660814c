// Lays the level screenshots that scripted_aimer --screenshots writes (level_<N>_start.png) into
// one picture, the first level (1 unless given) at the top left, ten levels a row, each at a fifth
// of its size; a level without a picture leaves its cell dark. With --boss it lays the boss stages'
// pictures (level_<N>_boss.png) of the levels that have one, side by side.
//   contact_sheet FOLDER OUT.png [LAST_LEVEL | FIRST_LEVEL LAST_LEVEL] [--boss]
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace {

constexpr int kColumns = 10;
constexpr float kScale = 0.2f;
constexpr int kCellWidth = 256;  // a 1280 x 720 screenshot at kScale
constexpr int kCellHeight = 144;
constexpr int kGap = 4;
constexpr ff::Pixel32 kDark = 0xff2b2118;

bool ReadLevel(const char* text, int& level) {
    auto [rest, error] = std::from_chars(text, text + std::strlen(text), level);
    return error == std::errc() && *rest == '\0' && level >= 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool bosses = argc > 3 && std::strcmp(argv[argc - 1], "--boss") == 0;
    if (bosses) --argc;
    int first = 1;
    int last = 50;
    const bool readable = argc == 3 || (argc == 4 && ReadLevel(argv[3], last)) ||
                          (argc == 5 && ReadLevel(argv[3], first) && ReadLevel(argv[4], last) && first <= last);
    if (!readable) {
        std::fputs("usage: contact_sheet FOLDER OUT.png [LAST_LEVEL | FIRST_LEVEL LAST_LEVEL] [--boss]\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto pictureOf = [&](int level) {
        return folder / ("level_" + std::to_string(level) + (bosses ? "_boss.png" : "_start.png"));
    };
    // Every level has a cell; only the boss stages' levels have one with --boss.
    std::vector<int> cells;
    for (int level = first; level <= last; ++level)
        if (!bosses || std::filesystem::exists(pictureOf(level))) cells.push_back(level);
    const int levels = static_cast<int>(cells.size());
    const int rows = std::max(1, (levels + kColumns - 1) / kColumns);
    ff::Bitmap sheet(kColumns * (kCellWidth + kGap) + kGap, rows * (kCellHeight + kGap) + kGap, kDark);
    int missing = 0;
    for (int cell = 0; cell < levels; ++cell) {
        const std::string file = pictureOf(cells[static_cast<size_t>(cell)]).string();
        const ff::Bitmap shot = std::filesystem::exists(file) ? ff::Bitmap::Load(file, kScale) : ff::Bitmap();
        if (shot.empty()) {
            ++missing;
            continue;
        }
        sheet.BlendOver(shot, kGap + (cell % kColumns) * (kCellWidth + kGap),
                        kGap + (cell / kColumns) * (kCellHeight + kGap));
    }
    if (!sheet.SavePng(argv[2])) {
        std::fprintf(stderr, "contact_sheet: %s could not be written\n", argv[2]);
        return 1;
    }
    std::printf("contact_sheet: %d levels, %d without a picture, written to %s\n", levels, missing, argv[2]);
    return missing == 0 ? 0 : 1;
}
