// The damage kit on its own: what the killer radius hurts by kind and distance, how stone takes
// damage from a destruction radius, what an active enemy shield spares, how long each part lives,
// and the blast and explosion-force push tables.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/ExplosionForce.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/Explodable.h"
#include "src/world/MaterialDef.h"
#include "src/world/MetalBarricade.h"
#include "src/world/StoneBarricade.h"
#include "src/world/StructureFactory.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// Spawns single damage parts from their templates, without the projectiles that normally create
// them, and places targets around them.
class DamageKitTest : public ProjectileTest {
protected:
    void TearDown() override {
        // The life points are reset through the class, not through an object in the scene, so
        // clearing the scene would not restore them for the next test.
        StoneBarricade::ResetLifePoints();
        ProjectileTest::TearDown();
    }

    // Creates, sets up, places and activates a part, in the order the callers use.
    template <class Part, class Setup>
    Part* Spawn(PooledObjectType type, Vec2 position, Setup&& setup) {
        // Release directly follows the copy, so each spawn pairs its Acquire. Setup and position
        // both come before SetActive, so the part is first active with its final radius and at its
        // final place.
        GameObject* copy = Instantiate(Templates::Acquire(ToString(type)));
        Templates::Release(ToString(type));
        auto* part = copy->GetComponent<Part>();
        setup(*part);
        copy->transform()->SetPosition(position);
        copy->SetActive(true);
        return part;
    }
    // The default radius of 3.8 is the one that the distance tables below are laid out for.
    KillerRadius* Killer(Vec2 position, DamageKind kind, float radius = 3.8f, int playerDamage = 60) {
        return Spawn<KillerRadius>(PooledObjectType::KillerRadius, position,
                                   [&](KillerRadius& part) { part.Setup(radius, kind, playerDamage); });
    }
    DestructionRadius* Destruction(Vec2 position, DestructionType type, float radius = 2.3f) {
        // A cone has a template of its own; the other types share the regular one and differ only
        // by the type passed to Setup.
        PooledObjectType key = type == DestructionType::ConeShaped ? PooledObjectType::ConeDestructionRadius
                                                                   : PooledObjectType::DestructionRadius;
        return Spawn<DestructionRadius>(key, position, [&](DestructionRadius& part) {
            part.Setup(radius, ScorchType::Fire, type, DestructionRadius::kDefaultMetalDamage);
        });
    }
    GameObject* Structure(StructureMaterial material, Vec2 position, bool isStatic = true) {
        return BuildStructure({material, StructureShape::Block, {}, position, 0.0f, isStatic, 3}, stage);
    }
    // Shields are circles; the hook answers for them as the level's active shields would.
    void Shields(std::vector<std::pair<Vec2, float>> circles) {
        // The assignment replaces the earlier hook, so a second call must list the circles that
        // should stay. They are captured by value because the hook is called after this function
        // has returned.
        ImpactHooks::Get().activeShields = [circles] {
            std::vector<ImpactHooks::ShieldTest> tests;
            for (auto [centre, radius] : circles) {
                tests.push_back([centre, radius](Vec2 point, float margin) {
                    return Vec2::Distance(point, centre) < radius + margin;
                });
            }
            return tests;
        };
    }
};

TEST_F(DamageKitTest, KillerRadiusHurtsByKindAndDistance) {
    const DamageKind kinds[] = {DamageKind::Regular,     DamageKind::Barrel,     DamageKind::Nuke,
                                DamageKind::NoPlayerDmg, DamageKind::CannonBall, DamageKind::Grenade};
    struct Place {
        Vec2 offset;
        int hits;
    };
    // The enemy's body box is 0.8 wide: at 4.5 its near side is 4.1 from the centre, outside 3.8.
    const Place places[] = {{{1.0f, 0.0f}, 1}, {{0.0f, 3.4f}, 1}, {{-4.5f, 0.0f}, 0}, {{0.0f, -5.0f}, 0}};
    float x = 0.0f;
    for (DamageKind kind : kinds) {
        std::vector<RecordingEnemy*> enemies;
        // The enemies exist before the killer radius is activated, so it finds them all in place.
        for (const Place& place : places) enemies.push_back(MakeEnemy(Vec2{x, 0.0f} + place.offset));
        Killer({x, 0.0f}, kind);
        Steps(3);
        for (size_t i = 0; i < enemies.size(); ++i) {
            // Three steps have passed, so a count of exactly 1 also shows that one radius does not
            // hurt the same enemy again while they keep touching. Stopping on a mismatch protects
            // the read of the first hit below.
            ASSERT_EQ(static_cast<int>(enemies[i]->hits.size()), places[i].hits)
                << static_cast<int>(kind) << " " << i;
            if (places[i].hits == 0) continue;
            const RecordingEnemy::Hit& hit = enemies[i]->hits.front();
            EXPECT_EQ(hit.kind, kind);
            // The hit carries two places: where the victim stands and where the centre of the
            // radius is.
            EXPECT_EQ(hit.hitPosition, enemies[i]->transform()->position());
            EXPECT_EQ(hit.sourcePosition, (Vec2{x, 0.0f}));
        }
        // The farthest enemy is 5 from its centre and the radius is 3.8, so a spacing of 40 keeps
        // the kinds from hurting each other's enemies.
        x += 40.0f;
    }
}

