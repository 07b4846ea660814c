// The tanks' door pictures by points, their crew (fire, the player's death), the retreat of a
// panicked tank and the repaired tank that takes its place, the tower tank's firing cycle, the
// boss bar they feed, and the level data the reader refuses for a tank.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/level/LevelFileReader.h"
#include "src/level/LevelValidator.h"
#include "src/vehicles/BossHealthUI.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/vehicles/TankFixture.h"

namespace ff {
namespace {

using namespace test;

using TankCrewTest = TankFixture;

// The length of pictures is also the door's starting points: the test asserts doorHP against it
// before the first blast, so adding an entry claims one more hit point. A positive entry is an
// index into doorSprites.
struct DoorCase {
    int level;
    std::vector<int> pictures;  // the door picture after each hit; -1: the door has blown
};

class TankDoorTest : public TankFixture, public ::testing::WithParamInterface<DoorCase> {};

// Spends one blast per entry and compares the door's sprite after each. For the tower tank, {1, 1,
// 2, -1} means four points: hits one and two show doorSprites[1], hit three shows doorSprites[2],
// and hit four blows the door.
TEST_P(TankDoorTest, TheDoorPictureChangesAtItsThresholdsAndTheDoorBlowsAtZero) {
    const DoorCase& door = GetParam();
    // The two branches yield pointers to different classes, which the conditional operator can't
    // unite by itself. Casting one to TankBase* gives both a common type.
    TankBase* tank = door.level == kCannonLevel
                         ? static_cast<TankBase*>(TankInPosition<CannonTank>(door.level))
                         : TankInPosition<TowerTank>(door.level);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    // Taken before the first blast, because the hits replace the door's sprite and the starting
    // picture could not be read back from the door afterwards.
    const std::shared_ptr<Sprite> intact = tank->doorSR->sprite;
    ASSERT_EQ(tank->doorHP, static_cast<int>(door.pictures.size()));
    for (size_t hit = 0; hit < door.pictures.size(); ++hit) {
        // BlastAt also runs the game for kDamageLock, so the next pass of the loop is not
        // swallowed by the lock the previous hit started.
        BlastAt(*tank, kDoor);
        const int picture = door.pictures[hit];
        // A blown door has no doorSR any more, so this branch must leave the pass before the
        // sprite comparison below, which reads through it.
        if (picture < 0) {
            EXPECT_TRUE(tank->doorDestroyed()) << "hit " << hit + 1;
            EXPECT_FALSE(tank->doorSR) << "the door and its debris' parent are gone";
            continue;
        }
        // A 0 stands for the sprite the door began with, not for doorSprites[0].
        const std::shared_ptr<Sprite> expected =
            picture == 0 ? intact : tank->doorSprites[static_cast<size_t>(picture)];
        EXPECT_EQ(tank->doorSR->sprite, expected) << "hit " << hit + 1;
        EXPECT_FALSE(tank->doorDestroyed());
    }
}

INSTANTIATE_TEST_SUITE_P(Tanks, TankDoorTest,
                         ::testing::Values(DoorCase{kCannonLevel, {1, 2, -1}},
                                           DoorCase{kTowerLevel, {1, 1, 2, -1}}),
                         [](const auto& info) {
                             return std::string(info.param.level == kCannonLevel ? "CannonTank"
                                                                                 : "TowerTank");
                         });

// The particle hit is delivered by calling the handler directly, so no real flame has to reach the
// hull. Tower and door both start at 3. Two hits in a row must cost each of them one point in
// total; a second fire would leave them at 1.
TEST_F(TankCrewTest, AFireHitOnTheHullCostsAPointOfEveryStandingPart1Point5SecondsLater) {
    CannonTank* cannon = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(cannon, nullptr);
    Player()->Health().SetGodMode(true);
    cannon->BodyParticleHitChild(nullptr);
    cannon->BodyParticleHitChild(nullptr);  // still burning: no second fire
    // The two samples lie 0.1 s on either side of kBurnDelay: this run stops just short of it,
    // when nothing may have been lost yet, and the 0.2 s further down carries the clock just past
    // it.
    Engine::RunForSeconds(TankBase::kBurnDelay - 0.1);
    EXPECT_EQ(cannon->towerHP, 3);
    EXPECT_EQ(cannon->doorHP, 3);
    Engine::RunForSeconds(0.2);
    EXPECT_EQ(cannon->towerHP, 2) << "one tower point";
    EXPECT_EQ(cannon->doorHP, 2) << "and one door point";
}

// One fire takes four points here, one from each part: the storeys go from 2 to 1 and the door
// from 4 to 3. The cannon tank has a single tower counter, so its test can't show that the storeys
// burn separately.
TEST_F(TankCrewTest, AFireHitOnTheTowerTankCostsEachStoreyAndTheDoorAPoint) {
    TowerTank* tank = TankInPosition<TowerTank>(kTowerLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    tank->BodyParticleHitChild(nullptr);
    Engine::RunForSeconds(TankBase::kBurnDelay + 0.1);
    EXPECT_EQ(tank->topTowerHP, 1);
    EXPECT_EQ(tank->midTowerHP, 1);
    EXPECT_EQ(tank->bottomTowerHP, 1);
    EXPECT_EQ(tank->doorHP, 3);
}

// Fire on the operator himself ignores the protection that stops blasts while the door stands. No
// frame runs between the hit and the checks, so his death, the tank's death and the enemyDied
// event that LoadTank counts must all happen inside the handler call.
TEST_F(TankCrewTest, AFireHitKillsTheOperatorThroughTheDoorAndTheTankWithHim) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(crew->hasProtection);
    crew->BodyParticleHitChild(nullptr);
    EXPECT_TRUE(crew->isDead);
    EXPECT_TRUE(tank->isDead);
    EXPECT_EQ(operatorDeaths, 1);
}

// The skeleton parts are toggled over time after the death, so the test looks twice: at 0.05 s,
// when the first toggle has shown them, and at 1.15 s, when the flicker must be over. Ending on a
// showing toggle would leave the skeleton visible on the corpse.
TEST_F(TankCrewTest, TheOperatorsDeathByLightningFlickersHisSkeletonAndEndsItHidden) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    // The damage below goes through DamageEnemy, which the operator's protection would otherwise
    // hold off, so it has to be lifted first.
    crew->RemoveProtection();
    crew->DamageEnemy({}, {}, false, true, DamageKind::Regular);
    ASSERT_TRUE(crew->isDead);
    ASSERT_FALSE(crew->skeletonBodyParts.empty());
    Engine::RunForSeconds(0.05);
    EXPECT_TRUE(crew->skeletonBodyParts.front()->enabled()) << "the first toggle shows it";
    Engine::RunForSeconds(1.1);
    EXPECT_FALSE(crew->skeletonBodyParts.front()->enabled()) << "the last one hides it";
}

TEST_F(TankCrewTest, WhenThePlayerDiesTheCrewCheersAndTheTankStopsDrivingAndShooting) {
    // LoadTank is used instead of TankInPosition because the tank must still be on its way when
    // the player dies. One second of driving leaves it somewhere left of its start at x 45.
    CannonTank* tank = LoadTank<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    Attack();
    Engine::RunForSeconds(1.0);
    const float x = tank->transform()->position().x;
    ASSERT_LT(x, 45.0f);
    Player()->Health().Die(false, {});
    Engine::RunForSeconds(0.1);
    const int pose = static_cast<int>(crew->state());
    // The pose may be any of states 1 to 3, so only the range is checked.
    EXPECT_GE(pose, 1);
    EXPECT_LE(pose, 3) << "one of three victory poses";
    EXPECT_TRUE(tank->victorious());
    EXPECT_FALSE(tank->alerted());
    // Read after the 0.1 s in which the crew reacts, so movement up to that moment doesn't count.
    // From here the position must hold for six seconds.
    const float stoppedAt = tank->transform()->position().x;
    Engine::RunForSeconds(6.0);
    EXPECT_FLOAT_EQ(tank->transform()->position().x, stoppedAt);
    EXPECT_EQ(tank->shotsFired(), 0);
}

TEST_F(TankCrewTest, AScaredCrewFleesFromThePlayersShotsButNotFromItsOwnRockets) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    // Being scared does not start the flight by itself; it makes the crew flee at the next attack
    // it takes for the player's. The test first lets the tank's own rocket land, then raises the
    // player's attack event.
    crew->GetScared();
    const int shots = tank->shotsFired();
    // Counted from the current number of shots, since the gun may have fired already. The wait
    // makes sure that a rocket was in the air after the crew got scared, without which the check
    // below would prove nothing.
    ASSERT_TRUE(Within(4.0, [&] { return tank->shotsFired() > shots; }));
    Engine::RunForSeconds(4.0);  // the rocket has landed by the player
    EXPECT_FALSE(crew->rotating()) << "its own rocket is no attack";
    Attack();
    EXPECT_TRUE(Within(1.0, [&] { return crew->rotating(); })) << "the player's is";
}

