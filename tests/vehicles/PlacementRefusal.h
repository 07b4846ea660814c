#pragma once
// Reads a one-stage level around a heavy enemy's placement, the way a level file is read at load,
// so a test can see whether the placement is refused and why.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/level/LevelFileReader.h"
#include "src/level/LevelIssue.h"

namespace ff::test {

// The stage's stand and ground, the part before its enemy list.
inline constexpr const char* kLowFloorStage =
    R"({"name": "S", "cameraX": 0, "stand": [-28, -9],)"
    R"("ground": [{"kind": "indestructible", "rect": [-50, -24, 100, 14]}],)";
inline constexpr const char* kFlatFloorStage =
    R"({"name": "S", "cameraX": 0, "stand": [-24, 0],)"
    R"("ground": [{"kind": "indestructible", "rect": [-40, -4, 90, 4]}],)";

struct PlacementRead {
    std::vector<std::string> issues;  // each issue as the log describes it
    bool enemiesKept = false;         // the stage still holds an enemy

    std::string Described() const {
        std::string all;
        for (const std::string& issue : issues) all += issue + "\n";
        return all;
    }
};

// enemies is the stage's enemy list, brackets included.
inline PlacementRead ReadPlacement(const std::string& enemies, const char* stage = kLowFloorStage) {
    const std::string level =
        std::string(R"({"level": 1, "name": "Bad", "stars": [[-5, 12], [5, 12], [15, 12]], "stages": [)") +
        stage + R"("enemies": )" + enemies + "}]}";
    LevelIssues issues("Level_Bad.json");
    const std::optional<LevelDef> read = LevelFileReader::Parse(level, issues);
    PlacementRead result;
    for (const LevelIssue& issue : issues.All()) result.issues.push_back(issue.Describe());
    result.enemiesKept = read && !read->stages.empty() && !read->stages[0].enemies.empty();
    return result;
}

// One enemy of the kind, its other fields given as JSON members ("position": ..., "tuning": ...).
inline std::string OneEnemy(const std::string& kind, const std::string& fields) {
    return R"([{"kind": ")" + kind + R"(", )" + fields + "}]";
}

// The placement is refused with exactly one issue that names what is wrong, and the enemy is left out.
inline void ExpectRefusedOnce(const PlacementRead& read, const std::string& mentions) {
    ASSERT_EQ(read.issues.size(), 1u) << read.Described();
    EXPECT_NE(read.issues[0].find(mentions), std::string::npos) << read.issues[0];
    EXPECT_FALSE(read.enemiesKept);
}

}  // namespace ff::test
