// The player's cannon balls and the level's dynamite. A ball breaks a wooden piece only when it
// strikes it faster than half its damage speed, yet its first contact always pushes with one small
// blast, and a ball never faster than its damage speed stays harmless to creatures. A stick of
// dynamite explodes once however often it is set off, leaving its fuse behind, and an arrow sets
// it off.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider2D.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DynamiteController.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/PlayerCannonBallController.h"
#include "src/world/Explodable.h"
#include "src/world/StructureFactory.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// One strike against the wooden piece: the speed the ball is fired with and whether the wood must
// give way.
struct StrikeRow {
    const char* name;
    float speed;  // units/s at the piece
    bool breaks;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StrikeRow. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const StrikeRow& row, std::ostream* out) {
    *out << row.name;
}

class CannonBallStrike : public ProjectileTest, public ::testing::WithParamInterface<StrikeRow> {};

TEST_P(CannonBallStrike, BreaksWoodOnlyAboveHalfItsDamageSpeedAndAlwaysPushesOnce) {
    // The block is 1 wide and centred at x = 3, so a ball fired from the origin along the x axis
    // meets its face at 2.5.
    GameObject* piece =
        BuildStructure({StructureMaterial::Wood, StructureShape::Block, {1.0f, 2.0f}, {3.0f, 0.0f}, 0.0f, true, 5}, stage);
    int breaks = 0;
    Subscription broke = piece->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) { ++breaks; });
    Ref<PlayerCannonBallController> ball =
        Fire<PlayerCannonBallController>(PooledObjectType::PlayerCannonBall, {0.0f, 0.0f}, {GetParam().speed, 0.0f}, 0.0f);
    ASSERT_TRUE(ball);
    // Blasts are gathered after each step because one can vanish before the loop ends. The set of
    // instance ids counts a blast once even when it is seen in several steps.
    std::set<uint64_t> blasts;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        for (BlastController* blast : GameObject::FindObjectsOfType<BlastController>()) blasts.insert(blast->InstanceId());
    }
    EXPECT_EQ(breaks > 0, GetParam().breaks);
    EXPECT_EQ(blasts.size(), 1u) << "one small blast at the first contact";
    EXPECT_EQ(Count<KillerRadius>(), 0) << "a cannon ball never explodes";
}

// By the rule at the top of the file, half the damage speed lies between 9 and 12, so the damage
// speed itself lies between 18 and 24. The speeds 15 and 30 used below fall on either side of it.
// The lambda turns the row name into the test name, so names must consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Speeds, CannonBallStrike,
                         ::testing::Values(StrikeRow{"At12Breaks", 12.0f, true}, StrikeRow{"At9Spares", 9.0f, false}),
                         [](const ::testing::TestParamInfo<StrikeRow>& info) { return std::string(info.param.name); });

class CannonBall : public ProjectileTest {};

TEST_F(CannonBall, ACannonBallNeverFasterThanItsDamageSpeedStaysHarmlessToCreatures) {
    RecordingEnemy* enemy = MakeEnemy({4.0f, 0.0f});
    Ref<PlayerCannonBallController> ball =
        Fire<PlayerCannonBallController>(PooledObjectType::PlayerCannonBall, {0.0f, 0.0f}, {15.0f, 0.0f}, 0.0f);
    ASSERT_TRUE(ball);
    // At 0.02 s a step, 40 steps carry a ball at 15 units/s up to 12 units, far enough to meet the
    // enemy at x = 4.
    Steps(40);
    EXPECT_TRUE(enemy->hits.empty());
    // The ball may have been removed during the steps, in which case there is no state left to
    // check.
    if (ball) {
        EXPECT_FALSE(ball->harmful());
        EXPECT_EQ(ball->gameObject()->layer, PlayerCannonBallController::kHarmfulLayer)
            << "it never became fast, so it was never switched to the slow layer";
    }
}

TEST_F(CannonBall, AFastCannonBallHurtsTheEnemyItStrikesAsACannonBall) {
    RecordingEnemy* enemy = MakeEnemy({4.0f, 0.0f});
    // 30 units/s is 0.6 units a step, so the enemy is reached after about seven of the 20 steps.
    Fire<PlayerCannonBallController>(PooledObjectType::PlayerCannonBall, {0.0f, 0.0f}, {30.0f, 0.0f}, 0.0f);
    Steps(20);
    // This has to be an assertion that stops the test, since the next line reads the first hit.
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_EQ(enemy->hits.front().kind, DamageKind::CannonBall);
}

// Builds dynamite with a fuse and counts explosions by the killer radii that appear.
class Dynamite : public ProjectileTest {
protected:
    DynamiteController* Stick(Vec2 at) {
        GameObject* stick = Templates::Create(ProjectileTemplates::kDynamite);
        stick->transform()->SetPosition(at);
        // The fuse starts as a child of the stick, so the explosion has something to detach.
        GameObject* fuse = GameObject::Create("Fuse", stick->transform());
        auto* dynamite = stick->GetComponent<DynamiteController>();
        dynamite->initialFuse = fuse;
        return dynamite;
    }
    // Runs whole frames at 60 per second, so 0.5 s is 30 frames, and looks for killer radii after
    // each one because they are short-lived. The result is the total of distinct ids since the
    // test began, not just those of this call.
    int Explosions(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            Engine::RunFrame();
            for (KillerRadius* killer : GameObject::FindObjectsOfType<KillerRadius>()) killers.insert(killer->InstanceId());
        }
        return static_cast<int>(killers.size());
    }
    std::set<uint64_t> killers;
};

TEST_F(Dynamite, ExplodesOnceHoweverOftenItIsSetOffAndLeavesItsFuseBehind) {
    DestructibleSprite* ground = MakeGround(-20.0f, 20.0f, 0.0f, 6.0f);
    const int64_t before = ground->solidTexelCount();
    // The Ref turns false when the stick is destroyed, which a plain pointer could not show.
    Ref<DynamiteController> stick = Stick({0.0f, 0.5f});
    // The fuse is fetched now because the stick, and its initialFuse with it, is gone by the time
    // the fuse is checked.
    Ref<GameObject> fuse = stick->initialFuse;
    Engine::RunFrame();
    stick->Explode();
    // The second call comes before another frame runs, so the stick still exists and has to ignore
    // it by itself.
    stick->Explode();
    EXPECT_EQ(Explosions(0.5), 1);
    EXPECT_FALSE(stick) << "the stick is gone";
    ASSERT_TRUE(fuse) << "its fuse stays in the level";
    EXPECT_EQ(fuse->transform()->parent(), nullptr);
    EXPECT_LT(ground->solidTexelCount(), before) << "a crater in the ground";
}

TEST_F(Dynamite, AnArrowSetsItOff) {
    Ref<DynamiteController> stick = Stick({0.0f, 5.0f});
    Engine::RunFrame();
    // The arrow is a bare object with a tag, a body and a trigger box, and no arrow controller;
    // these alone must set the stick off. It is placed on the stick, and without gravity it stays
    // there.
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->tag = "Arrow";
    arrow->transform()->SetPosition({0.0f, 5.0f});
    arrow->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    arrow->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.1f});
    arrow->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(Explosions(0.5), 1);
    EXPECT_FALSE(stick);
}

}  // namespace
}  // namespace ff::test
