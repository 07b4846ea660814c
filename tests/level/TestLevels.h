#pragma once
// The tests' own level list and level files: numbered 1 (Test1, one stage), 2 (Test2, two stages),
// 3 (Test4, four stages), 4 (TestBoss, one boss stage), 5 (TestMage, one stage, the caged mage), 6
// (TestMechanisms: explosive barrels side by side, a fuse to a box, a welded joint, the caged mage, a
// lantern, a chest and a bone) and 7 (TestPower: a generator feeding a fan and a turret through
// chained cables, two unpowered fans, a rope, and a shield bubble with its generator over a dummy).
// The game never lists them; a fixture points the level list here for its test and back to the
// game's own folder afterwards.
#include "src/level/LevelList.h"

namespace ff::test {

inline constexpr const char* kTestLevelsFolder = "tests/level/fixtures/levels";

struct UseTestLevels {
    UseTestLevels() { LevelList::UseFolder(kTestLevelsFolder); }
    ~UseTestLevels() { LevelList::UseFolder(""); }
    UseTestLevels(const UseTestLevels&) = delete;
    UseTestLevels& operator=(const UseTestLevels&) = delete;
};

}  // namespace ff::test
