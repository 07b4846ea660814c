/*
 * Drives the figure as a state machine: the methods set animState, and Update hands it to the
 * animator. Alert starts an alert clip, and the Alerted event then chooses running, pushing the
 * ram, cowering or throwing. FixedUpdate moves the holder during the run states and switches its
 * body type around the pushing state. Hits, hard contacts and fire on the ram lead to Die, which
 * turns the figure into a ragdoll and schedules the soul, the weapon drop and the removal. The
 * flags alerted, throwMode and onRam carry decisions from one call to a later one.
 */
#include "src/enemies/GretchinSwordsman.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Time.h"
#include "src/enemies/AimPick.h"
#include "src/enemies/EnemyHooks.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyRagdoll.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {
// The states in which BodyContactChild reports the figure as falling to DieOnHardContact.
bool IsFallState(SwordsmanState state) {
    return state == SwordsmanState::falling || state == SwordsmanState::looseFooting ||
           state == SwordsmanState::jump;
}
bool IsRunState(SwordsmanState state) {
    return state == SwordsmanState::run1 || state == SwordsmanState::run2;
}
}  // namespace

GretchinSwordsman::GretchinSwordsman() {
    BindMethod("Alerted", &GretchinSwordsman::Alerted);
    BindMethod("ReAlert", &GretchinSwordsman::ReAlert);
    BindMethod("Talking", &GretchinSwordsman::Talking);
    BindMethod("DamagePlayer", &GretchinSwordsman::DamagePlayer);
    BindMethod("Throw", &GretchinSwordsman::Throw);
    BindMethod("SpawnWeapon", &GretchinSwordsman::SpawnWeapon);
    BindMethod("ShowWeapon", &GretchinSwordsman::ShowWeapon);
    BindMethod("HideSword", &GretchinSwordsman::HideSword);
    BindMethod("ThrowSpear", &GretchinSwordsman::ThrowSpear);
    BindMethod("IgnoreCollision", &GretchinSwordsman::IgnoreCollision);
    BindMethod("StopIgnoreCollision", &GretchinSwordsman::StopIgnoreCollision);
    BindMethod("Launch", &GretchinSwordsman::Launch);
    BindMethod("PushRam", &GretchinSwordsman::PushRam);
    BindMethod("ToggleAttack", &GretchinSwordsman::ToggleAttack);
    BindMethod("DoInvertOn", &GretchinSwordsman::DoInvertOn);
    BindMethod("DoInvertOff", &GretchinSwordsman::DoInvertOff);
    BindMethod("EnableTriggers", &GretchinSwordsman::EnableTriggers);
    BindMethod("DisableTriggers", &GretchinSwordsman::DisableTriggers);
    BindMethod("Jump", &GretchinSwordsman::Jump);
    BindMethod("DropWeapons", &GretchinSwordsman::DropWeapons);
    BindMethod("ScaredSound", &GretchinSwordsman::ScaredSound);
}

// A holder that is already assigned is kept; the search through the parents is a fallback.
void GretchinSwordsman::Awake() {
    if (!holder) holder = GetComponentInParent<EnemyDynamicHolder>();
}

void GretchinSwordsman::Start() {
    animator = GetComponent<Animator>();
    if (sword) swordSprite = sword->GetComponent<SpriteRenderer>();
    missShotCount = AimPick::DrawMissShots(minMissShots, maxMissShots);
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    // The state has to be chosen before it is written below, otherwise the animator would first
    // get plain idle.
    SetInitialState();
    WriteState(animator.Get(), static_cast<int>(animState));
}

// The other idle types are offsets from idleLooking: Flailing, 2, gives 21 + 2 = 23, idleFlailing.
// Talking, 5, would give 26, which is scared1, so it needs its own branch. The two enums must keep
// the same order.
void GretchinSwordsman::SetInitialState() {
    if (idleType == IdleType::Talking) {
        talking = true;
        RandomState(State::talking1, State::talking2);
        if (animator) animator->SetBool("isTalking", true);
    } else {
        animState = static_cast<State>(static_cast<int>(State::idleLooking) + static_cast<int>(idleType));
    }
}

// Picks from first to last inclusive; the + 1 is there because the integer range leaves out its
// upper bound. The states between the two must be consecutive in the enum.
void GretchinSwordsman::RandomState(State first, State last) {
    animState = static_cast<State>(Random::Range(static_cast<int>(first), static_cast<int>(last) + 1));
}

