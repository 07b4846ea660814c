/*
 * Runs a rolling boss tower from its first alert to the burst of its engine. Alert fires the
 * engine's reaction clip, whose GetSmoke event schedules StartMoving; from then on FixedUpdate
 * carries the tower left. Damage passes through ReceiveDamage, which limits it per window and
 * calls Die at zero hit points, and Die schedules ExplodeEngine. The hammer's state is kept twice,
 * in hammerState and in the animator, so the two must change together. Delayed calls and
 * coroutines can outlive the state they started in, so they test again for death or destruction
 * before acting.
 */
#include "src/vehicles/SiegeTower.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyHooks.h"
#include "src/enemies/EnemyLinks.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/CameraController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/vehicles/VehicleLinks.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr const char* kMovementSpeed = "MovementSpeed";
constexpr const char* kHammerSpeed = "Hammer_Speed";
constexpr const char* kCrushClip = "Crush Player";
constexpr const char* kCrushClipVariant = "_Crush Player";

// Towers alive in the scene: the obstacle hook stays set while at least one of them lives.
int liveTowers = 0;

void PlayEffect(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

void StopEffect(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Stop();
}

Task<GameObject*> Load(PooledObjectType type) {
    return AssetLoader::GetPooledObject(type);
}
}  // namespace

SiegeTower::SiegeTower() {
    // Invoke looks methods up by these strings, also from the collapse code, so a renamed method
    // needs its binding and its callers changed together.
    BindMethod("GetSmoke", &SiegeTower::GetSmoke);
    BindMethod("ShakeCamera", &SiegeTower::ShakeCamera);
    BindMethod("StartMoving", &SiegeTower::StartMoving);
    BindMethod("ResetDamageWindow", &SiegeTower::ResetDamageWindow);
    BindMethod("ExposeArchers", &SiegeTower::ExposeArchers);
    BindMethod("ExplodeEngine", &SiegeTower::ExplodeEngine);
}

// The infantry's attack probe reaches the tower through this hook: the foot enemies sit below
// this subsystem and never include it.
void SiegeTower::Awake() {
    ++liveTowers;
    countedLive = true;
    // The hook captures no tower: it acts on the enemy passed in, so a second tower setting it
    // again changes nothing. It returns false for other kinds of enemy.
    EnemyHooks::Get().siegeTowerDestroyObstacle = [](EnemyController* enemy) {
        auto* tower = dynamic_cast<SiegeTower*>(enemy);
        if (!tower) return false;
        tower->DestroyObstacle();
        return true;
    };
}

void SiegeTower::OnDestroy() {
    // countedLive keeps a tower that is destroyed without having run Awake from lowering a count
    // it never raised.
    if (countedLive && --liveTowers == 0) EnemyHooks::Get().siegeTowerDestroyObstacle = nullptr;
    cartSound.Stop();
}

void SiegeTower::Start() {
    towerAnimator = GetComponent<Animator>();
    for (int i = 0; i < kPieces; ++i) {
        const Ref<Rigidbody2D>& piece = destroyables[static_cast<size_t>(i)];
        // An empty slot is skipped but keeps its index, because the collapse rules address pieces
        // and their colliders by number.
        if (!piece) continue;
        if (auto* explodable = piece->GetComponent<Explodable>())
            listeners.push_back(explodable->exploded.Subscribe([this](GameObject*) { RaiseHammer(); }));
        pieceColliders[static_cast<size_t>(i)] = piece->GetComponent<Collider2D>();
    }
    for (EnemyController* crew :
         {static_cast<EnemyController*>(cannoneer.Get()), static_cast<EnemyController*>(archerTop.Get()),
          static_cast<EnemyController*>(archerBottom.Get())}) {
        if (crew) listeners.push_back(crew->enemyDied.Subscribe([this] { RaiseHammer(); }));
    }
    pieceFallen.fill(false);
    if (archerTop) archerTop->hasProtection = true;
    if (archerBottom) archerBottom->hasProtection = true;
    wheelsMoving = false;
    hammerState = HammerState::up;
    canTakeDamage = true;
    // Worked out once from the full rolling speed. AttackPlayer assigns this value rather than
    // scaling the speed again, so repeated attacks do not compound: a speed of 2 gives 0.2 every
    // time.
    crushSpeed = speed * kCrushSpeedFactor;
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
}

