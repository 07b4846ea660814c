/*
 * Runs the helicopter's fight as a chain: a hop's end calls PrepareShot, which fixes the shot's
 * speed and starts the Shoot coroutine, whose last step asks for the next hop. Hits come in
 * through TakeHit and reach the chain by two flags: damagedThisCycle drops the shot and shortens
 * the waits, isDead ends the chain. The player's death sets inVictory, which lets a running cycle
 * close the mouth but refuses the next hop until a revival clears it. Movement tweens belong to
 * TweenOwner, so Die can stop them together.
 */
#include "src/vehicles/CopterBoss.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyShots.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/vehicles/VehicleLinks.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kDissolveMin = 2.0f;  // s before a thrown piece starts to dissolve
constexpr float kDissolveMax = 4.0f;
constexpr float kDissolveTime = 2.0f;

// A null collider counts as not found, so a boss without mouthColl cannot be hurt through the
// mouth.
bool IsAmong(const std::vector<Collider2D*>& found, const Collider2D* wanted) {
    return wanted && std::find(found.begin(), found.end(), wanted) != found.end();
}
}  // namespace

// Invoke finds these methods by name, so the strings must stay equal to those passed in Shoot and
// TakeHit.
CopterBoss::CopterBoss() {
    BindMethod("OpenMouth", &CopterBoss::OpenMouth);
    BindMethod("CloseMouth", &CopterBoss::CloseMouth);
    BindMethod("ResetDamageWindow", &CopterBoss::ResetDamageWindow);
}

void CopterBoss::Start() {
    Invoke("SubscribeToPlayerEvents", kSetupDelay);
}

void CopterBoss::Update() {
    if (!isDead && !inVictory && EnemyLinks::ActivePlayerIsDead()) inVictory = true;
    UpdatePropellerSound();
}

// Pausing the game destroys the source, and the first running frame afterwards starts a new one.
// The early return while one exists prevents a second from overlapping it.
void CopterBoss::UpdatePropellerSound() {
    const bool wanted = isAlerted && !isDead && Time::timeScale() != 0.0f;
    if (!wanted) {
        if (propellerSound) Destroy(propellerSound->gameObject());
        propellerSound = nullptr;
        return;
    }
    if (propellerSound) return;
    if (SoundManager* sounds = SoundManager::Instance())
        propellerSound = sounds->PlayEventRepeatable(AudioEventType::Helicopter_Propeller, 0.0f);
}

// The player's first hit and the platform's revival both arrive here; once awake, only a revival
// after the player's death means anything.
void CopterBoss::Alert() {
    if (isDead) return;
    if (isAlerted) {
        OnPlayerRespawned();
        return;
    }
    isAlerted = true;
    // Cleared before the hop below, which would be refused if the player had died before the boss
    // woke.
    inVictory = false;
    shotNumber = 1;
    VehicleLinks::BossBarSetup(health);
    FlyToRandomPoint();
}

// A cycle still running out from before the death goes on into its own hop, so the revival
// starts one only when none is under way.
void CopterBoss::OnPlayerRespawned() {
    if (!inVictory || isDead) return;
    inVictory = false;
    shotNumber = 1;
    if (!cycleRunning) FlyToRandomPoint();
}

void CopterBoss::FlyToRandomPoint() {
    if (isDead || inVictory || !body) return;
    const Vec2 target = flyArea.DrawHopTarget(body->position());
    Ref<CopterBoss> self(this);
    cycleRunning = true;
    isHopping = true;
    flyArea.Hop(TweenOwner(), body.Get(), target, [self] {
        if (!self) return;
        self->isHopping = false;
        self->arrivedAt = Time::time();
        self->PrepareShot();
    });
}