Rigidbody2D* GretchinSwordsman::HolderBody() const {
    return holder ? holder->body.Get() : nullptr;
}

bool GretchinSwordsman::FacesLeft() const {
    return transform()->localScale().x < 0.0f;
}

// A negative x scale means facing left. Only the sign changes, so a figure scaled to 1.5 keeps its
// size.
void GretchinSwordsman::Face(bool left) {
    const Vec2 scale = transform()->localScale();
    const float x = std::fabs(scale.x);
    transform()->SetLocalScale({left ? -x : x, scale.y});
}

// Covers the listed body parts and the holder but not the swordsman's own object, which Die sets
// separately.
void GretchinSwordsman::SetLayer(const char* layerName) {
    const int layer = LayerMask::NameToLayer(layerName);
    for (const Ref<GameObject>& part : bodyParts) {
        if (part) part->layer = layer;
    }
    if (holder) holder->gameObject()->layer = layer;
}

void GretchinSwordsman::Update() {
    WriteState(animator.Get(), static_cast<int>(animState));
    // The victory flag makes this a one-time choice; without it a new victory clip would be drawn
    // each frame. It also stops RunStep from moving the holder, and Alert clears it.
    if (!isDead && !victory && EnemyLinks::ActivePlayerIsDead()) {
        RandomState(State::victory1, State::victory3);
        victory = true;
        const auto& stopRam = EnemyHooks::Get().ramStopMoving;
        if (ram && stopRam) stopRam(ram.Get());
    }
    // A time scale of zero means the game is paused, so the chatter is cut off.
    if (Time::timeScale() == 0.0f && talkSound) Destroy(talkSound->gameObject());
}

void GretchinSwordsman::FixedUpdate() {
    if (isDead) return;
    if (IsRunState(animState)) RunStep();
    // The body type is touched only when the pushing state begins or ends. While kinematic, the
    // holder is not moved by forces or gravity; leaving the state by any path makes it dynamic
    // again on the next step, unless the figure is dead.
    const bool pushing = animState == State::pushRam;
    if (pushing != onRam) {
        onRam = pushing;
        if (Rigidbody2D* body = HolderBody()) {
            body->SetBodyType(pushing ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        }
    }
}

// Facing decides what counts as arrival: with the obstacle at x = 10, a figure facing left has
// arrived below 10 and one facing right above 10. Arrival changes the state to a scared one, so
// FixedUpdate stops calling this.
void GretchinSwordsman::RunStep() {
    const float x = transform()->position().x;
    if (levelState == LevelState::RunToPosition && obstacle) {
        const float target = obstacle->position().x;
        if ((FacesLeft() && x < target) || (!FacesLeft() && x > target)) {
            RandomState(State::scared1, State::scared3);
            SetLayer("enemy");
            return;
        }
    }
    if (victory || !holder) return;
    // The holder is moved rather than the figure, which follows as its child. At speed 3 and a
    // 0.02 s step the shift is 0.06 units.
    Transform* carrier = holder->transform();
    carrier->SetPosition(carrier->position() - Vec2{speed * Time::fixedDeltaTime(), 0.0f});
}

// Repeated alerts are ignored until ReAlert clears the flag. A fresh alert sets throwCount back to
// 1, so the deliberate misses of NextSpearForce start over.
void GretchinSwordsman::Alert() {
    if (alerted) return;
    Ref<GretchinSwordsman> self(this);
    if (PlayerController* player = EnemyLinks::ActivePlayer()) {
        // The listener outlives this call, so it checks self before using it.
        shotListener = player->shotFired.Subscribe([self](const WeaponRef&, Projectile* projectile) {
            if (self) self->OnPlayerShot(projectile);
        });
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Alert);
    RandomState(State::alert1, State::alert3);
    Face(true);
    throwCount = 1;
    victory = false;
    alerted = true;
}

void GretchinSwordsman::OnPlayerShot(Projectile* projectile) {
    if (disableScaredAnimation) return;
    Invoke("ScaredSound", kScaredDelay);
    playerShoots = true;
    if (animator) animator->SetBool("playerShoots", true);
    if (!projectile) return;
    Ref<GretchinSwordsman> self(this);
    // The flag drops when this projectile is disabled, which ends the reaction with the shot and
    // not after a fixed time.
    projectileEndListener = projectile->projectileDisabled.Subscribe([self] {
        if (!self) return;
        self->playerShoots = false;
        if (self->animator) self->animator->SetBool("playerShoots", false);
    });
}

// Runs a moment after the shot, so death, throw mode and deactivation are checked here and not
// when it is scheduled.
void GretchinSwordsman::ScaredSound() {
    if (!isDead && !throwMode && gameObject()->activeInHierarchy()) EnemyLinks::PlayScared();
}

void GretchinSwordsman::AttackPlayer() {
    RandomState(State::attack1, State::attack2);
}

// Before the alert only the mode is stored; the Alerted event sees it later and calls this again,
// by which time alerted is true and the spear is pulled.
void GretchinSwordsman::ThrowWeapon() {
    if (alerted) {
        animState = State::pullSpear;
        SetLayer("enemy");
    }
    throwMode = true;
}

// Alert comes first because ThrowWeapon changes the state only for an alerted figure. A running
// alert clip is left to finish, since its Alerted event picks what follows. With throwWeapon set,
// pullSpear replaces either state at once.
void GretchinSwordsman::AbandonRam(bool throwWeapon) {
    if (!alerted) Alert();
    if (animState != State::alert1 && animState != State::alert2 && animState != State::alert3) {
        RandomState(State::run1, State::run2);
    }
    if (triggers) triggers->SetActive(true);
    if (throwWeapon) ThrowWeapon();
}

void GretchinSwordsman::PushRam() {
    const auto& startRam = EnemyHooks::Get().ramStartMoving;
    if (ram && startRam) startRam(ram.Get());
}

void GretchinSwordsman::FreeFall() {
    animState = State::falling;
    PlayFallingOnce();
}

void GretchinSwordsman::LooseFooting() {
    animState = State::looseFooting;
}

void GretchinSwordsman::Jump() {
    animState = State::jump;
    if (holder) holder->isJumping = true;
}

void GretchinSwordsman::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                                    DamageKind) {
    Die(hitPosition, sourcePosition, fall, electric);
}

