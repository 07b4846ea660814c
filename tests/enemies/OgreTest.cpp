// The ogre headless: it sleeps until the player's first hit, then walks up behind its shield and
// its sword blows hurt the player; its axes, once it takes them up, reach the player too. It takes
// three hits (the shield, then half its health twice), a second hit within 0.1 s counts as the
// same, and fire costs it half its health at once and its shield 3 s later.
#include "src/enemies/InfantryTemplates.h"
#include "src/enemies/OgreGretchin.h"
#include "src/enemies/SwordController.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelProgression.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

class OgreTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        EnemyGround(-40, 20);
    }
    OgreGretchin* Place(Vec2 playerAt, std::map<std::string, float> tuning = {}) {
        player = MakePlayer(playerAt);
        player.player->Health().SetHealthPoints(1000);
        auto* ogre = PlaceEnemy<OgreGretchin>(InfantryTemplates::kOgre, {0, 0}, std::move(tuning));
        EXPECT_NE(ogre, nullptr);
        return ogre;
    }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    int Health() const { return player.player->Health().HealthPoints(); }
    TestPlayer player;
};

TEST_F(OgreTest, SleepsUntilTheFirstHitThenWalksUpAndItsSwordHurtsThePlayer) {
    OgreGretchin* ogre = Place({-8, 0});
    Transform* holder = ogre->transform()->parent();
    Run(4.0);
    EXPECT_EQ(ogre->state(), OgreState::idleSleeping);
    EXPECT_NEAR(holder->position().x, 0.0f, 0.05f);
    player.player->attackedCastleEvent.Raise();
    EXPECT_EQ(ogre->state(), OgreState::alert);
    ASSERT_TRUE(RunUntil([&] { return ogre->state() == OgreState::walkShield; }, 2.0f));
    ASSERT_TRUE(RunUntil([&] { return Health() < 1000; }, 12.0f)) << "it walks up and strikes";
    EXPECT_EQ(ogre->state(), OgreState::attack);
    EXPECT_LT(holder->position().x, -2.0f) << "it walked toward the player";
    EXPECT_EQ(Health(), 1000 - ogre->playerDamageMain);
}

TEST_F(OgreTest, ItsAxesReachThePlayerOnceItTakesThemUp) {
    OgreGretchin* ogre = Place({-20, 0}, {{"minMissShots", 0}, {"maxMissShots", 0}, {"speed", 0}});
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    ogre->ThrowWeapon();
    EXPECT_EQ(ogre->state(), OgreState::axeMode);
    ASSERT_TRUE(RunUntil([&] { return Health() < 1000; }, 8.0f)) << "an axe hurts the player";
    EXPECT_EQ(ogre->state(), OgreState::shieldAxethrow);
    EXPECT_EQ(Health(), 1000 - ogre->playerDamageSecondary);
}

TEST_F(OgreTest, ThreeHitsTheShieldThenHalfItsHealthTwiceEachCountedOnceWithinATenthOfASecond) {
    OgreGretchin* ogre = Place({-20, 0}, {{"speed", 0}});
    Run(0.6);
    int deaths = 0;
    Subscription died = ogre->enemyDied.Subscribe([&] { ++deaths; });
    struct Hit {
        float after;  // s since the previous hit
        bool shield;
        int health;
    };
    const Hit hits[] = {{0.0f, false, 100}, {0.05f, false, 100}, {0.1f, false, 50}, {0.15f, false, 0}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << "a hit " << hit.after << " s after the last");
        Run(hit.after);
        ogre->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);
        EXPECT_EQ(ogre->hasShield(), hit.shield);
        EXPECT_EQ(ogre->health(), hit.health);
    }
    EXPECT_TRUE(ogre->isDead);
    EXPECT_EQ(deaths, 1);
    ogre->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);
    EXPECT_EQ(deaths, 1);
}

TEST_F(OgreTest, FireCostsHalfItsHealthAtOnceAndItsShieldThreeSecondsLater) {
    BuildParticleEmitter();
    OgreGretchin* ogre = Place({-20, 0}, {{"speed", 0}});
    Run(0.6);
    ogre->BodyParticleHitChild(nullptr);
    EXPECT_EQ(ogre->health(), 50);
    EXPECT_TRUE(ogre->hasShield());
    Run(2.9);
    EXPECT_TRUE(ogre->hasShield());
    Run(0.2);
    EXPECT_FALSE(ogre->hasShield());
    EXPECT_FALSE(ogre->isDead);
}

// On a boss stage the three hits are the boss bar's three hearts: the bar opens at the alert, loses
// a heart to the shield and one to the first wound, and the death ends the boss.
TEST_F(OgreTest, OnABossStageItsHitsAreTheHeartsOfTheBossBar) {
    player = MakePlayer({-20, 0});
    std::vector<std::string> bar;
    EnemyHooks::Get().bossBarSetup = [&](int hearts) { bar.push_back("setup " + std::to_string(hearts)); };
    EnemyHooks::Get().bossBarReduceHp = [&](int hearts) { bar.push_back("lose " + std::to_string(hearts)); };
    EnemyHooks::Get().bossBarKill = [&] { bar.push_back("kill"); };
    LevelIssues issues("Level_OgreBoss.json");
    std::optional<LevelDef> level = LevelFileReader::Parse(
        R"({"level": 1, "name": "OgreBoss", "stars": [[-5, 12], [5, 12], [15, 12]],
            "stages": [{"name": "Boss", "cameraX": 0, "boss": true, "stand": [-20, 0],
                        "ground": [{"kind": "indestructible", "rect": [-40, -4, 90, 4]}],
                        "enemies": [{"kind": "Ogre", "position": [0, 0], "tuning": {"speed": 0}}]}]})",
        issues);
    ASSERT_TRUE(level.has_value());
    ASSERT_TRUE(issues.All().empty());
    Templates::Register("Level_OgreBoss",
                        [def = *level](GameObject& root) { LevelBuilder::Build(def, root); });
    GameObject* root = Templates::Create("Level_OgreBoss");
    std::vector<EnemyController*> enemies = root->GetComponent<LevelProgression>()->GetCurrentStageEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    auto* ogre = dynamic_cast<OgreGretchin*>(enemies.front());
    ASSERT_NE(ogre, nullptr);
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    for (int hit = 0; hit < 3; ++hit) {
        ogre->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);
        ogre->DamageEnemy({0, 1}, {-3, 1}, false, false, DamageKind::Regular);  // the same hit
        Run(0.15);
    }
    EXPECT_TRUE(ogre->isDead);
    EXPECT_EQ(bar, (std::vector<std::string>{"setup 3", "lose 1", "lose 1", "kill"}));
}

}  // namespace
}  // namespace ff
