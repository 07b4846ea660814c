// The swordsman on the battlefield: it runs to the player and strikes, throws spears at a hole it
// cannot cross, and dies when it runs off an edge; the test spawner's archer button.
#include "engine/ui/Button.h"
#include "src/enemies/EnemySpawner.h"
#include "src/enemies/GretchinArcher.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/projectiles/ArrowController.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

class SwordsmanTest : public EnemyTest {
protected:
    // The condition is tested before each frame, so one that already holds returns without moving
    // time on. At 60 frames a second, 15 s means at most 900 frames, and the last test after the
    // loop catches a change made by the final frame.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

TEST_F(SwordsmanTest, RunsToThePlayerAndStrikes) {
    EnemyGround(-40, 20);
    TestPlayer player = MakePlayer({-10, 0});
    // The large reserve keeps the player alive through several blows and lets the damage be read
    // off as 1000 minus what is left.
    player.player->Health().SetHealthPoints(1000);
    auto* swordsman = PlaceEnemy<GretchinSwordsman>(EnemyTemplates::kSwordsman, {5, 0}, {{"idleType", 4}});
    ASSERT_NE(swordsman, nullptr);
    // The wait takes the swordsman past its first half second, before which the attacked event is
    // not heard. It also shows that idleType 4 starts it standing.
    Run(1.0);
    EXPECT_EQ(swordsman->state(), SwordsmanState::idleStanding);
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil([&] { return player.player->Health().HealthPoints() < 1000; }, 15.0f))
        << "the blade reached the player";
    EXPECT_FALSE(swordsman->isDead);
    // The loss must be a whole number of main blows, so damage of any other size would show up as
    // a remainder.
    EXPECT_EQ((1000 - player.player->Health().HealthPoints()) % swordsman->playerDamageMain, 0);
    const float reached = swordsman->transform()->position().x;
    EXPECT_LT(reached, -8.0f);
    EXPECT_GT(reached, -10.0f) << "it stops at the player";
    // Counted from the first blow, at least two must have landed by the end of these 3 s, so
    // standing at the player does not end the attack.
    Run(3.0);
    EXPECT_LE(player.player->Health().HealthPoints(), 1000 - 2 * swordsman->playerDamageMain)
        << "it keeps striking";
}

// The two grounds leave a gap from -2 to 2 between the swordsman at 9 and the player at -20, so
// the only way on foot leads into the hole.
TEST_F(SwordsmanTest, ThrowsSpearsAtAHoleItCannotCross) {
    EnemyGround(-40, -2);
    EnemyGround(2, 20);
    TestPlayer player = MakePlayer({-20, 0});
    auto* swordsman = PlaceEnemy<GretchinSwordsman>(EnemyTemplates::kSwordsman, {9, 0}, {{"idleType", 4}});
    ASSERT_NE(swordsman, nullptr);
    Run(1.0);
    player.player->attackedCastleEvent.Raise();
    // The state changes before the spear exists, so the spear gets a wait of its own. Reading the
    // projectile list straight after this line could find it empty.
    ASSERT_TRUE(RunUntil([&] { return swordsman->state() == SwordsmanState::throwSpear; }, 8.0f));
    EXPECT_TRUE(swordsman->inThrowMode());
    EXPECT_GT(swordsman->transform()->position().x, 2.0f) << "it stopped before the hole";
    ASSERT_TRUE(RunUntil([] { return !GameObject::FindObjectsOfType<ArrowController>().empty(); }, 4.0f));
    ArrowController* spear = GameObject::FindObjectsOfType<ArrowController>().front();
    EXPECT_EQ(spear->gameObject()->name, ProjectileTemplates::kSpear);
    // The secondary damage tells a spear from a sword blow, which deals the main damage.
    EXPECT_EQ(spear->arrowDamage, swordsman->playerDamageSecondary);
    EXPECT_FALSE(swordsman->isDead);
}

