/*
 * Drives the robot through one animation state that Update writes to the animator each frame,
 * while clip events such as Walk and DamagePlayer change it. The shield reference picks between
 * two sets of states and decides what a hit costs: TakeHit breaks a standing shield first and
 * takes health after that, while fire takes health at once. Die only starts a timed collapse,
 * which Explode completes by setting the parts free. Start must run before Alert, because it
 * records the full health that the boss bar is set up with.
 */
#include "src/vehicles/RobotBoss.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyLinks.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SoundManager.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/vehicles/VehicleLinks.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kPieceDissolve = 2.0f;  // s each fragment takes to fade
constexpr float kSparkShown = 0.15f;    // s a spark picture stays lit
constexpr float kSmokeInterval = 0.3f;  // s between two puffs while it powers down

// Falls away on a body of its own, solid, gone a little later.
void Drop(GameObject* weapon) {
    if (!weapon) return;
    weapon->transform()->SetParent(nullptr);
    auto* weight = weapon->GetComponent<Rigidbody2D>();
    // The template gives the sword a body but the shield none, so one is added where needed;
    // without it the weapon would hang in the air after leaving its parent.
    if (!weight) weight = weapon->AddComponent<Rigidbody2D>();
    weight->SetSimulated(true);
    weight->SetBodyType(RigidbodyType2D::Dynamic);
    if (auto* outline = weapon->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
    Destroy(weapon, RobotBoss::kWeaponRemoveDelay);
}

// A fragment set free: out of its parent, shown, fading after a while on the host that outlives
// the robot.
void Scatter(GameObject* piece) {
    piece->transform()->SetParent(nullptr);
    piece->SetActive(true);
    RoutineHost::CreateIfMissing()->StartCoroutine(Explodable::DissolveParticle(
        piece, RobotBoss::kDissolveMin, RobotBoss::kDissolveMax, kPieceDissolve));
}

bool IsWalk(RobotState state) {
    return state == RobotState::walk || state == RobotState::walkNoShield;
}

Task<> LoadAndSpawn(PooledObjectType type, Vec2 at, std::function<void(GameObject&)> setup) {
    Task<GameObject*> load = AssetLoader::GetPooledObject(type);
    GameObject* source = co_await load;
    if (!source) co_return;
    GameObject* made = Instantiate(source, at, 0.0f);
    // Setup runs before the copy is switched on, so a blast already has its radius, force and
    // lifetime at that point.
    if (setup) setup(*made);
    made->SetActive(true);
}
}  // namespace

RobotBoss::RobotBoss() {
    // Invoke, InvokeRepeating and CancelInvoke further down name methods by these strings, so a
    // renamed method needs the same new name here and at each call.
    BindMethod("ReAlert", &RobotBoss::ReAlert);
    BindMethod("Walk", &RobotBoss::Walk);
    BindMethod("DamagePlayer", &RobotBoss::DamagePlayer);
    BindMethod("StompSound", &RobotBoss::StompSound);
    BindMethod("AttackPlayer", &RobotBoss::AttackPlayer);
    BindMethod("ThrowWeapon", &RobotBoss::ThrowWeapon);
    BindMethod("EndStun", &RobotBoss::EndStun);
    BindMethod("EnableDamage", &RobotBoss::EnableDamage);
    BindMethod("ResumeMoveSound", &RobotBoss::ResumeMoveSound);
    BindMethod("ResetBurning", &RobotBoss::ResetBurning);
    BindMethod("DestroyShieldByFire", &RobotBoss::DestroyShieldByFire);
    BindMethod("Explode", &RobotBoss::Explode);
    BindMethod("Smoke", &RobotBoss::Smoke);
}

void RobotBoss::Start() {
    animator = GetComponent<Animator>();
    initialHealth = health;
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    WriteState(animator.Get(), static_cast<int>(animState));
}

Transform* RobotBoss::Holder() const {
    // Without a parent the robot is its own holder, and the walk and the removal at death then act
    // on the robot itself.
    return transform()->parent() ? transform()->parent() : transform();
}

RobotState RobotBoss::EitherOf(RobotState first, RobotState second) {
    return Random::value() < 0.5f ? first : second;
}

void RobotBoss::Update() {
    WriteState(animator.Get(), static_cast<int>(animState));
    if (!isDead && !inVictory && EnemyLinks::ActivePlayerIsDead()) {
        animState = WithShield(RobotState::victory, RobotState::victoryNoShield);
        inVictory = true;
    }
    // Counts up from zero once the shield is gone and stops at 1.3, the value WalksNow waits for.
    // A robot that starts without a shield stands still for the same time.
    if (!shield) noShieldTimer = std::min(kShieldLostPause, noShieldTimer + Time::deltaTime());
    UpdateMoveSound();
}

