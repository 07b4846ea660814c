/*
 * Runs a bubble that swallows what touches it until its generators are off. Start enters the
 * shield in a list shared by the shields, installs two hooks through which impact code queries
 * that list, subscribes to its generators, schedules Grow and freezes the bodies inside. Contacts
 * arrive through OnCollisionEnter2D and OnTriggerEnter2D, which end projectiles, kill enemies and
 * show effects limited by re-arm timers. When the last generator goes, Collapse takes the shield
 * out of the queries, releases the bodies and destroys the object after it shrinks.
 */
#include "src/world/EnemyShield.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Projectile.h"
#include "src/world/ShieldGenerator.h"

namespace ff {

namespace {
constexpr const char* kGrowMethod = "Grow";
constexpr const char* kCollapseMethod = "Collapse";
constexpr const char* kRearmHitMethod = "RearmHitEffect";
constexpr const char* kRearmProjectileMethod = "RearmProjectileHitEffect";
constexpr const char* kRearmHealMethod = "RearmHeal";
constexpr float kRippleSeconds = 0.3f;  // s a ripple or sparkle shows
constexpr float kSparkleTurn = 45.0f;   // degrees past the hit angle
constexpr int kConcreteMask = 8;
constexpr int kGroundMask = 4096;

// One list for all shields; destroyed ones leave null refs here until ActiveShields clears them.
std::vector<Ref<EnemyShield>>& LevelShields() {
    static std::vector<Ref<EnemyShield>> shields;
    return shields;
}

// A short flash of an effect object at the point, turned to the angle.
void Flash(const Ref<GameObject>& effect, Vec2 point, float angle, bool move) {
    if (!effect) return;
    if (move) effect->transform()->SetPosition(point);
    effect->transform()->SetRotation(angle);
    effect->SetActive(true);
    Ref<GameObject> shown = effect;
    // Drops the pending switch-off of an earlier flash: a second flash 0.2 s after the first would
    // otherwise go dark after 0.1 s instead of 0.3 s.
    Tweens::Kill(effect.Get());
    Tweens::DelayedCall(effect.Get(), kRippleSeconds, [shown] {
        if (shown) shown->SetActive(false);
    });
}

bool Absorbs(const Collider2D& other) {
    return other.isTrigger() &&
           (other.CompareTag("Rocket") || other.CompareTag("SkillRocket") || other.CompareTag("NukeBomb"));
}
}  // namespace

EnemyShield::EnemyShield() {
    BindMethod(kGrowMethod, &EnemyShield::Grow);
    BindMethod(kCollapseMethod, &EnemyShield::Collapse);
    BindMethod(kRearmHitMethod, &EnemyShield::RearmHitEffect);
    BindMethod(kRearmProjectileMethod, &EnemyShield::RearmProjectileHitEffect);
    BindMethod(kRearmHealMethod, &EnemyShield::RearmHeal);
}

// Purges null refs first, since the loop dereferences each entry. Shields that are still growing
// count as active; collapsing ones don't.
std::vector<EnemyShield*> EnemyShield::ActiveShields() {
    std::vector<Ref<EnemyShield>>& shields = LevelShields();
    std::erase_if(shields, [](const Ref<EnemyShield>& shield) { return !shield; });
    std::vector<EnemyShield*> active;
    for (const Ref<EnemyShield>& shield : shields) {
        if (!shield->isDeactivated) active.push_back(shield.Get());
    }
    return active;
}

void EnemyShield::Start() {
    LevelShields().push_back(this);
    // The damage kit asks through this hook; it holds no shield, so it may outlive them.
    ImpactHooks& hooks = ImpactHooks::Get();
    if (!hooks.activeShields) {
        hooks.activeShields = [] {
            std::vector<ImpactHooks::ShieldTest> tests;
            for (EnemyShield* shield : ActiveShields()) {
                Ref<EnemyShield> held(shield);
                tests.push_back(
                    [held](Vec2 point, float margin) { return held && held->IsInsideShield(point, margin); });
            }
            return tests;
        };
    }
    if (!hooks.shieldEdgeAbove) {
        hooks.shieldEdgeAbove = [](Vec2 point) -> std::optional<Vec2> {
            for (EnemyShield* shield : ActiveShields()) {
                if (std::optional<Vec2> edge = shield->EdgeAbove(point)) return edge;
            }
            return std::nullopt;
        };
    }
    bubbleCollider = GetComponent<CircleCollider2D>();
    bubbleSprite = GetComponent<SpriteRenderer>();
    FindGenerators();
    Ref<EnemyShield> self(this);
    generatorListeners.clear();
    for (const Ref<ShieldGenerator>& generator : shieldGenerators) {
        generatorListeners.push_back(generator->generatorDisabled.Subscribe([self] {
            if (self) self->OnGeneratorDisabled();
        }));
    }
    Alert();
    // Must run before Grow, which shrinks the scale that the search radius is taken from; Alert
    // only schedules Grow.
    FreezeBodiesInside();
}

void EnemyShield::FindGenerators() {
    shieldGenerators.clear();
    for (ShieldGenerator* generator : GameObject::FindObjectsOfType<ShieldGenerator>(true)) {
        if (generator->Feeds() == this) shieldGenerators.push_back(generator);
    }
}

void EnemyShield::FreezeBodiesInside() {
    // Figures standing in position ("enemy") are frozen with the rest: left out, the solid bubble
    // would push them out of itself and its contact rule would take them away.
    static const int mask =
        LayerMask::GetMask({"Default", "holder", "penetratingProjectile", "walkingEnemy", "enemy"});
    const float radius = transform()->localScale().x * kBubbleRadius;
    for (Collider2D* inside : Physics2D::OverlapCircleAll(transform()->position(), radius, mask)) {
        // Done for each collider, before the checks on its body, so colliders without a body or
        // with a known one are exempted too.
        if (bubbleCollider) Physics2D::IgnoreCollision(inside, bubbleCollider.Get());
        Rigidbody2D* body = inside->attachedRigidbody();
        if (!body) continue;
        // A body with several colliders turns up more than once. Recording it again would store
        // Static as its original type, and Collapse would then leave it frozen.
        bool known = false;
        for (const auto& [frozen, type] : frozenBodies) known = known || frozen.Get() == body;
        if (known) continue;
        frozenBodies.emplace_back(body, body->bodyType());
        body->SetBodyType(RigidbodyType2D::Static);
    }
}

void EnemyShield::Alert() {
    if (alerted) return;
    alerted = true;
    Invoke(kGrowMethod, kGrowDelay);
}

void EnemyShield::Grow() {
    transform()->SetLocalScale({kSmallScale, kSmallScale});
    if (bubbleSprite) bubbleSprite->color = Color::White();
    if (particleParent) particleParent->SetActive(true);
    ImpactLinks::PlaySound(AudioEventType::Shield_Activate);
    // The collider stays off until the tween ends, so the bubble doesn't hit things while it
    // swells and overshoots; isGrown reads the same flag.
    if (bubbleCollider) bubbleCollider->SetEnabled(false);
    Ref<CircleCollider2D> collider = bubbleCollider;
    Tweens::Scale(transform(), shieldSize, kGrowSeconds).SetEase(Ease::InOutElastic).OnComplete([collider] {
        if (collider) collider->SetEnabled(true);
    });
}

bool EnemyShield::isGrown() const {
    return bubbleCollider && bubbleCollider->enabled() && !isDeactivated;
}

void EnemyShield::OnGeneratorDisabled() {
    for (const Ref<ShieldGenerator>& generator : shieldGenerators) {
        // One generator still running keeps the shield up; destroyed generators count as off.
        if (generator && !generator->isDeactivated) return;
    }
    // Avoids scheduling a second collapse if another generator event comes during the delay.
    if (!IsInvoking(kCollapseMethod)) Invoke(kCollapseMethod, kCollapseDelay);
}

void EnemyShield::Collapse() {
    if (isDeactivated) return;
    // Set before the rest: ActiveShields, and with it both hooks, skips the shield from here on,
    // although the object lives until the shrinking ends.
    isDeactivated = true;
    for (const auto& [body, type] : frozenBodies) {
        if (body) body->SetBodyType(type);
    }
    frozenBodies.clear();
    ImpactLinks::PlaySound(AudioEventType::Shield_Activate);
    if (bubbleCollider) bubbleCollider->SetEnabled(false);
    // Must precede the new tween. A growth still under way would otherwise compete with the
    // shrinking and switch the collider back on at its end.
    Tweens::Kill(gameObject());
    Ref<GameObject> bubble = gameObject();
    Tweens::Scale(transform(), kSmallScale, kGrowSeconds).SetEase(Ease::InOutElastic).OnComplete([bubble] {
        if (bubble) Destroy(bubble.Get());
    });
}

// Measures against the current scale, so the answer follows the bubble as it grows. With a radius
// of 5 and a margin of 1, a point 5.9 away is inside and one exactly 6 away is not.
bool EnemyShield::IsInsideShield(Vec2 point, float margin) const {
    const float radius = kBubbleRadius * transform()->localScale().x;
    return (point - transform()->position()).Length() < radius + margin;
}

Vec2 EnemyShield::GetShieldEdge(bool playHit) {
    const Vec2 top = transform()->position() + Vec2{0.0f, kBubbleRadius * transform()->localScale().y};
    if (playHit) PlayHitEffect(top);
    return top;
}

// Goes straight up from the point to the circle: for radius 5 and a point 3 beside the centre, the
// edge is 4 above the centre's height. A successful query also plays the hit effect there.
std::optional<Vec2> EnemyShield::EdgeAbove(Vec2 point) {
    if (!IsInsideShield(point, 0.0f)) return std::nullopt;
    const Vec2 centre = transform()->position();
    const float radius = kBubbleRadius * transform()->localScale().x;
    const float dx = point.x - centre.x;
    const Vec2 edge{point.x, centre.y + std::sqrt(std::max(radius * radius - dx * dx, 0.0f))};
    PlayHitEffect(edge);
    return edge;
}

void EnemyShield::OnCollisionEnter2D(const Collision2D& collision) {
    Collider2D* other = collision.collider;
    if (!other || other->CompareTag("Player1") || other->CompareTag("ObjectDestroyer") ||
        other->CompareTag("Fan"))
        return;
    Rigidbody2D* body = other->attachedRigidbody();
    // Acts on the body's object, so a collider on a child takes the whole thing with it.
    GameObject* touched = body ? body->gameObject() : other->gameObject();
    PlayHitEffect(touched->transform()->position());
    if (Projectile* shot = touched->GetComponentInParent<Projectile>()) {
        // A shot that is only parked would never end, and the player waits for the end to shoot again.
        shot->projectileDisabled.Raise();
        Destroy(shot->gameObject());
        return;
    }
    // An enemy that is already dead fails this test and is parked like other objects.
    if (EnemyController* enemy = EnemyController::FromCollider(other); enemy && !enemy->isDead) {
        // A living enemy dies instead of vanishing, so its stage still clears.
        enemy->Die(touched->transform()->position(), transform()->position(), false, false);
        return;
    }
    touched->transform()->SetPosition(kParking);
    touched->SetActive(false);
}

void EnemyShield::OnTriggerEnter2D(Collider2D* other) {
    if (Absorbs(*other)) {
        Projectile* projectile = other->gameObject()->GetComponentInParent<Projectile>();
        const Vec2 at = other->transform()->position();
        const bool big = other->CompareTag("NukeBomb");
        // Falls back to the ordinary hit effect when the wave or the sparkle for this size isn't
        // assigned.
        if (projectileHitWave && (big ? projectileHitSparkleBig : projectileHitSparkle)) {
            PlayProjectileHitEffect(at, big);
        } else {
            PlayHitEffect(at);
        }
        if (projectile) {
            projectile->projectileDisabled.Raise();
            Destroy(projectile->gameObject());
        }
    }
    // Tested apart from the absorbing above; healReady keeps a quick series of triggers from
    // healing repeatedly.
    if (healReady && other->CompareTag(KillerRadius::kTag) && other->GetComponent<KillerRadius>())
        HealGround();
}

void EnemyShield::HealGround() {
    healReady = false;
    // Uses the full size, not the current scale, so the healed area is the same while the bubble
    // grows.
    const float side = shieldSize * kHealShare;
    for (int mask : {kGroundMask, kConcreteMask}) {
        DestructibleTerrain::Stamp({.shape = &StampShape::Crater(),
                                    .centre = transform()->position(),
                                    .width = side,
                                    .height = side,
                                    .angle = 0.0f,
                                    .mode = StampMode::Heal,
                                    .layerMask = mask});
    }
    Invoke(kRearmHealMethod, kHealRearm);
}

bool EnemyShield::ArmHitEffect() {
    // Tells whether the effect may play and at the same time starts the wait, so a successful call
    // uses up the turn.
    if (!hitEffectReady) return false;
    hitEffectReady = false;
    Invoke(kRearmHitMethod, kHitRearm);
    return true;
}

float EnemyShield::HitAngle(Vec2 point) const {
    const Vec2 direction = point - transform()->position();
    // Counter-clockwise from +x: a hit straight above gives 90, straight left 180.
    return std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f;
}

void EnemyShield::PlaySparkle(const Ref<GameObject>& sparkle, Vec2 point, float angle) {
    Flash(sparkle, point, angle + kSparkleTurn, true);
    PlayAbsorbSound();
}

void EnemyShield::PlayHitEffect(Vec2 point) {
    if (!ArmHitEffect()) return;
    const float angle = HitAngle(point);
    Flash(hitWave, point, angle, false);
    PlaySparkle(hitSparkle, point, angle);
}

void EnemyShield::PlayProjectileHitEffect(Vec2 point, bool big) {
    // This flag and its timer are separate from ArmHitEffect's, so contact hits and projectile
    // hits don't block each other's effects.
    if (!projectileEffectReady) return;
    projectileEffectReady = false;
    Invoke(kRearmProjectileMethod, kProjectileHitRearm);
    const float angle = HitAngle(point);
    Flash(projectileHitWave, point, angle, false);
    PlaySparkle(big ? projectileHitSparkleBig : projectileHitSparkle, point, angle);
}

void EnemyShield::PlayAbsorbSound() {
    // While the previous absorb sound plays, no new one starts, so quick hits don't stack it.
    if (absorbSound && absorbSound->isPlaying()) return;
    if (SoundManager* sound = SoundManager::Instance())
        absorbSound = sound->PlayEvent(AudioEventType::Shield_Absorb);
}

void EnemyShield::RearmHitEffect() {
    hitEffectReady = true;
}

void EnemyShield::RearmProjectileHitEffect() {
    projectileEffectReady = true;
}

void EnemyShield::RearmHeal() {
    healReady = true;
}

}  // namespace ff
