/*
 * Runs the giant as a state machine: methods set animState, and Update hands it to the animator
 * every frame. Operations bound by name in the constructor can be called by animation events or
 * Invoke, and FixedUpdate reads the same state to move the parent holder. DamageEnemy goes to
 * DestroyShield while the shield stands and to ReceiveDamage afterwards, which ends in Die; fire
 * takes health at once and breaks the shield later. shieldLost picks between the paired states
 * with and without shield.
 */
#include "src/enemies/OgreGretchin.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/time/Time.h"
#include "src/enemies/AimPick.h"
#include "src/enemies/BallisticAim.h"
#include "src/enemies/EnemyHooks.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyShots.h"
#include "src/enemies/SwordController.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/RoutineHost.h"
#include "src/level/LevelProgression.h"
#include "src/player/PlayerController.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kDissolveMin = 2.0f;
constexpr float kDissolveMax = 5.0f;
constexpr float kDissolveDuration = 2.0f;
constexpr float kSleepSoundMin = 0.1f;
constexpr float kSleepSoundMax = 1.0f;

bool IsBossStage() {
    LevelProgression* level = LevelProgression::Instance();
    return level && level->IsBossStage();
}

void Hide(const Ref<GameObject>& object) {
    if (object) object->SetActive(false);
}

// Falls away on a body of its own, gone a little later.
void Drop(GameObject* weapon, float removeDelay) {
    // The weapon leaves its parent first, so it no longer follows the hand or the figure. The held
    // sword has no body and gets one here, while the spawned sword brings its own; either way the
    // outline, disabled until now, becomes solid.
    if (!weapon) return;
    weapon->transform()->SetParent(nullptr);
    auto* body = weapon->GetComponent<Rigidbody2D>();
    if (!body) body = weapon->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    if (auto* outline = weapon->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
    Destroy(weapon, removeDelay);
}
}  // namespace

OgreGretchin::OgreGretchin() {
    BindMethod("Walk", &OgreGretchin::Walk);
    BindMethod("ReAlert", &OgreGretchin::ReAlert);
    BindMethod("AttackPlayer", &OgreGretchin::AttackPlayer);
    BindMethod("ToggleAttack", &OgreGretchin::ToggleAttack);
    BindMethod("DamagePlayer", &OgreGretchin::DamagePlayer);
    BindMethod("ShieldLost", &OgreGretchin::ShieldLost);
    BindMethod("ThrowWeapon", &OgreGretchin::ThrowWeapon);
    BindMethod("BeginThrowAxe", &OgreGretchin::BeginThrowAxe);
    BindMethod("ThrowAxe", &OgreGretchin::ThrowAxe);
    BindMethod("Sleeping", &OgreGretchin::Sleeping);
    BindMethod("StompSound", &OgreGretchin::StompSound);
    BindMethod("ReadyForDamage", &OgreGretchin::ReadyForDamage);
    BindMethod("ClearBurnt", &OgreGretchin::ClearBurnt);
    BindMethod("ReturnFromVictory", &OgreGretchin::ReturnFromVictory);
    BindMethod("DestroyShieldRegular", &OgreGretchin::DestroyShieldRegular);
    // A second name for the same method: DestroyShield invokes it by this one once the stagger is
    // over.
    BindMethod("ShieldLostNow", &OgreGretchin::ShieldLost);
    BindMethod("DropWeapons", &OgreGretchin::DropWeapons);
}

void OgreGretchin::Start() {
    animator = GetComponent<Animator>();
    missShots = AimPick::DrawMissShots(minMissShots, maxMissShots);
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    WriteState(animator.Get(), static_cast<int>(animState));
}

Transform* OgreGretchin::Holder() const {
    return transform()->parent();
}

void OgreGretchin::Update() {
    WriteState(animator.Get(), static_cast<int>(animState));
    // The victory flag lets this run once per player death. Without it the next frame would save
    // the victory state itself, and ReturnFromVictory would have nothing else to go back to.
    if (!isDead && !victory && EnemyLinks::ActivePlayerIsDead()) {
        savedState = animState;
        hasSavedState = true;
        animState = shieldLost ? OgreState::victory : OgreState::victoryShield;
        victory = true;
    }
    // Counts up only after the shield is lost and stops at 1.3 s, the value at which FixedUpdate
    // lets the giant walk again.
    if (shieldLost && sinceShieldLost < kShieldLostPause)
        sinceShieldLost = std::min(kShieldLostPause, sinceShieldLost + Time::deltaTime());
}

