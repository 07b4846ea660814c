/*
 * Runs the wagon as a set of flags that the physics step, delayed calls by name and tween
 * callbacks pass between them. FixedUpdate picks driving, gun raising or panic from the alert,
 * position and escape state, while Update keeps visibility and looped sounds in step with that
 * state. Damage enters through DamageEnemy or the fire path, and derived kinds decide through
 * virtual hooks which part it reaches. A retreat ends in RespawnRepaired, which swaps this object
 * for a new one, and a death ends in Die; the two paths are separate. Setup must run before the
 * stop point means anything, so alerts are timed around it.
 */
#include "src/vehicles/TankBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyLinks.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelProgression.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/projectiles/Projectile.h"
#include "src/vehicles/TankBossBar.h"
#include "src/vehicles/TankOperator.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kExhaustShakeTime = 0.2f;  // s
constexpr float kExhaustShakeStrength = 0.1f;
constexpr float kExhaustTurnTimeA = 0.15f;
constexpr float kExhaustTurnTimeB = 0.25f;
constexpr float kRecoilOut = 0.2f;   // s
constexpr float kRecoilBack = 0.5f;  // s
// Passed as both ends of the delay range for child sprites, so they wait a fixed 2 s, while the
// hull bodies draw theirs from 2 to 4 s.
constexpr float kShaderDelay = 2.0f;
constexpr float kShaderDuration = 1.0f;
constexpr float kHullDissolveMin = 2.0f;
constexpr float kHullDissolveMax = 4.0f;
constexpr float kHullDissolveDuration = 2.0f;
}  // namespace

// Invoke finds its targets by these strings, so a name here must match the one used in the delayed
// call. "Alert" leads to AlertNow and "BurnDamage" to RunBurnDamage, not to the methods of the
// same name.
TankBase::TankBase() {
    BindMethod("Setup", &TankBase::Setup);
    BindMethod("Alert", &TankBase::AlertNow);
    BindMethod("StartRotate", &TankBase::StartRotate);
    BindMethod("ScareOperator", &TankBase::ScareOperator);
    BindMethod("ExposeOperator", &TankBase::ExposeOperator);
    BindMethod("RearmDamage", &TankBase::RearmDamage);
    BindMethod("BurnDamage", &TankBase::RunBurnDamage);
}

void TankBase::Awake() {
    // It waits beyond the right edge, so the level keeps its far destroyer out of its way.
    isOutOfScreen = true;
}

void TankBase::Start() {
    LoadRocketGravity();
    shootTimer = FirstShootTimer();
    startX = transform()->position().x;
    // The rockets leave along the muzzle's negative right axis, so its positive right axis points
    // back into the barrel. With a back direction of (1, 0) and the default raised position (3.82,
    // 5.21), the 0.6 unit kick ends at (4.42, 5.21).
    if (const Transform* muzzle = FirstMuzzle()) {
        // One unit back along the barrel, in the units the gun moves in.
        const Transform* gun = muzzle->parent();
        // A gun's local position is measured in its parent's space, so the direction is converted
        // to the mount's axes and not the gun's own. Without a mount, world axes serve as local
        // ones.
        const Transform* mount = gun ? gun->parent() : nullptr;
        const Vec2 back = mount ? mount->InverseTransformDirection(muzzle->right()) : muzzle->right();
        recoilPosition = raisedCannonPosition + back.Normalized() * kRecoilLength;
    }
    Invoke("Setup", kSetupDelay);
}

// The template's gravity scale feeds the aiming sums. Loading may finish later, and until then, or
// when the template has no body, projectileGravityScale keeps its default of 1.
void TankBase::LoadRocketGravity() {
    Ref<TankBase> self(this);
    AssetLoader::GetPooledObject(PooledObjectType::CannonTankRocket)
        .ContinueWith([self](GameObject* const& rocket) {
            if (!self || !rocket) return;
            if (const auto* body = rocket->GetComponent<Rigidbody2D>())
                self->projectileGravityScale = body->gravityScale();
        });
}