void RobotBoss::UpdateMoveSound() {
    // A paused game counts as not walking, so the sound stops with it and starts afresh
    // afterwards.
    const bool paused = Time::timeScale() == 0.0f;
    const bool walking = IsWalk(animState) && !isDead && !inVictory && !paused;
    if (moveSoundOn && !walking) StopMoveSound();
    if (walking && !moveSoundOn) {
        if (SoundManager* sounds = SoundManager::Instance())
            moveSound = sounds->PlayEventRepeatable(AudioEventType::Robot_Move, kMoveSoundPause);
        // Set even when there is no sound manager, so the start is tried once per walk and not in
        // each frame.
        moveSoundOn = true;
    }
}

void RobotBoss::StopMoveSound() {
    if (moveSound) Destroy(moveSound->gameObject());
    moveSound = nullptr;
    moveSoundOn = false;
}

bool RobotBoss::WalksNow() const {
    // Death alone does not end the walk: a robot killed while walking goes on until the burst,
    // slowed by the animation speed that FixedUpdate multiplies in.
    return !hasExploded && IsWalk(animState) && (shield || noShieldTimer >= kShieldLostPause) && !isStunned;
}

void RobotBoss::FixedUpdate() {
    if (!WalksNow()) return;
    // Tying the walk to the playback speed keeps the steps and the ground covered together. With
    // speed 2, a step of 0.02 s and a pace of 0.5, the holder moves 0.02 units to the left.
    const float pace = animator ? animator->speed() : 1.0f;
    Transform* carrier = Holder();
    carrier->SetPosition(carrier->position() - Vec2{speed * Time::fixedDeltaTime() * pace, 0.0f});
}

void RobotBoss::Alert() {
    if (isAlerted || isDead) return;
    PlayAlert();
    isAlerted = true;
    inVictory = false;
    VehicleLinks::BossBarSetup(initialHealth);
}

void RobotBoss::PlayAlert() {
    animState = shield ? EitherOf(RobotState::alert1, RobotState::alert2)
                       : EitherOf(RobotState::alertNoShield1, RobotState::alertNoShield2);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Robot_Awaking);
}

void RobotBoss::Walk() {
    animState = WithShield(RobotState::walk, RobotState::walkNoShield);
}

void RobotBoss::ReAlert() {
    isAlerted = false;
    animState = WithShield(RobotState::idle, RobotState::idleNoShield);
}

void RobotBoss::AttackPlayer() {
    animState = shield ? EitherOf(RobotState::attack1, RobotState::attack2)
                       : EitherOf(RobotState::attackNoShield1, RobotState::attackNoShield2);
}

void RobotBoss::ThrowWeapon() {}

void RobotBoss::DamagePlayer() {
    PlayerController* player = EnemyLinks::ActivePlayer();
    if (isDead || !player) return;
    const Vec2 blow = (sword ? sword->transform()->position() : transform()->position()) + kBlowOffset;
    player->Health().ReceiveDamage(playerDamageMain, blow, true);
    EnemyLinks::Play(AudioEventType::Player_Impact);
    // Switching to the other attack of the pair makes the swings alternate. After a deadly blow
    // the state is left alone, since Update then turns it to victory.
    if (!player->Health().IsDead()) SwapAttack();
}

void RobotBoss::SwapAttack() {
    switch (animState) {
        case RobotState::attack1: animState = RobotState::attack2; break;
        case RobotState::attack2: animState = RobotState::attack1; break;
        case RobotState::attackNoShield1: animState = RobotState::attackNoShield2; break;
        case RobotState::attackNoShield2: animState = RobotState::attackNoShield1; break;
        default: break;
    }
}

void RobotBoss::StompSound() {
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Giant_Stomp);
}

void RobotBoss::DamageEnemy(Vec2, Vec2, bool, bool electric, DamageKind kind) {
    TakeHit(kind, electric);
}

// An electric hit starts (or restarts) a 1 s stun that only its own timer ends: a plain hit in
// between leaves the stun running, so the robot can never be left with its animation stopped.
void RobotBoss::TakeHit(DamageKind kind, bool electric) {
    if (isDead || !canTakeDamage) return;
    // Closed for 0.1 s, so one blow reported by both the torso and the leg areas costs a single
    // point. A hit refused by the check above cannot stun either.
    canTakeDamage = false;
    if (electric) {
        isStunned = true;
        if (animator) animator->SetSpeed(0.0f);
        CancelInvoke("EndStun");
        Invoke("EndStun", kStunTime);
    }
    // An accepted hit costs one point on either path. With health 3 and no fire, the first hit
    // breaks the shield and leaves 2, the second leaves 1 and the third kills.
    if (shield) {
        DestroyShield(kind);
    } else {
        ReceiveDamage(1);
    }
    Invoke("EnableDamage", kDamageLock);
}

