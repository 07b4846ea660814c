// The miss and hit rules of the bow troops on a seeded generator: the aim pick, the miss count
// drawn at start, its restart at the alert, and a crossbow volley's bolts.
#include <set>

#include "engine/physics/Physics2D.h"
#include "src/enemies/AimPick.h"
#include "src/enemies/CrossbowmanController.h"
#include "src/enemies/GretchinArcher.h"
#include "src/projectiles/ArrowController.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

// The two ranges do not overlap, so the value alone tells which one a shot was drawn from. With a
// miss count of 2, shots 1 and 2 must lie in 0.05 to 0.25 and shots 3 to 6 in 0.4 to 0.6.
TEST(AimPickTest, TheFirstMissShotsComeFromTheMissRangeAndTheRestFromTheAimedRange) {
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        Random::Seed(seed);
        int shotIndex = 1;
        for (int shot = 1; shot <= 6; ++shot) {
            // Reversed bounds are read in order.
            const float target = AimPick::Next(shotIndex, 2, 0.25f, 0.05f, 0.4f, 0.6f);
            if (shot <= 2) {
                EXPECT_GE(target, 0.05f) << "seed " << seed << " shot " << shot;
                EXPECT_LE(target, 0.25f) << "seed " << seed << " shot " << shot;
            } else {
                EXPECT_GE(target, 0.4f) << "seed " << seed << " shot " << shot;
                EXPECT_LE(target, 0.6f) << "seed " << seed << " shot " << shot;
            }
            // Next advances the caller's index itself, by one per pick, so the caller must keep
            // the same variable from shot to shot and not count on its own.
            EXPECT_EQ(shotIndex, shot + 1);
        }
    }
}

// Seeding again before the second call makes both calls see the same random state, so a difference
// could come only from the order of the bounds. Sixty seeds are enough for 1, 2 and 3 to turn up,
// which shows that the upper bound is included.
TEST(AimPickTest, TheMissCountIncludesBothBoundsAndRepeatsForASeed) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random::Seed(seed);
        const int count = AimPick::DrawMissShots(1, 3);
        Random::Seed(seed);
        EXPECT_EQ(AimPick::DrawMissShots(3, 1), count) << "bounds in either order, same draw";
        seen.insert(count);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(AimPick::DrawMissShots(0, 0), 0);
}

class BowAimTest : public EnemyTest {};