// Follows the whole exchange: three hits blow the door, the panicked crew turns the crank, the
// tank reverses past its start and is destroyed, and a fresh one takes over its stage slots. The
// slots matter because the stage's enemy list decides when the stage is cleared.
TEST_F(TankCrewTest, APanickedTankBacksAwayAndComesBackRepairedInBothStageSlots) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    // The raw pointers tank and crew dangle once the old pair is destroyed. A Ref turns false
    // instead, so these two are what the test may still ask afterwards.
    Ref<CannonTank> old(tank);
    Ref<TankOperator> oldCrew(crew);
    for (int hit = 0; hit < 3; ++hit) BlastAt(*tank, kDoor);
    ASSERT_TRUE(tank->doorDestroyed());
    ASSERT_TRUE(Within(4.0, [&] { return crew->rotating(); })) << "the crew turns the crank to flee";
    ASSERT_TRUE(Within(1.0, [&] { return tank->speed < 0.0f; })) << "the escape animation sends it back";
    // The tank drives in from x 45 towards 17 with a positive speed, so a negative one carries it
    // back to the right.
    EXPECT_FLOAT_EQ(tank->speed, -tank->fallBackSpeed);
    ASSERT_TRUE(Within(8.0, [&] { return !old; })) << "past its start it is replaced";
    EXPECT_FALSE(oldCrew);

    // The fixture's crew still points at the old operator, which is gone by now. Everything from
    // here on must go through the repaired tank found in the list.
    std::vector<EnemyController*> slots = LevelProgression::Instance()->GetCurrentStageEnemies();
    ASSERT_EQ(slots.size(), 2u);
    auto* repaired = dynamic_cast<CannonTank*>(slots[0]);
    ASSERT_NE(repaired, nullptr) << "the repaired tank holds the old tank's slot";
    EXPECT_EQ(slots[1], repaired->tankOperator.Get()) << "and its operator the old operator's";
    // The replacement appears at or beyond the starting x of 45, not where the old tank was hit.
    EXPECT_GE(repaired->transform()->position().x, 45.0f);
    EXPECT_FALSE(repaired->doorDestroyed());
    EXPECT_FALSE(repaired->alerted());
    ASSERT_TRUE(Within(1.2, [&] { return repaired->alerted(); })) << "alerted 1 s after it appears";
    ASSERT_TRUE(Within(12.0, [&] { return repaired->cannonReady(); })) << "and back in the fight";
    // Still two entries after the new tank has come back: the pair was swapped in place, not added
    // to the list.
    EXPECT_EQ(LevelProgression::Instance()->GetCurrentStageEnemies().size(), 2u);
}

