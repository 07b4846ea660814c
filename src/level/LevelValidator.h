#pragma once
// The level validator's checks, beyond what the reader already refuses: every stage has an enemy,
// no structure intersects another structure or the ground at rest, and every star lies in the
// play area (inside some stage's view, not buried in the ground), and every fuse ends at a barrel.
// CI runs it over every level file through tools/level_validator.
#include <string>
#include <vector>

#include "src/level/LevelDef.h"
#include "src/level/LevelIssue.h"

namespace ff {

class LevelValidator {
public:
    // Structures may sink this far into each other or the ground and still count as resting.
    static constexpr float kRestTolerance = 0.05f;  // units
    static constexpr float kViewRatio = 16.0f / 9.0f;
    static constexpr float kDefaultCameraSize = 18.0f;

    // Layout checks of a level that read without Schema issues (so its values lie within
    // LevelLimits). A structure is tested only against structures and ground near it, so the cost
    // grows with the level, not with its square; the checks stop once the issue list is full.
    static void CheckLayout(const LevelDef& level, LevelIssues& issues);
    // Reads and checks one level file; expectedName (from the file name) must match its "name".
    static LevelIssues CheckFile(const std::string& path, const std::string& expectedName);
    // The level list and every level file of a folder: the list must read, every entry must have
    // its file, and no entry may repeat a level.
    static std::vector<LevelIssue> CheckFolder(const std::string& folder);

    // The world rectangle a stage's camera shows: half-width 2 x size, height by the 16:9 screen.
    static Rect StageView(const StageDef& stage);
    // How deep two convex outlines overlap (0 when they are apart or only touch).
    static float PenetrationDepth(const std::vector<Vec2>& a, const std::vector<Vec2>& b);
};

}  // namespace ff