void SiegeTower::Update() {
    // Runs ahead of the death test, so pieces go on falling after the engine is dead.
    UpdateCollapse();
    if (!isDead && !inVictory && EnemyLinks::ActivePlayerIsDead()) EnterVictory();
    cartSound.Follow(wheelsMoving);
}

void SiegeTower::FixedUpdate() {
    if (!isDead && wheelsMoving) Move();
}

void SiegeTower::Move() {
    transform()->SetPosition(transform()->position() - Vec2{speed * Time::fixedDeltaTime(), 0.0f});
    cartSound.Start();
}

// Update enters this once per victory, since inVictory blocks a repeat. Clearing isAlerted lets a
// later Alert start the fight again, and that call clears inVictory.
void SiegeTower::EnterVictory() {
    Stop();
    hammerState = HammerState::up;
    isAlerted = false;
    inVictory = true;
    StopEffect(idleSmoke);
}

void SiegeTower::Trigger(const char* name) {
    // Die disables this animator, so triggers requested after death are dropped here.
    if (towerAnimator && towerAnimator->enabled()) towerAnimator->SetTrigger(name);
}

void SiegeTower::Alert() {
    if (isAlerted || isDead) return;
    Trigger("Engine_React");
    hammerState = HammerState::up;
    isAlerted = true;
    inVictory = false;
    VehicleLinks::BossBarSetup(hp);
}

// The engine's reaction clip: the first one starts the engine and, a little later, the rolling;
// the later ones (hits) only puff smoke.
void SiegeTower::GetSmoke() {
    // The playing idle smoke doubles as the record that the engine has started, which is how one
    // clip event serves both cases.
    if (idleSmoke && idleSmoke->isPlaying()) {
        PlayEffect(reactSmoke);
        return;
    }
    PlayEffect(idleSmoke);
    Invoke("StartMoving", kMoveStartDelay);
}

void SiegeTower::StartMoving() {
    // The tower may have died during the delay between the first smoke and this call.
    if (isDead) return;
    wheelsMoving = true;
    SetWheelSpeed(1.0f);
}

void SiegeTower::Stop() {
    wheelsMoving = false;
    SetWheelSpeed(0.0f);
}

void SiegeTower::SetWheelSpeed(float value) {
    if (wheelsAnim) wheelsAnim->SetFloat(kMovementSpeed, value);
}

// From here on the tower keeps a tenth of its speed, creeping on under the swinging hammer.
void SiegeTower::AttackPlayer() {
    Trigger("Crush_Player");
    hammerState = HammerState::attackPlayer;
    speed = crushSpeed;
    SetWheelSpeed(kCrushWheelSpeed);
}

void SiegeTower::DestroyObstacle() {
    Trigger("Clear_Obstacle");
    hammerState = HammerState::clearObstacle;
}

void SiegeTower::RaiseHammer() {
    // Several pieces or crew members can be lost close together; only the first loss sets the
    // trigger, so no spare one stays queued in the animator.
    if (hammerState == HammerState::up) return;
    Trigger("Raise_Hammer");
    hammerState = HammerState::up;
}

void SiegeTower::ShakeCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->ShakeCamera();
    PlayEffect(hammerDebris);
}

float SiegeTower::HammerTime() const {
    // Without a hammer layer the time reads 0, which IsHammerCycleStart takes as the start of a
    // swing, so the wait in StopHammer still ends.
    if (!towerAnimator || towerAnimator->layerCount() <= kHammerLayer) return 0.0f;
    return towerAnimator->GetCurrentAnimatorStateInfo(kHammerLayer).normalizedTime;
}

// A dead tower's frozen hammer kills nobody.
bool SiegeTower::CanKillPlayer() const {
    if (isDead || !towerAnimator || towerAnimator->layerCount() <= kHammerLayer) return false;
    const std::string clip = towerAnimator->GetCurrentClipName(kHammerLayer);
    if (clip != kCrushClip && clip != kCrushClipVariant) return false;
    const float time = HammerTime();
    // Normalized time counts whole loops, so only its fraction places the blow: 3.40 gives 0.40,
    // inside the window from 0.33 to 0.46, while 3.50 gives 0.50 and is harmless.
    const float swing = time - std::floor(time);
    return swing > kKillWindowStart && swing < kKillWindowEnd;
}