TEST_F(DamageKitTest, KillerRadiusHurtsThePlayerOnceUnlessNoPlayerDamage) {
    for (DamageKind kind : {DamageKind::Regular, DamageKind::NoPlayerDmg}) {
        PlayerController* player = MakePlayer({0.0f, 0.0f}, 3);
        Engine::RunFrame();
        // Damage is measured as a difference, so the test does not depend on how much health the
        // player starts with.
        const int health = player->Health().HealthPoints();
        Killer({1.0f, 0.5f}, kind, 3.8f, 25);
        Steps(4);
        EXPECT_EQ(health - player->Health().HealthPoints(), kind == DamageKind::NoPlayerDmg ? 0 : 25)
            << static_cast<int>(kind);
        // The next round makes a player of its own, so this one and the cameras are removed first,
        // and a frame runs to complete the removal.
        Destroy(player->transform()->root()->gameObject());
        for (auto* camera : GameObject::FindObjectsOfType<CameraController>()) Destroy(camera->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(DamageKitTest, PartsRemoveThemselvesOnTime) {
    // This enemy is the contact for the killer radius and for the touching destruction radius; the
    // parts at 50 and 90 meet nothing and end by time alone.
    MakeEnemy({0.0f, 0.0f});
    Ref<KillerRadius> killer = Killer({0.0f, 0.0f}, DamageKind::Regular);
    Ref<DestructionRadius> touching = Destruction({0.0f, 0.0f}, DestructionType::Regular);
    Ref<DestructionRadius> alone = Destruction({50.0f, 0.0f}, DestructionType::Regular);
    Ref<BlastController> blast =
        Spawn<BlastController>(PooledObjectType::BlastForce, {90.0f, 0.0f},
                               [](BlastController& part) { part.Setup(7, 600, 0.14f, 0); });
    // The clock goes from 0.04 s here to about 0.12 s and then 0.17 s. The second point lies
    // between the 0.1 s of the radii and the 0.14 s of the blast, the third beyond both.
    Steps(2);
    EXPECT_FALSE(touching) << "a destruction radius ends with the frame of its first contact";
    EXPECT_TRUE(killer) << "a killer radius outlives its contacts";
    EXPECT_TRUE(alone);
    Engine::RunForSeconds(0.08);
    EXPECT_FALSE(killer);
    EXPECT_FALSE(alone) << "0.1 s at most";
    EXPECT_TRUE(blast);
    Engine::RunForSeconds(0.05);
    EXPECT_FALSE(blast);
}

TEST_F(DamageKitTest, StoneTakesTheShareOfItsPivotDistance) {
    struct Case {
        float distance;
        DestructionType type;
        int damage;
    };
    // The default radius is 2.3, so the first row puts the stone's pivot exactly on the rim and it
    // takes 260. At 2.2, 0.1 further in, it takes 510. A cone deals 510 at both distances.
    const Case cases[] = {{2.3f, DestructionType::Regular, 260},
                          {2.2f, DestructionType::Regular, 510},
                          {2.3f, DestructionType::ConeShaped, 510},
                          {2.2f, DestructionType::ConeShaped, 510}};
    float x = 0.0f;
    for (const Case& c : cases) {
        GameObject* stone = Structure(StructureMaterial::Stone, {x + c.distance, 0.0f});
        Destruction({x, 0.0f}, c.type);
        Steps(2);
        EXPECT_EQ(stone->GetComponent<StoneBarricade>()->damageReceived, static_cast<float>(c.damage))
            << c.distance << " type " << static_cast<int>(c.type);
        // With a radius of 2.3, a spacing of 20 leaves each stone to its own destruction radius.
        x += 20.0f;
    }
}

TEST_F(DamageKitTest, MetalTakesTheMetalDamageOfEachRadius) {
    GameObject* metal = Structure(StructureMaterial::Metal, {1.0f, 0.0f});
    Destruction({0.0f, 0.0f}, DestructionType::Regular);
    Steps(3);
    // Three steps run but the damage is 300 once, because the radius ends after its contact. A new
    // radius is needed for the next 300, and the barricade adds them up to 600.
    EXPECT_FLOAT_EQ(metal->GetComponent<MetalBarricade>()->damageReceived, 300.0f);
    Destruction({0.0f, 0.0f}, DestructionType::Regular);
    Steps(3);
    EXPECT_FLOAT_EQ(metal->GetComponent<MetalBarricade>()->damageReceived, 600.0f);
}

TEST_F(DamageKitTest, WoodBreaksAroundTheCentreAndLooseRootsFallApartOnce) {
    GameObject* wood = Structure(StructureMaterial::Wood, {1.0f, 0.0f});
    int breaks = 0;
    Subscription broke = wood->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) { ++breaks; });

    // The second target is a root without an Explodable: one body carries two colliders as
    // children, which have no body of their own. It must come apart into pieces instead of
    // breaking.
    GameObject* remainder = GameObject::Create("Parent");
    remainder->tag = "Wood";
    remainder->transform()->SetPosition({30.0f, 0.0f});
    remainder->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The pieces are centred at 29.5 and 30.5, both well inside the radius of 2.3 around 30.
    for (float offset : {-0.5f, 0.5f}) {
        GameObject* piece = GameObject::Create("Piece", remainder->transform());
        piece->tag = "Wood";
        piece->transform()->SetLocalPosition({offset, 0.0f});
        piece->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
    }
    Destruction({0.0f, 0.0f}, DestructionType::Regular);
    Destruction({30.0f, 0.0f}, DestructionType::Regular);
    Steps(2);
    EXPECT_EQ(breaks, 1);
    // The root itself may remain; what matters is that it has lost both children.
    EXPECT_EQ(remainder->transform()->childCount(), 0);
    int loose = 0;
    // The search goes over bodies, so a piece is counted only if it was given a Rigidbody2D of its
    // own when it came loose.
    for (Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
        if (body->gameObject()->name != "Piece") continue;
        ++loose;
        EXPECT_FLOAT_EQ(body->mass(), MaterialDef::Of(MaterialKind::Wood).blastLooseMass);
        EXPECT_FLOAT_EQ(body->gravityScale(), DestructionRadius::kLooseGravity);
        EXPECT_EQ(body->transform()->parent(), nullptr);
    }
    EXPECT_EQ(loose, 2);
}

TEST_F(DamageKitTest, WhatAnActiveShieldHoldsIsSpared) {
    Shields({{{20.0f, 0.0f}, 3.0f}});
    RecordingEnemy* shielded = MakeEnemy({20.0f, 0.0f});
    RecordingEnemy* open = MakeEnemy({23.5f, 0.0f});
    // Both enemies are within 3.8 of this centre, at distances 1.5 and 2. They differ only in the
    // shield: one stands at its centre, the other 3.5 away and outside its radius of 3.
    Killer({21.5f, 0.0f}, DamageKind::Regular);

    // A destruction radius whose only contact is shielded does nothing and lives its 0.1 s; an
    // unshielded piece that comes in later is still broken.
    GameObject* guarded = Structure(StructureMaterial::Wood, {21.0f, 8.0f});
    // The first circle is repeated because this call replaces the hook, and the killer radius
    // above has not been through a step yet.
    Shields({{{20.0f, 0.0f}, 3.0f}, {{21.0f, 8.0f}, 1.0f}});
    Ref<DestructionRadius> radius = Destruction({21.0f, 8.5f}, DestructionType::Regular, 1.5f);
    // Three steps are 0.06 s and the two further down bring it to 0.1 s, the full life of the
    // radius. More steps here could let it end by time before the late piece arrives.
    Steps(3);
    EXPECT_TRUE(shielded->hits.empty());
    EXPECT_EQ(open->hits.size(), 1u);
    EXPECT_TRUE(radius) << "a shielded contact does not end the radius";

    int breaks = 0;
    // The piece is not static, so it has a body to work with. It waits at x = 30, outside the
    // radius, and without gravity it keeps its height until it is moved.
    GameObject* late = Structure(StructureMaterial::Wood, {30.0f, 8.0f}, false);
    late->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Subscription broke = late->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) { ++breaks; });
    int guardedBreaks = 0;
    Subscription spared =
        guarded->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) { ++guardedBreaks; });
    // The new place is 1 from the centre of the destruction radius, so inside its 1.5, and about
    // 1.12 from the centre of the small shield, so just outside its radius of 1.
    late->transform()->SetPosition({22.0f, 8.5f});
    Steps(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(guardedBreaks, 0);
    EXPECT_FALSE(radius);
}

