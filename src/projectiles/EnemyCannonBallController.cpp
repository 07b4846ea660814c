/*
 * Carries an enemy ball from launch to its end. OnEnable clears the per-flight flags, the first
 * physics step looks for a shield around the ball, and Update then checks its bounds and picks its
 * layer from its speed. OnCollisionEnter2D sorts hits by tag into ground dust, damage to the
 * player or damage to an enemy. Two flags carry over between hits: canHurt limits the player to
 * one hit, and hitDone keeps the distant hit sound to a first contact that is not ground.
 */
#include "src/projectiles/EnemyCannonBallController.h"

#include <string_view>

#include "engine/physics/Physics2D.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/AssetLoader.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/projectiles/ImpactLinks.h"

namespace ff {

namespace {
constexpr int kSecondGroundLookFromLevel = 51;

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

// The tests run from special to general: the ground's own name wins over its parent's, and the
// level counts only when neither matches. Level 50 still gives GroundParticle1, level 51 gives
// GroundParticle2.
PooledObjectType EnemyCannonBallController::GroundParticleFor(const GameObject& ground) {
    if (StartsWith(ground.name, "InDestructibleGround"))
        return PooledObjectType::IndestructibleGroundParticle;
    Transform* parent = ground.transform()->parent();
    if (parent && StartsWith(parent->gameObject()->name, "Concrete"))
        return PooledObjectType::ConcreteParticle;
    if (GameSession::CurrentLevel >= kSecondGroundLookFromLevel) return PooledObjectType::GroundParticle2;
    return PooledObjectType::GroundParticle1;
}

// Yields null without a ground or a template. The ground is not read after the co_await, so it
// need not outlive the load.
Task<GameObject*> EnemyCannonBallController::GetParticle(GameObject* ground, Vec2 position, float rotation) {
    if (!ground) co_return nullptr;
    const PooledObjectType type = GroundParticleFor(*ground);
    GameObject* dustTemplate = co_await AssetLoader::GetPooledObject(type);
    if (!dustTemplate) co_return nullptr;
    GameObject* dust = Instantiate(dustTemplate, position, dustTemplate->transform()->rotation() + rotation);
    dust->SetActive(true);
    co_return dust;
}

void EnemyCannonBallController::Awake() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
    if (!coll) coll = GetComponent<CircleCollider2D>();
}

void EnemyCannonBallController::OnEnable() {
    startXTaken = false;
    hitDone = false;
    canHurt = true;
    SetHarmful();
    shieldsChecked = false;
}

void EnemyCannonBallController::FixedUpdate() {
    if (shieldsChecked) return;
    // Before its first step the ball is where its shooter placed it.
    shieldsChecked = true;
    if (!coll) return;
    const Vec2 position = transform()->position();
    const float radius = coll->radius();
    for (ImpactHooks::ShieldTest& inside : ImpactLinks::ActiveShields()) {
        if (inside && inside(position, radius)) {
            StartCoroutine(PassShield(std::move(inside)));
            // One shield is enough: two PassShield routines would switch the same trigger flag,
            // and the first to finish would make the ball solid inside the other shield.
            break;
        }
    }
}

// Keeps the collider a trigger until a physics step finds the ball outside the shield, then makes
// it solid again. The collider is checked after each wait because it may have gone meanwhile.
Routine EnemyCannonBallController::PassShield(ImpactHooks::ShieldTest inside) {
    coll->SetIsTrigger(true);
    while (true) {
        co_await WaitForFixedUpdate();
        if (!coll) co_return;
        if (!inside(transform()->position(), coll->radius())) break;
    }
    coll->SetIsTrigger(false);
}

void EnemyCannonBallController::Update() {
    if (!sprite) {
        Destroy(gameObject());
        return;
    }
    sprite->SetRotation(0.0f);
    const Vec2 position = transform()->position();
    // Read here and not in OnEnable, so the shooter can still place the ball after creating it. A
    // ball that starts at x 30 ends once it is left of x -70.
    if (!startXTaken) {
        startX = position.x;
        startXTaken = true;
    }
    if (position.y < kLowestY || position.x < startX - kLeftReach) {
        Destroy(gameObject());
        return;
    }
    UpdateDamageState();
}

// At exactly damageSpeed neither branch runs and the ball keeps its layer. With the default of 20,
// a speed of 25 gives layer 7 and 12 gives layer 14.
void EnemyCannonBallController::UpdateDamageState() {
    if (!rb) return;
    const float speed = rb->velocity().Length();
    if (speed > damageSpeed) {
        SetHarmful();
    } else if (speed < damageSpeed) {
        SetHarmless();
    }
}

void EnemyCannonBallController::SetHarmless() {
    SetLayer(kSlowLayer);
}

void EnemyCannonBallController::SetHarmful() {
    SetLayer(kHarmfulLayer);
}

void EnemyCannonBallController::SetLayer(int layer) {
    gameObject()->layer = layer;
}

void EnemyCannonBallController::IgnoreCollisionWith(Collider2D* other) {
    for (Collider2D* own : GetComponentsInChildren<Collider2D>(true)) Physics2D::IgnoreCollision(own, other);
}

void EnemyCannonBallController::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    const Vec2 position = transform()->position();
    if (other->CompareTag("Ground")) {
        ImpactLinks::PlaySound(AudioEventType::Ground_Impact);
        GetParticle(other, collision.contacts.empty() ? position : collision.contacts.front().point, 0.0f);
        // Skips the distant hit sound below, since the ground impact has just played its own.
        hitDone = true;
        // Holds only until Update next finds the ball faster than damageSpeed.
        SetLayer(kSlowLayer);
    } else if (other->CompareTag("Player1")) {
        if (canHurt && ImpactLinks::LivingPlayer()) HitPlayer();
    } else if (other->CompareTag("Enemy")) {
        EnemyController* enemy = EnemyController::FromCollider(collision.collider);
        if (enemy && !enemy->isDead) {
            enemy->DamageEnemy(other->transform()->position(), position, false, false, DamageKind::Regular);
        }
    }
    if (!hitDone) {
        hitDone = true;
        ImpactLinks::PlayDistantSound(position, AudioEventType::Cannon_Ball_Hit);
    }
}

// Relies on the caller having checked LivingPlayer. Clearing canHurt is what prevents a second
// hit; the layer alone would not, because UpdateDamageState can turn a fast ball harmful again.
void EnemyCannonBallController::HitPlayer() {
    ImpactLinks::LivingPlayer()->Health().ReceiveDamage(damage, transform()->position(), false);
    ImpactLinks::PlaySound(AudioEventType::Cannon_Enemy_Hit);
    canHurt = false;
    SetHarmless();
    const Vec2 velocity = rb ? rb->velocity() : Vec2{};
    // The velocity is taken at the hit, as the ball may move differently once the delay is over. A
    // velocity of (-8, 3) becomes an impulse of (8, 3).
    StartCoroutine(PushPlatform({-velocity.x, velocity.y}));
}

Routine EnemyCannonBallController::PushPlatform(Vec2 impulse) {
    co_await WaitForSeconds{kPushDelay};
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    Rigidbody2D* platform = holder ? holder->GetComponent<Rigidbody2D>() : nullptr;
    if (platform) platform->AddForce(impulse, ForceMode2D::Impulse);
}

}  // namespace ff
