// Stand-in templates for the gunner's shots until the projectile subsystem provides its own: a
// body that flies with its weapon's gravity scale and radius and ends at its first contact, a
// muzzle flash, and plain pictures for the soul and the revival impact.
#include <array>

#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PlayerRig.h"
#include "src/player/ProjectileTemplates.h"
#include "src/player/ShootingManager.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {

// Flies under physics and ends where its circle first touches anything the path preview stops
// at: each physics step casts the circle along the way it has just come (a step may be longer
// than the circle is wide).
class PlaceholderShot : public Projectile {
public:
    bool ignoresPlayer = false;  // minigun bullets never touch the player

    void OnEnable() override {
        hasLastStep = false;
        if (!ignoresPlayer) return;
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        auto* collider = GetComponent<Collider2D>();
        if (holder && holder->ActivePlayer && collider)
            holder->ActivePlayer->Health().IgnoreCollisionWith(collider, true);
    }
    void FixedUpdate() override {
        const Vec2 now = transform()->position();
        if (hasLastStep && !ended) {
            const Vec2 travel = now - lastStep;
            const float length = travel.Length();
            auto* circle = GetComponent<CircleCollider2D>();
            if (length > 1e-5f && circle) {
                const float radius =
                    circle->radius() * std::max(transform()->lossyScale().x, transform()->lossyScale().y);
                RaycastHit2D hit = Physics2D::CircleCast(lastStep, radius, travel, length, ImpactMask());
                if (hit && !hit.collider->CompareTag(ShootingManager::kFanTag) &&
                    !hit.collider->CompareTag(ShootingManager::kCableTag)) {
                    transform()->SetPosition(hit.centroid);
                    End();
                    return;
                }
            }
        }
        lastStep = now;
        hasLastStep = true;
    }

private:
    // The preview's stop layers without the player's own.
    static int ImpactMask() {
        return ShootingManager::StopLayerMask() & ~(1 << LayerMask::NameToLayer("player"));
    }
    void End() {
        ended = true;
        if (Rigidbody2D* body = Body()) body->SetSimulated(false);
        projectileDisabled.Raise();
        Destroy(gameObject());
    }
    Vec2 lastStep;
    bool hasLastStep = false;
    bool ended = false;
};

// A picture that goes after its lifetime.
class PlaceholderEffect : public Component {
public:
    float lifetime = 1.0f;  // s
    void Start() override { Destroy(gameObject(), lifetime); }
};

// The flight values are the weapon records' gravityScale and projectileRadius; the preview reads
// them back from the built template.
struct ShotLook {
    PooledObjectType kind;
    float gravityScale;
    float radius;  // units
    bool round;    // a ball instead of a rocket
};

constexpr std::array<ShotLook, 14> kShots = {{
    {PooledObjectType::RegularRocket, 1.0f, 0.25f, false},
    {PooledObjectType::BasicGrenade, 1.3f, 0.3f, true},
    {PooledObjectType::PlayerCannonBall, 1.5f, 0.35f, true},
    {PooledObjectType::RapidRocket, 1.0f, 0.25f, false},
    {PooledObjectType::BouncingGrenade, 1.2f, 0.3f, true},
    {PooledObjectType::StoneCannonBall, 1.6f, 0.4f, true},
    {PooledObjectType::DiggingRocket, 1.0f, 0.25f, false},
    {PooledObjectType::ControllableRocket, 1.0f, 0.25f, false},
    {PooledObjectType::Piercing_Rocket, 0.8f, 0.22f, false},
    {PooledObjectType::ClusterGrenade, 1.2f, 0.32f, true},
    {PooledObjectType::QuadroRocket, 1.0f, 0.25f, false},
    {PooledObjectType::SmartRocket, 1.0f, 0.25f, false},
    {PooledObjectType::MiniGun_Bullet, 0.6f, 0.12f, true},
    {PooledObjectType::Mini_Nuke, 1.4f, 0.45f, false},
}};

constexpr std::array<PooledObjectType, 9> kSparks = {
    PooledObjectType::RegularShotSpark,
    PooledObjectType::GrenadeLauncher_Shot_Spark,
    PooledObjectType::CannonShotSpark,
    PooledObjectType::PiercingRocket_ShotSpark,
    PooledObjectType::BouncingGrenade_Shot_Spark,
    PooledObjectType::ClusterGrenage_ShotSpark,
    PooledObjectType::SmartShotSpark,
    PooledObjectType::MinigunShotSpark,
    PooledObjectType::MiniNukeShotSpark,
};

void BuildShot(GameObject& root, const ShotLook& look) {
    root.layer = LayerMask::NameToLayer("playerProjectile");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(look.gravityScale);
    body->SetDrag(0.0f);
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->SetIsTrigger(true);
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = PlayerRig::Art(look.round ? "shot_ball" : "shot_rocket");
    renderer->sortingOrder = 20;
    float scale = look.round ? look.radius / 0.22f : look.radius / 0.2f;
    root.transform()->SetLocalScale({scale, scale});
    collider->SetRadius(look.radius / scale);
    root.AddComponent<PlaceholderShot>()->ignoresPlayer = look.kind == PooledObjectType::MiniGun_Bullet;
}

void BuildPicture(GameObject& root, const char* art, int order) {
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = PlayerRig::Art(art);
    renderer->sortingLayerName = "Effects";
    renderer->sortingOrder = order;
}

void BuildEffect(GameObject& root, const char* art, float lifetime) {
    BuildPicture(root, art, 6);
    root.AddComponent<PlaceholderEffect>()->lifetime = lifetime;
}

void RegisterIfMissing(PooledObjectType type, Templates::Builder builder) {
    std::string key = ToString(type);
    if (!Templates::Has(key)) Templates::Register(key, std::move(builder));
}

}  // namespace

void RegisterProjectileTemplates() {
    for (const ShotLook& look : kShots) {
        RegisterIfMissing(look.kind, [look](GameObject& root) { BuildShot(root, look); });
    }
    for (PooledObjectType spark : kSparks) {
        RegisterIfMissing(spark, [](GameObject& root) { BuildPicture(root, "muzzle_flash", 5); });
    }
    RegisterIfMissing(PooledObjectType::Soul, [](GameObject& root) { BuildEffect(root, "soul", 1.5f); });
    RegisterIfMissing(PooledObjectType::Revive_ImpactForce,
                      [](GameObject& root) { BuildEffect(root, "muzzle_flash", 0.4f); });
}

}  // namespace ff
