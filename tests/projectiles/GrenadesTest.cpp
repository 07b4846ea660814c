// The grenades: the fuse burns in physics time whether the grenade flies or lies still and stands
// still while the game is paused; the first contact knocks wood and stone by the material rules;
// the cluster grenade fans out five bomblets; the bouncing grenade explodes at rest once per
// physics step until its explosions are used up.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "src/projectiles/BouncingGrenadeController.h"
#include "src/projectiles/ClusterFragmentController.h"
#include "src/projectiles/ClusterGrenade.h"
#include "src/projectiles/GrenadeController.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/Explodable.h"
#include "src/world/StoneBarricade.h"
#include "src/world/StructureFactory.h"
#include "src/world/WoodBarricade.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// Grenades are fired from their pooled templates, and explosions are counted by the killer radii
// they leave behind. The fixture keeps the ids it has seen in one set for the whole test, so every
// count is a running total, not the number within the latest time window. Some tests step physics
// alone, others run whole frames, which is what the counting needs. Time scale and stone life
// points are shared by all tests and are put back at the end of each.
class Grenades : public ProjectileTest {
protected:
    void TearDown() override {
        // The time scale outlives the fixture: left at 0 by the pause test, it would stop the
        // physics of the next one.
        Time::SetTimeScale(1.0f);
        StoneBarricade::ResetLifePoints();
        ProjectileTest::TearDown();
    }
    // Killer radii that existed at some frame: one per explosion.
    int ExplosionsWithin(double seconds) {
        // Whole frames only, at 60 a second: 0.5 s gives 30.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            Engine::RunFrame();
            // Looked up after every frame, because a killer radius may be gone by the end of the
            // window; the set keeps one that lives for several frames from being counted twice.
            for (KillerRadius* killer : GameObject::FindObjectsOfType<KillerRadius>())
                killers.insert(killer->InstanceId());
        }
        return static_cast<int>(killers.size());
    }
    std::set<uint64_t> killers;
};

TEST_F(Grenades, TheFuseBurnsInPhysicsTimeAlsoAtRestAndStandsStillWhilePaused) {
    MakeGround(-20.0f, 20.0f, 0.0f, 4.0f);
    // Started just above the ground with almost no speed, so it soon lies still and the fuse burns
    // mostly at rest.
    Ref<GrenadeController> grenade = Fire<GrenadeController>(PooledObjectType::BasicGrenade, {0.0f, 0.4f}, {0.01f, 0.0f});
    ASSERT_TRUE(grenade);
    const float fuse = grenade->explosiveTime;
    EXPECT_EQ(ExplosionsWithin(fuse - 0.3), 0) << "not before the fuse has burnt";
    Time::SetTimeScale(0.0f);
    // A second of frames passes, more than the 0.3 s left on the fuse, so a fuse burning in frame
    // time would go off here.
    EXPECT_EQ(ExplosionsWithin(1.0), 0) << "the fuse stands still while paused";
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(ExplosionsWithin(0.6), 1) << "it explodes once the fuse has burnt, lying still";
    // Still the same single explosion: the total has not grown.
    EXPECT_EQ(ExplosionsWithin(0.5), 1);
    EXPECT_FALSE(grenade) << "the grenade is gone after its explosion";
}

// A grenade dropped onto a wooden or stone piece that has taken some damage already.
struct MaterialHit {
    // Also the suffix of the test's name, so it must be unique and hold only letters and digits,
    // as GoogleTest demands.
    const char* name;
    StructureMaterial material;
    float damageBefore;
    bool breaks;
    float damageAfter;  // when it does not break
};

// GoogleTest finds this by argument type and prints the row's name in failures instead of its raw
// bytes.
void PrintTo(const MaterialHit& row, std::ostream* out) {
    *out << row.name;
}

class GrenadeFirstContact : public Grenades, public ::testing::WithParamInterface<MaterialHit> {};

TEST_P(GrenadeFirstContact, KnocksThePieceByItsMaterialRule) {
    const MaterialHit& row = GetParam();
    MakeGround(-20.0f, 20.0f, 0.0f, 4.0f);
    GameObject* piece =
        BuildStructure({row.material, StructureShape::Block, {2.0f, 2.0f}, {0.0f, 1.0f}, 0.0f, false, 3}, stage);
    // Fetched as the common base, so the same test body serves wood and stone.
    auto* barricade = piece->GetComponent<Barricade>();
    ASSERT_TRUE(barricade);
    barricade->SetDamage(row.damageBefore);
    int breaks = 0;
    // Breaking is counted through the event, so the result can be read even when the piece itself
    // is gone.
    Subscription broke = piece->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) { ++breaks; });
    // The block's top is at 2, so the grenade starts close above it and lands gently.
    Fire<GrenadeController>(PooledObjectType::BasicGrenade, {0.0f, 2.6f}, {0.0f, -0.5f});
    Steps(40);
    EXPECT_EQ(breaks > 0, row.breaks);
    // The damage is read only when the piece held, since a broken one may no longer exist.
    if (!row.breaks) EXPECT_FLOAT_EQ(barricade->damageReceived, row.damageAfter);
}

// A knock adds 400 to wood and 500 to stone. Wood holds at 300 + 400 = 700 but breaks from 500,
// which would make 900; stone still holds at exactly 1000 and breaks from 600, which would make
// 1100.
INSTANTIATE_TEST_SUITE_P(
    WoodAndStone, GrenadeFirstContact,
    ::testing::Values(MaterialHit{"WoodAt300", StructureMaterial::Wood, 300.0f, false, 700.0f},
                      MaterialHit{"WoodAt500Breaks", StructureMaterial::Wood, 500.0f, true, 0.0f},
                      MaterialHit{"StoneAt500", StructureMaterial::Stone, 500.0f, false, 1000.0f},
                      MaterialHit{"StoneAt600Breaks", StructureMaterial::Stone, 600.0f, true, 0.0f}),
    [](const ::testing::TestParamInfo<MaterialHit>& info) { return std::string(info.param.name); });

