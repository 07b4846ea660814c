#pragma once
// What the game can draw and simulate, for every value a level file gives. The level file reader
// refuses a value outside its range, and the level validator reads through the reader, so the
// game and CI hold levels to the same limits.
#include <limits>
#include <string>

namespace ff {

// An inclusive range of numbers.
struct ValueRange {
    float low = 0.0f;
    float high = 0.0f;

    // Compared as the float the game keeps, so 0.1 in a file is inside [0.1, ...]; NaN is outside.
    bool Contains(double value) const {
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        if (!(value >= -kFloatMax && value <= kFloatMax)) return false;
        const auto kept = static_cast<float>(value);
        return kept >= low && kept <= high;
    }
    // "a number from 0 to 500", "a whole number from 0 to 1000000"
    std::string Describe(const char* noun = "number") const;
};

struct LevelLimits {
    // Box2D keeps centimetre precision within a few thousand units of the origin; the game's
    // levels stay within 250.
    static constexpr ValueRange kCoordinate{-2000.0f, 2000.0f};  // units, every position
    // A ground piece is painted at 16 texels a unit: 500 units is 8000 texels a side. Below a
    // tenth of a unit Box2D takes a shape for degenerate.
    static constexpr ValueRange kGroundSide{0.1f, 500.0f};  // units
    // All ground of a level together, 12.8 million texels of pictures and masks; the game's
    // levels use at most 6500.
    static constexpr float kMaxGroundArea = 50000.0f;         // square units
    static constexpr ValueRange kStructureSide{0.1f, 50.0f};  // units
    static constexpr ValueRange kCameraSize{0.0f, 100.0f};    // units; 0 is the default 18
    static constexpr ValueRange kRotation{-360.0f, 360.0f};   // degrees
    static constexpr ValueRange kLevelNumber{0.0f, 1000000.0f};
};

}  // namespace ff