void CopterBoss::PrepareShot() {
    if (isDead || inVictory) {
        cycleRunning = false;
        return;
    }
    Transform* muzzle = projSpawnPosition ? projSpawnPosition.Get() : body.Get();
    const Vec2 from = muzzle->position();
    const Vec2 direction = -muzzle->right();
    Vec2 target;
    const bool seen = EnemyLinks::PlayerTarget(target);
    // The speed is settled here, by default 0.2 + 0.8 + 1.0 = 2.0 s before the ball leaves, so
    // later moves of the player do not change it. The gravity is that of the last ball fired, or
    // 1.0 before the first.
    shotSpeed = BallisticAim::LaunchSpeed(from, direction, seen ? &target : nullptr, projectileGravityScale,
                                          aim.maxSpeed);
    ShakeBody(beforeOpen + beforeGunShow + afterGunShow);
    StartCoroutine(Shoot());
}

// With the default waits an undisturbed cycle lasts 0.2 + 0.8 + 1.0 + 1.4 + 1.0 + 0.4 = 4.8 s. A
// costly hit before the shot drops the 1.4 and the 1.0, leaving 2.4 s.
Routine CopterBoss::Shoot() {
    damagedThisCycle = false;
    co_await WaitForSeconds{beforeOpen};
    if (isDead) co_return;
    if (animator) animator->SetTrigger("open");
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Door_Opened);
    Invoke("OpenMouth", kMouthDelay);
    co_await WaitForSeconds{beforeGunShow};
    if (isDead) co_return;
    MoveGun(kGunOutX);
    co_await WaitForSeconds{afterGunShow};
    // The player's death also withholds the ball, but the gun still goes in and the mouth still
    // closes.
    if (!isDead && !inVictory && !damagedThisCycle) FireBall();
    if (!damagedThisCycle) co_await WaitForSeconds{beforeGunHide};
    if (isDead) co_return;
    MoveGun(kGunInX);
    if (!damagedThisCycle) co_await WaitForSeconds{beforeClose};
    if (isDead) co_return;
    if (animator) animator->SetTrigger("close");
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Door_Closed);
    // By default the next hop starts 0.4 s from here, so the mouth still counts as open for its
    // first 0.1 s.
    Invoke("CloseMouth", kMouthDelay);
    co_await WaitForSeconds{beforeFlyAway};
    // Cleared before asking for the hop: a refused hop leaves the flag as it is, and a revival
    // that found it set would start nothing.
    cycleRunning = false;
    if (!isDead) FlyToRandomPoint();
}

void CopterBoss::FireBall() {
    const bool hit = BallisticAim::RollHit(aim.hitProbabilities, shotNumber);
    const float speed = shotSpeed + BallisticAim::SpeedOffset(hit, aim);
    Transform* muzzle = projSpawnPosition ? projSpawnPosition.Get() : body.Get();
    const Vec2 direction = -muzzle->right();
    GameObject* ball = EnemyShots::Spawn(ToString(projectile), muzzle->position(), muzzle->rotation());
    if (ball) {
        if (auto* controller = ball->GetComponent<EnemyCannonBallController>()) {
            controller->damage = playerDamageMain;
            controller->damageSpeed = BallisticAim::kHarmfulBallSpeed;
            if (mouthColl) controller->IgnoreCollisionWith(mouthColl.Get());
        }
        ball->SetActive(true);
        if (auto* ballBody = ball->GetComponent<Rigidbody2D>()) {
            projectileGravityScale = ballBody->gravityScale();
            ballBody->SetVelocity(direction * speed);
        }
    }
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) effects->SmokeCluster(muzzle->position());
    EnemyLinks::PlayDistant(muzzle->position(), AudioEventType::Cannon_Bazooka_Shot);
    Recoil();
    Ref<CopterBoss> self(this);
    // The recoil takes 0.2 + 0.8 = 1.0 s, so this second shake starts when the hull is back in
    // place.
    Tweens::DelayedCall(TweenOwner(), kAfterShotShakeDelay, [self] {
        if (self && !self->isDead) self->ShakeBody(self->beforeGunHide + self->beforeClose + self->beforeFlyAway);
    });
}

void CopterBoss::ShakeBody(float seconds) {
    if (!body || seconds <= 0.0f) return;
    Sequence::Create(TweenOwner())
        .Append(Tweens::ShakePosition(body.Get(), seconds, {kShakeStrength, kShakeStrength}, 0)
                    .SetEase(Ease::InOutQuad));
}