TEST_F(DamageKitTest, BlastPushTable) {
    struct Case {
        Vec2 position;
        Vec2 size;      // of the box body
        Vec2 velocity;  // after one physics step: 600 N on 2 kg for 0.02 s, away from the centre
    };
    // The push does not weaken with distance: 3.5 and 6.93 both give 6 units/s. What counts is the
    // body's centre: the box at -7.5 is 2 wide and reaches in to -6.5, yet is not pushed.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.2f, 0.2f}, {0.0f, 0.0f}},   // at the centre: no direction, no push
        {{3.5f, 0.0f}, {0.2f, 0.2f}, {6.0f, 0.0f}},   // half the radius
        {{0.0f, 6.93f}, {0.2f, 0.2f}, {0.0f, 6.0f}},  // just inside the rim
        {{-7.5f, 0.0f}, {2.0f, 0.4f}, {0.0f, 0.0f}},  // its shape reaches in, its centre lies outside
        {{0.0f, -7.5f}, {0.2f, 0.2f}, {0.0f, 0.0f}},  // outside
    };
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("Box", stage);
        object->transform()->SetPosition(c.position);
        auto* body = object->AddComponent<Rigidbody2D>();
        // Gravity would add its own velocity within the step and hide the blast's.
        body->SetGravityScale(0.0f);
        body->SetMass(2.0f);
        object->AddComponent<BoxCollider2D>()->SetSize(c.size);
        // The bodies are stored in the order of the cases, so the index below matches a body to
        // its expected velocity.
        bodies.push_back(body);
    }
    Spawn<BlastController>(PooledObjectType::BlastForce, {0.0f, 0.0f},
                           [](BlastController& part) { part.Setup(7.0f, 600, 0.14f, 0.0f); });
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].velocity.x, 1e-3f) << i;
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].velocity.y, 1e-3f) << i;
    }
}

