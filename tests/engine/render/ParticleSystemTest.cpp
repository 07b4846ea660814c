/*
 * Runs particle systems inside a small engine scene and checks how many particles live, where they
 * are and whom their collisions notify. Time moves through Run and Frames, which advance the
 * scene, or through Simulate, which advances one system directly. Make turns off steady emission,
 * so particles come from the bursts or Emit calls a test adds. Collision tests either install a
 * simple floor in place of the physics world or use real colliders, and recorder components on
 * both objects collect the callbacks.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleCollisionWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class ParticleSystems : public test::EngineTest {
protected:
    // The new system is already playing, so a burst added after this call fires without Play.
    // Speed 0 keeps particles where they start, and a lifetime of 1 second matters to tests that
    // run longer.
    ParticleSystem* Make(Vec2 position = {}) {
        GameObject* object = GameObject::Create("Particles");
        object->transform()->SetPosition(position);
        auto* system = object->AddComponent<ParticleSystem>();
        system->rateOverTime = 0;
        system->startLifetime = 1;
        system->startSpeed = 0;
        return system;
    }
};

// Each burst lists its time, count, number of cycles and the interval between them. The expected
// number is the total emitted after the given seconds.
struct BurstCase {
    std::vector<ParticleBurst> bursts;
    bool looping;
    float duration;
    float seconds;
    int expected;
};

class Bursts : public ParticleSystems, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Bursts, EmitExactCountsPerCycleAndLoop) {
    const BurstCase& c = GetParam();
    ParticleSystem* system = Make();
    // Far longer than the longest run of 2.5 seconds, so no particle dies and the living count
    // equals the emitted count.
    system->startLifetime = 100;
    system->bursts = c.bursts;
    system->looping = c.looping;
    system->duration = c.duration;
    Run(c.seconds);
    EXPECT_EQ(system->particleCount(), c.expected);
}

// For example, 4 particles in 3 cycles 0.1 s apart fire at 0, 0.1 and 0.2, making 12 by 0.5 s. A
// looping system of duration 1 has started three rounds by 2.5 s, making 3 * 5 = 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bursts,
    ::testing::Values(BurstCase{{{0.0f, 10, 1, 0.01f}}, false, 5, 0.1f, 10},  // once at the start
                      BurstCase{{{0.5f, 7, 1, 0.01f}}, false, 5, 0.3f, 0},    // not yet
                      BurstCase{{{0.5f, 7, 1, 0.01f}}, false, 5, 0.6f, 7},
                      BurstCase{{{0.0f, 4, 3, 0.1f}}, false, 5, 0.5f, 12},  // three cycles
                      BurstCase{{{0.0f, 5, 1, 0.01f}}, true, 1, 2.5f, 15},  // loops at 0, 1, 2
                      BurstCase{{{0.0f, 5, 1, 0.01f}}, false, 1, 2.5f, 5},  // no loop
                      BurstCase{{{0.0f, 2, 1, 0.01f}, {0.2f, 3, 1, 0.01f}}, false, 5, 0.5f, 5}));

TEST_F(ParticleSystems, RateEmitsOverTimeAndLifetimeRemovesParticles) {
    ParticleSystem* system = Make();
    system->rateOverTime = 20;
    system->startLifetime = 0.5f;
    Run(0.25);
    // 20 per second for 0.25 s gives 5; the tolerance allows for emission falling on frame
    // boundaries.
    EXPECT_NEAR(system->particleCount(), 5, 1);
    Run(1.0);
    // Steady state: rate times lifetime alive at once.
    EXPECT_NEAR(system->particleCount(), 10, 2);
    // Without an argument, Stop ends emission but leaves living particles to age. The 0.6 s that
    // follow outlast their 0.5 s lifetime.
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    Run(0.6);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystems, StartDelayHoldsEmission) {
    ParticleSystem* system = Make();
    system->startDelay = 0.5f;
    system->bursts = {{0.0f, 3, 1, 0.01f}};
    // The system began playing when it was made, so it is stopped and started again for the new
    // delay to count from here. The burst at time 0 then fires 0.5 s later, between the two
    // checks.
    system->Stop(true);
    system->Play();
    Run(0.3);
    EXPECT_EQ(system->particleCount(), 0);
    Run(0.3);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleSystems, NonLoopingSystemStopsPlayingOnceItsParticlesAreGone) {
    ParticleSystem* system = Make();
    system->looping = false;
    system->duration = 0.2f;
    system->bursts = {{0.0f, 3, 1, 0.01f}};
    system->startLifetime = 0.5f;
    Run(0.3);
    // At 0.3 s the 0.2 s duration is over, which ends emission, but the particles born at 0 live
    // until 0.5 s and keep the system playing.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    Run(0.4);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystems, EmitOnRequestWorksWhileStoppedAndHonoursOverrides) {
    ParticleSystem* system = Make({5, 5});
    system->playOnAwake = false;
    system->Stop(true);
    system->simulationSpace = ParticleSimulationSpace::World;
    EmitParams params;
    // The object stands at (5, 5), so finding the particles at (1, 2) shows that a given position
    // replaces the system's own.
    params.position = Vec2{1, 2};
    params.velocity = Vec2{3, 0};
    system->Emit(params, 4);
    ASSERT_EQ(system->particleCount(), 4);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_EQ(p.position, (Vec2{1, 2}));
        EXPECT_EQ(p.velocity, (Vec2{3, 0}));
    }
    system->Simulate(0.5f);
    // 1 + 3 * 0.5 = 2.5.
    EXPECT_NEAR(system->GetParticles()[0].position.x, 2.5f, 1e-3);
    // Four particles are still alive at half their lifetime, so just one of the ten requested fits
    // under the limit.
    system->maxParticles = 5;
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 5);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystems, GravityPullsDownInWorldUnits) {
    ParticleSystem* system = Make();
    system->gravityModifier = 1;
    system->simulationSpace = ParticleSimulationSpace::World;
    system->Emit(1);
    system->Simulate(1.0f);
    // Semi-implicit Euler at 60 Hz: close to -g t² / 2.
    EXPECT_NEAR(system->GetParticles()[0].position.y, -0.5f * 9.81f, 0.2f);
    EXPECT_NEAR(system->GetParticles()[0].velocity.y, -9.81f, 1e-2);
}

TEST_F(ParticleSystems, LocalParticlesFollowTheirObjectWorldParticlesStayBehind) {
    ParticleSystem* local = Make();
    ParticleSystem* world = Make();
    world->simulationSpace = ParticleSimulationSpace::World;
    // Without a shape both particles start exactly at their object, so the bounds differ by the
    // later move alone and not by a random offset.
    local->shape.enabled = world->shape.enabled = false;
    local->Emit(1);
    world->Emit(1);
    local->transform()->SetPosition({10, 0});
    world->transform()->SetPosition({10, 0});
    EXPECT_NEAR(local->bounds().Center().x, 10, 1e-3);
    EXPECT_NEAR(world->bounds().Center().x, 0, 1e-3);
}

// Limits that must hold for every particle of a shape. A circle sends particles in all directions,
// so the upward check is off for it.
struct ShapeCase {
    ParticleShapeType type;
    float maxDistance;  // from the system's position
    bool upward;        // every start direction points up (y > 0)
};

class Shapes : public ParticleSystems, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, StartInsideTheShapeMovingTheRightWay) {
    ParticleSystem* system = Make({3, 4});
    system->simulationSpace = ParticleSimulationSpace::World;
    system->shape.type = GetParam().type;
    system->shape.radius = 2;
    // The corner of a 2 x 2 box lies sqrt(2), about 1.4142, from its centre, which is the box's
    // limit in the table; the other shapes are bounded by the radius of 2.
    system->shape.boxSize = {2, 2};
    system->startSpeed = 1;
    system->Emit(200);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_LE(Vec2::Distance(p.position, {3, 4}), GetParam().maxDistance + 1e-4);
        // Start speed is 1, so a velocity of any other length would mean that the direction was
        // not normalised.
        EXPECT_NEAR(p.velocity.Length(), 1.0f, 1e-4);
        if (GetParam().upward) {
            EXPECT_GT(p.velocity.y, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Shapes,
                         ::testing::Values(ShapeCase{ParticleShapeType::Circle, 2, false},
                                           ShapeCase{ParticleShapeType::Cone, 2, true},
                                           ShapeCase{ParticleShapeType::Box, 1.4143f, true},
                                           ShapeCase{ParticleShapeType::Edge, 2, true}));

TEST_F(ParticleSystems, SpriteShapeEmitsFromTheSpritesPixels) {
    GameObject* target = GameObject::Create("Barrel");
    target->transform()->SetPosition({-6, 2});
    auto* sprite = target->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Load("assets/art/test/crate.svg");  // 1 x 1 unit
    // The system stays at the origin, six units from the crate, so a position within half a unit
    // of (-6, 2) can only have come from the sprite.
    ParticleSystem* system = Make();
    system->simulationSpace = ParticleSimulationSpace::World;
    system->shape.type = ParticleShapeType::Sprite;
    system->shape.spriteRenderer = sprite;
    system->Emit(50);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_LE(std::fabs(p.position.x + 6), 0.5f + 1e-4);
        EXPECT_LE(std::fabs(p.position.y - 2), 0.5f + 1e-4);
    }
}

TEST_F(ParticleSystems, CopiesStartWithoutTheOriginalsParticles) {
    ParticleSystem* system = Make();
    system->Emit(5);
    GameObject* copy = Instantiate(system->gameObject());
    auto* copied = copy->GetComponent<ParticleSystem>();
    // Living particles are not part of what Instantiate copies, yet the copy plays on its own from
    // the start.
    EXPECT_EQ(copied->particleCount(), 0);
    EXPECT_TRUE(copied->isPlaying());
}

// A floor at y = 0 for x in [-5, 5], owned by `floor`.
class FloorWorld : public ParticleCollisionWorld {
public:
    GameObject* floor = nullptr;
    int floorLayer = 0;
    // A hit needs the floor's layer in the mask and a downward crossing, from y at or above 0 to y
    // below 0. That condition also keeps the divisor from.y - to.y above zero. Going from y = 1 to
    // y = -3 gives t = 1 / 4, and the point at that fraction must lie within 5 of the centre. On a
    // miss, hit is left as it was.
    bool Cast(Vec2 from, Vec2 to, int layerMask, ParticleHit& hit) override {
        if (((layerMask >> floorLayer) & 1) == 0 || !(from.y >= 0 && to.y < 0)) return false;
        float t = from.y / (from.y - to.y);
        Vec2 point = Vec2::Lerp(from, to, t);
        if (std::fabs(point.x) > 5) return false;
        hit = {point, {0, 1}, floor};
        return true;
    }
};

// Keeps one entry per callback, so the size of the list tells how many messages arrived and not
// how many particles hit.
class HitRecorder : public Component {
public:
    std::vector<GameObject*> others;
    void OnParticleCollision(GameObject* other) override { others.push_back(other); }
};

// The installed world is a member of the fixture and is held by pointer, so TearDown uninstalls it
// before the scene is taken down and before the member is destroyed.
class ParticleCollisions : public ParticleSystems {
protected:
    FloorWorld world;
    void SetUp() override {
        ParticleSystems::SetUp();
        ParticleCollisionWorld::Install(&world);
    }
    void TearDown() override {
        ParticleCollisionWorld::Install(nullptr);
        ParticleSystems::TearDown();
    }
};

TEST_F(ParticleCollisions, HitTellsBothSidesAndBounces) {
    GameObject* floor = GameObject::Create("Ground");
    floor->layer = 3;
    world.floor = floor;
    world.floorLayer = 3;
    auto* floorRecorder = floor->AddComponent<HitRecorder>();

    ParticleSystem* system = Make({0, 1});
    auto* selfRecorder = system->gameObject()->AddComponent<HitRecorder>();
    system->simulationSpace = ParticleSimulationSpace::World;
    system->collision.enabled = true;
    // The mask holds one bit per layer number, so bit 3 matches the floor's layer 3.
    system->collision.collidesWith = 1 << 3;
    system->collision.bounce = 0.5f;
    EmitParams down;
    down.position = Vec2{0, 1};
    down.velocity = Vec2{0, -10};
    // Identical start values make all three cross the floor in the same frame, about 0.1 s after
    // the start. Without the floor they would be below zero by the end, which the last check rules
    // out.
    system->Emit(down, 3);
    Frames(10);

    // Three particles hit in the same frame: one message per side.
    ASSERT_EQ(floorRecorder->others.size(), 1u);
    EXPECT_EQ(floorRecorder->others[0], system->gameObject());
    ASSERT_EQ(selfRecorder->others.size(), 1u);
    EXPECT_EQ(selfRecorder->others[0], floor);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_GE(p.position.y, 0.0f);
    }
}

TEST_F(ParticleCollisions, LayersOutsideTheMaskAndSilentSystemsAreIgnored) {
    GameObject* floor = GameObject::Create("Ground");
    world.floor = floor;
    // FloorWorld tests this number against the mask; the layer of the floor object itself plays no
    // part here.
    world.floorLayer = 2;
    auto* floorRecorder = floor->AddComponent<HitRecorder>();
    ParticleSystem* system = Make({0, 1});
    system->simulationSpace = ParticleSimulationSpace::World;
    system->collision.enabled = true;
    system->collision.collidesWith = 1 << 4;
    EmitParams down;
    down.velocity = Vec2{0, -10};
    system->Emit(down, 1);
    Frames(10);
    EXPECT_TRUE(floorRecorder->others.empty());
    // Falling below the floor shows that the cast was refused, not merely that the message was
    // held back.
    EXPECT_LT(system->GetParticles()[0].position.y, 0);

    // -1 has every bit set, so the floor's layer is now included.
    system->collision.collidesWith = -1;
    system->collision.sendCollisionMessages = false;
    system->collision.lifetimeLoss = 1;  // a hit kills the particle
    system->Clear();
    system->Emit(down, 1);
    Frames(10);
    EXPECT_TRUE(floorRecorder->others.empty());
    // The empty recorder alone could also mean a miss. The particle's death proves that it hit and
    // that just the message was suppressed.
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleCollisions, ReceiverDestroyingTheSystemDuringTheCallbackIsSafe) {
    class Destroyer : public Component {
    public:
        // The other object is the particle system's own, destroyed while that system is still
        // handing out its collision messages.
        void OnParticleCollision(GameObject* other) override { Destroy(other); }
    };
    GameObject* floor = GameObject::Create("Ground");
    world.floor = floor;
    floor->AddComponent<Destroyer>();
    ParticleSystem* system = Make({0, 1});
    // Ref tests false once its component is destroyed, so it can be checked at the end, where a
    // raw pointer would dangle.
    Ref<HitRecorder> selfRecorder = system->gameObject()->AddComponent<HitRecorder>();
    system->simulationSpace = ParticleSimulationSpace::World;
    system->collision.enabled = true;
    EmitParams down;
    down.velocity = Vec2{0, -10};
    system->Emit(down, 1);
    Frames(10);
    // The system's own side is not told once its object is destroyed.
    EXPECT_FALSE(selfRecorder);
}

TEST_F(ParticleSystems, ParticleHittingAPhysicsBodyRaisesItsCallback) {
    int groundLayer = LayerMask::NameToLayer("Ground");
    // A negative number means that the layer name is unknown, and it could not serve as the
    // object's layer, so the test stops here.
    ASSERT_GE(groundLayer, 0);
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = groundLayer;
    ground->transform()->SetPosition({0, -0.5f});
    // Height 1 around y = -0.5 puts the top of the ground at y = 0.
    ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    auto* groundRecorder = ground->AddComponent<HitRecorder>();

    // A trigger in the way does not stop particles.
    GameObject* sensor = GameObject::Create("Sensor");
    // Sharing the ground's layer lets the sensor pass the mask, so its trigger flag is all that
    // keeps it from being hit. It spans y 0.9 to 1.1, right in the particles' path.
    sensor->layer = groundLayer;
    sensor->transform()->SetPosition({0, 1});
    auto* trigger = sensor->AddComponent<BoxCollider2D>();
    trigger->SetSize({20, 0.2f});
    trigger->SetIsTrigger(true);
    auto* sensorRecorder = sensor->AddComponent<HitRecorder>();

    ParticleSystem* system = Make({0, 3});
    system->simulationSpace = ParticleSimulationSpace::World;
    system->collision.enabled = true;
    system->collision.collidesWith = LayerMask::GetMask({"Ground"});
    // Losing the whole lifetime on the first hit removes the particles, which the final count
    // confirms.
    system->collision.lifetimeLoss = 1;
    EmitParams down;
    // Three units at 8 per second take 0.375 s, so the ground is reached well before the
    // particles' one-second lifetime ends.
    down.velocity = Vec2{0, -8};
    system->Emit(down, 2);
    Frames(40);

    ASSERT_EQ(groundRecorder->others.size(), 1u);
    EXPECT_EQ(groundRecorder->others[0], system->gameObject());
    EXPECT_TRUE(sensorRecorder->others.empty());
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
}  // namespace ff
