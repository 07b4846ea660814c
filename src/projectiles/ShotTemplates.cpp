// The shots: the player's and the bombers' rockets and bombs, the enemy vehicles' rockets, and the
// enemies' cannon balls, turret bullets, arrows, bolts and spears. Each flies on a dynamic body
// whose gravity matches its weapon's, so the aiming preview and the flight agree.
#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/ArrowController.h"
#include "src/projectiles/BomberBombController.h"
#include "src/projectiles/BunkerBomb.h"
#include "src/projectiles/BulletController.h"
#include "src/projectiles/ClusterFragmentController.h"
#include "src/projectiles/ControllableRocketController.h"
#include "src/projectiles/DiggingRocketController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/EnemyRocket.h"
#include "src/projectiles/MiniNukeController.h"
#include "src/projectiles/MinigunBullet.h"
#include "src/projectiles/PiercingRocket.h"
#include "src/projectiles/ProjectileArt.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "src/projectiles/QuadroRocketController.h"
#include "src/projectiles/RapidRocketController.h"
#include "src/projectiles/ShotParts.h"
#include "src/projectiles/SmartRocketController.h"
#include "src/projectiles/TrailEffect.h"

namespace ff {

namespace {

using namespace shot_parts;

constexpr int kEnemyProjectileLayer = 7;
// The spear takes this layer, while the arrow and the crossbow bolt take layer 7.
constexpr int kEnemyHandLayer = 11;
const Color kSmokeLight = Color::FromHex("#a9a39c");
const Color kFireMid = Color::FromHex("#ffb23f");
const Color kFireOuter = Color::FromHex("#ff6a1f");

// The picture, trigger and points every rocket has.
struct RocketLook {
    const char* picture;
    // Half of this places the nose ahead of the root, and the rocket builders put the trail as far
    // behind it: 1.25 gives +0.625 and -0.625.
    float length;  // units, nose to tail
    // The rocket builders derive the trail's width from this too, so a wider trigger also means a
    // wider trail.
    float radius;  // units, of the trigger
    float gravityScale = 1.0f;
};

// The damage of one rocket kind where it differs from the defaults.
struct RocketDamage {
    // The templates fill these fields by position. Reordering them or inserting one shifts the
    // meaning of the lists in RegisterShots and BuildMinigunBullet; a new field belongs at the
    // end, where the existing lists leave it at its default.
    int playerDamage = 60;
    float destructionRadius = 2.3f;
    float killerRadius = 3.8f;
    float blastRadius = 7.0f;
    int blastForce = 600;
    float animationSize = 0.7f;
    int groundHoleSize = 13;
    float metalHoleSize = 1.3f;
};

// The body, picture, trigger child and nose point every rocket-like shot has.
struct RocketFrame {
    GameObject* trigger;
    Transform* impact;
};

// Serves both BuildRocket and the mini nuke, whose controller takes no RocketDamage. The parts
// come before the controller, so their pointers are ready to be handed to it.
RocketFrame BuildRocketFrame(GameObject& root, const RocketLook& look) {
    root.layer = BasicRocketController::kPlayerProjectileLayer;
    AddBody(root, look.gravityScale, 1.0f);
    AddPicture(root, look.picture);
    GameObject* trigger = Child(root, "Collider");
    // The tag sits on the child that carries the collider, not on the root.
    trigger->tag = "Rocket";
    auto* circle = trigger->AddComponent<CircleCollider2D>();
    circle->SetRadius(look.radius);
    circle->SetIsTrigger(true);
    return {trigger, Child(root, "ImpactPoint", {look.length * 0.5f, 0.0f})->transform()};
}

// Works for a controller that has all the fields assigned below. The rocket is returned so that a
// caller can go on to set what only its own kind has, such as digging speeds or a second trail.
template <class Rocket>
Rocket* BuildRocket(GameObject& root, const RocketLook& look, const RocketDamage& damage = {}) {
    const RocketFrame frame = BuildRocketFrame(root, look);
    auto* rocket = root.AddComponent<Rocket>();
    rocket->impactSpawnPosition = frame.impact;
    rocket->colliderObj = frame.trigger;
    // Stamps are passed by address, so the objects behind ProjectileArt must outlive the rockets
    // that point to them.
    rocket->groundStamp = &ProjectileArt::Crater();
    rocket->metalStamp = &ProjectileArt::MetalHole();
    rocket->playerDamage = damage.playerDamage;
    rocket->destructionRadius = damage.destructionRadius;
    rocket->killerRadius = damage.killerRadius;
    rocket->blastRadius = damage.blastRadius;
    rocket->blastForce = damage.blastForce;
    rocket->animationSize = damage.animationSize;
    rocket->groundHoleSize = damage.groundHoleSize;
    rocket->metalHoleSize = damage.metalHoleSize;
    return rocket;
}

// The look and the damage are captured by copy, because the builder outlives the locals of
// RegisterShots. The picture name inside the look is still a bare pointer, so it has to be a
// string literal or something that lives as long.
template <class Rocket>
Templates::Builder RocketBuilder(RocketLook look, RocketDamage damage = {}) {
    return [look, damage](GameObject& root) {
        BuildRocket<Rocket>(root, look, damage);
        // For a length of 1.25 and a radius of 0.25 the trail starts at -0.625 and is 0.35 wide.
        AddTrail(root, "Trail", {-look.length * 0.5f, 0.0f}, kSmokeLight, kSmokeLight, look.radius * 1.4f);
    };
}

// Takes no damage list, so these rockets keep the RocketDamage defaults. The rocket type must also
// have the two trail fields that are filled here.
template <class Rocket>
Templates::Builder SteerableRocketBuilder(RocketLook look) {
    return [look](GameObject& root) {
        auto* rocket = BuildRocket<Rocket>(root, look);
        const Vec2 tail{-look.length * 0.5f, 0.0f};
        rocket->startingTrail = AddTrail(root, "Trail", tail, kSmokeLight, kSmokeLight, look.radius * 1.4f);
        // Shares the tail point with the plain trail but is wider: 0.45 against 0.35 for a radius
        // of 0.25.
        GameObject* boost = AddTrail(root, "BoostTrail", tail, kFireMid, kFireOuter, look.radius * 1.8f);
        // Starts hidden, which is also the state that SteerableRocket::OnDisable restores; taking
        // a touch swaps the two trails.
        boost->SetActive(false);
        rocket->secondaryTrail = boost;
    };
}

// The digging rocket: it slows to a tenth of these speeds underground and digs for 4 s at most.
void BuildDiggingRocket(GameObject& root) {
    auto* rocket = BuildRocket<DiggingRocketController>(root, {"rocket_digging", 1.25f, 0.25f});
    rocket->diggingDurability = 4.0f;
    rocket->groundDiggingSpeed = 30.0f;
    rocket->concreteDiggingSpeed = 18.0f;
    rocket->explodeTimerOnExit = 0.3f;
    rocket->diggingShape = &ProjectileArt::Crater();
    // Just inside the tail, which lies at -0.625 for a length of 1.25.
    AddTrail(root, "Trail", {-0.6f, 0.0f}, Color::FromHex("#8b5a2b"), kSmokeLight, 0.3f);
}

// The bunker-busting skill's bomb: it drills on through structures and digs twice as often.
void BuildBunkerBomb(GameObject& root) {
    // Same picture, length and radius as the bomber's bomb, but with a digging controller and
    // default damage values.
    auto* bomb = BuildRocket<BunkerBomb>(root, {"bomb", 1.2f, 0.35f});
    bomb->diggingDurability = 1000.0f;
    bomb->groundDiggingSpeed = 40.0f;
    bomb->concreteDiggingSpeed = 25.0f;
    bomb->diggingShape = &ProjectileArt::Crater();
    bomb->destructionType = DestructionType::Damage_100_Percent;
    AddTrail(root, "Trail", {-0.6f, 0.0f}, kSmokeLight, kSmokeLight, 0.4f);
}

// Minigun bullets make small explosions of their own.
void BuildMinigunBullet(GameObject& root) {
    // The second list follows the order of RocketDamage: player damage 12, destruction radius 0.9,
    // killer radius 1.4, blast radius 2.5, force 150, animation size 0.35, ground hole 3 and metal
    // hole 0.6. The 0.6 that ends the first list is the gravity scale.
    BuildRocket<MinigunBullet>(root, {"minigun_bullet", 0.5f, 0.12f, 0.6f},
                               {12, 0.9f, 1.4f, 2.5f, 150, 0.35f, 3, 0.6f});
    AddTrail(root, "Trail", {-0.25f, 0.0f}, Color::FromHex("#fff3b0"), kFireMid, 0.08f);
}

// The mini nuke: a heavy shell that flies through everything but the ground.
void BuildMiniNuke(GameObject& root) {
    // The last number is the gravity scale: at 1.4 the shell drops faster than a rocket with the
    // default of 1.
    const RocketFrame frame = BuildRocketFrame(root, {"mini_nuke", 1.4f, 0.45f, 1.4f});
    // No damage values are assigned here, so the shell keeps those of its own controller.
    auto* shell = root.AddComponent<MiniNukeController>();
    shell->impactSpawnPosition = frame.impact;
    shell->colliderObj = frame.trigger;
    shell->groundStamp = &ProjectileArt::Crater();
    shell->metalStamp = &ProjectileArt::MetalHole();
    AddTrail(root, "Trail", {-0.7f, 0.0f}, kFireMid, kSmokeLight, 0.55f);
}

// Unlike the rockets, the ball has a solid collider on the root itself, so it can bounce and roll.
// Its body is added directly, since AddBody would freeze the rotation.
Templates::Builder CannonBall(float radius, float mass) {
    return [radius, mass](GameObject& root) {
        root.layer = kEnemyProjectileLayer;
        auto* body = root.AddComponent<Rigidbody2D>();
        body->SetMass(mass);
        auto* circle = root.AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetBounciness(0.2f);
        SpriteRenderer* picture = AddPicture(root, "cannon_ball");
        // Scales the picture until its width equals the collider's diameter: radius 0.3 with a
        // sprite 1.2 units wide gives 0.6 / 1.2 = 0.5. Both axes use the width, which keeps the
        // proportions. A missing sprite counts as 1 unit wide.
        const float drawn = picture->sprite ? picture->sprite->size().x : 1.0f;
        picture->transform()->SetLocalScale({2.0f * radius / drawn, 2.0f * radius / drawn});
        auto* ball = root.AddComponent<EnemyCannonBallController>();
        ball->rb = body;
        ball->coll = circle;
        ball->sprite = picture->transform();
    };
}

// An arrow-like shot: its x axis points back along its flight, the tip at -x.
Templates::Builder Arrow(const char* picture, float length, int layer) {
    return [picture, length, layer](GameObject& root) {
        root.layer = layer;
        // Undoes the rotation freeze that AddBody sets, so the shaft can turn in flight.
        AddBody(root, 1.0f, 0.2f)->SetFreezeRotation(false);
        AddPicture(root, picture);
        GameObject* shaft = Child(root, "Collider");
        shaft->tag = "Arrow";
        auto* box = shaft->AddComponent<BoxCollider2D>();
        box->SetSize({length, 0.12f});
        box->SetIsTrigger(true);
        // A length of 1.5 puts the tip at -0.75 and the trail at +0.45, behind the tip along the
        // flight.
        GameObject* tip = Child(root, "Head", {-length * 0.5f, 0.0f});
        auto* arrow = root.AddComponent<ArrowController>();
        arrow->arrowHead = tip->transform();
        // The white tail still fades out, because AddTrail sets its alpha to 0.
        arrow->trail =
            AddTrail(root, "Trail", {length * 0.3f, 0.0f}, Color{1, 1, 1, 0.5f}, Color::White(), 0.06f);
    };
}

}  // namespace

// Kinds that differ only in look and damage go through the shared builders. The digging rocket,
// the bunker bomb, the minigun bullet and the mini nuke have functions of their own, as each needs
// fields or a trail that RocketBuilder does not offer.
void ProjectileTemplates::RegisterShots() {
    // Shared by the regular, rapid, quadro and controllable rockets, so a change here alters all
    // four.
    const RocketLook rocket{"rocket", 1.25f, 0.25f};
    // For the launchers that fire several rockets at once or in bursts: 40 player damage instead
    // of 60, with smaller radii and holes.
    const RocketDamage light{40, 1.9f, 3.2f, 6.0f, 500, 0.6f, 10, 1.1f};
    RegisterOnce(ToString(PooledObjectType::RegularRocket), RocketBuilder<BasicRocketController>(rocket));
    RegisterOnce(ToString(PooledObjectType::RapidRocket),
                 RocketBuilder<RapidRocketController>(rocket, light));
    RegisterOnce(ToString(PooledObjectType::QuadroRocket),
                 RocketBuilder<QuadroRocketController>(rocket, light));
    // Only the look is given, so the damage stays at the defaults; the gravity scale of 0.8 makes
    // the arc flatter.
    RegisterOnce(ToString(PooledObjectType::Piercing_Rocket),
                 RocketBuilder<PiercingRocket>({"rocket_piercing", 1.375f, 0.22f, 0.8f}));
    RegisterOnce(ToString(PooledObjectType::ControllableRocket),
                 SteerableRocketBuilder<ControllableRocketController>(rocket));
    RegisterOnce(ToString(PooledObjectType::SmartRocket),
                 SteerableRocketBuilder<SmartRocketController>({"rocket_smart", 1.3f, 0.25f}));
    RegisterOnce(ToString(PooledObjectType::DiggingRocket), BuildDiggingRocket);
    RegisterOnce(ToString(PooledObjectType::BunkerBomb), BuildBunkerBomb);
    RegisterOnce(ToString(PooledObjectType::MiniGun_Bullet), BuildMinigunBullet);
    RegisterOnce(ToString(PooledObjectType::Mini_Nuke), BuildMiniNuke);
    RegisterOnce(ToString(PooledObjectType::BombarderBomb),
                 RocketBuilder<BomberBombController>({"bomb", 1.2f, 0.35f}));
    RegisterOnce(ToString(PooledObjectType::Cluster_Fragment),
                 RocketBuilder<ClusterFragmentController>({"cluster_fragment", 0.6f, 0.18f},
                                                          {25, 1.2f, 2.2f, 4.0f, 300, 0.5f, 6, 0.8f}));
    // Matches the defaults except for the player damage, 15 instead of 60. The list is positional,
    // so the unchanged values after it are simply spelled out.
    RegisterOnce(ToString(PooledObjectType::CannonTankRocket),
                 RocketBuilder<EnemyRocket>({"rocket_enemy", 1.25f, 0.25f},
                                            {15, 2.3f, 3.8f, 7.0f, 600, 0.7f, 13, 1.3f}));
    RegisterOnce(ToString(PooledObjectType::CannonTankRocket_Medium),
                 RocketBuilder<EnemyRocket>({"rocket_enemy", 1.0f, 0.2f},
                                            {10, 1.9f, 3.2f, 6.0f, 500, 0.6f, 10, 1.1f}));
    // The tank's three sizes step down together: player damage 15, 10 and 6, blast radius 7, 6 and
    // 5.
    RegisterOnce(
        ToString(PooledObjectType::CannonTankRocket_Small),
        RocketBuilder<EnemyRocket>({"rocket_enemy", 0.8f, 0.16f}, {6, 1.4f, 2.6f, 5.0f, 400, 0.5f, 8, 0.9f}));
    // Same numbers as the medium tank rocket but a separate entry, so tuning one leaves the other
    // as it is.
    RegisterOnce(ToString(PooledObjectType::ArmoredCarRocket),
                 RocketBuilder<EnemyRocket>({"rocket_enemy", 1.0f, 0.2f},
                                            {10, 1.9f, 3.2f, 6.0f, 500, 0.6f, 10, 1.1f}));

    // Radius and mass grow together; the pictures follow the radius, at 0.6, 0.8 and 1.1 units
    // across.
    RegisterOnce(ToString(PooledObjectType::EnemyCannonBall_1), CannonBall(0.3f, 2.0f));
    RegisterOnce(ToString(PooledObjectType::EnemyCannonBall_2), CannonBall(0.4f, 3.0f));
    RegisterOnce(ToString(PooledObjectType::EnemyCannonBall_3), CannonBall(0.55f, 4.5f));
    // Gravity scale 0 keeps the bullet's path straight. Its trigger sits on the root rather than
    // on a child, and it has no trail.
    RegisterOnce(ToString(PooledObjectType::TurretBullet), [](GameObject& root) {
        root.layer = kEnemyProjectileLayer;
        AddBody(root, 0.0f, 0.05f);
        auto* circle = root.AddComponent<CircleCollider2D>();
        circle->SetRadius(0.12f);
        circle->SetIsTrigger(true);
        AddPicture(root, "bullet");
        root.AddComponent<BulletController>();
    });
    RegisterOnce(kArrow, Arrow("arrow", 1.5f, kEnemyProjectileLayer));
    RegisterOnce(kCrossbowBolt, Arrow("bolt", 1.0f, kEnemyProjectileLayer));
    // The longest of the three shafts, with its tip at -1.25.
    RegisterOnce(kSpear, Arrow("spear", 2.5f, kEnemyHandLayer));
}

}  // namespace ff