void GretchinSwordsman::BodyContactChild(const Collision2D& contact) {
    DieOnHardContact(contact, IsFallState(animState), HolderBody());
}

// Burning particles can hit many times, but burnt lets the first hit alone react. On the ram,
// protection is lifted first because Die would otherwise refuse a hit that is not electric. Off
// the ram, the figure jumps after kFireJumpDelay instead of dying here.
void GretchinSwordsman::BodyParticleHitChild(GameObject*) {
    if (burnt) return;
    burnt = true;
    if (onRam) {
        hasProtection = false;
        Die(transform()->position(), transform()->position(), false, false);
    } else {
        Invoke("Jump", kFireJumpDelay);
    }
    EnemyLinks::RaiseAttackedCastle();
    StartCoroutine(GetBurningParticles(burningParts));
}

// Protection stops any hit except an electric one. isDead is set before the rest, so a further hit
// during the release returns at once.
void GretchinSwordsman::Die(Vec2, Vec2 sourcePosition, bool, bool electric) {
    if (isDead || (hasProtection && !electric)) return;
    isDead = true;
    // A running animator would go on posing the parts that the ragdoll should now move.
    if (animator) animator->SetEnabled(false);
    if (alertMark) alertMark->SetActive(false);
    if (electric) StartCoroutine(SkeletonFlash());
    // Body parts may still be triggers after an IgnoreCollision event; they must be solid again
    // before the ragdoll is released.
    StopIgnoreCollision();
    EnemyRagdoll::Release(*gameObject(), HolderBody(), sourcePosition);
    SetLayer("enemy");
    gameObject()->layer = LayerMask::NameToLayer("enemy");
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", kSoulDelay);
    Invoke("DropWeapons", Random::Range(kDropDelayMin, kDropDelayMax));
    // Removing the holder takes the figure with it; without a holder the figure's own object is
    // removed.
    GameObject* carrier = holder ? holder->gameObject() : gameObject();
    Destroy(carrier, kBodyRemoveDelay);
    // Detached from its parent, the body stays behind instead of being carried along until its
    // removal.
    if (ram && holder) carrier->transform()->SetParent(nullptr);
    MarkDead();
}

}  // namespace ff
