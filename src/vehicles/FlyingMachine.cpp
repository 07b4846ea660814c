/*
 * Flies a two-gun craft through a repeating attack cycle and takes it apart when it is shot or
 * burnt. Control passes along a chain of tween callbacks and coroutines: take-off, flight to the
 * centre, PrepareShot, Shoot, hop, then PrepareShot again. The chain shares isDead and inVictory
 * and tests them again after its waits, since either can change while a step is pending.
 * cycleRunning tells the player's revival whether a chain is still alive or a new one must be
 * started. A second hit and the fire's course both end in Die, which uses the hull picture and
 * colliders that Start looked up.
 */
#include "src/vehicles/FlyingMachine.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyShots.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/RoutineHost.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kShedDissolveMin = 2.0f;  // s before a thrown-off part starts to dissolve
constexpr float kShedDissolveMax = 4.0f;
constexpr float kShedDissolveTime = 2.0f;
constexpr float kFragmentDissolveMin = 2.0f;  // s before a hull fragment crumbles
constexpr float kFragmentDissolveMax = 5.0f;

float Spin() {
    return static_cast<float>(Random::Range(FlyingMachine::kMinSpin, FlyingMachine::kMaxSpin));
}

// The part must not be null. Without a parent it stops following the craft and outlives it when
// the holder is destroyed.
void SetFree(Rigidbody2D& part) {
    part.transform()->SetParent(nullptr);
    part.SetSimulated(true);
    part.SetBodyType(RigidbodyType2D::Dynamic);
    part.SetAngularVelocity(Spin());
}
}  // namespace

void FlyingMachine::Awake() {
    if (!flyingHolder) flyingHolder = GetComponentInParent<EnemyFlyingHolder>();
}

// The hull picture is found as the parent of the first fragment, so this must run before
// ScatterHull detaches the fragments. With no fragments bodySprite stays empty, and fire then
// starts no burn course.
void FlyingMachine::Start() {
    if (!explodableParts.empty() && explodableParts.front()) {
        if (Transform* hull = explodableParts.front()->transform()->parent())
            bodySprite = hull->gameObject()->GetComponent<SpriteRenderer>();
    }
    if (body) bodyCollider = body->gameObject()->GetComponent<Collider2D>();
    // Collected now because Die needs the colliders of parts that ThrowOff has already detached,
    // which a search at that point would miss. The hull fragments are still inactive here, hence
    // the true argument.
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>(true))
        childColliders.emplace_back(collider);
    projectileGravityScale = BallisticAim::TemplateGravityScale(ToString(projectile), projectileGravityScale);
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
}

void FlyingMachine::Update() {
    if (!isDead && !inVictory && EnemyLinks::ActivePlayerIsDead()) inVictory = true;
    if (!propeller) return;
    if (!isDead) propeller->WatchPop();
    propeller->KeepSound(isFlying && !isDead);
}

void FlyingMachine::Alert() {
    if (isAlerted || isDead) return;
    isAlerted = true;
    inVictory = false;
    shotNumber = 1;
    TakeOff();
}

void FlyingMachine::JumpInAir() {
    TakeOff();
}