void OgreGretchin::FixedUpdate() {
    const bool walking = animState == OgreState::walk || animState == OgreState::walkShield;
    if (isDead || !walking || frozen || (shieldLost && sinceShieldLost < kShieldLostPause)) return;
    // The holder moves, not the figure, so the feet and everything attached come along. At speed
    // 1.2 a step of 0.02 s shifts it 0.024 units to the left.
    if (Transform* carrier = Holder())
        carrier->SetPosition(carrier->position() - Vec2{speed * Time::fixedDeltaTime(), 0.0f});
}

// Does nothing until ReAlert clears the flag. After an interrupted victory the saved state returns
// with a delay instead of the alert state. The log is detached because it hangs on the holder and
// would otherwise walk along, and the throw count restarts so the misses come first again.
void OgreGretchin::Alert() {
    if (alerted) return;
    if (hasSavedState) {
        Invoke("ReturnFromVictory", kVictoryReturn);
    } else {
        animState = OgreState::alert;
    }
    Hide(sleepEffect);
    if (woodBlock) woodBlock->transform()->SetParent(nullptr);
    alerted = true;
    victory = false;
    throwCount = 1;
    if (IsBossStage() && EnemyHooks::Get().bossBarSetup) EnemyHooks::Get().bossBarSetup(kBossHearts);
}

void OgreGretchin::ReturnFromVictory() {
    animState = savedState;
}

// One blow can arrive through several body parts, so hits within 0.1 s of an accepted one are
// dropped. The hit that breaks the shield costs no health: with the shield up, three accepted hits
// leave health at 100, then 50, then 0.
void OgreGretchin::DamageEnemy(Vec2, Vec2, bool, bool electric, DamageKind kind) {
    if (isDead || !damageReady) return;
    damageReady = false;
    Invoke("ReadyForDamage", kDamageLock);
    if (!shieldLost) {
        DestroyShield(kind);
    } else {
        ReceiveDamage(kHitCost, electric);
    }
}

void OgreGretchin::ReadyForDamage() {
    damageReady = true;
}

void OgreGretchin::ReceiveDamage(int amount, bool electric) {
    hp -= amount;
    if (electric) StartCoroutine(Flicker());
    // The killing hit leaves the boss bar to Die. A hit from 100 to 50 meets the second condition
    // and takes one heart; the heart for the shield is taken in DestroyShield.
    if (hp <= 0) {
        hp = 0;
        Die({}, {}, false, false);
    } else if (hp <= kHealth - kHitCost && IsBossStage() && EnemyHooks::Get().bossBarReduceHp) {
        EnemyHooks::Get().bossBarReduceHp(1);
    }
}

Routine OgreGretchin::Flicker() {
    if (animator) animator->SetSpeed(0.0f);
    // Stopping the animator does not stop the walk, which FixedUpdate drives, so this flag holds
    // the giant in place until the flash has finished.
    frozen = true;
    Routine flash = SkeletonFlash();  // named: a co_await's temporary would be destroyed twice
    co_await std::move(flash);
    if (animator) animator->SetSpeed(1.0f);
    frozen = false;
}

void OgreGretchin::DestroyShield(DamageKind kind) {
    if (shieldLost) return;
    // A giant that is not yet alerted wakes instead of staggering. It needs no delayed state
    // change, since Walk picks the state without shield from shieldLost.
    if (animState == OgreState::idleSleeping || animState == OgreState::alert || !alerted) {
        Alert();
    } else {
        // The stagger of losing the shield: it stands for that long, then goes on without.
        Invoke("ShieldLostNow", kShieldLostPause);
        if (animState == OgreState::victory) animState = OgreState::walk;
    }
    RoutineHost* host = RoutineHost::CreateIfMissing();
    // The boards are children of the shield and must be detached before it is destroyed below, or
    // they would go with it. Each turns from kinematic to dynamic and gets its collider enabled,
    // so it falls and lands on its own.
    for (const Ref<Rigidbody2D>& piece : shieldExplodables) {
        if (!piece) continue;
        piece->transform()->SetParent(nullptr);
        piece->gameObject()->SetActive(true);
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        if (auto* outline = piece->GetComponent<Collider2D>()) outline->SetEnabled(true);
        host->StartCoroutine(
            Explodable::DissolveParticle(piece->gameObject(), kDissolveMin, kDissolveMax, kDissolveDuration));
        if (kind != DamageKind::CannonBall) Explodable::GetScorch(ScorchType::Smoke, piece.Get(), nullptr);
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Wood_Destruction);
    if (shield) Destroy(shield.Get());
    shieldLost = true;
    sinceShieldLost = 0.0f;
    if (IsBossStage() && EnemyHooks::Get().bossBarReduceHp) EnemyHooks::Get().bossBarReduceHp(1);
}

