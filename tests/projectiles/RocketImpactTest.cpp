// When a rocket explodes and when it does not: the contact filter, the trigger volumes it flies
// through, the play-area bounds, one explosion per rocket and the fast rocket into thin ground.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "src/projectiles/BasicRocketController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/ImpactDestroyer.h"
#include "src/projectiles/KillerRadius.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// Sends rockets at hand-placed colliders and checks whether, where and how often they burst. The
// flight tests launch through Fire, advance the engine a little at a time and mostly watch the
// rocket through a Ref, which turns false once the rocket is destroyed; hasExplodedFlag marks the
// burst while the object still exists. Ends are counted through projectileDisabled, so a repeated
// end shows up as a wrong count. The filter table alone asks IsValidImpact directly, without any
// flight.
class RocketImpactTest : public ProjectileTest {
protected:
    // A solid box collider under the stage (or a loose root when root), tagged and named.
    GameObject* Wall(Vec2 position, const char* tag, bool root = false, const char* name = "Wall",
                     Vec2 size = {0.5f, 6.0f}) {
        GameObject* wall = GameObject::Create(name, root ? nullptr : stage);
        wall->tag = tag;
        wall->transform()->SetPosition(position);
        wall->AddComponent<BoxCollider2D>()->SetSize(size);
        return wall;
    }
    // A straight, level rocket flight from x 0 at y 2.
    BasicRocketController* Launch(float speed = 30.0f) {
        auto* rocket =
            Fire<BasicRocketController>(PooledObjectType::RegularRocket, {0.0f, 2.0f}, {speed, 0.0f}, 0.0f);
        // Held in a member so the subscription outlasts this call. A second Launch in one test
        // would replace it, while ended keeps its count.
        endCounter = rocket->projectileDisabled.Subscribe([this] { ++ended; });
        return rocket;
    }
    // A copy of a template standing still at position, its own timers stopped so it lasts the flight.
    GameObject* Volume(PooledObjectType type, Vec2 position) {
        GameObject* copy = Instantiate(Templates::Acquire(ToString(type)), position, 0.0f);
        // Set before activation, and far longer than the 5 s limit of the flight loop, so a blast
        // is still standing when the rocket reaches it.
        for (auto* blast : copy->GetComponentsInChildren<BlastController>()) blast->lifetime = 100.0f;
        for (auto& component : copy->AllComponents()) component->CancelInvoke();
        for (auto* destroyer : copy->GetComponentsInChildren<ImpactDestroyer>()) destroyer->CancelInvoke();
        copy->SetActive(true);
        return copy;
    }

    int ended = 0;
    Subscription endCounter;
};

TEST_F(RocketImpactTest, ContactFilterTable) {
    struct Case {
        const char* tag;
        bool root;
        const char* name;
        bool trigger;
        bool explodes;
    };
    // For a solid untagged collider the parent decides: a child named Wall explodes the rocket,
    // the same wall as a loose root does not, and a root named Destroyable does again. A trigger
    // turns even Destroyable into a miss, but an Enemy trigger still counts as a hit.
    const Case cases[] = {
        {"Untagged", false, "Wall", false, true},  {"Wood", false, "Wall", false, true},
        {"Star", false, "Wall", false, false},     {"ShieldGen", false, "Wall", false, false},
        {"Cable", false, "Wall", false, false},    {"Fan", false, "Wall", false, false},
        {"Untagged", true, "Wall", false, false},  {"Untagged", true, "Destroyable", false, true},
        {"Untagged", false, "Probe", true, false}, {"Untagged", true, "Destroyable", true, false},
        {"Enemy", false, "Leg", true, true},
    };
    for (const Case& c : cases) {
        GameObject* wall = Wall({3.0f, 0.0f}, c.tag, c.root, c.name);
        wall->GetComponent<BoxCollider2D>()->SetIsTrigger(c.trigger);
        EXPECT_EQ(BasicRocketController::IsValidImpact(wall->GetComponent<Collider2D>()), c.explodes)
            << c.tag << (c.root ? " root " : " child ") << c.name << (c.trigger ? " trigger" : "");
        Destroy(wall);
    }
}