// The stop point is the player's stand for the current stage plus the distance: a stand at x = 10
// with the default 60 gives stopX = 70. A stage outside the list leaves stopX at 0, but the attack
// listener is still subscribed.
void TankBase::Setup() {
    PlayerDynamicHolder* holder = EnemyLinks::PlayerHolder();
    PlayerController* player = EnemyLinks::ActivePlayer();
    if (holder && player) {
        const LevelProgression* level = LevelProgression::Instance();
        const int stage = level ? level->CurrentStage() : 0;
        if (stage >= 0 && stage < static_cast<int>(holder->positions.size()))
            stopX = holder->positions[static_cast<size_t>(stage)].x + distanceFromPlayer;
        attackedListener = player->attackedCastleEvent.Subscribe([this] { Alert(); });
    }
    ShakeExhaust();
    AssetLoader::GetPooledObject(RepairedType());  // in memory before a retreat needs it
}

// The endless tweens serve only as a per-update tick: their value from 0 to 1 is ignored and each
// update draws a new random offset. Offsets are added to the rest pose taken here, not to the
// current pose, so the pipe never drifts away.
void TankBase::ShakeExhaust() {
    if (!exhaust || !link) return;
    Ref<Transform> pipe = exhaust;
    const Vec2 rest = pipe->localPosition();
    const float restAngle = pipe->localRotation();
    Tweens::To(
        link.Get(), [] { return 0.0f; },
        [pipe, rest](float) {
            if (pipe) pipe->SetLocalPosition(rest + Random::insideUnitCircle() * kExhaustShakeStrength);
        },
        1.0f, kExhaustShakeTime)
        .SetLoops(-1);
    // Both turns write the same angle, measured from rest, so the later write replaces the earlier
    // one and they don't add up. The random factor runs from -1 to 1, so strengths of 2 and -2
    // cover the same range.
    auto turn = [this, pipe, restAngle](float strength, float seconds) {
        Tweens::To(
            link.Get(), [] { return 0.0f; },
            [pipe, restAngle, strength](float) {
                if (pipe) pipe->SetLocalRotation(restAngle + Random::Range(-1.0f, 1.0f) * strength);
            },
            1.0f, seconds)
            .SetLoops(-1);
    };
    turn(exhaustShakeA, kExhaustTurnTimeA);
    turn(exhaustShakeB, kExhaustTurnTimeB);
}

// Repeated attack events stop at the flag, so the boss bar is set up once per alert. Victory
// clears the flag, which lets a later attack open the bar again.
void TankBase::Alert() {
    if (isAlerted) return;
    isAlerted = true;
    isVictory = false;
    TankBossBar::Setup(BossHearts());
}

void TankBase::AlertNow() {
    Alert();
}

void TankBase::ReAlert() {
    if (isAlerted) return;
    // Through Alert, so the boss bar opens whichever of the crew's listeners hears the attack first.
    Alert();
    if (tankOperator) tankOperator->GetScared();
}

void TankBase::AlertAfter(float seconds) {
    Invoke("Alert", seconds);
}

// Clearing isAlerted also halts driving in the next physics step and makes the wagon ignore hits
// until it is alerted again.
void TankBase::Victory() {
    isAlerted = false;
    isVictory = true;
}

void TankBase::StartRotate() {
    if (tankOperator) tankOperator->StartRotate();
}

// The sign test makes this a one-time reversal: 6 becomes -8 with the default tuning, and a second
// call finds a negative speed and changes nothing.
void TankBase::StartEscape() {
    if (speed > 0.0f) speed = -fallBackSpeed;
}

void TankBase::ScareOperator() {
    if (tankOperator) tankOperator->GetScared();
}

void TankBase::ExposeOperator() {
    if (tankOperator) tankOperator->RemoveProtection();
}

void TankBase::RearmDamage() {
    canTakeDamage = true;
}