bool SiegeTower::IsHammerCycleStart(float cycleStart) const {
    return HammerTime() < cycleStart + kCycleStartTolerance;
}

// A shield met before the blow slows the swing, holds it, then winds it back to the start of its
// swing. The wind-back ends once the time is back at that swing's start: a frame's step back can
// be larger than the tolerance, and a test of the time's fraction alone would then miss the start
// and wind on through earlier swings.
Routine SiegeTower::StopHammer(Ref<SiegeTower> tower) {
    // The tower can be destroyed during any wait, so its reference is tested again after each one
    // before it is used.
    if (!tower) co_return;
    tower->isHammerStopped = true;
    const float time = tower->HammerTime();
    // The blow has already passed, as at 3.50, so the swing runs on and only the flag is held for
    // a short while.
    if (time - std::floor(time) > kKillWindowEnd) {
        co_await WaitForSeconds(kShieldLateBlock);
        if (tower) tower->isHammerStopped = false;
        co_return;
    }
    // Keeps the whole-swing count as the target: a stop at 3.40 winds back until the time is below
    // 3.01.
    const float cycleStart = std::floor(time);
    Ref<Animator> animator = tower->towerAnimator;
    if (!animator) co_return;
    animator->SetFloat(kHammerSpeed, kShieldSlowSpeed);
    co_await WaitForSeconds(kShieldHold);
    if (!tower || !animator) co_return;
    animator->SetFloat(kHammerSpeed, 0.0f);
    co_await WaitForSeconds(kShieldHold);
    if (!tower || !animator) co_return;
    animator->SetFloat(kHammerSpeed, -1.0f);
    while (tower && animator && !tower->IsHammerCycleStart(cycleStart)) co_await NextFrame();
    if (!tower || !animator) co_return;
    animator->SetFloat(kHammerSpeed, 1.0f);
    tower->isHammerStopped = false;
}

void SiegeTower::DamageEnemy(Vec2, Vec2 sourcePosition, bool, bool, DamageKind kind) {
    // Each hit costs one point whatever caused it. A nuke skips the engine zone test but still
    // obeys the damage window.
    ReceiveDamage(1, sourcePosition, kind == DamageKind::Nuke);
}

bool SiegeTower::InsideEngine(Vec2 position) const {
    return engineSr && engineSr->bounds().Contains(position);
}

Vec2 SiegeTower::EnginePoint() const {
    if (!engineSr) return CenterPoint();
    const Rect engine = engineSr->bounds();
    // A quarter of the width in and 65% of the height up: bounds at (10, 0) sized 4 by 2 give (11,
    // 1.3).
    return {engine.x + engine.width * 0.25f, engine.y + engine.height * 0.65f};
}

void SiegeTower::ReceiveDamage(int amount, Vec2 position, bool ignoreZone) {
    if (!canTakeDamage || isDead) return;
    if (!ignoreZone && !InsideEngine(position)) return;
    damageInWindow += amount;
    // The hit that reaches the limit still counts in full; those after it are refused until the
    // reset. With a limit of 3, the third one-point hit closes the window.
    if (damageInWindow >= maxDamagePerSecond) canTakeDamage = false;
    Invoke("ResetDamageWindow", kDamageWindow);
    hp -= amount;
    Trigger("Engine_React");
    // Lowers the hammer from any other state, a crushing swing included; further hits leave it
    // down.
    if (hammerState != HammerState::down) {
        Trigger("Lower_Hammer");
        hammerState = HammerState::down;
    }
    if (hp <= 0) {
        hp = 0;
        Die({}, {}, false, false);
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Wood_Destruction);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Rocket_Explosion);
    VehicleLinks::BossBarReduceHp(amount);
    // Checking that the object is inactive makes this happen once. It must be activated before its
    // effect can play.
    if (hp <= kDamagedEngineHp && engineDamaged && !engineDamaged->gameObject()->activeSelf()) {
        engineDamaged->gameObject()->SetActive(true);
        PlayEffect(engineDamaged);
    }
}

void SiegeTower::ResetDamageWindow() {
    damageInWindow = 0;
    canTakeDamage = true;
}