// Each count stands at 1 until that cannon's first shot, so 2 means one shot fired. With c as the
// cooldown, the samples fall at 0.5c - 0.1, 0.5c + 0.1, 0.75c + 0.1 and c + 0.1 seconds, each just
// before or after a cannon's turn.
TEST_F(TankCrewTest, TheTowerTanksCannonsFireInTheirShareOfEachCycleAndLoseTheTopsShotWithIt) {
    TowerTank* tank = TankInPosition<TowerTank>(kTowerLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    const float cooldown = tank->shootCooldown;
    auto shots = [&] {
        return std::array<int, 3>{tank->shotNumber(0), tank->shotNumber(1), tank->shotNumber(2)};
    };
    Engine::RunForSeconds(0.5f * cooldown - 0.1f);
    EXPECT_EQ(shots(), (std::array<int, 3>{1, 1, 1}));
    Engine::RunForSeconds(0.2);
    EXPECT_EQ(shots(), (std::array<int, 3>{2, 1, 1})) << "the top at half the cooldown";
    Engine::RunForSeconds(0.25f * cooldown);
    EXPECT_EQ(shots(), (std::array<int, 3>{2, 2, 1})) << "the middle at three quarters";
    Engine::RunForSeconds(0.25f * cooldown);
    EXPECT_EQ(shots(), (std::array<int, 3>{2, 2, 2})) << "the bottom at the end";

    const Vec2 top{0.85f, 10.1f};
    BlastAt(*tank, top);
    BlastAt(*tank, top);
    ASSERT_TRUE(tank->storeyDestroyed(0));
    // Taken after the blasts, because each of them runs the game for kDamageLock and the cannons
    // may fire meanwhile.
    const std::array<int, 3> before = shots();
    Engine::RunForSeconds(cooldown);
    const std::array<int, 3> after = shots();
    EXPECT_EQ(after[0], before[0]) << "no top storey, no top shot";
    // One full cooldown holds one turn of each cannon wherever in the cycle it starts. The sum of
    // the two remaining cannons is therefore 2 at any phase.
    EXPECT_EQ(after[1] + after[2] - before[1] - before[2], 2) << "two shots a cycle";
}

TEST_F(TankCrewTest, OnABossStageTheBarCountsTheTanksPointsDown) {
    CannonTank* tank = TankInPosition<CannonTank>(kCannonLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsSetUp());
    // The crew counts as one point on top of the tank's own: 3 for the tower, 3 for the door and 1
    // make 7. The two hits below, one on each part, bring it to 5.
    EXPECT_EQ(bar->RemainingHp(), tank->towerHP + tank->doorHP + 1);
    const int full = bar->RemainingHp();
    BlastAt(*tank, kDoor);
    BlastAt(*tank, {1.6f, 6.2f});
    Engine::RunForSeconds(0.5);
    EXPECT_EQ(bar->RemainingHp(), full - 2) << "one point a door or tower hit";
}

// The bar starts at 2 + 2 + 2 + 4 + 2 = 12. Both blasts strike the middle, but the top loses its
// support and its two untouched points go too, so the bar must read 8. Without that, points nobody
// could shoot away would stay on it.
TEST_F(TankCrewTest, AFallenMiddleStoreyTakesTheTopWithItAndItsPointsOffTheBar) {
    TowerTank* tank = TankInPosition<TowerTank>(kTowerLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    const int full = bar->RemainingHp();
    ASSERT_EQ(full, tank->topTowerHP + tank->midTowerHP + tank->bottomTowerHP + tank->doorHP + 2)
        << "three storeys, the door and two for the crew";
    const Vec2 middle{1.05f, 8.2f};
    BlastAt(*tank, middle);
    BlastAt(*tank, middle);
    Engine::RunForSeconds(0.5);
    EXPECT_TRUE(tank->storeyDestroyed(1));
    EXPECT_TRUE(tank->storeyDestroyed(0)) << "the top falls with the middle";
    EXPECT_FALSE(tank->storeyDestroyed(2));
    EXPECT_EQ(tank->topTowerHP, 0);
    EXPECT_EQ(bar->RemainingHp(), full - 2 - 2) << "the middle's two points and the top's two at once";
}

// At a height of 1.8 the hit is in the door's section, which no longer exists after four blasts.
// It must pass to the bottom storey, going from 2 to 1, and leave the middle at 2.
TEST_F(TankCrewTest, WithTheDoorGoneALowHitStrikesTheBottomStorey) {
    TowerTank* tank = TankInPosition<TowerTank>(kTowerLevel);
    ASSERT_NE(tank, nullptr);
    Player()->Health().SetGodMode(true);
    for (int hit = 0; hit < 4; ++hit) BlastAt(*tank, kDoor);
    ASSERT_TRUE(tank->doorDestroyed());
    // Far enough from the exposed operator that only the hull is in the blast.
    BlastAt(*tank, {3.2f, 1.8f});
    EXPECT_EQ(tank->bottomTowerHP, 1);
    EXPECT_EQ(tank->midTowerHP, 2);
}

// A tank drives left to its stop point, the stand's x plus distanceFromPlayer, so one placed left
// of that point is refused. With a distance of 50 the stop point is -28 + 50 = 22, and a tower
// tank at 20 is already past it.
TEST_F(TankCrewTest, LevelDataThatWouldDriveATankIntoThePlayerIsRefused) {
    struct Bad {
        const char* placement;
        const char* field;
    };
    // Each entry breaks one rule only, since the loop expects exactly one issue. The entries about
    // tuning stand at x 60, well right of their stop points, so that the placement rule doesn't
    // add a second issue.
    const Bad cases[] = {
        {R"("kind": "CannonTank", "position": [10, -10])", "stop point"},  // short of its stop point at 32
        {R"("kind": "TowerTank", "position": [20, -10], "tuning": {"distanceFromPlayer": 50})", "stop point"},
        {R"("kind": "CannonTank", "position": [60, -10], "tuning": {"distanceFromPlayer": 10})",
         "distanceFromPlayer"},
        {R"("kind": "CannonTank", "position": [60, -10], "tuning": {"speed": -4})", "speed"},
        {R"("kind": "TowerTank", "position": [60, -10], "tuning": {"fallBackSpeed": 0})", "fallBackSpeed"},
        {R"("kind": "TowerTank", "position": [60, -10], "tuning": {"hitProbability2Mid": 120})",
         "hitProbability2Mid"},
    };
    for (const Bad& bad : cases) {
        // The placement is spliced into the braces of the only enemy, so it holds bare key and
        // value pairs without braces of its own.
        const std::string level =
            std::string(
                R"({"level": 1, "name": "Bad", "stars": [[-5, 6], [5, 6], [15, 6]], "stages": [{"name": "S",
            "cameraX": 0, "stand": [-28, -9], "ground": [{"kind": "indestructible", "rect": [-50, -26, 150, 16]}],
            "enemies": [{)") +
            bad.placement + "}]}]}";
        LevelIssues issues("Level_Bad.json");
        LevelFileReader::Parse(level, issues);
        // An ASSERT, because the lines below read element 0 and would go out of range on an empty
        // list.
        ASSERT_EQ(issues.All().size(), 1u) << bad.placement;
        EXPECT_EQ(issues.All()[0].kind, LevelIssueKind::Schema) << bad.placement;
        EXPECT_NE(issues.All()[0].Describe().find(bad.field), std::string::npos)
            << issues.All()[0].Describe();
    }
    // The boundary case: a tank standing exactly on its stop point is accepted, so the comparison
    // must not refuse equality.
    LevelIssues fine("Level_Fine.json");
    LevelFileReader::Parse(
        R"({"level": 1, "name": "Fine", "stars": [[-5, 6], [5, 6], [15, 6]], "stages": [{"name": "S",
        "cameraX": 0, "stand": [-28, -9], "ground": [{"kind": "indestructible", "rect": [-50, -26, 150, 16]}],
        "enemies": [{"kind": "TowerTank", "position": [27, -10]}]}]})",
        fine);
    EXPECT_TRUE(fine.empty()) << "a tower tank at its own stop point (-28 + 55)";

    // The level validator, which CI runs over every level file, refuses the same placement.
    TempDirectory folder;
    const std::filesystem::path file = folder.Path() / "Level_Bad.json";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before CheckFile opens it.
    std::ofstream(file)
        << R"({"level": 1, "name": "Bad", "stars": [[-5, 6], [5, 6], [15, 6]], "stages": [{"name": "S",
        "cameraX": 0, "stand": [-28, -9], "ground": [{"kind": "indestructible", "rect": [-50, -26, 150, 16]}],
        "enemies": [{"kind": "CannonTank", "position": [10, -10]}]}]})";
    const LevelIssues checked = LevelValidator::CheckFile(file.string(), "Bad");
    ASSERT_FALSE(checked.empty());
    EXPECT_NE(checked.All()[0].Describe().find("stop point"), std::string::npos)
        << checked.All()[0].Describe();
}

}  // namespace
}  // namespace ff