// A crew member answers for its tank, and a null enemy fails both casts and gives false. The
// recorded step is used because speed alone can't tell: it stays positive while the wagon stands
// at its stop point.
bool TankBase::IsDriving(const EnemyController* enemy) {
    const auto* tank = dynamic_cast<const TankBase*>(enemy);
    if (const auto* crew = dynamic_cast<const TankOperator*>(enemy)) tank = crew->tank.Get();
    return tank && tank->drovePastStep;
}

void TankBase::FixedUpdate() {
    const float x = transform()->position().x;
    // Driving in ends at stopX, but a negative speed drives on wherever the wagon stands. Losing
    // the alert, being wrecked or dying stops both directions.
    drovePastStep = !isDead && isAlerted && !isWrecked && ((x > stopX && speed > 0.0f) || speed < 0.0f);
    if (drovePastStep) {
        Drive();
    } else if (x <= stopX && !isCannonRaising && !isCannonReady && CanRaiseCannon()) {
        // Set before the call, so the following physics steps can't begin a second raise while
        // this one is under way. A retreating wagon takes the branch above and never gets here.
        isCannonRaising = true;
        RaiseCannon();
    }
    TickShootTimer();
    if (PanicDue() && !isEscaping) StartPanic();
}

void TankBase::Drive() {
    const float step = speed * Time::fixedDeltaTime();
    // Speed is subtracted because positive means left: at 6 units/s and a step of 0.02 s, x falls
    // by 0.12.
    transform()->SetPosition(transform()->position() - Vec2{step, 0.0f});
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i]) continue;
        // The turn is per physics step and not scaled by time. At speed 6 a big wheel turns -3
        // degrees, and at -8 it turns +4, so the wheels reverse with the wagon.
        const float turn = speed * (i < 2 ? bigWheelTurn : smallWheelTurn);
        wheels[i]->SetLocalRotation(wheels[i]->localRotation() + turn);
    }
    if (!movingSound && Time::timeScale() != 0.0f) {
        if (SoundManager* sound = SoundManager::Instance())
            movingSound = sound->PlayEventRepeatable(AudioEventType::Tank_Moving, 0.0f);
    }
    // The wagon stays beyond startX while the repaired template loads, so the flag keeps later
    // steps from requesting another copy.
    if (transform()->position().x > startX && !respawnStarted) {
        respawnStarted = true;
        RespawnRepaired();
    }
}

// With the default escapeDelay the operator takes fright at 0.8 s, the hull is faded at 1.5 s and
// the rotation starts at 2.5 s. The escape itself begins only when StartEscape is called. Without
// link there is a fright but no fade, and no rotation follows from here.
void TankBase::StartPanic() {
    isEscaping = true;
    Invoke("ScareOperator", kScareDelay);
    if (!link) return;
    // The tween gets its own copy of the sprite list and colour, so its updates don't reach back
    // into the wagon; only the completion step needs it, through a handle.
    std::vector<Ref<SpriteRenderer>> hull = topLayer;
    const Color faded = fadedTopColor;
    Ref<TankBase> self(this);
    Tweens::To(
        link.Get(), [] { return 0.0f; },
        [hull, faded](float t) {
            for (const Ref<SpriteRenderer>& sprite : hull) {
                if (sprite) sprite->color = Color::Lerp(Color::White(), faded, t);
            }
        },
        1.0f, kHullFade)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->Invoke("StartRotate", self->escapeDelay);
        });
}

bool TankBase::MayShoot() const {
    return !isDead && !isVictory && isCannonReady && isVisible;
}

// The lock is taken before the hit is routed, so one blow touching several colliders counts once,
// even if the kind's routing finds nothing to hurt. After 0.5 s RearmDamage opens it again.
void TankBase::DamageEnemy(Vec2, Vec2 sourcePosition, bool, bool, DamageKind) {
    if (isDead || !isAlerted || !canTakeDamage || !isVisible) return;
    canTakeDamage = false;
    Invoke("RearmDamage", kDamageLock);
    EnemyLinks::RaiseAttackedCastle();
    RouteDamage(sourcePosition.y);
}

