// End to end in a test level: the enemies idle until the player's first hit; then the archer's
// arrows, first short, reach and hurt the player; the archer whose tower is shot away falls and
// dies of the fall; every death reaches the level exactly once.
#include <map>

#include "src/enemies/CrossbowmanController.h"
#include "src/enemies/EnemyDynamicHolder.h"
#include "src/enemies/GretchinArcher.h"
#include "src/frame/PooledObjectType.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelProgression.h"
#include "src/projectiles/ArrowController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/KillerRadius.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

class EnemyLevelScenario : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        EnemyTemplates::RegisterLevelKinds();
        MakeLevelCamera({0, 4}, 18.0f);
        player = MakePlayer({-24, 0});
        player.player->Health().SetHealthPoints(1000);  // the test watches the hits, not the player's death
        LevelIssues issues("Level_EnemyAmbush.json");
        std::optional<LevelDef> level =
            LevelFileReader::ReadFile("tests/enemies/fixtures/Level_EnemyAmbush.json", issues);
        ASSERT_TRUE(level.has_value());
        ASSERT_TRUE(issues.empty());
        // Built as the level loader builds it: a template whose copy wakes up whole.
        Templates::Register("Level_EnemyAmbush",
                            [def = *level](GameObject& root) { LevelBuilder::Build(def, root); });
        GameObject* root = Templates::Create("Level_EnemyAmbush");
        progression = root->GetComponent<LevelProgression>();
        ASSERT_NE(progression, nullptr);
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            enemies.push_back(enemy);
            deaths[enemy] = 0;
            counters.push_back(enemy->enemyDied.Subscribe([this, enemy] { ++deaths[enemy]; }));
        }
        ASSERT_EQ(enemies.size(), 3u);
    }

    // Arrows (not bolts) now stuck under the player, and stuck in the ground.
    int ArrowsIn(const std::function<bool(Transform*)>& where) const {
        int count = 0;
        for (ArrowController* arrow : GameObject::FindObjectsOfType<ArrowController>()) {
            Transform* holder = arrow->transform()->parent();
            if (arrow->isStuck() && arrow->gameObject()->name == ProjectileTemplates::kArrow && holder &&
                where(holder))
                ++count;
        }
        return count;
    }
    int ArrowsInPlayer() const {
        return ArrowsIn([this](Transform* at) { return at->IsChildOf(player.platform->transform()); });
    }
    int ArrowsInGround() const {
        return ArrowsIn([](Transform* at) { return at->gameObject()->CompareTag("Ground"); });
    }

    TestPlayer player;
    LevelProgression* progression = nullptr;
    // Handles: a fallen enemy's body is removed while the scenario runs on.
    std::vector<Ref<EnemyController>> enemies;
    std::map<const EnemyController*, int> deaths;
    std::vector<Subscription> counters;
};

TEST_F(EnemyLevelScenario, IdleUntilTheFirstHitThenArrowsHurtThePlayerAndAFallenArcherDiesOfTheFall) {
    auto* shooter = static_cast<GretchinArcher*>(enemies[0].Get());
    auto* crossbowman = static_cast<CrossbowmanController*>(enemies[1].Get());
    auto* lookout = static_cast<GretchinArcher*>(enemies[2].Get());
    ASSERT_NE(dynamic_cast<GretchinArcher*>(shooter), nullptr);
    ASSERT_NE(dynamic_cast<CrossbowmanController*>(crossbowman), nullptr);

    // Before the first hit nothing stirs, however long the player waits.
    Run(4.0);
    for (const Ref<EnemyController>& enemy : enemies) EXPECT_FALSE(enemy->isDead);
    EXPECT_FALSE(shooter->alertedNow());
    EXPECT_EQ(shooter->state(), BowState::idleStanding);
    EXPECT_EQ(crossbowman->state(), BowState::idleLooking);
    EXPECT_EQ(lookout->state(), BowState::idleLooking);
    EXPECT_TRUE(GameObject::FindObjectsOfType<ArrowController>().empty());
    EXPECT_EQ(player.player->Health().HealthPoints(), 1000);

    // The player's first hit: the explosion breaks the lookout's tower (and raises the attack).
    GameObject* blast = Templates::Create(ToString(PooledObjectType::DestructionRadius));
    ASSERT_NE(blast, nullptr);
    blast->GetComponent<DestructionRadius>()->Setup(1.6f, ScorchType::Smoke, DestructionType::Regular, 300);
    blast->transform()->SetPosition({28, 2.5f});
    Frames(2);
    EXPECT_TRUE(shooter->alertedNow());
    EXPECT_TRUE(crossbowman->alertedNow());

    // The lookout comes down with its tower and dies of the fall, not of the blast.
    EnemyDynamicHolder* lookoutHolder = lookout->holder.Get();
    ASSERT_NE(lookoutHolder, nullptr);
    bool lostBalance = false;
    for (int frame = 0; frame < 60 * 6 && !lookout->isDead; ++frame) {
        Frames(1);
        lostBalance = lostBalance || lookoutHolder->balanceLost || lookoutHolder->dying;
    }
    EXPECT_TRUE(lookout->isDead);
    EXPECT_TRUE(lostBalance) << "its holder decided the fall";
    EXPECT_EQ(deaths[lookout], 1);

    // The shooter's first arrows fall short, then they reach the player.
    const int healthBefore = player.player->Health().HealthPoints();
    for (int frame = 0; frame < 60 * 40 && ArrowsInPlayer() == 0; ++frame) Frames(1);
    EXPECT_GE(ArrowsInPlayer(), 1) << "an arrow reached the player";
    EXPECT_GE(ArrowsInGround(), 1) << "the miss shots came first";
    EXPECT_LT(player.player->Health().HealthPoints(), healthBefore);
    EXPECT_FALSE(shooter->isDead);
    EXPECT_FALSE(crossbowman->isDead);

    // Every death reaches the level once; the stage then counts as cleared.
    for (EnemyController* enemy :
         {static_cast<EnemyController*>(shooter), static_cast<EnemyController*>(crossbowman)}) {
        for (int copy = 0; copy < 2; ++copy) {
            GameObject* radius = Templates::Create(ToString(PooledObjectType::KillerRadius));
            radius->transform()->SetPosition(enemy->CenterPoint());
            radius->GetComponent<KillerRadius>()->Setup(1.5f, DamageKind::Grenade, 0);
        }
    }
    Run(0.5);
    for (const Ref<EnemyController>& enemy : enemies) {
        if (enemy) EXPECT_TRUE(enemy->isDead) << "alive and still there";
    }
    for (const auto& [enemy, count] : deaths) EXPECT_EQ(count, 1);
    EXPECT_TRUE(progression->AreCurrentStageEnemiesDead());
}

}  // namespace
}  // namespace ff
