// The third star of every level past the tutorial takes a good shot: the gunner's plain shot at
// the first guard of the star's stage (the path that ends nearest to that guard, as the scripted
// player aims) does not pass it, yet some path within the gunner's power reaches it before it runs
// into the fort or the ground. The free flight of each path comes from the game's own shot path
// simulation in a real level; the level files give the forts it is checked against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "src/level/LevelFileReader.h"
#include "src/level/LevelList.h"
#include "src/level/LevelValidator.h"
#include "src/level/StarCollectible.h"
#include "src/player/ShootingManager.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

constexpr int kLevels = 100;  // both islands
constexpr int kFirstCheckedLevel = 5;  // the tutorial's stars lie on its one taught shot
constexpr int kPathPoints = 500;
constexpr float kAngleStep = 1.0f;  // degrees
constexpr int kForceSteps = 12;
constexpr float kFarAway = 5000.0f;  // units right of every level: the paths fly free there
constexpr float kEnemyCentreHeight = 1.0f;

// A free-flight path from the muzzle, as offsets from its start.
using Path = std::vector<Vec2>;

struct Box {
    Vec2 min, max;
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// What a path runs into in one stage: its structures (as upright boxes) and its ground.
std::vector<Box> Obstacles(const StageDef& stage) {
    std::vector<Box> boxes;
    for (const StructurePlacement& piece : stage.structures) {
        const float angle = piece.rotation * kDeg2Rad;
        const Vec2 half{(std::fabs(std::cos(angle)) * piece.size.x + std::fabs(std::sin(angle)) * piece.size.y) / 2,
                        (std::fabs(std::sin(angle)) * piece.size.x + std::fabs(std::cos(angle)) * piece.size.y) / 2};
        boxes.push_back({piece.position - half, piece.position + half});
    }
    for (const GroundDef& ground : stage.ground)
        boxes.push_back({{ground.rect.x, ground.rect.y},
                         {ground.rect.x + ground.rect.width, ground.rect.y + ground.rect.height}});
    return boxes;
}

// The points of the path from start up to where it first enters an obstacle.
std::vector<Vec2> Flown(const Path& path, Vec2 start, const std::vector<Box>& obstacles) {
    std::vector<Vec2> flown;
    for (const Vec2& offset : path) {
        const Vec2 point = start + offset;
        flown.push_back(point);
        if (std::any_of(obstacles.begin(), obstacles.end(), [&](const Box& box) { return box.Contains(point); }))
            break;
    }
    return flown;
}

bool Passes(const std::vector<Vec2>& flown, Vec2 star) {
    return std::any_of(flown.begin(), flown.end(),
                       [&](Vec2 point) { return Vec2::Distance(point, star) <= StarCollectible::kRadius; });
}

class LevelStarShotTest : public GameRunFixture {
protected:
    // The gunner's paths in free flight and where its muzzle stands from its stand, read from
    // the gunner of a real level.
    void ReadTheGunner() {
        ReachMapHavingPassed(kFirstCheckedLevel - 1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(player.ReachLevel());
        PlayerController* gunner = Gunner();
        ASSERT_NE(gunner, nullptr);
        const int slot = gunner->Rack().ActiveSlot();
        const WeaponRef& weapon = gunner->Rack().WeaponIn(slot);
        const ShotFlight* flight = gunner->Rack().ShotFlightOf(slot);
        Transform* spawnPoint = gunner->Rack().LauncherOf(slot).spawnPoint.Get();
        ASSERT_TRUE(weapon && flight && spawnPoint);
        const Vec2 start = ShootingManager::ShotStart(*weapon, *spawnPoint);
        muzzleFromStand = start - PlayerDynamicHolder::Instance()->positions.at(0);
        const float multiplier = weapon->forceMultiplyer > 0.0f ? weapon->forceMultiplyer : 1.0f;
        const float minForce = gunner->Aiming().MinForce() + 0.5f;
        const float maxForce = gunner->Aiming().MaxForce() * multiplier;
        std::vector<Vec2> points(kPathPoints);
        const Vec2 away = start + Vec2{kFarAway, 0.0f};
        for (float angle = -10.0f; angle <= 80.0f; angle += kAngleStep) {
            for (int step = 0; step <= kForceSteps; ++step) {
                const float force = minForce + (maxForce - minForce) * static_cast<float>(step) / kForceSteps;
                const Vec2 velocity =
                    Vec2{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad)} *
                    ShootingManager::LaunchSpeed(*weapon, force);
                const int count =
                    ShootingManager::DrawTrajectory(points, *flight, away, velocity, kPathPoints, false);
                Path path;
                for (int i = 0; i < count; ++i) path.push_back(points[static_cast<size_t>(i)] - away);
                paths.push_back(std::move(path));
            }
        }
    }

    // Why the star does not take a good shot, or empty when it does.
    std::string Judge(const StageDef& stage, Vec2 star) const {
        const Vec2 start = stage.standPosition + muzzleFromStand;
        const std::vector<Box> obstacles = Obstacles(stage);
        const auto first = std::min_element(stage.enemies.begin(), stage.enemies.end(), [&](const auto& a, const auto& b) {
            return Vec2::Distance(a.position, start) < Vec2::Distance(b.position, start);
        });
        if (first == stage.enemies.end()) return "its stage has no guard";
        const Vec2 guard = first->position + Vec2{0.0f, kEnemyCentreHeight};
        bool reachable = false;
        float plainMiss = std::numeric_limits<float>::max();
        std::vector<Vec2> plain;
        for (const Path& path : paths) {
            std::vector<Vec2> flown = Flown(path, start, obstacles);
            if (flown.empty()) continue;
            reachable = reachable || Passes(flown, star);
            const float miss = Vec2::Distance(flown.back(), guard);
            if (miss < plainMiss) {
                plainMiss = miss;
                plain = std::move(flown);
            }
        }
        if (!reachable) return "no path within the gunner's power reaches it";
        if (Passes(plain, star)) return "the plain shot at the first guard takes it";
        return "";
    }

    Vec2 muzzleFromStand;
    std::vector<Path> paths;
};

TEST_F(LevelStarShotTest, TheThirdStarOfEveryLevelTakesAGoodShot) {
    ReadTheGunner();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(paths.size(), 100u);
    for (int level = kFirstCheckedLevel; level <= kLevels; ++level) {
        const std::string file = std::string(LevelList::kFolder) + "/" + LevelList::FileName(std::to_string(level));
        LevelIssues issues(file);
        const std::optional<LevelDef> def = LevelFileReader::ReadFile(file, issues);
        if (!def) {
            ADD_FAILURE() << file << " does not read";
            continue;
        }
        const Vec2 star = def->stars.back();
        const auto stage = std::find_if(def->stages.begin(), def->stages.end(), [&](const StageDef& s) {
            return LevelValidator::StageView(s).Contains(star);
        });
        ASSERT_NE(stage, def->stages.end()) << "level " << level << ": its third star lies in no stage's view";
        const std::string why = Judge(*stage, star);
        EXPECT_EQ(why, "") << "level " << level << ", third star at (" << star.x << ", " << star.y << ") in "
                           << stage->name;
    }
}

}  // namespace
}  // namespace ff::test