// Knocked off its holder before the alert, it is already on its way up: the alert then only wakes
// it, so it never rises twice nor runs two cycles.
void FlyingMachine::TakeOff() {
    // takeOffStarted is never cleared, so a craft rises once in its life.
    if (takeOffStarted || isDead || !body) return;
    takeOffStarted = true;
    isFlying = true;
    cycleRunning = true;
    // The recorded move covers both legs, the rise and the flight to the centre, so Destination
    // already gives the centre while the craft is still climbing.
    StartMove(flyArea.empty() ? body->position() : flyArea.centre(), kRiseTime + FlyArea::kToCentreTime);
    if (flyingHolder) flyingHolder->DestroyPhysicsComponents();
    if (propeller) propeller->Pop();
    // The hull meets rockets and debris on a body of its own once the holder's is gone.
    if (!body->gameObject()->GetComponent<Rigidbody2D>())
        body->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Ref<FlyingMachine> self(this);
    Ref<Transform> craft = body;
    Tweens::To(
        gameObject(), [craft] { return craft ? craft->position().y : 0.0f; },
        [self, craft](float y) {
            // Only y is written; x is read afresh at each step, so a sideways shift during the
            // rise is kept.
            if (self && craft && !self->isDead) craft->SetPosition({craft->position().x, y});
        },
        craft->position().y + kRiseHeight, kRiseTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([self] {
            if (!self) return;
            if (self->dust) self->dust->Play();
            if (self->isDead || self->inVictory) {
                // The chain stops here, so both flags must be cleared: with cycleRunning left
                // true, OnPlayerRespawned would return early and the craft would hang idle.
                self->isHopping = false;
                self->cycleRunning = false;
                return;
            }
            self->flyArea.FlyToCentre(self->gameObject(), self->body.Get(), [self] {
                if (!self) return;
                self->Arrive();
                if (self->isDead) return;
                self->Shake();
                // This hover comes on top of the one in PrepareShot, so the first volley falls 2 +
                // 2 = 4 s after reaching the centre, later ones 2 s after a hop.
                Tweens::DelayedCall(self->gameObject(), kShakeTime, [self] {
                    if (self) self->PrepareShot();
                });
            });
        });
}

// Only records the move for the queries; the caller starts the tween itself and must pass the same
// duration.
void FlyingMachine::StartMove(Vec2 target, float seconds) {
    isHopping = true;
    moveTarget = target;
    moveEndsAt = Time::time() + seconds;
}

void FlyingMachine::Arrive() {
    isHopping = false;
    arrivedAt = Time::time();
    if (body) moveTarget = body->position();
}

// Does not look at cycleRunning, so a caller must make sure no cycle is under way. When refused it
// leaves the flag as it was, which is why Shoot clears it first.
void FlyingMachine::FlyToRandomPoint() {
    if (isDead || inVictory || !body) return;
    ++hops;
    cycleRunning = true;
    const Vec2 target = flyArea.DrawHopTarget(body->position());
    StartMove(target, FlyArea::kHopTime);
    Ref<FlyingMachine> self(this);
    flyArea.Hop(gameObject(), body.Get(), target, [self] {
        if (!self) return;
        self->Arrive();
        self->PrepareShot();
    });
}

void FlyingMachine::PrepareShot() {
    if (isDead || inVictory || !body) {
        cycleRunning = false;
        return;
    }
    Vec2 target;
    const bool seen = EnemyLinks::PlayerTarget(target);
    // The speed is worked out before the hover, so what the player does in the 2 s until the shot
    // does not change it.
    shotSpeed = BallisticAim::FlatLaunchSpeed(body->position(), seen ? &target : nullptr,
                                              projectileGravityScale, aim.maxSpeed);
    Shake();
    StartCoroutine(Shoot());
}

void FlyingMachine::Shake() {
    if (body)
        Tweens::ShakePosition(body.Get(), kShakeTime, {kShakeStrength, kShakeStrength}, 0)
            .SetEase(Ease::InOutQuad);
}

Routine FlyingMachine::Shoot() {
    co_await WaitForSeconds{kVolleyWait};
    // Rolled once, so both balls of a volley hit or miss together.
    const bool hit = BallisticAim::RollHit(aim.hitProbabilities, shotNumber);
    if (!isDead && !inVictory) FireBall(frontGun.Get(), shootFX_front.Get(), playerDamageMain, hit);
    if (!isDead && hasBackGun && !inVictory) {
        co_await WaitForSeconds{kShotGap};
        // The back gun may have been torn off in the gap: it fires only while still on.
        if (!isDead && hasBackGun && !inVictory)
            FireBall(backGun.Get(), shootFX_back.Get(), playerDamageSecondary, hit);
    }
    co_await WaitForSeconds{kAfterVolley};
    // Must come before the hop, which sets the flag again if it goes ahead; the other way round, a
    // running cycle would look idle and a revival could start a second.
    cycleRunning = false;
    FlyToRandomPoint();
}

void FlyingMachine::FireBall(Transform* muzzle, ParticleSystem* flash, int damage, bool hit) {
    if (!muzzle) return;
    const float speed = shotSpeed + BallisticAim::SpeedOffset(hit, aim);
    GameObject* ball = EnemyShots::Spawn(ToString(projectile), muzzle->position(), muzzle->rotation());
    if (ball) {
        if (auto* controller = ball->GetComponent<EnemyCannonBallController>()) {
            // Damage and the ignored hull are set before the ball is activated, so it cannot
            // strike its own craft on leaving the muzzle.
            controller->damage = damage;
            controller->damageSpeed = BallisticAim::kHarmfulBallSpeed;
            if (bodyCollider) controller->IgnoreCollisionWith(bodyCollider.Get());
        }
        ball->SetActive(true);
        if (auto* ballBody = ball->GetComponent<Rigidbody2D>())
            ballBody->SetVelocity(-muzzle->right() * speed);
    }
    ++shots;
    if (flash) flash->Play();
    EnemyLinks::PlayDistant(muzzle->position(), AudioEventType::Cannon_Bazooka_Shot);
    Recoil();
}

// The kick runs along the body's right, against the shots. Out and back take 0.2 + 0.2 = 0.4 s,
// matching kShotGap and kAfterVolley, so one recoil is about over when the next shot or the hop
// begins. The return is relative to the current position.
void FlyingMachine::Recoil() {
    if (!body) return;
    Ref<FlyingMachine> self(this);
    Ref<Transform> craft = body;
    const Vec2 kick = craft->right() * kRecoil;
    Tweens::Move(craft.Get(), craft->position() + kick, kRecoilTime)
        .SetEase(Ease::InOutSine)
        .OnComplete([self, craft, kick] {
            if (self && craft && !self->isDead)
                Tweens::Move(craft.Get(), craft->position() - kick, kRecoilTime).SetEase(Ease::InOutSine);
        });
}

// Each hit costs one point whatever its kind or place: 2 to 1 loses the back gun, 1 to 0 wrecks
// the craft.
void FlyingMachine::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool, bool, DamageKind) {
    if (isDead) return;
    if (health == kFullHealth) {
        LoseBackGun();
    } else if (health == 1) {
        Die(hitPosition, sourcePosition, false, false);
    }
}

