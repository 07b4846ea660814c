/*
 * Runs an enemy car that patrols, aims, fires rockets and breaks down after enough engine hits.
 * Alert sets it going; FixedUpdate then repeats a cycle of waiting, driving to a random point,
 * turning the gun, waiting again and shooting, with isMoving, isAiming and isGunReady marking the
 * stage. A hit throws the cycle back to its first wait. Tweens hang on the link and moveLink
 * objects, so deactivating one of these ends its whole group. Tasks that load assets check after
 * each wait that the car still exists.
 */
#include "src/vehicles/ArmoredCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyLinks.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/projectiles/Projectile.h"
#include "src/vehicles/VehicleLinks.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kExhaustShakeTime = 0.2f;  // s of each endless shake
constexpr float kExhaustTurnTimeA = 0.15f;
constexpr float kExhaustTurnTimeB = 0.25f;
constexpr float kExhaustShift = 0.1f;  // units
constexpr float kExhaustTop = 0.9f;    // units from the pipe's foot to its mouth
constexpr int kShakeVibrato = 10;
constexpr float kEngineFaceDepth = 0.25f;     // units inside the engine's left face
constexpr float kExhaustPuffInterval = 0.7f;  // s between two puffs of the running engine

// Stops every tween an owner holds, then the owner itself.
void Deactivate(const Ref<GameObject>& owner) {
    if (!owner) return;
    Tweens::Kill(owner.Get());
    owner->SetActive(false);
}

// An endless shake of the target that its owner ends.
void EndlessShake(GameObject* owner, Tween shake) {
    // A loop count of -1 repeats without end; the shakes stop when Die deactivates the link that
    // owns them.
    Sequence::Create(owner).Append(std::move(shake)).SetLoops(-1);
}

void StopSound(Ref<AudioSource>& source) {
    if (source) Destroy(source->gameObject());
    // Clearing the reference lets KeepPlaying start the sound anew later.
    source = nullptr;
}

// The repeating sound of the event, started once; none without a sound service.
void KeepPlaying(Ref<AudioSource>& source, AudioEventType type) {
    if (source) return;
    if (SoundManager* sounds = SoundManager::Instance()) source = sounds->PlayEventRepeatable(type, 0.0f);
}

// Forward means towards smaller x. With a target of 10, a forward drive counts as arrived from 10
// + kArrival downwards, a backward one from 10 - kArrival upwards.
bool Passed(float x, float target, bool forward) {
    return forward ? x <= target + ArmoredCar::kArrival : x >= target - ArmoredCar::kArrival;
}
}  // namespace

ArmoredCar::ArmoredCar() {
    // Invoke, InvokeRepeating and CancelInvoke refer to these methods by the bound text, so a name
    // has to be changed in both places.
    BindMethod("StartEngine", &ArmoredCar::StartEngine);
    BindMethod("RearmDamage", &ArmoredCar::RearmDamage);
    BindMethod("Explode", &ArmoredCar::Explode);
    BindMethod("PuffExhaust", &ArmoredCar::PuffExhaust);
}

void ArmoredCar::Start() {
    const float startX = transform()->position().x;
    // Forward is to the left, so it sets the lower bound: a car starting at x 20 with 15 forward
    // and 5 back patrols from 5 to 25.
    minX = startX - moveDistanceForward;
    maxX = startX + moveDistanceBack;
    if (engineAnim) engineAnim->SetSpeed(0.0f);
    LoadRocketGravity(this);
    Invoke("SubscribeToPlayerEvents", kSetupDelay);
}

// Takes the gravity from the rocket's template, so that the shot speed is worked out with the
// gravity the rocket will fly under. Until the load is done, or if it gives nothing, the field
// keeps its earlier value.
Task<> ArmoredCar::LoadRocketGravity(Ref<ArmoredCar> car) {
    Task<GameObject*> load = AssetLoader::GetPooledObject(PooledObjectType::ArmoredCarRocket);
    GameObject* rocket = co_await load;
    if (!car || !rocket) co_return;
    if (auto* rocketBody = rocket->GetComponent<Rigidbody2D>())
        car->projectileGravityScale = rocketBody->gravityScale();
}

