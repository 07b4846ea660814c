// The musket gunner's template: the goblin rig with an aiming group at the shoulder that the
// animator's "Aim" blend turns (5 degrees down at Aim 0, 70 up at Aim 1), the musket with its
// muzzle flash in it, and the wooden shield of two breakable halves in front of the figure.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/Gunner.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kStraightArmPivot{0.125f, 0.5f};
constexpr float kRestAim = -35.0f;     // degrees: the musket held low before the alert
constexpr float kShieldHalf = 0.625f;  // units: each half of the shield is a square this wide
constexpr uint32_t kShieldSeed = 4111;

// One half of the shield: a wooden board that breaks into pieces and waits, held, until it falls.
Explodable* ShieldHalf(const char* name, Transform* shield, float bottom, const char* art) {
    GameObject* half = Part(name, shield, {0.0f, bottom}, art, {0.5f, 0.0f}, 470);
    half->layer = 0;
    const float w = kShieldHalf * 0.5f;
    auto* outline = half->AddComponent<PolygonCollider2D>();
    outline->SetPoints({{-w, 0.0f}, {w, 0.0f}, {w, kShieldHalf}, {-w, kShieldHalf}});
    outline->SetEnabled(false);
    auto* body = half->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* explodable = half->AddComponent<Explodable>();
    explodable->material = MaterialKind::Wood;
    explodable->doShowPiecesOnStart = false;
    explodable->orderInLayer = 470;
    explodable->PrepareFragments(kShieldSeed + static_cast<uint32_t>(bottom * 10.0f));
    return explodable;
}
}  // namespace

void InfantryTemplates::BuildGunner(GameObject& root) {
    EnemyRig::Figure rig =
        EnemyRig::BuildGoblin(root, {"gunner", {0.5f, 0.048f}, "hat", {0.5f, 0.2f}, {0.06f, 0.36f}});

    Transform* aim = Part("aim", rig.torso, {0.03f, 0.42f}, "", {}, 0, kRestAim)->transform();
    Part("armBack", aim, {}, "common/arm_straight", kStraightArmPivot, 140, 8.0f);
    GameObject* musket = Part("musket", aim, {0.14f, -0.02f}, "gunner/musket", {0.15f, 0.5f}, 510);
    auto* gunBox = musket->AddComponent<BoxCollider2D>();
    gunBox->SetSize({1.6f, 0.2f});
    gunBox->SetOffset({0.55f, 0.0f});
    gunBox->SetEnabled(false);
    Part("armFront", aim, {0.02f, -0.03f}, "common/arm_straight", kStraightArmPivot, 530, -5.0f);
    Transform* muzzle =
        Part("projSpawnPosition", musket->transform(), {1.40f, 0.016f}, "", {}, 0)->transform();
    Transform* breech = Part("projSpawnBreech", musket->transform(), {0.30f, 0.016f}, "", {}, 0)->transform();
    GameObject* flash =
        Part("flash", musket->transform(), {1.36f, 0.016f}, "gunner/muzzle_flash", {0.05f, 0.5f}, 560);
    flash->SetActive(false);

    GameObject* shield = Part("shield", rig.figure->transform(), {0.62f, 0.0f}, "", {}, 0);
    shield->layer = 0;
    shield->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* cover = shield->AddComponent<BoxCollider2D>();
    cover->SetSize({kShieldHalf, 2.0f * kShieldHalf});
    cover->SetOffset({0.0f, kShieldHalf});

    EnemyRig::AddAnimator(rig, "gunner");
    auto* gunner = rig.figure->AddComponent<Gunner>();
    EnemyRig::Attach(rig, *gunner);
    gunner->alertMark = rig.alertMark;
    gunner->sleepEffect = rig.sleepEffect;
    gunner->woodBlock = EnemyRig::WoodBlock(rig);
    for (Collider2D* collider : rig.bodyColliders) gunner->bodyparts.emplace_back(collider);
    gunner->playerDamageMain = 12;
    gunner->isSleeping = true;
    gunner->aim.maxSpeed = 45.0f;
    gunner->aim.hitProbabilities = {0, 60, 100};
    gunner->aim.hitSpread = kHitSpread;
    gunner->aim.shortMissOffset = kShortMissOffset;
    gunner->aim.longMissOffset = kLongMissOffset;
    gunner->projectile = kMusketBall;
    gunner->projSpawnPosition = muzzle;
    gunner->projSpawnBreech = breech;
    gunner->gunSr = musket;
    musket->layer = LayerMask::NameToLayer("enemyHand");
    gunner->enemyHands.emplace_back(musket);
    gunner->shield = shield;
    gunner->shield_part_2 = ShieldHalf("shield_part_2", shield->transform(), 0.0f, "gunner/shield_bottom");
    gunner->shield_part_1 =
        ShieldHalf("shield_part_1", shield->transform(), kShieldHalf, "gunner/shield_top");
}

}  // namespace ff