void CopterBoss::MoveGun(float localX) {
    if (!gun) return;
    const Vec2 to{localX, gun->localPosition().y};
    Sequence::Create(TweenOwner()).Append(Tweens::LocalMove(gun.Get(), to, kGunMoveTime));
}

void CopterBoss::Recoil() {
    if (!body) return;
    Ref<CopterBoss> self(this);
    Ref<Transform> hull = body;
    // The ball leaves along -x, so the kick goes along +x. An untilted hull at x = 10 moves to 12
    // in 0.2 s, then returns to 12 - 2 = 10 in 0.8 s.
    const Vec2 kick = hull->right() * kRecoil;
    const Vec2 out = hull->position() + kick;
    Sequence::Create(TweenOwner())
        .Append(Tweens::Move(hull.Get(), out, kRecoilOut).SetEase(Ease::InOutSine))
        .AppendCallback([self, hull, out, kick] {
            if (!self || !hull || self->isDead) return;
            Sequence::Create(self->TweenOwner())
                .Append(Tweens::Move(hull.Get(), out - kick, kRecoilBack).SetEase(Ease::InOutSine));
        });
}

void CopterBoss::OpenMouth() {
    mouthClosed = false;
}

void CopterBoss::CloseMouth() {
    mouthClosed = true;
}

void CopterBoss::ResetDamageWindow() {
    damageInWindow = 0;
    canTakeDamage = true;
}

void CopterBoss::DamageEnemy(Vec2, Vec2 sourcePosition, bool, bool electric, DamageKind kind) {
    if (!isDead) TakeHit(sourcePosition, kind, electric);
}

// The engine is tested first, so a hit there costs damagePerEngineHit whatever its kind. Elsewhere
// a nuke or electricity costs 1 at any point, a grenade costs 1 inside the mouth collider even
// while the mouth is closed, and a regular hit costs 1 there only while it is open.
int CopterBoss::HitAmount(Vec2 p, DamageKind kind, bool electric) const {
    if (engineSr && engineSr->bounds().Contains(p)) return damagePerEngineHit;
    const bool grenade = kind == DamageKind::Grenade;
    const bool nuke = kind == DamageKind::Nuke;
    if (!grenade && !nuke && mouthClosed && !electric) return 0;
    if (nuke || electric) return 1;
    const bool inMouth = IsAmong(Physics2D::OverlapPointAll(p), mouthColl.Get());
    return inMouth && (!mouthClosed || grenade) ? 1 : 0;
}

void CopterBoss::TakeHit(Vec2 p, DamageKind kind, bool electric) {
    if (!canTakeDamage || isDead) return;
    const int amount = HitAmount(p, kind, electric);
    damageInWindow += amount;
    // With the default limit of 1, a hit costing 1 closes the window, and further hits return at
    // the top until ResetDamageWindow runs.
    if (damageInWindow >= maxDamagePerSecond) canTakeDamage = false;
    Invoke("ResetDamageWindow", kDamageWindow);
    VehicleLinks::BossBarReduceHp(amount);
    health -= amount;
    // Die removes the object only after kRemoveDelay, so the sound and sparks below can still use
    // it on the killing hit.
    if (health <= 0) Die(p, {}, false, false);
    // Free hits stop here, as setting damagedThisCycle would cancel the shot.
    if (amount <= 0) return;
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Machine_Damaged);
    damagedThisCycle = true;
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) {
        effects->GetMetalSparks(p);
        if (engineSr) effects->BurnEnemy(engineSr->bounds().Center());
    }
}

void CopterBoss::BodyParticleHitChild(GameObject*) {
    if (isBurning || isDead) return;
    isBurning = true;
    EnemyLinks::RaiseAttackedCastle();
    if (woodBaseSr) StartCoroutine(BurnWoodBase());
}

// The fire may start again once this one has burnt out; it ends with a hit at the mouth, which
// counts only while the mouth is open.
Routine CopterBoss::BurnWoodBase() {
    for (int step = 0; step < kBurnSteps && woodBaseSr; ++step) {
        if (ParticleEmitter* effects = ParticleEmitter::Instance()) effects->BurnWood(woodBaseSr.Get());
        co_await WaitForSeconds{kBurnStep};
    }
    isBurning = false;
    // This passes through the damage window too, so a recent costly hit can swallow it.
    if (mouthSr) TakeHit(mouthSr->transform()->position(), DamageKind::Regular, false);
}