void RobotBoss::EndStun() {
    if (!isStunned) return;
    isStunned = false;
    // A stun that runs out after death must not put the animation back to full speed while the
    // power-down is slowing it.
    if (animator && !isDead) animator->SetSpeed(1.0f);
}

void RobotBoss::EnableDamage() {
    canTakeDamage = true;
}

void RobotBoss::DestroyShield(DamageKind kind) {
    if (!shield) return;
    // A robot still asleep or waking goes straight to a waking clip without the shield. In other
    // states the trigger is fired and the state is set to what follows: a bare attack after an
    // attack, the bare walk otherwise, and no change during victory.
    if (animState == RobotState::idleSleeping || animState == RobotState::alert1 ||
        animState == RobotState::alert2) {
        animState = EitherOf(RobotState::alertNoShield1, RobotState::alertNoShield2);
    } else {
        if (animator) animator->SetTrigger(kLoseShieldTrigger);
        // The flag stays true though the sound is gone, which keeps UpdateMoveSound from starting
        // a new one while the robot's state is a walk; ResumeMoveSound clears it 1.5 s later.
        if (moveSoundOn) {
            if (moveSound) Destroy(moveSound->gameObject());
            moveSound = nullptr;
            Invoke("ResumeMoveSound", kMoveSoundResume);
        }
        if (!inVictory) {
            const bool attacking = animState == RobotState::attack1 || animState == RobotState::attack2;
            animState = attacking ? EitherOf(RobotState::attackNoShield1, RobotState::attackNoShield2)
                                  : RobotState::walkNoShield;
        }
    }
    // The plates must leave the shield before it is destroyed below, or they would go with it as
    // its children. The template built them kinematic and with sleeping outlines, so both are
    // changed here.
    for (const Ref<Rigidbody2D>& piece : shieldExplodables) {
        if (!piece) continue;
        Scatter(piece->gameObject());
        piece->SetSimulated(true);
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        if (auto* outline = piece->GetComponent<Collider2D>()) outline->SetEnabled(true);
        if (kind != DamageKind::CannonBall) Explodable::GetScorch(ScorchType::Smoke, piece.Get(), nullptr);
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Wood_Destruction);
    Destroy(shield.Get());
    // Cleared at once, so that the next choice of state and the standstill count in Update already
    // treat the robot as bare.
    shield = nullptr;
    noShieldTimer = 0.0f;
    // The shield's point never kills: the last point always goes to a hit on the robot itself.
    health -= 1;
    VehicleLinks::BossBarReduceHp(1);
}

void RobotBoss::ResumeMoveSound() {
    moveSoundOn = false;
}

void RobotBoss::ReceiveDamage(int amount) {
    if (isDead) return;
    health -= amount;
    // Each loss of health through this method adds a spark chain that runs until the burst, so the
    // robot sparks more the worse it is hurt. The last hit adds two: this one and the one Die
    // starts.
    StartSparks();
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Machine_Damaged);
    // Die reports the kill to the boss bar itself, so the deadly hit is not also sent as an
    // ordinary loss.
    if (health <= 0) {
        health = 0;
        Die({}, {}, false, false);
    } else {
        VehicleLinks::BossBarReduceHp(amount);
    }
}

void RobotBoss::BodyParticleHitChild(GameObject*) {
    // Fire passes by both the 0.1 s lock and the shield. From health 10 it leaves 9 now, and 8
    // after 3 s if the shield still stands then; further burning particles are ignored for 5 s.
    if (isBurning || isDead) return;
    isBurning = true;
    EnemyLinks::RaiseAttackedCastle();
    ReceiveDamage(1);
    // Works on a copy, so the shield's picture burns this once without staying in burningParts
    // after the shield is gone.
    std::vector<Ref<SpriteRenderer>> burning = burningParts;
    if (shield) {
        if (auto* picture = shield->GetComponentInChildren<SpriteRenderer>()) burning.emplace_back(picture);
    }
    StartCoroutine(GetBurningParticles(burning));
    Invoke("DestroyShieldByFire", kFireShieldDelay);
    Invoke("ResetBurning", kBurnLock);
}

// A robot that died meanwhile keeps its shield for the burst to drop, and no point is taken.
void RobotBoss::DestroyShieldByFire() {
    if (!isDead) DestroyShield(DamageKind::Regular);
}

void RobotBoss::ResetBurning() {
    isBurning = false;
}

