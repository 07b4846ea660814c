// The turret in a bare scene: it wakes after its delay, sweeps its gun between its angles, aims
// the way its picture faces, a cut feed or a second blast changes nothing more, and the player's
// cannon ball shoots it apart.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/Projectile.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "src/world/PowerKinds.h"
#include "src/world/TurretController.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class TurretTest : public test::EngineTest {
public:
    // Tuning entries override values by name, such as delayBeforeAlert; an empty map leaves the
    // defaults. The turret is built at the origin without a parent.
    static TurretController* Turret(bool facingLeft, std::map<std::string, float> tuning = {}) {
        PlacedObjectDef place{.kind = PowerKinds::kTurret,
                              .position = {0, 0},
                              .facingLeft = facingLeft,
                              .tuning = std::move(tuning)};
        return PowerKinds::BuildTurret(place, nullptr)->GetComponent<TurretController>();
    }
};

TEST_F(TurretTest, ItWakesAfterItsDelayAndSweepsBetweenItsAngles) {
    TurretController* turret = Turret(true);
    // 5.9 s and then 0.2 s more bracket the 6 s delay: still asleep at 5.9, awake at 6.1.
    Engine::RunForSeconds(5.9);
    EXPECT_FALSE(turret->isAlerted());
    Engine::RunForSeconds(0.2);
    ASSERT_TRUE(turret->isAlerted()) << "6 s after the level starts, unprovoked";
    EXPECT_TRUE(turret->redLight->activeSelf());
    float low = 360.0f, high = 0.0f;  // over the sweep, in degrees below (negative) and above 0
    for (int step = 0; step < 600; ++step) {
        Engine::RunForSeconds(Time::fixedDeltaTime());
        const float angle = turret->gun->localRotation();
        // Brings the angle into -180 to 180, so 350 becomes -10. Without it a swing just past 0
        // would be read as a jump to nearly 360 and spoil the maximum.
        const float signedAngle = angle > 180.0f ? angle - 360.0f : angle;
        low = std::min(low, signedAngle);
        high = std::max(high, signedAngle);
    }
    EXPECT_NEAR(low, turret->minAngle, 2.0f);
    EXPECT_NEAR(high, turret->maxAngle, 2.0f);
}

TEST_F(TurretTest, AMirroredTurretAimsTheOtherWay) {
    struct Case {
        bool facingLeft;
        float gunAngle;
        Vec2 aim;
    };
    const float s = std::sqrt(0.5f);
    // The angle is the gun's local rotation. Mirroring flips x alone: at 45 both turrets aim down,
    // {-s, -s} facing left and {s, -s} facing right, while -45 aims up.
    const Case cases[] = {
        {true, 0, {-1, 0}},   {false, 0, {1, 0}},   {true, 45, {-s, -s}},
        {false, 45, {s, -s}}, {true, -45, {-s, s}},
    };
    for (const Case& c : cases) {
        TurretController* turret = Turret(c.facingLeft);
        Engine::RunFrame();
        turret->gun->SetLocalRotation(c.gunAngle);
        const Vec2 aim = turret->AimDirection();
        EXPECT_NEAR(aim.x, c.aim.x, 1e-4f) << c.facingLeft << " " << c.gunAngle;
        EXPECT_NEAR(aim.y, c.aim.y, 1e-4f) << c.facingLeft << " " << c.gunAngle;
        EXPECT_EQ(turret->facing(), c.facingLeft ? 1 : -1);
        Destroy(turret->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(TurretTest, WithoutPowerItStopsWhereItIsAndASecondBlastChangesNothing) {
    TurretController* turret = Turret(true, {{"delayBeforeAlert", 0.1f}});
    Engine::RunForSeconds(0.5);
    ASSERT_TRUE(turret->isAlerted());
    turret->Deactivate();
    const float stopped = turret->gun->localRotation();
    Engine::RunForSeconds(1.0);
    // Exact equality is meant: after Deactivate the gun may not move by even a small step during
    // this second.
    EXPECT_EQ(turret->gun->localRotation(), stopped);
    EXPECT_FALSE(turret->redLight->activeSelf());

    turret->DestroyTurret();
    const Ref<GameObject> mount = turret->baseExplodableParts.front();
    const Vec2 flung = mount->transform()->position();
    // The second blast is centred on the mount itself, so the part lies within its radius and a
    // repeated destruction would reach it.
    turret->DestroyTurret(BlastCircle{flung, 5.0f});
    EXPECT_TRUE(mount->GetComponent<Rigidbody2D>()) << "the second blast took nothing from the wreck";
    EXPECT_FALSE(turret->body->activeSelf());
}

TEST_F(TurretTest, APlayersCannonBallStrikingItHardShootsItApart) {
    // Templates must be registered before Create can find the ball by its name.
    ProjectileTemplates::RegisterAll();
    TurretController* turret = Turret(true);
    Engine::RunFrame();
    GameObject* ball = Templates::Create(ToString(PooledObjectType::PlayerCannonBall));
    ASSERT_NE(ball, nullptr);
    ball->transform()->SetPosition({-4.0f, 0.0f});
    // The ball is placed first and activated after, so it enters the world at its start point, and
    // it is active before Shoot.
    ball->SetActive(true);
    // From x = -4 the ball flies right, into the front of the turret, which faces left at the
    // origin.
    ball->GetComponent<Projectile>()->Shoot({1.0f, 0.0f}, 40.0f);
    Engine::RunForSeconds(0.5);
    EXPECT_TRUE(turret->isDestroyed());
    EXPECT_FALSE(turret->body->activeSelf());
}

}  // namespace
}  // namespace ff
