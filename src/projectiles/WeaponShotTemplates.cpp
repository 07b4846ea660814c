// The launcher weapons' grenades and cannon balls, their muzzle sparks, and the level's dynamite.
// Gravity scales and radii match the weapon records' gravityScale and projectileRadius (the aiming
// preview reads them back from these templates).
#include <array>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/BouncingGrenadeController.h"
#include "src/projectiles/ClusterGrenade.h"
#include "src/projectiles/DynamiteController.h"
#include "src/projectiles/GrenadeController.h"
#include "src/projectiles/PlayerCannonBallController.h"
#include "src/projectiles/ProjectileArt.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "src/projectiles/ShotParts.h"

namespace ff {

namespace {

using namespace shot_parts;

constexpr int kPlayerProjectileLayer = 10;
const Color kSmoke = Color::FromHex("#a9a39c");

// A round shot: solid circle on the root (so its flight ends where that circle touches), a picture
// 2 r wide and a thin trail.
struct BallLook {
    const char* picture;
    float radius;  // units
    float gravityScale;
    float mass;  // kg
    float bounciness;
};

// Returns the picture so that BuildCannonBall can hand its transform to the ball's controller.
SpriteRenderer* BuildBall(GameObject& root, const BallLook& look) {
    root.layer = kPlayerProjectileLayer;
    AddBody(root, look.gravityScale, look.mass);
    auto* circle = root.AddComponent<CircleCollider2D>();
    circle->SetRadius(look.radius);
    circle->SetBounciness(look.bounciness);
    SpriteRenderer* picture = AddPicture(root, look.picture);
    // The sprite's own width is divided out so that the drawn ball matches its collider: radius
    // 0.3 with a sprite 1.2 units wide gives a scale of 0.6 / 1.2 = 0.5. A missing sprite counts
    // as 1 unit wide, which also avoids reading through null.
    const float drawn = picture->sprite ? picture->sprite->size().x : 1.0f;
    picture->transform()->SetLocalScale({2.0f * look.radius / drawn, 2.0f * look.radius / drawn});
    AddTrail(root, "Trail", {}, Color{1, 1, 1, 0.45f}, kSmoke, look.radius * 0.9f);
    return picture;
}

// The trigger that meets enemies and the player a little before the solid circle does.
void AddTouchTrigger(GameObject& root, float radius) {
    GameObject* touch = Child(root, "Touch");
    auto* circle = touch->AddComponent<CircleCollider2D>();
    // For a radius of 0.3 the trigger reaches 0.345, so it overlaps a target 0.045 units before
    // the solid circle touches.
    circle->SetRadius(radius * 1.15f);
    circle->SetIsTrigger(true);
}

// Does what the grenade kinds share and returns the typed controller, on which the caller sets the
// values of its own kind. Grenade must offer groundStamp and metalStamp.
template <class Grenade>
Grenade* BuildGrenade(GameObject& root, const BallLook& look) {
    // The enemy field gun and mortar know a grenade by its copies' name "grenade(Clone)".
    root.name = "grenade";
    BuildBall(root, look);
    AddTouchTrigger(root, look.radius);
    auto* grenade = root.AddComponent<Grenade>();
    // The stamps are pointers to the art's own objects, not copies, so they are shared by the
    // grenades and must not be freed through them.
    grenade->groundStamp = &ProjectileArt::Crater();
    grenade->metalStamp = &ProjectileArt::MetalHole();
    return grenade;
}

void BuildBasicGrenade(GameObject& root) {
    // The braces fill BallLook by position: picture, radius, gravityScale, mass, bounciness.
    // Reordering its fields would silently swap these numbers.
    auto* grenade = BuildGrenade<GrenadeController>(root, {"grenade", 0.3f, 1.3f, 1.0f, 0.35f});
    grenade->explosiveTime = 3.0f;
    grenade->killingSpeed = 8.0f;
}

void BuildClusterGrenade(GameObject& root) {
    auto* grenade = BuildGrenade<ClusterGrenade>(root, {"grenade_cluster", 0.32f, 1.2f, 1.0f, 0.3f});
    grenade->explosiveTime = 2.5f;
    grenade->killingSpeed = 8.0f;
    grenade->fragmentsAngle = 20.0f;
    grenade->destructionRadius = 1.9f;
    grenade->groundHoleSize = 10;
}

// Bounces most of the shots here, at 0.6, and is given a bounceAmount where the other two grenades
// get an explosiveTime. The three radii are nested: destruction 1.6, killer 2.6, blast 4.5.
void BuildBouncingGrenade(GameObject& root) {
    auto* grenade = BuildGrenade<BouncingGrenadeController>(root, {"grenade_bouncing", 0.3f, 1.2f, 1.0f, 0.6f});
    grenade->bounceAmount = 5;
    grenade->playerDamage = 30;
    grenade->destructionRadius = 1.6f;
    grenade->killerRadius = 2.6f;
    grenade->blastRadius = 4.5f;
    grenade->blastForce = 350;
    grenade->animationSize = 0.5f;
    grenade->groundHoleSize = 7;
}

// Ball is the controller type and must have a sprite member that takes a transform. Unlike the
// grenades, a cannon ball gets no touch trigger, so its solid circle alone makes contact.
template <class Ball>
void BuildCannonBall(GameObject& root, const BallLook& look) {
    SpriteRenderer* picture = BuildBall(root, look);
    root.AddComponent<Ball>()->sprite = picture->transform();
}

// The stone ball is a rough boulder: three overlapping circles that turn with it.
void BuildStoneCannonBall(GameObject& root) {
    BuildCannonBall<StoneCannonBallController>(root, {"stone_ball", 0.4f, 1.6f, 4.0f, 0.1f});
    // Rotation has to be free here, or the lumps could not turn with the ball.
    root.GetComponent<Rigidbody2D>()->SetFreezeRotation(false);
    // Each lump sticks out a little past the main circle of 0.4: the first lies 0.144 from the
    // centre, and with its own radius of 0.3 it reaches 0.444. That makes the outline uneven.
    for (Vec2 at : {Vec2{0.12f, 0.08f}, Vec2{-0.1f, -0.1f}}) {
        GameObject* lump = Child(root, "Lump", at);
        lump->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }
}

// The scale sits on the root, so one picture serves the sparks of different weapons.
void BuildSpark(GameObject& root, float scale) {
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = ProjectileArt::Load("muzzle_spark", {0.05f, 0.5f});
    renderer->sortingLayerName = "Effects";
    renderer->sortingOrder = 5;
    root.transform()->SetLocalScale({scale, scale});
}

void BuildDynamite(GameObject& root) {
    root.tag = "Dynamite";
    AddPicture(root, "dynamite", 3);
    auto* body = root.AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity or by hits, so the dynamite stays where the level
    // puts it, and its trigger box reports overlaps without blocking anything.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->SetSize({0.55f, 0.9f});
    box->SetIsTrigger(true);
    auto* dynamite = root.AddComponent<DynamiteController>();
    dynamite->shape = &ProjectileArt::Crater();
}

}  // namespace

// Pairs each key with the function that fills an empty root object. The pool keys are turned into
// strings with ToString, and whoever asks for a template must use the same string.
void ProjectileTemplates::RegisterWeaponShots() {
    RegisterOnce(ToString(PooledObjectType::BasicGrenade), BuildBasicGrenade);
    RegisterOnce(ToString(PooledObjectType::ClusterGrenade), BuildClusterGrenade);
    RegisterOnce(ToString(PooledObjectType::BouncingGrenade), BuildBouncingGrenade);
    // The lambda supplies the look, as BuildCannonBall needs more than the root that a builder is
    // given.
    RegisterOnce(ToString(PooledObjectType::PlayerCannonBall), [](GameObject& root) {
        BuildCannonBall<PlayerCannonBallController>(root, {"iron_ball", 0.35f, 1.5f, 3.0f, 0.15f});
    });
    RegisterOnce(ToString(PooledObjectType::StoneCannonBall), BuildStoneCannonBall);

    struct SparkLook {
        PooledObjectType key;
        float scale;
    };
    constexpr std::array<SparkLook, 9> kSparks{{
        {PooledObjectType::RegularShotSpark, 1.0f},
        {PooledObjectType::GrenadeLauncher_Shot_Spark, 0.8f},
        {PooledObjectType::CannonShotSpark, 1.3f},
        {PooledObjectType::PiercingRocket_ShotSpark, 1.1f},
        {PooledObjectType::BouncingGrenade_Shot_Spark, 0.8f},
        {PooledObjectType::ClusterGrenage_ShotSpark, 0.9f},
        {PooledObjectType::SmartShotSpark, 1.0f},
        {PooledObjectType::MinigunShotSpark, 0.6f},
        {PooledObjectType::MiniNukeShotSpark, 1.6f},
    }};
    for (const SparkLook& spark : kSparks) {
        // The scale is captured by value because the builder can be called after this function has
        // returned, when the local table no longer exists.
        RegisterOnce(ToString(spark.key), [scale = spark.scale](GameObject& root) { BuildSpark(root, scale); });
    }
    RegisterOnce(kDynamite, BuildDynamite);
}

}  // namespace ff