void CopterBoss::Die(Vec2, Vec2, bool, bool) {
    if (!MarkDead()) return;
    if (link) {
        Tweens::Kill(link.Get());
        link->SetActive(false);
    }
    // Must come before StopRotors, whose fades are tied to this same object and would be killed
    // too. It also catches movement tweens started without a link.
    Tweens::Kill(gameObject());
    StopAllCoroutines();
    if (animator) animator->SetEnabled(false);
    if (rb) {
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetSimulated(true);
    }
    if (mouthSr) mouthSr->gameObject()->SetActive(false);
    if (woodBaseSr) woodBaseSr->gameObject()->SetActive(false);
    ThrowPieces();
    health = 0;
    VehicleLinks::BossBarKill();
    const Vec2 hull = body ? body->position() : transform()->position();
    SpawnBlastForce(this, hull - Vec2{0.0f, kBlastBelow});
    EnemyLinks::PlayDistant(hull, AudioEventType::Helicopter_Death);
    EnemyLinks::PlayDistant(hull, AudioEventType::Tank_Destroyed);
    StopRotors();
    Destroy(gameObject(), kRemoveDelay);
}

void CopterBoss::ThrowPieces() {
    for (const Ref<Rigidbody2D>& piece : breakParts) {
        if (!piece) continue;
        GameObject* object = piece->gameObject();
        // Detached, the pieces neither follow the falling hull nor vanish with it when the root is
        // destroyed.
        object->transform()->SetParent(nullptr);
        object->layer = kDebrisLayer;
        piece->SetSimulated(true);
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        piece->SetAngularVelocity(static_cast<float>(Random::Range(-kDebrisSpin, kDebrisSpin)));
        if (ParticleEmitter* effects = ParticleEmitter::Instance())
            effects->GetFireOrSmokeScorch(piece.Get(), object->transform());
        // Dissolving starts 2 to 4 s after the throw and takes 2 s, so it ends by 6 s, before the
        // wreck goes at 8 s.
        Explodable::DissolveParticleWithShader(object, kDissolveMin, kDissolveMax, kDissolveTime);
    }
    for (const Ref<Collider2D>& collider : breakPartsColliders) {
        if (collider) collider->SetEnabled(true);
    }
}

// The rotors blur out and fade as they run down.
void CopterBoss::StopRotors() {
    for (const Ref<SpriteRenderer>& rotor : propellers) {
        if (!rotor) continue;
        Ref<SpriteRenderer> sprite = rotor;
        // Both functions hold their own Ref, so a rotor destroyed during the fade is skipped.
        Tweens::To(
            gameObject(), [sprite] { return sprite ? sprite->color : Color::White(); },
            [sprite](Color color) {
                if (sprite) sprite->color = color;
            },
            Color{1.0f, 1.0f, 1.0f, 0.0f}, kRotorFade);
    }
}

Task<> CopterBoss::SpawnBlastForce(Ref<CopterBoss> boss, Vec2 at) {
    Task<GameObject*> loadBlast = AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    GameObject* blastTemplate = co_await loadBlast;
    // The template loads asynchronously, so the boss may be destroyed before it arrives.
    if (!boss || !blastTemplate) co_return;
    GameObject* blast = Instantiate(blastTemplate, at, 0.0f);
    if (auto* push = blast->GetComponent<BlastController>())
        push->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
    blast->SetActive(true);
}

double CopterBoss::HoverSeconds() const {
    // Before the first hop arrivedAt is 0.0, so the result is the whole game time so far.
    return isHopping ? 0.0 : Time::time() - arrivedAt;
}

// The centre lies in the box that HitAmount tests first, so a burst there counts as an engine hit.
Vec2 CopterBoss::EnginePoint() const {
    return engineSr ? engineSr->bounds().Center() : CenterPoint();
}

}  // namespace ff