void SiegeTower::ExposeArchers() {
    if (archerTop) archerTop->hasProtection = false;
    if (archerBottom) archerBottom->hasProtection = false;
}

void SiegeTower::Die(Vec2, Vec2, bool, bool) {
    // Stops a second death from repeating the shutdown and scheduling another burst.
    if (!MarkDead()) return;
    VehicleLinks::BossBarKill();
    cartSound.Stop();
    Stop();
    if (towerAnimator) towerAnimator->SetEnabled(false);
    PlayEffect(engineDeath);
    Invoke("ExplodeEngine", kExplodeDelay);
    StopEffect(engineDamaged);
}

void SiegeTower::ExplodeEngine() {
    if (hasExploded) return;
    hasExploded = true;
    // Lifts the gear one level up, from the hammer arm to the arm's own parent.
    if (midGear && midGear->parent()) midGear->SetParent(midGear->parent()->parent());
    const Ref<Rigidbody2D>& base = destroyables[kPieces - 1];
    if (base) {
        if (auto* outline = base->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
    }
    // The wheels fly off with the engine: their animation lets go of them.
    if (wheelsAnim) wheelsAnim->SetEnabled(false);
    for (size_t i = 0; i < engineParts.size(); ++i) {
        Rigidbody2D* part = engineParts[i].Get();
        if (!part) continue;
        // Detached first, so that the part flies by its own physics instead of following the
        // tower.
        part->transform()->SetParent(nullptr);
        part->SetSimulated(true);
        part->SetBodyType(RigidbodyType2D::Dynamic);
        if (auto* outline = part->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
        // The order of engineParts matters: indices 0 to 7 may spin at up to 1000 degrees/s either
        // way, index 8 onward at up to 50.
        const float spin = static_cast<int>(i) < kFastSpinningParts ? kFastSpin : kSlowSpin;
        part->SetAngularVelocity(Random::Range(-spin, spin));
    }
    if (shadow) shadow->SetEnabled(false);
    ExplodeTask(this);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Wood_Destruction);
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Rocket_Explosion);
    StopEffect(idleSmoke);
    StopEffect(engineDeath);
}

Task<> SiegeTower::ExplodeTask(Ref<SiegeTower> tower) {
    // Read before the first wait, because the engine is itself a thrown part and would have moved
    // by the time the loads finish.
    const Vec2 at = tower->engineTr ? tower->engineTr->position() : tower->CenterPoint();
    Task<GameObject*> loadRadius = Load(PooledObjectType::DestructionRadius);
    GameObject* radiusTemplate = co_await loadRadius;
    if (!tower) co_return;
    // A template that fails to load skips only its own stage; the blasts and the explosion still
    // follow.
    if (radiusTemplate) {
        GameObject* radius = Instantiate(radiusTemplate, at + kBurstOffset, 0.0f);
        if (auto* breaker = radius->GetComponent<DestructionRadius>())
            breaker->Setup(kBurstRadius, ScorchType::Fire, DestructionType::Regular, kBurstMetalDamage);
        radius->SetActive(true);
    }
    Task<GameObject*> loadBlast = Load(PooledObjectType::BlastForce);
    GameObject* blastTemplate = co_await loadBlast;
    if (!tower) co_return;
    if (blastTemplate) {
        // With the engine at (20, 1), the blasts are centred at (20, 11) and (22, 1); the first
        // shares its centre with the destruction radius.
        for (Vec2 offset : {kBurstOffset, kSecondBlastOffset}) {
            GameObject* blast = Instantiate(blastTemplate, at + offset, 0.0f);
            if (auto* push = blast->GetComponent<BlastController>())
                push->Setup(kBlastRadius, kBlastForce, kBlastLifetime, 0.0f);
            blast->SetActive(true);
        }
    }
    Task<GameObject*> loadEffect = Load(PooledObjectType::RegularExplosion);
    GameObject* effectTemplate = co_await loadEffect;
    if (!tower || !effectTemplate) co_return;
    GameObject* effect = Instantiate(effectTemplate, at, 0.0f);
    effect->transform()->SetLocalScale({kExplosionScale, kExplosionScale});
    effect->SetActive(true);
}

}  // namespace ff
