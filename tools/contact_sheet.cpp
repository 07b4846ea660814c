// Lays the level screenshots that scripted_aimer --screenshots writes (level_<N>_start.png) into
// one picture, level 1 at the top left, ten levels a row, each at a fifth of its size; a level
// without a picture leaves its cell dark.
//   contact_sheet FOLDER OUT.png [LAST_LEVEL]
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

namespace {

constexpr int kColumns = 10;
constexpr float kScale = 0.2f;
constexpr int kCellWidth = 256;  // a 1280 x 720 screenshot at kScale
constexpr int kCellHeight = 144;
constexpr int kGap = 4;
constexpr ff::Pixel32 kDark = 0xff2b2118;

}  // namespace

int main(int argc, char** argv) {
    int last = 50;
    if (argc == 4) {
        auto [rest, error] = std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), last);
        if (error != std::errc() || last < 1) argc = 0;
    }
    if (argc != 3 && argc != 4) {
        std::fputs("usage: contact_sheet FOLDER OUT.png [LAST_LEVEL]\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int rows = (last + kColumns - 1) / kColumns;
    ff::Bitmap sheet(kColumns * (kCellWidth + kGap) + kGap, rows * (kCellHeight + kGap) + kGap, kDark);
    int missing = 0;
    for (int level = 1; level <= last; ++level) {
        const std::string file = (folder / ("level_" + std::to_string(level) + "_start.png")).string();
        const ff::Bitmap shot = std::filesystem::exists(file) ? ff::Bitmap::Load(file, kScale) : ff::Bitmap();
        if (shot.empty()) {
            ++missing;
            continue;
        }
        const int cell = level - 1;
        sheet.BlendOver(shot, kGap + (cell % kColumns) * (kCellWidth + kGap),
                        kGap + (cell / kColumns) * (kCellHeight + kGap));
    }
    if (!sheet.SavePng(argv[2])) {
        std::fprintf(stderr, "contact_sheet: %s could not be written\n", argv[2]);
        return 1;
    }
    std::printf("contact_sheet: %d levels, %d without a picture, written to %s\n", last, missing, argv[2]);
    return missing == 0 ? 0 : 1;
}