// A door of 3 points shows a new picture at 2 and 1 if the kind supplies one, and blows up at 0
// without a picture change. Each hit also takes one point from the boss bar, and hits on a
// destroyed door do nothing.
void TankBase::DamageDoor() {
    if (doorHP <= 0) return;
    doorHP -= 1;
    ReduceBossBar(1);
    if (ParticleEmitter* emitter = ParticleEmitter::Instance())
        emitter->WoodBurst(doorSR ? doorSR->transform()->position() : transform()->position(), kDoorBurst);
    if (doorHP == 0) {
        ExplodeDoor();
        return;
    }
    const int picture = DoorPictureAt(doorHP);
    if (picture <= 0) return;
    const auto size = static_cast<size_t>(picture);
    if (doorSR && size < doorSprites.size()) doorSR->sprite = doorSprites[size];
    if (plankSR && size < plankSprites.size()) plankSR->sprite = plankSprites[size];
}

void TankBase::ExplodeDoor() {
    if (isDoorDestroyed) return;
    isDoorDestroyed = true;
    Invoke("ExposeOperator", kExposeDelay);
    // Parents must be noted before ReleaseDebris detaches the pieces, since afterwards the link to
    // them is lost. Each is listed once, as several pieces may share one.
    std::vector<GameObject*> formerParents;
    for (const auto* set : {&metalDoorExplodableParts, &woodenDoorExplodableParts}) {
        for (const Ref<Rigidbody2D>& piece : *set) {
            if (!piece || !piece->transform()->parent()) continue;
            GameObject* parent = piece->transform()->parent()->gameObject();
            if (std::find(formerParents.begin(), formerParents.end(), parent) == formerParents.end())
                formerParents.push_back(parent);
        }
        ReleaseDebris(*set, kDoorSpinMin, kSpinLimit);
    }
    if (doorSR) doorSR->SetEnabled(false);
    if (plankSR) plankSR->SetEnabled(false);
    // Destroyed only after the pieces have left them, otherwise the debris would go with its
    // parents.
    for (GameObject* parent : formerParents) Destroy(parent);
    PlayHere(AudioEventType::Wood_Destruction);
    Blast(plankSR ? plankSR->transform()->position() : transform()->position());
}

// Fire has its own gate instead of the 0.5 s hit lock: further particles are ignored until the
// delayed damage has been dealt 1.5 s later.
void TankBase::BodyParticleHitChild(GameObject*) {
    if (isBurning || !isAlerted || !isVisible) return;
    isBurning = true;
    EnemyLinks::RaiseAttackedCastle();
    StartCoroutine(GetBurningParticles(burningParts));
    Invoke("BurnDamage", kBurnDelay);
}

void TankBase::RunBurnDamage() {
    BurnDamage();
    isBurning = false;
}

void TankBase::ReduceBossBar(int points) {
    TankBossBar::ReduceHp(points);
}

Tween TankBase::MoveLocal(Ref<Transform> target, Vec2 end, float seconds, Ease ease) {
    GameObject* owner = link ? link.Get() : gameObject();
    return Tweens::To(
               owner, [target] { return target ? target->localPosition() : Vec2{}; },
               [target](Vec2 value) {
                   if (target) target->SetLocalPosition(value);
               },
               end, seconds)
        .SetEase(ease);
}

float TankBase::ShotSpeedFrom(const Transform& muzzle, const std::vector<int>& hitProbabilities,
                              int& shotNumber) const {
    // Works on a copy, so each cannon can bring its own hit list without changing the shared
    // tuning. The shot number is passed by reference, letting the aiming code advance the caller's
    // count.
    BallisticTuning tuning = aim;
    tuning.hitProbabilities = hitProbabilities;
    return BallisticAim::ShotSpeed(muzzle.position(), -muzzle.right(), projectileGravityScale, tuning,
                                   shotNumber);
}