void FlyingMachine::ThrowOff(const std::vector<Ref<Rigidbody2D>>& parts,
                             const std::vector<Ref<Collider2D>>& colliders) {
    // Colliders come first, so a piece already has its shape when SetFree puts it into the
    // simulation.
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    for (const Ref<Rigidbody2D>& part : parts) {
        if (!part) continue;
        SetFree(*part);
        Explodable::DissolveParticleWithShader(part->gameObject(), kShedDissolveMin, kShedDissolveMax,
                                               kShedDissolveTime);
    }
}

void FlyingMachine::LoseBackGun() {
    ThrowOff(breakParts1, breakPartsColliders1);
    SpawnBlastForce();
    hasBackGun = false;
    health -= 1;
    if (damagedSmoke) damagedSmoke->SetActive(true);
}

void FlyingMachine::SpawnBlastForce() {
    if (!body) return;
    Ref<FlyingMachine> self(this);
    // The centre lies 5 units under the body and the radius is 7, so the blast reaches 2 units
    // above the body's centre and pushes the pieces upward.
    AssetLoader::SpawnPooledAt(PooledObjectType::BlastForce, body->position() - Vec2{0.0f, kBlastBelow},
                               [self](GameObject& blast) {
                                   if (auto* push = blast.GetComponent<BlastController>())
                                       push->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
                                   if (self) ++self->blasts;
                               });
}

