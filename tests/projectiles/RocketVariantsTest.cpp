// What the rocket kinds change: crater sizes in concrete and ground, the piercing rocket's early
// metal hole, the cluster bomblet that is switched off instead of destroyed, the enemy rocket's
// layer, the metal-piercing shot that deletes metal as it flies, and the napalm bomb's drops.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "src/projectiles/BasicRocketController.h"
#include "src/projectiles/ClusterFragmentController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/EnemyRocket.h"
#include "src/projectiles/NapalmBombController.h"
#include "src/projectiles/PenetratingProjectile.h"
#include "src/projectiles/PiercingRocket.h"
#include "src/world/Explodable.h"
#include "src/world/MetalBarricade.h"
#include "tests/frame/SoundEventProbe.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// Checks what sets each special projectile apart by firing it at small targets and reading the
// result from alpha masks, layers, active flags and object counts. Crater and hole tests compare
// solid texels before and after an impact, with targets spaced so that one shot cannot touch
// another's. Most shots are copies of registered templates launched through Fire; the
// metal-piercing shot and the napalm bomb are assembled by hand. Fields changed after Fire still
// count, because no frame has run yet and the impact comes later.
class RocketVariantsTest : public ProjectileTest {
protected:
    // Width (units) of the gap a crater left in the sprite's row of texels just under its top.
    static float GapInTopRow(const DestructibleSprite& sprite) {
        const AlphaMask& mask = sprite.alpha();
        // Rows count upward, so this is the twelfth from the top, about 0.75 units down at 16
        // texels per unit. The count takes every empty texel in the row, so it gives a crater's
        // width only while the sprite has a single crater.
        const int row = mask.height() - 12;
        int empty = 0;
        for (int x = 0; x < mask.width(); ++x) empty += mask.IsSolid(x, row) ? 0 : 1;
        return static_cast<float>(empty) / sprite.def.texelsPerUnit;
    }
    // A plate of a destructible sprite on the default layer (where metal holes are cut).
    DestructibleSprite* Plate(Vec2 centre, const char* tag) {
        GameObject* plate = GameObject::Create("Plate", stage);
        plate->tag = tag;
        plate->transform()->SetPosition(centre);
        // Kinematic, so the plate hangs where it is placed and no hit can push it away.
        plate->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* sprite = plate->AddComponent<DestructibleSprite>();
        sprite->SetPicture(Bitmap(32, 64, PackColor(Color::FromHex("#6d7f8f"))));  // 2 x 4 units
        return sprite;
    }
};