// The template may arrive after the call, so the wagon's life and the muzzle are checked on
// arrival. Position and direction are then read afresh, while the speed is the one worked out when
// the shot was ordered.
void TankBase::FireRocket(PooledObjectType rocket, Ref<Transform> muzzle, float shotSpeed) {
    Ref<TankBase> self(this);
    AssetLoader::GetPooledObject(rocket).ContinueWith([self, muzzle, shotSpeed](GameObject* const& shot) {
        if (!self || self->isDead || !muzzle || !shot) return;
        GameObject* copy = Instantiate(shot, muzzle->position(), muzzle->rotation());
        copy->SetActive(true);
        if (auto* projectile = copy->GetComponent<Projectile>())
            projectile->Shoot(-muzzle->right(), shotSpeed);
    });
}

// Both strokes end at fixed positions, 0.2 s out and 0.5 s back, so repeated shots can't shift the
// gun from its raised place.
void TankBase::Recoil(Ref<Transform> cannon) {
    Ref<TankBase> self(this);
    MoveLocal(cannon, recoilPosition, kRecoilOut, Ease::InOutSine).OnComplete([self, cannon] {
        if (self && !self->isDead)
            self->MoveLocal(cannon, self->raisedCannonPosition, kRecoilBack, Ease::InOutSine);
    });
}

void TankBase::ReleaseHull(const std::vector<Ref<Rigidbody2D>>& bodies,
                           const std::vector<Ref<Collider2D>>& colliders, int layer,
                           bool dissolveSprites) const {
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (!body) continue;
        // Detached so the piece stays in the world when the wagon is removed.
        body->transform()->SetParent(nullptr);
        body->gameObject()->layer = layer;
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetAngularVelocity(
            static_cast<float>(Random::Range(-static_cast<int>(kSpinLimit), static_cast<int>(kSpinLimit))));
        if (dissolveSprites) {
            for (SpriteRenderer* sprite : body->gameObject()->GetComponentsInChildren<SpriteRenderer>()) {
                // The body's own object is skipped because it gets its dissolve below, with a
                // different delay.
                if (sprite->gameObject() != body->gameObject())
                    Explodable::DissolveParticleWithShader(sprite->gameObject(), kShaderDelay, kShaderDelay,
                                                           kShaderDuration);
            }
        }
        Explodable::DissolveParticleWithShader(body->gameObject(), kHullDissolveMin, kHullDissolveMax,
                                               kHullDissolveDuration);
    }
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
}

// The dissolve runs on the shared routine host because the debris can outlast the wagon, whose own
// coroutines would end with it. A spinMax of 0 leaves the pieces without a set spin; the door
// passes 360 to 720, so all its pieces turn the same way.
void TankBase::ReleaseDebris(const std::vector<Ref<Rigidbody2D>>& pieces, float spinMin, float spinMax) {
    RoutineHost* host = RoutineHost::CreateIfMissing();
    for (const Ref<Rigidbody2D>& piece : pieces) {
        if (!piece) continue;
        piece->transform()->SetParent(nullptr);
        piece->gameObject()->SetActive(true);
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        if (spinMax > 0.0f)
            piece->SetAngularVelocity(
                static_cast<float>(Random::Range(static_cast<int>(spinMin), static_cast<int>(spinMax))));
        Ref<GameObject> object(piece->gameObject());
        host->StartCoroutine(
            Explodable::DissolveParticle(object, kDebrisDissolveMin, kDebrisDissolveMax, 0.0f));
        Explodable::GetScorch(ScorchType::Smoke, piece.Get(), nullptr);
    }
}

void TankBase::Blast(Vec2 at) const {
    AssetLoader::SpawnPooledAt(PooledObjectType::RegularExplosion, at, [](GameObject&) {});
    AssetLoader::SpawnPooledAt(PooledObjectType::BlastForce, at, [](GameObject& blast) {
        if (auto* controller = blast.GetComponent<BlastController>())
            controller->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
    });
}

void TankBase::PlayHere(AudioEventType type) const {
    EnemyLinks::PlayDistant(transform()->position(), type);
}