void OgreGretchin::DestroyShieldRegular() {
    DestroyShield(DamageKind::Regular);
}

// Fire ignores the shield: it takes 50 health at once, and the shield breaks 3 s later. The burnt
// flag makes the many particles of one fire count once per 5 s, so health goes from 100 to 50 on
// the first contact and to 0 on one after the lock.
void OgreGretchin::BodyParticleHitChild(GameObject*) {
    if (burnt || isDead) return;
    burnt = true;
    Invoke("ClearBurnt", kBurnLock);
    EnemyLinks::RaiseAttackedCastle();
    ReceiveDamage(kHitCost, false);
    // Works on a copy, so the shield's picture burns this time without staying in burningParts.
    std::vector<Ref<SpriteRenderer>> burning = burningParts;
    if (shield) {
        if (auto* picture = shield->GetComponentInChildren<SpriteRenderer>()) burning.emplace_back(picture);
    }
    StartCoroutine(GetBurningParticles(burning));
    Invoke("DestroyShieldRegular", kFireShieldDelay);
}

void OgreGretchin::ClearBurnt() {
    burnt = false;
}

void OgreGretchin::Walk() {
    animState = shieldLost ? OgreState::walk : OgreState::walkShield;
}

void OgreGretchin::ReAlert() {
    alerted = false;
    animState = shieldLost ? OgreState::idle : OgreState::idleShield;
}

void OgreGretchin::AttackPlayer() {
    ToggleAttack();
}

void OgreGretchin::ToggleAttack() {
    animState = shieldLost ? OgreState::attackNoShield : OgreState::attack;
}

void OgreGretchin::DamagePlayer() {
    PlayerController* player = EnemyLinks::ActivePlayer();
    if (!player) return;
    const Vec2 blow = (sword ? sword->transform()->position() : transform()->position()) + kBlowOffset;
    player->Health().ReceiveDamage(playerDamageMain, blow, false);
    EnemyLinks::Play(AudioEventType::Player_Impact);
    if (!player->Health().IsDead()) ToggleAttack();
}

// Swaps the shield states that may still be set after the stagger for their counterparts without
// shield; a dead player overrides both.
void OgreGretchin::ShieldLost() {
    if (animState == OgreState::shieldAxethrow) animState = OgreState::normalAxeThrow;
    if (animState == OgreState::walkShield) animState = OgreState::walk;
    if (EnemyLinks::ActivePlayerIsDead()) animState = OgreState::victory;
}

void OgreGretchin::ThrowWeapon() {
    animState = OgreState::axeMode;
}

void OgreGretchin::BeginThrowAxe() {
    // The held sword is only hidden. What falls is a fresh copy from the template, placed where
    // the hand shows the sword at this moment.
    if (sword) sword->SetActive(false);
    if (fakeSword) {
        if (GameObject* dropped =
                EnemyShots::Spawn(swordTemplate, fakeSword->position(), fakeSword->rotation())) {
            dropped->SetActive(true);
            Drop(dropped, kWeaponRemoveDelay);
        }
        fakeSword->gameObject()->SetActive(false);
    }
    animState = shieldLost ? OgreState::normalAxeThrow : OgreState::shieldAxethrow;
}