TEST_F(RocketImpactTest, FliesThroughEveryTriggerVolumeAndBurstsOnTheWallBehindThem) {
    const PooledObjectType volumes[] = {PooledObjectType::DestructionRadius,
                                        PooledObjectType::KillerRadius,
                                        PooledObjectType::BlastForce,
                                        PooledObjectType::CompleteDestructionRadius,
                                        PooledObjectType::ConeDestructionRadius,
                                        PooledObjectType::PiercingContactExplosion,
                                        PooledObjectType::TurretBullet};
    // The seven volumes stand at x 6, 15 and so on to 60, the six tagged areas at 69 to 89, the
    // arrow at 93 and the wall at 100. All are centred on y 2, the rocket's line, so it has to
    // cross every one of them.
    float x = 6.0f;
    for (PooledObjectType type : volumes) {
        Volume(type, {x, 2.0f});
        x += 9.0f;
    }
    // Trigger areas of level objects: probes, stars, fans, cables, shield generators, a loose arrow.
    for (const char* tag : {"Untagged", "Star", "Fan", "Cable", "ShieldGen", "Arrow"}) {
        GameObject* area = Wall({x, 2.0f}, tag, false, "Area", {2.0f, 2.0f});
        area->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        x += 4.0f;
    }
    GameObject* arrow = Instantiate(Templates::Acquire(ProjectileTemplates::kArrow), {x, 2.0f}, 0.0f);
    // Kinematic, so gravity cannot pull the arrow off the line before the rocket gets there.
    arrow->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    x += 4.0f;
    Wall({x + 3.0f, 2.0f}, "Untagged");

    BasicRocketController* rocket = Launch(40.0f);
    Ref<BasicRocketController> alive = rocket;
    while (alive && !alive->hasExplodedFlag() && Time::time() < 5.0) Steps(1);
    // The loop also ends on a destroyed rocket or on the time limit, so the Ref is checked before
    // it is read. The flight of about 100 units at 40 units/s needs some 2.5 s of the 5 s allowed.
    ASSERT_TRUE(alive);
    EXPECT_NEAR(alive->transform()->position().x, x + 3.0f - 0.25f, 0.3f) << "burst at the wall, not before";
    Steps(10);
    EXPECT_FALSE(alive);
    EXPECT_EQ(ended, 1);
}

TEST_F(RocketImpactTest, TwoContactsInOneStepMakeOneExplosion) {
    // The near faces lie at x 2.75 and 2.85, only 0.1 apart, while the rocket covers 0.6 units in
    // a step, so one step can bring it into both walls.
    Wall({3.0f, 2.0f}, "Untagged");
    Wall({3.1f, 2.0f}, "Wood");
    BasicRocketController* rocket = Launch(30.0f);
    Ref<BasicRocketController> alive = rocket;
    int killers = 0;
    for (int i = 0; i < 30 && alive; ++i) {
        Steps(1);
        // Sampled after each step and kept as a maximum, because the part may be gone again by the
        // end of the loop.
        killers = std::max(killers, Count<KillerRadius>());
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(killers, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(RocketImpactTest, LeavingThePlayAreaEndsTheShotOnce) {
    struct Case {
        float y;
        bool ends;
    };
    // Both limits belong to the play area: exactly -50 and exactly 180 keep flying, and 0.01
    // beyond either ends the shot. With no speed and no gravity the rocket stays at the height
    // under test.
    for (Case c : {Case{-50.01f, true}, Case{-50.0f, false}, Case{180.0f, false}, Case{180.01f, true}}) {
        auto* rocket =
            Fire<BasicRocketController>(PooledObjectType::RegularRocket, {0.0f, c.y}, {0.0f, 0.0f}, 0.0f);
        int raised = 0;
        Subscription counter = rocket->projectileDisabled.Subscribe([&] { ++raised; });
        Engine::RunFrames(3);
        EXPECT_EQ(rocket->gameObject()->activeSelf(), !c.ends) << c.y;
        EXPECT_EQ(raised, c.ends ? 1 : 0) << c.y;
        EXPECT_FALSE(rocket->IsDestroyed()) << "a shot that leaves is switched off, not destroyed";
        Destroy(rocket->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(RocketImpactTest, FastRocketIntoThinGroundExplodesAtTheSurface) {
    // Ground 0.5 units thick: at 95 units/s a step moves the rocket 1.9 units, over the whole of it.
    DestructibleSprite* ground = MakeGround(-20.0f, 20.0f, 0.0f, 0.5f);
    const int64_t before = ground->solidTexelCount();
    auto* rocket =
        Fire<BasicRocketController>(PooledObjectType::RegularRocket, {0.3f, 20.0f}, {0.0f, -95.0f}, 0.0f);
    Ref<BasicRocketController> alive = rocket;
    // A value no burst can give: it lets only the first sighting be recorded, and it fails the
    // check below if the rocket never explodes.
    float burstAt = 1000.0f;
    for (int i = 0; i < 40 && alive; ++i) {
        Steps(1);
        if (alive && alive->hasExplodedFlag() && burstAt > 999.0f) burstAt = alive->transform()->position().y;
    }
    // Ten full steps take the rocket from y 20 to 1 and the eleventh to -0.9, both outside this
    // tolerance, so the burst has to be placed at the contact and not at the end of a step.
    EXPECT_NEAR(burstAt, 0.0f, 0.5f);
    EXPECT_LT(ground->solidTexelCount(), before) << "the crater is cut where the rocket touched";
}

}  // namespace
}  // namespace ff::test