TEST_F(RocketVariantsTest, ConcreteCratersAreSmallerUnlessTheRocketPenetratesConcrete) {
    struct Case {
        bool penetrate;
        float minShare, maxShare;  // of groundHoleSize, the gap in the concrete's top row
    };
    // For a hole size of 13 the gap must measure 5.85 to 7.8 units without penetration and about
    // 11 to 13.1 with it. The slight excess over 1 leaves room for rounding to whole texels.
    for (Case c : {Case{false, 0.45f, 0.6f}, Case{true, 0.85f, 1.01f}}) {
        DestructibleSprite* concrete = MakeGround(-20.0f, 20.0f, 0.0f, 8.0f, "Concrete");
        DestructibleSprite* ground = MakeGround(30.0f, 70.0f, 0.0f, 8.0f);
        auto* rocket =
            Fire<BasicRocketController>(PooledObjectType::RegularRocket, {0.0f, 5.0f}, {0.0f, -30.0f}, 0.0f);
        rocket->penetrateConcrete = c.penetrate;
        rocket->groundHoleSize = 13;
        // This rocket keeps the template's own groundHoleSize; only the penetration flag is
        // varied, to show that it does not shrink a crater in plain ground.
        auto* other =
            Fire<BasicRocketController>(PooledObjectType::RegularRocket, {50.0f, 5.0f}, {0.0f, -30.0f}, 0.0f);
        other->penetrateConcrete = c.penetrate;
        Steps(30);
        EXPECT_GE(GapInTopRow(*concrete), c.minShare * 13.0f) << c.penetrate;
        EXPECT_LE(GapInTopRow(*concrete), c.maxShare * 13.0f) << c.penetrate;
        EXPECT_GE(GapInTopRow(*ground), 0.85f * 13.0f) << "the ground crater is always full size";
        // The holder is destroyed, which takes its piece along, and the frame after it clears the
        // place where the next row builds the same ground.
        Destroy(concrete->transform()->parent()->gameObject());
        Destroy(ground->transform()->parent()->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(RocketVariantsTest, PiercingRocketCutsMetalAtOnceAndOnlyMetal) {
    DestructibleSprite* metal = Plate({6.0f, 2.0f}, "Metal");
    DestructibleSprite* wooden = Plate({6.0f, 20.0f}, "Wood");
    const int64_t metalBefore = metal->solidTexelCount(), woodBefore = wooden->solidTexelCount();
    // The loop below stops in the very frame the flag appears, so the checks see the hole before
    // the explosion's parts arrive. A Ref is needed because the rocket is destroyed soon
    // afterwards.
    Ref<PiercingRocket> rocket =
        Fire<PiercingRocket>(PooledObjectType::Piercing_Rocket, {0.0f, 2.0f}, {30.0f, 0.0f}, 0.0f);
    while (rocket && !rocket->hasExplodedFlag() && Time::time() < 2.0) Engine::RunFrame();
    ASSERT_TRUE(rocket);
    EXPECT_LT(metal->solidTexelCount(), metalBefore) << "the hole is cut at the contact";
    EXPECT_EQ(Count<DestructionRadius>(), 0) << "before any part of the explosion has loaded";

    Ref<PiercingRocket> second =
        Fire<PiercingRocket>(PooledObjectType::Piercing_Rocket, {0.0f, 20.0f}, {30.0f, 0.0f}, 0.0f);
    Steps(30);
    EXPECT_FALSE(second);
    EXPECT_EQ(wooden->solidTexelCount(), woodBefore) << "no metal hole in wood";

    // An uncut plate for the counter-check: wood can be holed by a plain rocket, so the unchanged
    // plate above is due to the piercing rocket and not to the material.
    DestructibleSprite* plain = Plate({6.0f, 40.0f}, "Wood");
    const int64_t plainBefore = plain->solidTexelCount();
    Fire<BasicRocketController>(PooledObjectType::RegularRocket, {0.0f, 40.0f}, {30.0f, 0.0f}, 0.0f);
    Steps(30);
    EXPECT_LT(plain->solidTexelCount(), plainBefore) << "a plain rocket cuts its hole into what it hits";
}

TEST_F(RocketVariantsTest, ClusterBombletIsSwitchedOffAfterItsImpact) {
    GameObject* wall = GameObject::Create("Wall", stage);
    wall->transform()->SetPosition({4.0f, 0.0f});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.5f, 4.0f});
    auto* bomblet = Fire<ClusterFragmentController>(PooledObjectType::Cluster_Fragment, {0.0f, 0.0f},
                                                    {20.0f, 0.0f}, 0.0f);
    int ends = 0;
    Subscription counter = bomblet->projectileDisabled.Subscribe([&] { ++ends; });
    Steps(30);
    // Checked first, since the raw pointer is used again below and stays valid only because the
    // bomblet is switched off and not destroyed.
    EXPECT_FALSE(bomblet->IsDestroyed());
    EXPECT_FALSE(bomblet->gameObject()->activeSelf());
    EXPECT_EQ(ends, 1);

    // Moved clear of the wall before it is activated. No frame runs before the checks, so
    // activation itself must reset the flag and the body.
    bomblet->transform()->SetPosition({0.0f, 0.0f});
    bomblet->gameObject()->SetActive(true);
    EXPECT_FALSE(bomblet->hasExplodedFlag()) << "launched again, it flies again";
    EXPECT_TRUE(bomblet->GetComponent<Rigidbody2D>()->simulated());
}

TEST_F(RocketVariantsTest, EnemyRocketsFlyOnTheEnemyProjectileLayer) {
    auto* rocket = Fire<EnemyRocket>(PooledObjectType::CannonTankRocket, {0.0f, 0.0f}, {10.0f, 0.0f}, 0.0f);
    EXPECT_EQ(rocket->gameObject()->layer, EnemyRocket::kEnemyProjectileLayer);
    // Covers the direct children only; anything nested deeper is not checked here.
    for (Transform* child : rocket->transform()->children()) {
        EXPECT_EQ(child->gameObject()->layer, EnemyRocket::kEnemyProjectileLayer)
            << child->gameObject()->name;
    }
    auto* own =
        Fire<BasicRocketController>(PooledObjectType::RegularRocket, {0.0f, 5.0f}, {10.0f, 0.0f}, 0.0f);
    EXPECT_EQ(own->colliderObj->layer, BasicRocketController::kPlayerProjectileLayer);
}

TEST_F(RocketVariantsTest, MetalPiercingShotDeletesMetalAndSoundsOncePerStructure) {
    // Created before the shot so that it is already listening when the metal is hit.
    SoundEventProbe sounds;
    GameObject* structure = GameObject::Create("MetalHalf", stage);
    structure->AddComponent<MetalBarricade>();
    std::vector<Ref<GameObject>> pieces;
    // Two pieces under one MetalBarricade, 1 unit apart: at 30 units/s the shot reaches the second
    // about 0.03 s after the first, and both together may sound only once.
    for (float x : {4.0f, 5.0f}) {
        GameObject* piece = GameObject::Create("Piece", structure->transform());
        piece->tag = "Metal";
        piece->transform()->SetPosition({x, 0.0f});
        piece->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        piece->AddComponent<BoxCollider2D>()->SetSize({0.4f, 2.0f});
        pieces.push_back(piece);
    }
    GameObject* shot = GameObject::Create("PenetratingShot");
    shot->layer = LayerMask::NameToLayer("penetratingProjectile");
    shot->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    auto* circle = shot->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.2f);
    // A trigger gets no push from what it touches, so the shot can pass through the pieces without
    // being stopped.
    circle->SetIsTrigger(true);
    auto* penetrating = shot->AddComponent<PenetratingProjectile>();
    penetrating->Shoot({1.0f, 0.0f}, 30.0f);
    // 15 steps are 0.3 s. The second piece is reached after about 0.15 s, which leaves time for
    // the re-arming that is checked last.
    Steps(15);
    EXPECT_FALSE(pieces[0]);
    EXPECT_FALSE(pieces[1]);
    EXPECT_EQ(sounds.Plays(AudioEventType::Rocket_Explosion), 1);
    EXPECT_TRUE(shot->activeSelf()) << "it flies on";
    EXPECT_TRUE(penetrating->isArmed()) << "re-armed 0.1 s later";
}