void FlyingMachine::Die(Vec2, Vec2, bool, bool) {
    if (isDead) return;
    // Set before anything else, so a further hit or the fire cannot wreck the craft twice.
    isDead = true;
    // A craft killed at full health sheds its back gun here too, and so spawns two blasts.
    if (hasBackGun) LoseBackGun();
    ThrowOff(breakParts2, breakPartsColliders2);
    health = 0;
    for (const Ref<Collider2D>& collider : childColliders) {
        if (collider) collider->gameObject()->layer = kDebrisLayer;
    }
    if (bodyCollider) bodyCollider->SetEnabled(false);
    if (damagedSmoke) damagedSmoke->SetActive(false);
    // Hiding the hull also ends Burn. The fragments are its children and show only once SetFree
    // detaches them.
    if (bodySprite) bodySprite->gameObject()->SetActive(false);
    ScatterHull();
    SpawnBlastForce();
    MarkDead();
    if (propeller) propeller->Fade(false);
    Destroy(flyingHolder ? flyingHolder->gameObject() : gameObject(), kRemoveDelay);
}

void FlyingMachine::ScatterHull() {
    for (const Ref<Rigidbody2D>& fragment : explodableParts) {
        if (!fragment) continue;
        GameObject* piece = fragment->gameObject();
        if (auto* picture = piece->GetComponent<SpriteRenderer>(); picture && isBurning)
            picture->color = kBurntTint;
        piece->SetActive(true);
        SetFree(*fragment);
        // Run on the shared host because a fragment may wait up to 5 s before crumbling, by which
        // time the machine can be inactive or destroyed.
        RoutineHost::CreateIfMissing()->StartCoroutine(
            Explodable::DissolveParticle(piece, kFragmentDissolveMin, kFragmentDissolveMax, 0.0f));
        Explodable::GetScorch(ScorchType::Random, fragment.Get(), piece->transform());
    }
}

void FlyingMachine::BodyParticleHitChild(GameObject*) {
    if (isBurning || isDead) return;
    isBurning = true;
    EnemyLinks::RaiseAttackedCastle();
    if (bodySprite) CatchFire();
}

// The hull blackens over the fire's whole course; it comes down part way through and the machine
// is gone when the course ends.
void FlyingMachine::CatchFire() {
    // Three things run side by side: flames for up to 25 x 0.2 = 5 s, the blackening over 7 s, and
    // the course that brings the craft down.
    StartCoroutine(Burn());
    Ref<SpriteRenderer> hull = bodySprite;
    Tweens::To(
        gameObject(), [hull] { return hull ? hull->color : Color::White(); },
        [hull](Color colour) {
            if (hull) hull->color = colour;
        },
        Color{0.0f, 0.0f, 0.0f, 1.0f}, kBurnTime)
        .SetEase(Ease::Linear);
    Ref<FlyingMachine> self(this);
    auto course = std::make_shared<float>(1.0f);
    Tweens::To(
        gameObject(), [course] { return *course; },
        [self, course](float left) {
            *course = left;
            // The course falls evenly from 1 to 0 in 7 s, so it passes 0.4 after about 0.6 x 7 =
            // 4.2 s. A craft already shot down skips this but is still switched off at the end.
            if (self && left < kBurnDeathLevel && !self->isDead) {
                const Vec2 at = self->transform()->position();
                self->Die(at, at, false, false);
            }
        },
        0.0f, kBurnTime)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
}

Routine FlyingMachine::Burn() {
    for (int step = 0; step < kBurnSteps && bodySprite && bodySprite->gameObject()->activeInHierarchy();
         ++step) {
        if (ParticleEmitter* effects = ParticleEmitter::Instance()) effects->BurnWood(bodySprite.Get());
        co_await WaitForSeconds{kBurnStep};
    }
}

// Acts only if the death was noticed by Update, which sets inVictory.
void FlyingMachine::OnPlayerRespawned() {
    if (!inVictory || isDead) return;
    inVictory = false;
    shotNumber = 1;
    // A cycle still running out from before the death goes on into its own hop.
    if (cycleRunning) return;
    if (isFlying) {
        FlyToRandomPoint();
    } else {
        TakeOff();
    }
}

double FlyingMachine::MoveSecondsLeft() const {
    // Clamped because the tween's last step can come slightly after the computed end.
    return isHopping ? std::max(0.0, moveEndsAt - Time::time()) : 0.0;
}

double FlyingMachine::HoverSeconds() const {
    return isHopping ? 0.0 : Time::time() - arrivedAt;
}

}  // namespace ff
