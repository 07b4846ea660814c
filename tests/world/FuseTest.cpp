// The fuse's burning: how long a flame takes along a path, the two flames that meet, the cut an
// explosion makes in its middle, ignition locks, the pause, and the collider that never keeps
// the burnt part.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/ExplosiveBarrel.h"
#include "src/world/Fuse.h"
#include "src/world/MechanismKinds.h"
#include "tests/projectiles/ProjectileTestScene.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

// The tests hold fuses and charges through Ref, which turns false once its object is destroyed;
// that is how they see a fuse burn out or a charge explode.
class FuseTest : public ProjectileTest {
protected:
    // Init follows Create at once, so the fuse knows its charge before any flame starts. Without a
    // charge the flame has nothing to set off at the end.
    Ref<Fuse> Lay(std::vector<Vec2> points, ExplosiveBarrel* charge = nullptr) {
        Fuse* fuse = Fuse::Create(points, stage);
        fuse->Init(charge);
        return Ref<Fuse>(fuse);
    }
    // Physics steps run until the fuse is gone (about `limit` at most).
    static int StepsUntilGone(const Ref<Fuse>& fuse, int limit) {
        // Progress is measured in fixed time, because a frame need not hold exactly one physics
        // step. Rounding the quotient removes the floating-point error that truncation would turn
        // into a lost step.
        const double start = Time::fixedTime();
        auto steps = [&] {
            return static_cast<int>(std::lround((Time::fixedTime() - start) / Time::kFixedDeltaTime));
        };
        while (fuse && steps() < limit) Engine::RunFrame();
        return steps();
    }
    // Nothing runs here after the activation, so callers take a few Steps before they look at the
    // result. The radius of 0.3 lights an end from 0.2 away.
    void KillerAt(Vec2 position) {
        GameObject* killer = Instantiate(Templates::Acquire(ToString(PooledObjectType::KillerRadius)));
        Templates::Release(ToString(PooledObjectType::KillerRadius));
        killer->GetComponent<KillerRadius>()->Setup(0.3f, DamageKind::Regular, 0);
        killer->transform()->SetPosition(position);
        killer->SetActive(true);
    }
    static void Seconds(double seconds) { Engine::RunForSeconds(seconds); }
    static std::vector<Fuse*> Fuses() { return GameObject::FindObjectsOfType<Fuse>(); }
};

TEST_F(FuseTest, AFlameCoversOneUnitASecondAlongThePath) {
    struct Row {
        const char* what;
        std::vector<Vec2> path;
        float length;  // units
    };
    const Row rows[] = {
        {"straight", {{0, 0}, {2, 0}}, 2.0f},
        {"bent", {{0, 0}, {1, 0}, {1, 1.5f}}, 2.5f},
        {"many short segments", {{0, 0}, {0.3f, 0.1f}, {0.6f, 0}, {0.9f, 0.1f}, {1.2f, 0}}, 4 * 0.31623f},
    };
    for (const Row& row : rows) {
        Ref<Fuse> fuse = Lay(row.path);
        fuse->OnParticleCollision(nullptr);
        ASSERT_TRUE(fuse->isLeftBurning()) << row.what << ": fire lights the first point";
        // burningSpeed is a distance per physics step, so length divided by it gives steps. At
        // about 0.02 units a step, the straight path needs 100, the bent one 125, and the four
        // segments, 1.265 units together, 64.
        const int expected = static_cast<int>(std::ceil(row.length / fuse->burningSpeed));
        const int steps = StepsUntilGone(fuse, 1000);
        EXPECT_NEAR(steps, expected, 4) << row.what << ": " << steps << " steps";
    }
}

TEST_F(FuseTest, TheFlameReachingTheEndSetsTheChargeOff) {
    // The ground lies half a box height below zero, so a box placed at y = 0 stands on it and
    // stays beside the fuse's end during the burn.
    Ground(-0.5f * MechanismKinds::kBoxSize.y);
    PlacedObjectDef box;
    box.position = {2.4f, 0};
    Ref<ExplosiveBarrel> charge(
        MechanismKinds::BuildBarrel(box, stage, false)->GetComponent<ExplosiveBarrel>());
    Ref<Fuse> fuse = Lay({{0, -0.4f}, {1.9f, -0.4f}}, charge.Get());
    fuse->OnParticleCollision(nullptr);
    Steps(50);
    EXPECT_TRUE(charge) << "halfway";
    EXPECT_NEAR(fuse->leftFlame().x, 1.0f, 0.05f);
    // That makes 110 steps in all. The 1.9 units burn in about 95, which leaves some steps for the
    // explosion to finish.
    Steps(60);
    EXPECT_FALSE(fuse);
    EXPECT_FALSE(charge) << "set off at once, without a warning";
}