TEST_F(DamageKitTest, AnInvertingBlastTurnsIntoAPullOnce) {
    // The plain blast is the control: it runs through the same frames and must keep its 600.
    for (bool invert : {false, true}) {
        BlastController* blast =
            Spawn<BlastController>(PooledObjectType::BlastForce, {0.0f, 0.0f}, [&](BlastController& part) {
                part.doInvert = invert;
                part.Setup(7.0f, 600, 0.14f, 0.0f);
            });
        Engine::RunFrame();  // 1/60 s: 0.1233 s left, below 0.96 x 0.14 = 0.1344
        // Inverting multiplies the force by -2, so 600 outward becomes 1200 inward.
        EXPECT_FLOAT_EQ(blast->forceMagnitude, invert ? -1200.0f : 600.0f);
        // About 0.107 s are left now, still below the limit of 0.1344 s. If the inversion were not
        // remembered, the force would turn again, from -1200 to 2400.
        Engine::RunFrame();
        EXPECT_FLOAT_EQ(blast->forceMagnitude, invert ? -1200.0f : 600.0f) << "only once";
        Destroy(blast->gameObject());
    }
}

TEST_F(DamageKitTest, ExplosionForceFallsOffAndNeverPulls) {
    struct Case {
        float uplift;
        Vec2 position;
        Vec2 velocity;  // after one step, 1 kg: force (1 - d/5) x 50 x 0.02 s, plus the upward share
    };
    // For the fourth row the sideways part is (1 - 2.5/5) x 50 = 25 N, which gives 0.5 units/s,
    // and the uplift of 2.5 adds as much upward. In the last row 1 - 5.5/5 is -0.1, which
    // unclamped would pull the ball inward at 0.1 units/s.
    const Case cases[] = {
        {0.0f, {2.5f, 0.0f}, {0.5f, 0.0f}},    // half way: 25 N outward, no uplift at all
        {0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},    // at the centre: no sideways push
        {5.0f, {2.5f, 0.0f}, {0.5f, 0.0f}},    // uplift equal to the radius: an upward share of 0
        {2.5f, {-2.5f, 0.0f}, {-0.5f, 0.5f}},  // uplift 2.5: 25 N upward
        {0.0f, {5.5f, 0.0f}, {0.0f, 0.0f}},    // outside the radius: not pulled in
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        GameObject* source = GameObject::Create("Force");
        // Only the uplift is set, so the radius of 5 and the force of 50 in the table are the
        // component's defaults, and changing them changes the expected velocities.
        auto* force = source->AddComponent<ExplosionForce>();
        force->upliftModifer = c.uplift;
        GameObject* object = GameObject::Create("Ball", stage);
        object->transform()->SetPosition(Vec2{x, 0.0f} + c.position);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        object->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        // The centre is passed in; the position of the source object is never set and plays no
        // part.
        force->doExplosion({x, 0.0f});
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-4f) << x;
        EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-4f) << x;
        // Balls from earlier rows stay in the stage, so the next centre must lie more than the
        // radius of 5 away from them.
        x += 20.0f;
    }
}

}  // namespace
}  // namespace ff::test