// Equal limits pin the random number of misses to 2, and the force ranges 30 to 31 and 90 to 91 do
// not overlap, so each value shows which range it was drawn from.
TEST_F(SwordsmanTest, TheFirstSpearsFlyWithTheMissForce) {
    EnemyGround(-10, 10);
    auto* swordsman = PlaceEnemy<GretchinSwordsman>(EnemyTemplates::kSwordsman, {0, 0},
                                                    {{"minMissShots", 2},
                                                     {"maxMissShots", 2},
                                                     {"minMissForce", 30},
                                                     {"maxMissForce", 31},
                                                     {"minForce", 90},
                                                     {"maxForce", 91}});
    Frames(2);
    EXPECT_EQ(swordsman->missShots(), 2);
    // Each call to NextSpearForce uses up one shot, so the order of these lines matters and none
    // can be repeated freely. Two calls spend the misses, the third draws from the full range, and
    // the alert brings the misses back.
    EXPECT_LE(swordsman->NextSpearForce(), 31.0f);
    EXPECT_LE(swordsman->NextSpearForce(), 31.0f);
    EXPECT_GE(swordsman->NextSpearForce(), 90.0f);
    swordsman->Alert();
    EXPECT_LE(swordsman->NextSpearForce(), 31.0f) << "the alert starts the count again";
}

// The upper ground ends at x = -20, 3 units to the left of the swordsman, and the player waits 6
// units lower beyond it. The chase therefore leads over the edge, and death must come below y = -3
// and be announced once.
TEST_F(SwordsmanTest, RunningOffAnEdgeKillsIt) {
    EnemyGround(-40, -20, -6.0f);
    EnemyGround(-20, 20, 0.0f);
    MakePlayer({-30, -6});
    auto* swordsman = PlaceEnemy<GretchinSwordsman>(EnemyTemplates::kSwordsman, {-17, 0}, {{"idleType", 4}});
    ASSERT_NE(swordsman, nullptr);
    swordsman->EnableDisableTriggers(false);  // without its probes nothing warns it of the drop
    int deaths = 0;
    Subscription counted = swordsman->enemyDied.Subscribe([&] { ++deaths; });
    Run(1.0);
    swordsman->Alert();
    ASSERT_TRUE(RunUntil([&] { return swordsman->isDead; }, 10.0f));
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(swordsman->transform()->position().y, -3.0f) << "it died down the drop";
}

// The presses are 1 s apart and each brings its own archer after a delay. At 3.6 s from the first
// press only one archer stands, as the second press is then 2.6 s old; at 4.8 s both do. The
// second press neither restarts the first wait nor is lost. This test uses no fixture, so it
// starts and shuts down the engine itself.
TEST(EnemySpawnerTest, PressingTheArcherButtonTwiceMakesTwoArchers) {
    Engine::Init({});
    EnemyTemplates::RegisterAll();
    ProjectileTemplates::RegisterAll();
    GameObject* scene = GameObject::Create("Spawner");
    auto* spawner = scene->AddComponent<EnemySpawner>();
    auto* button = GameObject::Create("TestArcher")->AddComponent<Button>();
    spawner->testArcherBtn = button;
    GameObject* platform = GameObject::Create("Platform");
    spawner->hidingPlatform = platform;
    GameObject* spot = GameObject::Create("ArcherSpawn");
    spot->transform()->SetPosition({4, 2});
    spawner->archerSpawnPosition = spot->transform();
    // The spawner's button, platform and spawn point are all assigned before its first frame runs,
    // and the button is pressed only after two frames.
    Engine::RunFrames(2);
    button->onClick.Raise();
    Engine::RunForSeconds(1.0);
    button->onClick.Raise();
    EXPECT_FALSE(platform->activeSelf());
    Engine::RunForSeconds(2.6);
    EXPECT_TRUE(platform->activeSelf());
    EXPECT_EQ(GameObject::FindObjectsOfType<GretchinArcher>().size(), 1u);
    Engine::RunForSeconds(1.2);
    std::vector<GretchinArcher*> archers = GameObject::FindObjectsOfType<GretchinArcher>();
    EXPECT_EQ(archers.size(), 2u);
    for (GretchinArcher* archer : archers) {
        // The place is read from the parent, because the archer component sits on a child of the
        // object that holds the position.
        EXPECT_NEAR(archer->transform()->parent()->position().x, 4.0f, 0.5f);
    }
    Engine::Shutdown();
}

}  // namespace
}  // namespace ff