TEST_F(FuseTest, TwoFlamesThatMeetPutEachOtherOut) {
    Ref<Fuse> fuse = Lay({{0, 0}, {2, 0}});
    KillerAt({-0.2f, 0});  // the first point
    Steps(6);              // past the ignition lock
    KillerAt({2.2f, 0});   // the last point
    Steps(2);
    ASSERT_TRUE(fuse->isRightBurning());
    EXPECT_TRUE(fuse->isLeftBurning());
    const int steps = StepsUntilGone(fuse, 200);
    // The left flame has had about 8 steps alone, or 0.16 units. The remaining 1.84 units close at
    // 0.04 a step from both sides, about 46 steps, which is within the tolerance.
    EXPECT_NEAR(steps, 48, 4) << "they meet in the middle, each having burnt about one unit";
}

TEST_F(FuseTest, AnExplosionAtTheMiddleCutsItInTwoThatBurnOutward) {
    Ground(-0.5f * MechanismKinds::kBoxSize.y);
    PlacedObjectDef box;
    box.position = {4.5f, 0};
    Ref<ExplosiveBarrel> charge(
        MechanismKinds::BuildBarrel(box, stage, false)->GetComponent<ExplosiveBarrel>());
    Ref<Fuse> fuse = Lay({{0, -0.4f}, {2, -0.4f}, {4, -0.4f}}, charge.Get());
    // The blast is centred 0.3 above the middle point, exactly its own radius, and far from both
    // ends, so it cuts the fuse instead of lighting an end.
    KillerAt({2.0f, -0.1f});
    Steps(2);
    std::vector<Fuse*> pieces = Fuses();
    ASSERT_EQ(pieces.size(), 2u);
    // The original fuse stays as the part that leads to the charge, and the new object is the
    // cut-off part. The order in which the two are found is not relied on.
    Fuse* piece = pieces[0] == fuse.Get() ? pieces[1] : pieces[0];
    EXPECT_TRUE(piece->isRightBurning()) << "the piece burns back toward the first point";
    EXPECT_EQ(piece->charge(), nullptr);
    EXPECT_TRUE(fuse->isLeftBurning()) << "the kept part burns toward the charge";
    EXPECT_NEAR(fuse->path().front().x, 2.0f, 0.35f);

    Ref<Fuse> cutOff(piece);
    KillerAt({3.0f, -0.1f});  // within 0.1 s of the cut: ignored
    Steps(1);
    // A second cut near x = 3, inside the kept part, would show up here as a third fuse.
    EXPECT_EQ(Fuses().size(), 2u);

    // The start is copied now because the piece can no longer be read once it has burnt away.
    const Vec2 pieceStart = cutOff->path().front();
    StepsUntilGone(cutOff, 200);
    EXPECT_FALSE(cutOff) << "without a charge it goes out at the first point";
    EXPECT_NEAR(pieceStart.x, 0.0f, 0.01f);
    StepsUntilGone(fuse, 200);
    EXPECT_FALSE(fuse);
    Seconds(0.2);
    EXPECT_FALSE(charge) << "the kept part set the charge off";
}

TEST_F(FuseTest, FireLightsTheFirstPointOnceAndForGood) {
    Ref<Fuse> fuse = Lay({{0, 0}, {3, 0}});
    fuse->OnParticleCollision(nullptr);
    Steps(10);
    // Ten steps are about 0.2 s, longer than the 0.1 s for which an explosion locks the fuse. If
    // the far end still does not light, the lock must be the lasting one set by fire.
    KillerAt({3.1f, 0});
    Steps(2);
    EXPECT_FALSE(fuse->isRightBurning()) << "fire's lock is never cleared";
    EXPECT_TRUE(fuse->isIgnitionLocked());
}

TEST_F(FuseTest, PausingStopsTheFlames) {
    Ref<Fuse> fuse = Lay({{0, 0}, {3, 0}});
    fuse->OnParticleCollision(nullptr);
    Steps(20);
    const float x = fuse->leftFlame().x;
    Time::SetTimeScale(0.0f);
    // Frames are counted here instead of physics steps, because game time stands still at a time
    // scale of zero.
    Engine::RunFrames(50);
    EXPECT_FLOAT_EQ(fuse->leftFlame().x, x);
    Time::SetTimeScale(1.0f);
    Steps(10);
    EXPECT_GT(fuse->leftFlame().x, x + 0.15f);
}

TEST_F(FuseTest, TheColliderHoldsOnlyTheUnburntPathWithoutRepeatedPoints) {
    Ref<Fuse> fuse = Lay({{0, 0}, {1, 0}, {1, 1}, {2, 1}});
    fuse->OnParticleCollision(nullptr);
    // The path is 3 units long, about 150 steps, so 160 cover the whole burn. The fuse can vanish
    // during any single step, which is why it is tested again before its collider is read.
    for (int step = 0; step < 160 && fuse; ++step) {
        Steps(1);
        if (!fuse) break;
        const auto& points = fuse->coll->points();
        // The spacing matters most as the flame nears a corner such as (1, 0): the flame's point
        // and the corner then almost coincide, and keeping both would give a segment of nearly no
        // length.
        for (size_t i = 1; i < points.size(); ++i)
            ASSERT_GT(Vec2::Distance(points[i - 1], points[i]), 0.005f) << "step " << step;
        if (fuse->coll->enabled()) {
            EXPECT_EQ(points.front(), fuse->leftFlame()) << "the collider starts at the flame";
        }
    }
}

}  // namespace
}  // namespace ff::test