void TankBase::RespawnRepaired() {
    Ref<TankBase> self(this);
    AssetLoader::GetPooledObject(RepairedType()).ContinueWith([self](GameObject* const& repaired) {
        if (!self || !repaired) return;
        GameObject* copy =
            Instantiate(repaired, self->transform()->position(), 0.0f, self->transform()->parent());
        copy->SetActive(true);
        auto* fresh = copy->GetComponentInChildren<TankBase>();
        if (!fresh) return;
        fresh->SetStartX(self->transform()->position().x);
        // The 1 s wait is longer than the fresh wagon's 0.5 s setup delay, so its stop point is
        // normally known before it starts to drive.
        fresh->AlertAfter(kRepairedAlertDelay);
        self->PlayHere(AudioEventType::Tank_Repair);
        StopSource(self->movingSound);
        StopSource(self->engineSound);
        StopSource(self->cannonAppearSound);
        if (LevelProgression* level = LevelProgression::Instance()) {
            // The level is told of both replacements, wagon and operator, while the old pair still
            // exists; the old wagon is destroyed last and without passing through Die.
            level->RespawnEnemy(self.Get(), fresh);
            level->RespawnEnemy(self->tankOperator.Get(), fresh->tankOperator.Get());
        }
        Destroy(self->gameObject());
    });
}

// MarkDead lets only the first call through. Tweens are killed before link is switched off, so no
// fade, recoil or shake goes on during the death. A wagon already wrecked skips the death routine
// but is still removed after 8 s.
void TankBase::Die(Vec2, Vec2, bool, bool) {
    if (!MarkDead()) return;
    if (link) {
        Tweens::Kill(link.Get());
        link->SetActive(false);
    }
    TankBossBar::Kill();
    if (!isWrecked) StartCoroutine(DeathRoutine());
    Destroy(gameObject(), kRemoveDelay);
}

void TankBase::Update() {
    UpdateVisibility();
    UpdateSounds();
}

// The wagon counts as visible while any part of its length overlaps the view: with a half length
// of 4.5 and a view from 0 to 30, that is x between -4.5 and 34.5. Without a camera it counts as
// off screen. The operator hears only of changes, not of every frame.
void TankBase::UpdateVisibility() {
    const Camera* camera = Camera::main();
    bool onScreen = false;
    if (camera) {
        const Rect view = camera->View().WorldBounds();
        const float x = transform()->position().x;
        onScreen = x + halfLength > view.x && x - halfLength < view.x + view.width;
    }
    if (onScreen == isVisible) return;
    isVisible = onScreen;
    if (!tankOperator) return;
    if (onScreen) {
        tankOperator->Visible();
    } else {
        tankOperator->Invisible();
    }
}

void TankBase::UpdateSounds() {
    const bool paused = Time::timeScale() == 0.0f;
    const float x = transform()->position().x;
    // Only stops the sound; Drive starts it again in a later step if the wagon moves while time
    // runs.
    if (movingSound && (x <= stopX || paused || isDead || (isVictory && !isAlerted))) StopSource(movingSound);
    // A pause destroys the engine loop and the other branch makes a new one afterwards, whereas
    // the cannon sound below is paused and resumes where it stopped.
    if (engineSound && (isDead || paused)) {
        StopSource(engineSound);
    } else if (!engineSound && isAlerted && !isDead && !paused) {
        if (SoundManager* sound = SoundManager::Instance())
            engineSound = sound->PlayEventRepeatable(AudioEventType::Engine_Work, kEngineSoundPause);
    }
    if (cannonAppearSound) {
        if (paused) {
            cannonAppearSound->Pause();
        } else {
            cannonAppearSound->UnPause();
        }
    }
}

// Takes the handle by reference and clears it, because the callers test it to decide whether a new
// source is needed. An empty handle is accepted.
void TankBase::StopSource(Ref<AudioSource>& source) {
    if (source) Destroy(source->gameObject());
    source = nullptr;
}

// Update no longer runs once the wagon is gone, so its looped sources have to be ended here.
void TankBase::OnDestroy() {
    StopSource(movingSound);
    StopSource(engineSound);
}

}  // namespace ff