void ArmoredCar::Alert() {
    // Only the first alert of a living car counts; another would start the shakes, the repeated
    // puffs and the boss bar a second time.
    if (isAlerted || isDead) return;
    isAlerted = true;
    if (link && exhaust) {
        // The three shakes last 0.2, 0.15 and 0.25 s, so they restart together only every 3 s and
        // the pipe does not jerk in one plain rhythm.
        EndlessShake(link.Get(), Tweens::ShakePosition(exhaust.Get(), kExhaustShakeTime,
                                                       {kExhaustShift, kExhaustShift}, kShakeVibrato));
        EndlessShake(link.Get(), Tweens::ShakeRotation(exhaust.Get(), kExhaustTurnTimeA, exhaustShakeA));
        EndlessShake(link.Get(), Tweens::ShakeRotation(exhaust.Get(), kExhaustTurnTimeB, exhaustShakeB));
    }
    if (engineAnim) {
        Ref<Animator> engine = engineAnim;
        Tweens::To(
            gameObject(), [engine] { return engine ? engine->speed() : 0.0f; },
            [engine](float speed) {
                if (engine) engine->SetSpeed(speed);
            },
            1.0f, kEngineSpinUp);
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Engine_Start);
    InvokeRepeating("PuffExhaust", 0.0f, kExhaustPuffInterval);
    Invoke("StartEngine", kEngineStartDelay);
    VehicleLinks::BossBarSetup(health);
}

void ArmoredCar::StartEngine() {
    // UpdateSounds waits for this flag before it plays the idle sound, which leaves the start
    // sound its time.
    engineRunning = true;
}

void ArmoredCar::PuffExhaust() {
    ParticleEmitter* effects = ParticleEmitter::Instance();
    if (effects && exhaust) effects->SmokeCluster(exhaust->TransformPoint({0.0f, kExhaustTop}));
}

void ArmoredCar::FixedUpdate() {
    if (isDead || !isAlerted) return;
    // The timer grows only up to moveDelay and is set back by ResetShooting, so this wait comes
    // before each drive.
    if (moveTimer < moveDelay) {
        moveTimer += Time::fixedDeltaTime();
    } else if (isMoving && moveLink && moveLink->activeSelf()) {
        const float x = transform()->position().x;
        // The tween from StartMove moves the car; this step only turns the wheels and watches for
        // the arrival.
        if (!Passed(x, targetX, movingForward)) {
            if (bigWheel) bigWheel->SetLocalRotation(bigWheel->localRotation() + wheelSpeed * bigWheelTurn);
            for (const Ref<Transform>& wheel : smallWheels) {
                if (wheel) wheel->SetLocalRotation(wheel->localRotation() + wheelSpeed * smallWheelTurn);
            }
        }
        // A step may jump over the target, so having passed it ends the drive as well as lying
        // close to it.
        if (std::abs(x - targetX) <= kArrival || Passed(x, targetX, movingForward)) {
            isMoving = false;
            AimGun();
        }
    } else if (!isAiming && !isGunReady && moveTimer >= moveDelay) {
        // A new drive has to wait until the gun is neither turning nor ready; ResetShooting clears
        // both flags after the shot.
        StartMove();
    }
    if (isGunReady) TickShootTimer();
}

// Turns the car round when less than minMoveDistance is left on the wanted side, then picks a
// point at least that far away. With bounds 0 to 20, a minimum of 4 and x at 3, forward would need
// 3 - 4 = -1, below 0, so the car goes back to a point between 7 and 20.
float ArmoredCar::NextTarget(float x, bool& forward, const PatrolBounds& bounds) {
    if (forward && x - bounds.minMoveDistance < bounds.minX)
        forward = false;
    else if (!forward && x + bounds.minMoveDistance > bounds.maxX)
        forward = true;
    return forward ? Random::Range(bounds.minX, x - bounds.minMoveDistance)
                   : Random::Range(bounds.maxX, x + bounds.minMoveDistance);
}