TEST_F(RocketVariantsTest, NapalmBombLetsGoThreeDropsAndVanishes) {
    GameObject* dropTemplate = GameObject::Create("FireDrop");
    // Without gravity a drop keeps the speed it was released with, so the check can demand 1
    // unit/s almost exactly.
    dropTemplate->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    dropTemplate->SetActive(false);
    GameObject* bombObject = GameObject::Create("NapalmBomb");
    // Kept inactive until fireDrop is set, so the bomb has its template before it is activated.
    bombObject->SetActive(false);
    auto* bomb = bombObject->AddComponent<NapalmBombController>();
    bomb->fireDrop = dropTemplate->GetComponent<Rigidbody2D>();
    bombObject->SetActive(true);
    EXPECT_GE(bomb->releaseAfter(), 0.2f);
    EXPECT_LE(bomb->releaseAfter(), 0.6f);
    // Just past the latest release time of 0.6 s, so the bomb has let go whatever delay it drew.
    Engine::RunForSeconds(0.7);
    EXPECT_FALSE(bombObject->activeSelf());
    int drops = 0;
    for (Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
        // The clone suffix leaves out the template, whose body is named plain FireDrop.
        if (body->gameObject()->name != "FireDrop(Clone)") continue;
        ++drops;
        EXPECT_NEAR(body->velocity().Length(), 1.0f, 1e-4f);
    }
    EXPECT_EQ(drops, 3);
}

}  // namespace
}  // namespace ff::test
