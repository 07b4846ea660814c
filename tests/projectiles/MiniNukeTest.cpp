// The mini-nuke shell: it flies through everything but the ground and bursts there; a shell that
// leaves the play area is parked and never bursts; and in the one-stage test level its burst hits
// only the enemies whose body centre lies within the killer blast radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "src/frame/AssetLoader.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/MiniNukeController.h"
#include "tests/player/LevelSceneFixture.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

class MiniNukeFlight : public ProjectileTest, public ::testing::WithParamInterface<const char*> {};

// A slab of the tagged kind hangs between the shell and the ground; the shell falls through it
// and bursts only where it meets the ground.
TEST_P(MiniNukeFlight, OnlyTheGroundSetsItOff) {
    constexpr float kGroundTop = 0.0f;
    MakeGround(-10.0f, 10.0f, kGroundTop, 4.0f);
    GameObject* slab = GameObject::Create("Slab", stage);
    slab->tag = GetParam();
    slab->transform()->SetPosition({0.0f, 6.0f});
    slab->AddComponent<BoxCollider2D>()->SetSize({6.0f, 1.0f});

    auto* shell = Fire<MiniNukeController>(PooledObjectType::Mini_Nuke, {0.0f, 12.0f}, {0.0f, -20.0f}, 0.0f);
    ASSERT_TRUE(shell);
    Ref<GameObject> object = shell->gameObject();
    std::optional<float> burstAt;
    for (int frame = 0; frame < 90 && object && !burstAt; ++frame) {
        Engine::RunFrame();
        if (object && shell->hasExplodedFlag()) burstAt = object->transform()->position().y;
    }
    ASSERT_TRUE(burstAt) << "the ground set it off";
    EXPECT_LT(*burstAt, kGroundTop + 0.5f) << "it flew through the " << GetParam() << " slab";
    EXPECT_GT(*burstAt, kGroundTop - 1.0f) << "it burst at the surface";
    Engine::RunForSeconds(0.3);
    EXPECT_FALSE(object) << "the shell is gone after its burst";
}

INSTANTIATE_TEST_SUITE_P(SlabTags, MiniNukeFlight,
                         ::testing::Values("Wood", "Enemy", "Untagged", "Rocket", "Star"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ProjectileTest, AMiniNukeThatLeavesThePlayAreaIsParkedAndNeverBursts) {
    MakeGround(-10.0f, 10.0f, -60.0f, 4.0f);
    auto* shell = Fire<MiniNukeController>(PooledObjectType::Mini_Nuke, {0.0f, -49.0f}, {0.0f, -30.0f}, 0.0f);
    ASSERT_TRUE(shell);
    int ended = 0;
    Subscription counter = shell->projectileDisabled.Subscribe([&] { ++ended; });
    bool burst = false;
    for (int frame = 0; frame < 120; ++frame) {
        Engine::RunFrame();
        burst = burst || shell->hasExplodedFlag() || Count<KillerRadius>() > 0;
    }
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(burst) << "not even on the ground below the play area";
    const Vec2 parked = shell->transform()->position();
    EXPECT_FLOAT_EQ(parked.x, MiniNukeController::kParkPosition.x);
    EXPECT_FLOAT_EQ(parked.y, MiniNukeController::kParkPosition.y);
}

class MiniNukeReach : public LevelSceneFixture, public ::testing::WithParamInterface<float> {};

// The lower training dummy stands on the concrete; the shell, at rest on the ground's surface to
// its left, bursts with its impact point this far from the dummy's centre. The upper dummy is out of reach.
TEST_P(MiniNukeReach, OnlyEnemiesWithinTheKillerBlastRadiusAreHit) {
    LoadLevel(1);
    WaitUntilReady();
    std::vector<EnemyController*> dummies = LevelProgression::Instance()->GetCurrentStageEnemies();
    ASSERT_EQ(dummies.size(), 2u);
    std::sort(dummies.begin(), dummies.end(),
              [](auto* a, auto* b) { return a->CenterPoint().y < b->CenterPoint().y; });
    const Vec2 target = dummies[0]->CenterPoint();

    Task<GameObject*> load = AssetLoader::GetPooledObject(PooledObjectType::Mini_Nuke);
    for (int frame = 0; frame < 60 && !load.IsDone(); ++frame) Engine::RunFrame();
    ASSERT_TRUE(load.IsDone() && load.Result());
    GameObject* object = Instantiate(load.Result(), Vec2{}, 0.0f);
    auto* shell = object->GetComponent<MiniNukeController>();
    const float reach = shell->killerBlastRadius;  // the shell is gone once it has burst
    const float distance = GetParam();
    // The impact point just under the ground's surface, so the shell's trigger crosses it.
    constexpr float kImpactY = -10.2f;
    const float depth = target.y - kImpactY;
    const Vec2 impact{target.x - std::sqrt(distance * distance - depth * depth), kImpactY};
    const Vec2 nose = shell->impactSpawnPosition->localPosition();
    object->transform()->SetPosition(impact - nose);
    object->SetActive(true);
    object->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Ref<GameObject> burst = object;
    const Ref<EnemyController> lower = dummies[0];
    const Ref<EnemyController> upper = dummies[1];

    Engine::RunForSeconds(1.0);
    ASSERT_FALSE(burst) << "the shell went off";
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(lower->isDead, distance < reach) << distance;
    EXPECT_FALSE(upper->isDead) << "the upper dummy stands beyond the reach";
}

INSTANTIATE_TEST_SUITE_P(Distances, MiniNukeReach, ::testing::Values(21.9f, 22.0f),
                         [](const auto& info) { return info.param < 22.0f ? "Inside" : "AtTheEdge"; });

}  // namespace
}  // namespace ff::test