void ArmoredCar::StartMove() {
    const float x = transform()->position().x;
    movingForward = moveForwardNext;
    // NextTarget may change movingForward through the reference, so the flip at the end of this
    // method starts from the direction really driven.
    targetX = NextTarget(x, movingForward, Bounds());
    // A hit switches moveLink off, and FixedUpdate follows a drive only while it is active, so it
    // is switched on again here.
    if (moveLink) moveLink->SetActive(true);
    GameObject* owner = moveLink ? moveLink.Get() : gameObject();
    // The time follows from the distance, so the average speed is kDriveSpeed for short and long
    // drives alike.
    const float duration = std::abs(targetX - x) / kDriveSpeed;
    const float top = movingForward ? -kWheelSpeed : kWheelSpeed;
    Ref<ArmoredCar> self(this);
    auto getWheels = [self] { return self ? self->wheelSpeed : 0.0f; };
    auto setWheels = [self](float value) {
        if (self) self->SetWheelSpeed(value);
    };
    // The wheels start at a fifth of their top speed, reach the top in the first quarter and fall
    // back to a fifth in the last. In a drive of 8 s they speed up until 2 s and slow down from 6
    // s, matching the eased movement of the car.
    wheelSpeed = 0.2f * top;
    Tweens::To(owner, getWheels, setWheels, top, duration / 4.0f).SetEase(Ease::InSine);
    Tweens::To(owner, getWheels, setWheels, 0.2f * top, duration / 4.0f)
        .SetDelay(duration * 0.75f)
        .SetEase(Ease::OutSine);
    Ref<Transform> car(transform());
    Tweens::To(
        owner, [car] { return car ? car->position().x : 0.0f; },
        [car](float value) {
            // Only x is driven; y is read afresh at each step, so the tween does not undo a change
            // of height.
            if (car) car->SetPosition({value, car->position().y});
        },
        targetX, duration)
        .SetEase(Ease::InOutSine);
    isMoving = true;
    moveForwardNext = !movingForward;
}

void ArmoredCar::AimGun() {
    isAiming = true;
    if (!gunTr) {
        // Without a gun there is nothing to turn, so the shot's delay can start at once.
        isGunReady = true;
        return;
    }
    Ref<ArmoredCar> self(this);
    Ref<Transform> gun = gunTr;
    // Hanging the turn on moveLink lets StopMove end it together with the drive when the car is
    // hit.
    GameObject* owner = moveLink ? moveLink.Get() : gameObject();
    Tweens::To(
        owner, [gun] { return gun ? gun->localRotation() : 0.0f; },
        [gun](float angle) {
            if (gun) gun->SetLocalRotation(angle);
        },
        Random::Range(kLowestAim, kHighestAim), kAimTime)
        .OnComplete([self] {
            if (self) self->isGunReady = true;
        });
}

// The shot goes once the timer has reached the delay; a timer that had to pass it would leave a
// car tuned with no delay aiming forever.
void ArmoredCar::TickShootTimer() {
    if (isDead || !isGunReady) return;
    shootTimer += Time::fixedDeltaTime();
    if (shootTimer >= shootDelay) Shoot();
}

void ArmoredCar::Shoot() {
    Transform* muzzle = projSpawnPosition ? projSpawnPosition.Get() : transform();
    const Vec2 from = muzzle->position();
    // The rocket leaves against the muzzle's right axis, and the recoil below pushes the cannon
    // along that axis.
    const Vec2 direction = -muzzle->right();
    const float speed = BallisticAim::ShotSpeed(from, direction, projectileGravityScale, aim, shotNumber);
    // Position, direction and speed are handed over as they are now, because the rocket may still
    // be loading while the gun moves on.
    FireRocket(this, from, muzzle->rotation(), direction, speed);
    ResetShooting();
    if (cannon && link) {
        Ref<Transform> tube = cannon;
        Ref<ArmoredCar> self(this);
        const Vec2 rest = tube->position();
        const Vec2 kicked = rest + muzzle->right() * kRecoil;
        Sequence::Create(link.Get())
            .Append(Tweens::Move(tube.Get(), kicked, kRecoilOut).SetEase(Ease::InOutSine))
            .AppendCallback([self, tube, rest] {
                // The way back is built only when the kick is over, so a car that died in between
                // does not start it.
                if (self && tube && !self->isDead)
                    Sequence::Create(self->link.Get())
                        .Append(Tweens::Move(tube.Get(), rest, kRecoilBack).SetEase(Ease::InOutSine));
            });
    }
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) effects->SmokeCluster(from);
    EnemyLinks::PlayDistant(from, AudioEventType::Strong_Cannon_Shot);
}