void RobotBoss::StartSparks() {
    sparkChainCount += 1;
    StartCoroutine(SparkRoutine(this));
}

Routine RobotBoss::SparkRoutine(Ref<RobotBoss> robot) {
    while (robot) {
        co_await WaitForSeconds(Random::Range(kSparkMin, kSparkMax));
        // Tested again after the wait, because the robot may have burst or been removed during it.
        if (!robot || robot->hasExploded || robot->electricity.empty()) break;
        const int pick = Random::Range(0, static_cast<int>(robot->electricity.size()));
        robot->Spark(robot->electricity[static_cast<size_t>(pick)].Get());
    }
}

void RobotBoss::Spark(GameObject* spark) {
    if (!spark) return;
    spark->SetActive(true);
    Ref<GameObject> shown(spark);
    Sequence::Create(gameObject()).AppendInterval(kSparkShown).AppendCallback([shown] {
        if (shown) shown->SetActive(false);
    });
    if (ParticleEmitter* effects = ParticleEmitter::Instance())
        effects->GetMetalSparks(spark->transform()->position());
}

void RobotBoss::Die(Vec2, Vec2, bool, bool) {
    // A false answer ends the call before any timer of the collapse is set. The times then run
    // from death: smoke from 0 s, the animation still and the explosion heard at 2.5 s, the burst
    // at 3 s and the holder removed at 10 s.
    if (!MarkDead()) return;
    StopMoveSound();
    VehicleLinks::BossBarKill();
    if (animator) {
        Ref<Animator> powered = animator;
        // A stunned robot stands at speed 0, which would leave nothing to slow down, so the
        // power-down starts from 1 in each case. It falls evenly and reaches 0.5 after 1.25 s.
        powered->SetSpeed(1.0f);
        Tweens::To(
            gameObject(), [powered] { return powered ? powered->speed() : 0.0f; },
            [powered](float pace) {
                if (powered) powered->SetSpeed(pace);
            },
            0.0f, kPowerDown)
            .SetEase(Ease::Linear);
    }
    if (alertMark) alertMark->SetActive(false);
    StartSparks();
    InvokeRepeating("Smoke", 0.0f, kSmokeInterval);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayEventDelayed(AudioEventType::Robot_Explosion, false, kPowerDown);
    Invoke("Explode", kExplodeDelay);
    Destroy(Holder()->gameObject(), kRemoveDelay);
}

void RobotBoss::Smoke() {
    ParticleEmitter* effects = ParticleEmitter::Instance();
    if (effects && body) effects->SmokeCluster(body->transform()->position());
}

void RobotBoss::Explode() {
    if (hasExploded) return;
    // Set first, as this flag ends the walk and stops the spark chains after their current wait.
    hasExploded = true;
    if (animator) animator->SetEnabled(false);
    DropWeapons();
    SpawnBlastForce();
    if (body) body->SetEnabled(false);
    // The fragments wait hidden in the torso and take its place as its picture goes. The template
    // lists them in allRBs too, and the loop over that list gives them their physics.
    for (const Ref<GameObject>& part : bodyParts) {
        if (!part) continue;
        Scatter(part.Get());
        Explodable::GetScorch(ScorchType::Smoke, part->GetComponent<Rigidbody2D>(), part->transform());
    }
    LoadAndSpawn(PooledObjectType::RegularExplosion, CenterPoint(), nullptr);
    CancelInvoke("Smoke");
    const int broken = LayerMask::NameToLayer("deadBody");
    for (const Ref<Rigidbody2D>& piece : allRBs) {
        if (!piece) continue;
        piece->transform()->SetParent(nullptr);
        piece->SetSimulated(true);
        piece->SetBodyType(RigidbodyType2D::Dynamic);
        piece->gameObject()->layer = broken;
    }
    for (const Ref<Collider2D>& outline : colls) {
        if (outline) outline->SetEnabled(true);
    }
}

void RobotBoss::DropWeapons() {
    // Runs before the arms are thrown, so the sword leaves the hand and falls by itself instead of
    // flying off with the arm.
    if (sword) Drop(sword.Get());
    sword = nullptr;
    if (shield) Drop(shield.Get());
    shield = nullptr;
}

void RobotBoss::SpawnBlastForce() {
    // Read before the load begins, so the push starts where the body stood at the burst even if
    // the asset arrives later.
    const Vec2 at = body ? body->transform()->position() : CenterPoint();
    LoadAndSpawn(PooledObjectType::BlastForce, at, [](GameObject& blast) {
        if (auto* push = blast.GetComponent<BlastController>())
            push->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
    });
}

}  // namespace ff