// Each call counts as a throw. With missShots 1, throw 1 has count 1 and draws from the miss
// range, for example 30 to 44; throw 2 uses the aimed range. If both aimed ends are 0, the force
// is computed: kThrowDirection is about 0.854 long, so a needed speed of 17.1 becomes a force of
// about 20.
float OgreGretchin::NextAxeForce(Vec2 from) {
    const bool miss = throwCount <= missShots;
    throwCount += 1;
    const float low = miss ? minMissForce : minForce;
    const float high = miss ? maxMissForce : maxForce;
    if (low > 0.0f || high > 0.0f) return Random::Range(low, high);
    Vec2 aimPoint;
    const bool seen = EnemyLinks::PlayerTarget(aimPoint);
    // The axe leaves at direction x force, so the reach speed over the direction's length.
    return BallisticAim::LaunchSpeed(from, kThrowDirection, seen ? &aimPoint : nullptr, 1.0f,
                                     kReachMaxForce) /
           kThrowDirection.Length();
}

void OgreGretchin::ThrowAxe() {
    if (!fakeAxe) return;
    const Vec2 from = fakeAxe->position();
    GameObject* axe = EnemyShots::Spawn(axeTemplate, from, fakeAxe->rotation());
    if (!axe) return;
    axe->SetActive(true);
    const float force = NextAxeForce(from);
    auto* body = axe->GetComponent<Rigidbody2D>();
    // The prediction must use the same start velocity that ThrowSword sets, direction times force,
    // and the axe's own gravity scale and drag, or the spin would not fit the flight.
    const float flightTime =
        SwordController::PredictFlight(from, kThrowDirection * force, body ? body->gravityScale() : 1.0f,
                                       body ? body->drag() : 0.0f, kPredictStep, kPredictSteps);
    if (auto* flying = axe->GetComponent<SwordController>()) {
        thrownAxe = flying;
        flying->swordDamage = playerDamageSecondary;
        flying->ThrowSword(force, kThrowDirection, flightTime);
    }
}

void OgreGretchin::Sleeping() {
    // The sound comes up to 1 s later, when the giant may be gone or awake, so the reference and
    // the state are both checked again then.
    Ref<OgreGretchin> self(this);
    DelayedActions::InvokeAfter(
        this, Random::Range(kSleepSoundMin, kSleepSoundMax),
        [self] {
            if (self && self->animState == OgreState::idleSleeping)
                EnemyLinks::Play(AudioEventType::Enemy_Sleeps);
        },
        false);
}

void OgreGretchin::StompSound() {
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Giant_Stomp);
}

void OgreGretchin::Die(Vec2, Vec2, bool, bool) {
    if (!MarkDead()) return;
    // An axe still in flight must not strike the falling body. The holder is the parent, so the
    // search through the children misses it and its body is added by hand.
    if (thrownAxe && !thrownAxe->hasCollided) {
        std::vector<Rigidbody2D*> own = gameObject()->GetComponentsInChildren<Rigidbody2D>(true);
        if (Transform* carrier = Holder()) {
            if (auto* body = carrier->GetComponent<Rigidbody2D>()) own.push_back(body);
        }
        thrownAxe->IgnoreCollisionsWith(own);
    }
    if (IsBossStage() && EnemyHooks::Get().bossBarKill) EnemyHooks::Get().bossBarKill();
    if (animator) animator->SetEnabled(false);
    Hide(alertMark);
    const int deadLayer = LayerMask::NameToLayer("deadBody");
    Rigidbody2D* holderBody = Holder() ? Holder()->GetComponent<Rigidbody2D>() : nullptr;
    // The figure takes over the holder's velocity, so the body falls on with the motion it had. It
    // is read before the holder's simulation is switched off.
    const Vec2 velocity = holderBody ? holderBody->velocity() : Vec2{};
    auto* figure = GetComponent<Rigidbody2D>();
    if (!figure) figure = gameObject()->AddComponent<Rigidbody2D>();
    figure->SetBodyType(RigidbodyType2D::Dynamic);
    figure->SetVelocity(velocity);
    gameObject()->layer = deadLayer;
    if (holderBody) holderBody->SetSimulated(false);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Giant_Death);
    Invoke("SpawnSoul", kSoulDelay);
    Invoke("DropWeapons", Random::Range(kDropDelayMin, kDropDelayMax));
    // Removing the holder takes the figure with it; without a holder the figure goes alone.
    Destroy(Holder() ? Holder()->gameObject() : gameObject(), kBodyRemoveDelay);
}

void OgreGretchin::DropWeapons() {
    if (sword) Drop(sword.Get(), kWeaponRemoveDelay);
    if (shield) Drop(shield.Get(), kWeaponRemoveDelay);
}

}  // namespace ff