Task<> ArmoredCar::FireRocket(Ref<ArmoredCar> car, Vec2 at, float rotation, Vec2 direction, float speed) {
    Task<GameObject*> load = AssetLoader::GetPooledObject(PooledObjectType::ArmoredCarRocket);
    GameObject* rocketTemplate = co_await load;
    // The shot was decided when it was aimed; a car destroyed meanwhile fires nothing.
    if (!car || car->isDead || !rocketTemplate) co_return;
    GameObject* rocket = Instantiate(rocketTemplate, at, rotation);
    rocket->SetActive(true);
    if (auto* shot = rocket->GetComponent<Projectile>()) shot->Shoot(direction, speed);
}

void ArmoredCar::ResetShooting() {
    // Both a shot and a counted hit come here, so a hit costs the car its aim and makes it wait
    // before the next drive.
    shootTimer = 0.0f;
    moveTimer = 0.0f;
    if (gunTr && link) {
        // The gun returns to angle 0 after moveDelay, about when the next drive may begin. The
        // tween belongs to link, so StopMove, which ends what hangs on moveLink, does not cut it
        // off.
        Ref<Transform> gun = gunTr;
        Tweens::To(
            link.Get(), [gun] { return gun ? gun->localRotation() : 0.0f; },
            [gun](float angle) {
                if (gun) gun->SetLocalRotation(angle);
            },
            0.0f, kAimTime)
            .SetDelay(moveDelay);
    }
    isGunReady = false;
    isAiming = false;
}

bool ArmoredCar::CountsAsEngineHit(Vec2 sourcePosition, bool electric, DamageKind kind) const {
    // A nuke or electric damage counts wherever it strikes; other damage has to come from a point
    // inside the engine's collider.
    if (kind == DamageKind::Nuke || electric) return true;
    if (!engineColl) return false;
    const std::vector<Collider2D*> found = Physics2D::OverlapPointAll(sourcePosition);
    return std::find(found.begin(), found.end(), engineColl.Get()) != found.end();
}

void ArmoredCar::DamageEnemy(Vec2, Vec2 sourcePosition, bool, bool electric, DamageKind kind) {
    // After a counted hit canTakeDamage stays false until RearmDamage, so several hits within that
    // delay cost one point of health.
    if (isDead || !canTakeDamage || !CountsAsEngineHit(sourcePosition, electric, kind)) return;
    canTakeDamage = false;
    EnemyLinks::RaiseAttackedCastle();
    StopMove();
    ResetShooting();
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Car_Damage);
    if (ParticleEmitter* effects = ParticleEmitter::Instance(); effects && engineColl) {
        const Vec2 engine = engineColl->bounds().Center();
        effects->GetMetalSparks(engine);
        effects->BurnEnemy(engine);
    }
    if (engineAnim) engineAnim->SetSpeed(kHitEngineSpeed);
    // Each counted hit takes one point whatever its kind, and the boss bar is lowered by the same
    // amount to stay in step.
    health -= 1;
    VehicleLinks::BossBarReduceHp(1);
    if (health <= 0) Die({}, {}, false, false);
    Invoke("RearmDamage", kRearmDelay);
}

void ArmoredCar::StopMove() {
    Deactivate(moveLink);
    isMoving = false;
    wheelSpeed = 0.0f;
}

void ArmoredCar::RearmDamage() {
    canTakeDamage = true;
    isGunReady = false;
    // Explode disables the animator of a wreck, and the test leaves that one alone.
    if (engineAnim && engineAnim->enabled()) engineAnim->SetSpeed(1.0f);
}