// Equal bounds of 2 fix the miss count whatever the seed, and the miss range ends at 0.1 while the
// aimed range starts at 0.5. The third target is therefore the first one at or above 0.5.
TEST_F(BowAimTest, AnAlertedArcherPicksMissTargetsFirstAndAgainAfterTheNextAlert) {
    EnemyGround(-10, 10);
    MakePlayer({-30, 0});
    auto* archer = PlaceEnemy<GretchinArcher>(EnemyTemplates::kArcher, {0, 0},
                                              {{"idleType", 5},
                                               {"minMissShots", 2},
                                               {"maxMissShots", 2},
                                               {"minMissAngle", 0.05f},
                                               {"maxMissAngle", 0.1f},
                                               {"minAimAngle", 0.5f},
                                               {"maxAimAngle", 0.55f}});
    ASSERT_NE(archer, nullptr);
    Frames(2);
    EXPECT_EQ(archer->missShots(), 2);
    // Records the aim once per pick, on the frame where isTargetPicked turns true. A pick already
    // held when the call begins counts as new, because wasPicked starts false. The loop gives up
    // after 1800 frames and may return fewer targets than asked, so the size is checked before
    // indexing.
    auto collectTargets = [&](int count) {
        std::vector<float> targets;
        bool wasPicked = false;
        for (int frame = 0; frame < 60 * 30 && static_cast<int>(targets.size()) < count; ++frame) {
            Frames(1);
            if (archer->isTargetPicked() && !wasPicked) targets.push_back(archer->aimTarget());
            wasPicked = archer->isTargetPicked();
        }
        return targets;
    };
    archer->Alert();
    std::vector<float> first = collectTargets(3);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_LE(first[0], 0.1f);
    EXPECT_LE(first[1], 0.1f);
    EXPECT_GE(first[2], 0.5f);

    // Without this wait the next collectTargets would record the third target again, 0.5 or more,
    // and take it for the first one after the new alert.
    for (int frame = 0; frame < 60 * 10 && archer->isTargetPicked(); ++frame) Frames(1);  // the shot ends
    // A count that simply ran on would make the next pick the fourth and draw it from the aimed
    // range; a target of 0.1 or less shows that it started over.
    archer->ReAlert();
    archer->Alert();
    std::vector<float> again = collectTargets(1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_LE(again[0], 0.1f) << "the alert starts the count again at 1";
}

TEST_F(BowAimTest, ACrossbowVolleyFiresArrowsToShootBoltsTheLastLoadedFirst) {
    EnemyGround(-10, 10);
    MakePlayer({-30, 0});
    auto* crossbowman =
        PlaceEnemy<CrossbowmanController>(EnemyTemplates::kCrossbowman, {0, 0}, {{"idleType", 5}});
    ASSERT_NE(crossbowman, nullptr);
    ASSERT_EQ(crossbowman->arrowsLoaded.size(), 3u);
    Frames(2);
    for (int i = 0; i < 3; ++i) crossbowman->LoadArrow();
    crossbowman->LoadArrow();  // all three show: nothing more
    auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& bolt : crossbowman->arrowsLoaded) flags.push_back(bolt->activeSelf());
        return flags;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    crossbowman->FireArrow();
    // Bolts disappear from the end of the list: after one shot index 2 is hidden while 0 and 1
    // still show.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    crossbowman->FireArrow();
    crossbowman->FireArrow();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(crossbowman->arrowsShotCount(), 3);
    // The fourth call comes with no bolt showing. It must neither raise the count nor create an
    // arrow, which is why the scene is searched for exactly three below.
    crossbowman->FireArrow();
    EXPECT_EQ(crossbowman->arrowsShotCount(), 3) << "a volley stops at arrowsToShoot";
    EXPECT_EQ(GameObject::FindObjectsOfType<ArrowController>().size(), 3u);
}

TEST_F(BowAimTest, TheReachForceCarriesAShotFiredAt45DegreesToThePlayer) {
    EnemyGround(-60, 10);
    TestPlayer player = MakePlayer({-40, 0});
    auto* archer = PlaceEnemy<GretchinArcher>(EnemyTemplates::kArcher, {0, 0});
    ASSERT_NE(archer, nullptr);
    Frames(1);
    const Vec2 spawn{0, 1};
    const Vec2 target = player.player->Health().BloodSpawnPosition()->position();
    // Dividing by the same 2.0 that was passed in turns the force into a launch speed. For a level
    // target 40 units away under gravity 9.81, 45 degrees needs the square root of 9.81 x 40,
    // about 19.8 units/s.
    const float speed = archer->LaunchForce(spawn, 2.0f, 1.0f) / 2.0f;
    // Fly it: velocity at 45 degrees to the left, gravity 1.
    const float g = Physics2D::settings().gravity.Length();
    const float vx = -speed * 0.70710678f, vy = speed * 0.70710678f;
    // Both the distance and vx are negative for a target on the left, so the time comes out
    // positive. The height at that moment then follows from the launch height, the climb and the
    // fall under gravity.
    const float time = (target.x - spawn.x) / vx;
    const float heightAtTarget = spawn.y + vy * time - 0.5f * g * time * time;
    EXPECT_NEAR(heightAtTarget, target.y, 0.05f);
    archer->force = 70.0f;
    EXPECT_FLOAT_EQ(archer->LaunchForce(spawn, 2.0f, 1.0f), 70.0f) << "a set force is used as it is";
}

}  // namespace
}  // namespace ff