TEST_F(Grenades, TheClusterGrenadeFansOutFiveBombletsOnceAboveItsBurstPoint) {
    MakeGround(-30.0f, 30.0f, 0.0f, 4.0f);
    Ref<ClusterGrenade> grenade =
        Fire<ClusterGrenade>(PooledObjectType::ClusterGrenade, {0.0f, 0.4f}, {0.01f, 0.0f});
    ASSERT_TRUE(grenade);
    const float spread = grenade->fragmentsAngle;
    ASSERT_GT(spread, 0.0f);
    // Degrees from straight up (counter-clockwise), each with its own jitter of up to 5 per step.
    const float expected[] = {2.0f * spread, spread, 0.0f, -spread, -2.0f * spread};
    // The jitter adds up outwards from the middle bomblet: none there, up to 5 degrees for its
    // neighbours and up to 5 + 5 = 10 for the outer two.
    const float jitter[] = {10.0f, 5.0f, 0.0f, 5.0f, 10.0f};
    for (int i = 0; i < ClusterGrenade::kFragmentCount; ++i) {
        const Vec2 d = grenade->fragmentDirections()[static_cast<size_t>(i)];
        // With x negated and the arguments swapped, the angle is counted from straight up: (0, 1)
        // gives 0 and (-1, 0) gives 90.
        const float fromUp = std::atan2(-d.x, d.y) * kRad2Deg;
        EXPECT_NEAR(fromUp, expected[i], jitter[i] + 1e-3f) << "bomblet " << i;
        EXPECT_NEAR(d.Length(), 1.0f, 1e-4f);
    }
    // Read now, since the grenade is gone after its burst; it hardly moves before that, so the
    // point stays valid.
    const Vec2 burstPoint = grenade->transform()->position();
    std::set<uint64_t> bomblets;
    for (int frame = 0; frame < 60 * 4 && grenade; ++frame) {
        Engine::RunFrame();
        for (auto* fragment : GameObject::FindObjectsOfType<ClusterFragmentController>()) {
            // The insert reports true only for a new id, so each bomblet's height is checked in
            // the first frame it is seen, before it has flown far.
            if (bomblets.insert(fragment->InstanceId()).second) {
                EXPECT_NEAR(fragment->transform()->position().y, burstPoint.y + 1.0f, 0.8f) << "it starts above";
            }
        }
    }
    EXPECT_FALSE(grenade) << "the cluster grenade is gone after its burst";
    // Half a second more, so that a second burst would push the count above five.
    Engine::RunForSeconds(0.5);
    for (auto* fragment : GameObject::FindObjectsOfType<ClusterFragmentController>())
        bomblets.insert(fragment->InstanceId());
    EXPECT_EQ(bomblets.size(), 5u) << "one burst, five bomblets";
}

TEST_F(Grenades, TheBouncingGrenadeAtRestExplodesEveryStepUntilItsExplosionsAreUsedUp) {
    MakeGround(-20.0f, 20.0f, 0.0f, 4.0f);
    // Held still in the air: the rest test alone sets it off, not a bounce.
    Ref<BouncingGrenadeController> grenade =
        Fire<BouncingGrenadeController>(PooledObjectType::BouncingGrenade, {0.0f, 8.0f}, {0.0f, 0.0f});
    ASSERT_TRUE(grenade);
    // A kinematic body is not pulled down by gravity, so the grenade keeps its zero speed.
    grenade->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    const int amount = grenade->bounceAmount;
    ASSERT_GT(amount, 1);
    int steps = 0;
    // The limit of 20 ends the loop even if the grenade never goes away.
    while (grenade && steps < 20) {
        Steps(1);
        ++steps;
    }
    EXPECT_FALSE(grenade) << "gone once its explosions are used up";
    EXPECT_LE(steps, amount + 5) << "one explosion per physics step at rest";
    // The steps above ran without counting, so this call must come while their killer radii still
    // exist; it then finds one per explosion.
    EXPECT_EQ(ExplosionsWithin(0.3), amount);
}

TEST_F(Grenades, AnArmedBouncingGrenadeExplodesAtContactAndIsDisarmedForAMoment) {
    MakeGround(-20.0f, 20.0f, 0.0f, 4.0f);
    Ref<BouncingGrenadeController> grenade =
        Fire<BouncingGrenadeController>(PooledObjectType::BouncingGrenade, {0.0f, 1.0f}, {0.0f, -8.0f});
    ASSERT_TRUE(grenade);
    // Stops at the step of the first explosion, so the disarmed state is read before the grenade
    // can arm itself again.
    for (int i = 0; i < 30 && grenade && grenade->explosionCount() == 0; ++i) Steps(1);
    ASSERT_TRUE(grenade);
    EXPECT_EQ(grenade->explosionCount(), 1) << "the first touch of the ground";
    EXPECT_FALSE(grenade->isArmed());
    Engine::RunForSeconds(BouncingGrenadeController::kRearmSeconds + 0.05);
    // By now the grenade may have used up its explosions and be gone, so its state is tested only
    // if it still exists.
    if (grenade) EXPECT_TRUE(grenade->isArmed());
}

}  // namespace
}  // namespace ff::test