void ArmoredCar::Die(Vec2, Vec2, bool, bool) {
    if (isDead) return;
    StopMove();
    Deactivate(link);
    // The puffs come from a repeated call and not from a tween, so deactivating link does not end
    // them.
    CancelInvoke("PuffExhaust");
    VehicleLinks::BossBarKill();
    if (!isWrecked) {
        isWrecked = true;
        Invoke("Explode", kExplodeDelay);
    }
    MarkDead();
    // This delay and the one for Explode both count from here, so kRemoveDelay has to be the
    // longer one for the explosion to happen.
    Destroy(gameObject(), kRemoveDelay);
}

void ArmoredCar::Explode() {
    if (engineAnim) engineAnim->SetEnabled(false);
    ThrowPieces();
    for (const Ref<Collider2D>& piece : brokenColls) {
        if (piece) piece->SetEnabled(true);
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Car_Death);
    const Vec2 centre = body ? body->worldCenterOfMass() : CenterPoint();
    // Comes after the pieces are made dynamic and simulated, since a force moves only such bodies.
    PushPieces(this, centre + kBlastOffset);
}

void ArmoredCar::ThrowPieces() {
    for (const Ref<Rigidbody2D>& piece : brokenRbs) {
        if (!piece) continue;
        GameObject* object = piece->gameObject();
        // Detached from the car so that the pieces outlast it when Die's delayed Destroy removes
        // the car with its children.
        object->transform()->SetParent(nullptr);
        piece->SetSimulated(true);
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        piece->SetAngularVelocity(static_cast<float>(Random::Range(-kDebrisSpin, kDebrisSpin)));
        for (SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
            // The piece's own object is left out here because it gets its own call below, with a
            // different last value.
            if (sprite->gameObject() != object)
                Explodable::DissolveParticleWithShader(sprite->gameObject(), kDissolveMin, kDissolveMax,
                                                       kPieceSpritesDissolve);
        }
        Explodable::DissolveParticleWithShader(object, kDissolveMin, kDissolveMax, kPieceDissolve);
    }
}

Task<> ArmoredCar::PushPieces(Ref<ArmoredCar> car, Vec2 at) {
    Task<GameObject*> loadEffect = AssetLoader::GetPooledObject(PooledObjectType::RegularExplosion);
    GameObject* effect = co_await loadEffect;
    if (!car) co_return;
    // A missing effect only drops the explosion's picture; the blast that pushes the pieces is
    // still loaded.
    if (effect) Instantiate(effect, car->CenterPoint(), 0.0f)->SetActive(true);
    Task<GameObject*> loadBlast = AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    GameObject* blastTemplate = co_await loadBlast;
    if (!car || !blastTemplate) co_return;
    GameObject* blast = Instantiate(blastTemplate, at, 0.0f);
    // The blast gets its values before it is activated, so it does not start with those of the
    // template.
    if (auto* push = blast->GetComponent<BlastController>())
        push->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
    blast->SetActive(true);
}

Vec2 ArmoredCar::EnginePoint() const {
    if (!engineColl) return CenterPoint();
    const Rect engine = engineColl->bounds();
    // Lies at half the engine's height just inside its left face: a face at x 3 gives 3.25.
    return {engine.x + kEngineFaceDepth, engine.Center().y};
}

void ArmoredCar::Update() {
    UpdateSounds();
}

void ArmoredCar::UpdateSounds() {
    // A paused game, a dead car or one not yet alerted silences both sounds; otherwise isMoving
    // decides between them, so they do not play together.
    const bool running = Time::timeScale() != 0.0f && !isDead && isAlerted;
    if (running && !isMoving && engineRunning) {
        KeepPlaying(idleSound, AudioEventType::Car_Engine_Work);
    } else {
        StopSound(idleSound);
    }
    if (running && isMoving) {
        KeepPlaying(driveSound,
                    movingForward ? AudioEventType::Car_Move_Forward : AudioEventType::Car_Move_Backward);
    } else {
        StopSound(driveSound);
    }
}

}  // namespace ff
