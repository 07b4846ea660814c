#include "src/level/ScriptedAimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/vehicles/ArmoredCar.h"
#include "src/vehicles/BalloonEnemyController.h"
#include "src/vehicles/BatteringRam.h"
#include "src/vehicles/CopterBoss.h"
#include "src/vehicles/SiegeTower.h"
#include "src/vehicles/FlyingGunner.h"
#include "src/vehicles/FlyingMachine.h"
#include "src/level/EndGamePanel.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/ShootingManager.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/projectiles/Projectile.h"
#include "src/vehicles/TankBase.h"
#include "src/world/EnemyShield.h"
#include "src/world/MageWomanController.h"
#include "src/world/PowerGenerator.h"
#include "src/world/ShieldGenerator.h"
#include "src/world/TurretController.h"

namespace ff {

namespace {
// Where a shot at the enemy must land: the rocket car's armour lets only engine hits through; a
// rider sheltered by the battering ram is freed by shooting away the part that shelters him.
Vec2 AimPoint(const EnemyController& enemy) {
    if (const auto* car = dynamic_cast<const ArmoredCar*>(&enemy)) return car->EnginePoint();
    if (const auto* copter = dynamic_cast<const CopterBoss*>(&enemy)) return copter->EnginePoint();
    if (const auto* tower = dynamic_cast<const SiegeTower*>(&enemy)) return tower->EnginePoint();
    // A burst on the balloon's basket floor costs it a point and takes its riders with it; a
    // rocket aimed at a rider's body may pass through it.
    const auto* balloon = dynamic_cast<const BalloonEnemyController*>(&enemy);
    if (!balloon) balloon = enemy.GetComponentInParent<BalloonEnemyController>();
    if (balloon && !balloon->isDead) return balloon->BasketPoint();
    if (const auto* machine = dynamic_cast<const FlyingMachine*>(&enemy); machine && machine->flying())
        return machine->Destination();
    const auto* rider = dynamic_cast<const GretchinSwordsman*>(&enemy);
    const BatteringRam* cart =
        rider && rider->hasProtection && rider->ram ? rider->ram->GetComponent<BatteringRam>() : nullptr;
    if (cart) return cart->ShieldingPoint();
    return enemy.CenterPoint();
}

// A rolling siege tower is met where it will be when the shot lands.
Vec2 TargetVelocity(const EnemyController& enemy) {
    const auto* tower = dynamic_cast<const SiegeTower*>(&enemy);
    if (!tower || tower->isDead || !tower->wheelsMoving) return {};
    return {-tower->speed, 0.0f};
}

// An archer in a standing siege tower is covered: only a fall kills him there, so he is left for
// the tower's collapse.
bool CoveredInTower(const EnemyController& enemy) {
    const auto* archer = dynamic_cast<const GretchinArcher*>(&enemy);
    const SiegeTower* tower = archer ? archer->GetComponentInParent<SiegeTower>() : nullptr;
    return tower && !tower->isDead && archer->hasProtection;
}

// A shot at the rocket car is fired while it sleeps or stops to aim, so the rocket still finds it
// there. A flyer is shot at while he stands on his holder or hangs still to aim. A rocket lobbed
// at the helicopter flies about as long as it hovers, so it is fired while it sleeps or just after
// it has arrived from a hop.
constexpr double kCopterShotWindow = 1.2;  // s into the hover
// The flying machine hangs about 2.8 s where a move ends: a lobbed rocket is fired at that point
// in the last second of the move or just after it has arrived.
constexpr double kMachineLead = 1.2;        // s before the arrival
constexpr double kMachineShotWindow = 0.3;  // s into the hover

bool WorthAShot(const EnemyController& enemy) {
    if (const auto* flyer = dynamic_cast<const FlyingGunner*>(&enemy)) return flyer->holdsStill();
    if (const auto* machine = dynamic_cast<const FlyingMachine*>(&enemy))
        return !machine->flying() || (machine->hopping() && machine->MoveSecondsLeft() < kMachineLead) ||
               (!machine->hopping() && machine->HoverSeconds() < kMachineShotWindow);
    if (const auto* copter = dynamic_cast<const CopterBoss*>(&enemy))
        return !copter->alertedNow() ||
               (copter->cycleUnderWay() && !copter->hopping() && copter->HoverSeconds() < kCopterShotWindow);
    const auto* car = dynamic_cast<const ArmoredCar*>(&enemy);
    return !car || !car->alertedNow() || car->aimingNow();
}

constexpr float kUnstopped = 1.0e6f;              // the miss of a path that touches nothing
constexpr Vec2 kDragStartFromCamera{5.0f, 6.0f};  // world units: clear of the HUD's corners
constexpr float kDragOvershoot = 1.05f;           // a full-force drag pulls a little past the maximum
constexpr int kPullSteps = 6;
constexpr int kHoldFrames = 10;
// Frames from the touch to the release: the pull, the hold, the re-aim and the hold again.
constexpr int kDragFrames = 2 + 2 * (kPullSteps + kHoldFrames);
constexpr float kRefineAngle = 1.5f;  // degrees around the first aim once the arm has turned
constexpr float kRefineForce = 1.5f;
constexpr double kIdleReportSeconds = 10.0;
constexpr float kStandReach = 1.5f;       // units from the stand the platform counts as there
constexpr float kStandStillSpeed = 0.2f;  // units/s
constexpr float kFallingSpeed = 1.5f;     // units/s
constexpr float kSameTarget = 1.0f;       // units: an enemy that moved less counts as the same target
constexpr int kLeadPasses = 2;            // aims at a moving target, each from the flight of the last
// A shot that ends this near its muzzle blows up the gunner (the rocket's killer radius is 3.8).
constexpr float kOwnBlastReach = 5.0f;  // units

Vec2 Screen(Vec2 world) {
    Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void Pointer(TouchPhase phase, Vec2 world) {
    Input::SimulateTouch(0, phase, Screen(world));
}

Vec2 Direction(float degrees) {
    const float radians = degrees * kDeg2Rad;
    return {std::cos(radians), std::sin(radians)};
}
}  // namespace

PlayerController* ScriptedAimer::Player() {
    return PlayerDynamicHolder::Gunner();
}

bool ScriptedAimer::PlayerReady() const {
    PlayerController* player = Player();
    return player && OnStand() && player->Gate().CanShoot() &&
           player->Rack().ShotFlightOf(player->Rack().ActiveSlot()) && Time::timeScale() > 0.5f;
}

// The platform has landed on the current stage's stand (the gunner may shoot during the jump).
bool ScriptedAimer::OnStand() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    LevelProgression* progression = LevelProgression::Instance();
    if (!holder || !progression) return true;
    const int stage = progression->CurrentStage();
    if (stage < 0 || stage >= static_cast<int>(holder->positions.size())) return true;
    const Rigidbody2D* body = holder->GetComponent<Rigidbody2D>();
    const bool still = !body || body->velocity().Length() < kStandStillSpeed;
    // A platform that sank where shots dug the ground away under it is still on its stand.
    const Vec2 at = holder->transform()->position();
    const Vec2 stand = holder->positions[static_cast<size_t>(stage)];
    return still && std::fabs(at.x - stand.x) < kStandReach && at.y < stand.y + kStandReach;
}

bool ScriptedAimer::WaitUntil(const std::function<bool()>& condition, double seconds) const {
    const double end = Time::realtimeSinceStartup() + seconds;
    while (!condition()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        Engine::RunFrame();
    }
    return true;
}

// ---- the search ----

AimShot ScriptedAimer::Simulate(PlayerController& player, Vec2 start, Vec2 target, float angle,
                                float force) const {
    const int slot = player.Rack().ActiveSlot();
    const Weapon& weapon = *player.Rack().WeaponIn(slot);
    const ShotFlight* flight = player.Rack().ShotFlightOf(slot);
    static thread_local std::vector<Vec2> points;
    points.resize(static_cast<size_t>(def.pathPoints));
    const Vec2 velocity = Direction(angle) * ShootingManager::LaunchSpeed(weapon, force);
    const int count = flight
                          ? ShootingManager::DrawTrajectory(points, *flight, start, velocity, def.pathPoints,
                                                            false, player.transform()->root())
                          : 0;
    AimShot shot{angle,  force,     start, count > 0 ? points[static_cast<size_t>(count - 1)] : start,
                 target, kUnstopped};
    if (count > 0 && count < def.pathPoints) shot.miss = Vec2::Distance(shot.end, target);
    int arrival = count;
    if (judgeByPassing && count > 0 && count < def.pathPoints) {
        for (int i = 0; i < count; ++i) {
            const float distance = Vec2::Distance(points[static_cast<size_t>(i)], target);
            if (distance < shot.miss) {
                shot.miss = distance;
                arrival = i;
            }
        }
    }
    shot.seconds = static_cast<float>(arrival) * Time::fixedDeltaTime();
    return shot;
}

// A shot that left for a target which is still alive is not fired the same way again: the next
// one comes in at another angle (over the wall instead of into it, or the other way round).
bool ScriptedAimer::AlreadyTried(Vec2 target, float angle) const {
    return std::any_of(tried.begin(), tried.end(), [&](const AimShot& shot) {
        return Vec2::Distance(shot.target, target) < kSameTarget &&
               std::fabs(shot.angle - angle) < def.retryAngleGap;
    });
}

std::optional<AimShot> ScriptedAimer::Search(PlayerController& player, Vec2 start, Vec2 target,
                                             float minAngle, float maxAngle, float angleStep, float minForce,
                                             float maxForce, float forceStep, bool avoidTried) const {
    std::optional<AimShot> best;
    for (float angle = minAngle; angle <= maxAngle + 1e-4f; angle += angleStep) {
        if (avoidTried && AlreadyTried(target, angle)) continue;
        for (float force = maxForce; force >= minForce - 1e-4f; force -= forceStep) {
            AimShot shot = Simulate(player, start, target, angle, force);
            if (!best || shot.miss < best->miss) best = shot;
        }
    }
    return best;
}

std::optional<AimShot> ScriptedAimer::FindShot(PlayerController& player, Vec2 target,
                                               bool tutorialWindow) const {
    // Every angle may have been tried at a target that would not die: then any will do again.
    std::optional<AimShot> shot = FindShot(player, target, tutorialWindow, true);
    return shot ? shot : FindShot(player, target, tutorialWindow, false);
}

std::optional<AimShot> ScriptedAimer::FindShot(PlayerController& player, Vec2 target, bool tutorialWindow,
                                               bool avoidTried) const {
    const int slot = player.Rack().ActiveSlot();
    if (slot < 0) return std::nullopt;
    const WeaponRef& weapon = player.Rack().WeaponIn(slot);
    Transform* spawnPoint = player.Rack().LauncherOf(slot).spawnPoint.Get();
    if (!weapon || !spawnPoint) return std::nullopt;
    const Vec2 start = ShootingManager::ShotStart(*weapon, *spawnPoint);
    const float multiplier = weapon->forceMultiplyer > 0.0f ? weapon->forceMultiplyer : 1.0f;
    const float maxForce = player.Aiming().MaxForce() * multiplier;
    if (tutorialWindow) {
        return Search(player, start, target, def.tutorialMinAngle, def.tutorialMaxAngle, def.fineAngleStep,
                      maxForce, maxForce, 1.0f, avoidTried);
    }
    // The gate lets only forces above the minimum through.
    const float minForce = std::min(player.Aiming().MinForce() + 0.5f, maxForce);
    const float forceStep = std::max((maxForce - minForce) / static_cast<float>(def.coarseForceSteps), 0.1f);
    std::optional<AimShot> coarse = Search(player, start, target, def.minAngle, def.maxAngle,
                                           def.coarseAngleStep, minForce, maxForce, forceStep, avoidTried);
    if (!coarse) return std::nullopt;
    return Search(player, start, target, std::max(def.minAngle, coarse->angle - def.coarseAngleStep),
                  std::min(def.maxAngle, coarse->angle + def.coarseAngleStep), def.fineAngleStep,
                  std::max(minForce, coarse->force - forceStep),
                  std::min(maxForce, coarse->force + forceStep), def.fineForceStep, avoidTried);
}

std::optional<AimShot> ScriptedAimer::Refine(PlayerController& player, const AimShot& around, Vec2 target,
                                             bool tutorialWindow) const {
    if (tutorialWindow) return FindShot(player, target, true);
    const int slot = player.Rack().ActiveSlot();
    if (slot < 0) return std::nullopt;
    const WeaponRef& weapon = player.Rack().WeaponIn(slot);
    Transform* spawnPoint = player.Rack().LauncherOf(slot).spawnPoint.Get();
    if (!weapon || !spawnPoint) return std::nullopt;
    const float multiplier = weapon->forceMultiplyer > 0.0f ? weapon->forceMultiplyer : 1.0f;
    const float maxForce = player.Aiming().MaxForce() * multiplier;
    return Search(player, ShootingManager::ShotStart(*weapon, *spawnPoint), target,
                  around.angle - kRefineAngle, around.angle + kRefineAngle, def.fineAngleStep,
                  std::max(player.Aiming().MinForce() + 0.5f, around.force - kRefineForce),
                  std::min(maxForce, around.force + kRefineForce), def.fineForceStep, false);
}

EnemyController* ScriptedAimer::NearestEnemy(Vec2 from) {
    LevelProgression* progression = LevelProgression::Instance();
    if (!progression) return nullptr;
    EnemyController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
        if (!enemy || enemy->isDead || !enemy->gameObject()->activeInHierarchy()) continue;
        if (CoveredInTower(*enemy)) continue;
        // A goblin still falling may die of the fall; it is aimed at once it has come to rest.
        const Rigidbody2D* body = enemy->GetComponentInParent<Rigidbody2D>();
        if (body && body->velocity().Length() > kFallingSpeed) continue;
        // A tank on the move would be gone from where the shot lands; it is aimed at once it stands.
        if (TankBase::IsDriving(enemy)) continue;
        const float distance = Vec2::Distance(enemy->CenterPoint(), from);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

namespace {
void KeepNearer(std::optional<Vec2>& nearest, Vec2 at, Vec2 from) {
    if (!nearest || Vec2::Distance(at, from) < Vec2::Distance(*nearest, from)) nearest = at;
}

// The nearest working generator of a bubble that holds the point, if one does.
std::optional<Vec2> ShieldGeneratorAround(Vec2 point, Vec2 from) {
    std::optional<Vec2> nearest;
    for (EnemyShield* shield : EnemyShield::ActiveShields()) {
        if (!shield->IsInsideShield(point, 0.0f)) continue;
        for (const Ref<ShieldGenerator>& generator : shield->shieldGenerators) {
            if (generator && !generator->isDeactivated) KeepNearer(nearest, generator->transform()->position(), from);
        }
    }
    return nearest;
}

// The nearest running power generator of the stage being played while a turret of it still works:
// one hit on it silences every turret its cables feed.
std::optional<Vec2> TurretPower(Vec2 from) {
    LevelProgression* progression = LevelProgression::Instance();
    const int index = progression ? progression->CurrentStage() : -1;
    if (index < 0 || index >= progression->StageCount()) return std::nullopt;
    const Ref<GameObject>& root = progression->StageAt(index).stageParent;
    if (!root) return std::nullopt;
    const std::vector<TurretController*> turrets = root->GetComponentsInChildren<TurretController>();
    if (std::none_of(turrets.begin(), turrets.end(), [](TurretController* turret) {
            return turret->gameObject()->activeInHierarchy() && turret->hasPower && !turret->isDestroyed();
        }))
        return std::nullopt;
    std::optional<Vec2> nearest;
    for (PowerGenerator* generator : root->GetComponentsInChildren<PowerGenerator>()) {
        if (!generator->isBroken && generator->gameObject()->activeInHierarchy())
            KeepNearer(nearest, generator->transform()->position(), from);
    }
    return nearest;
}
}  // namespace

Vec2 ScriptedAimer::TargetFor(const EnemyController& enemy, Vec2 from) {
    const Vec2 centre = AimPoint(enemy);
    if (std::optional<Vec2> generator = ShieldGeneratorAround(centre, from)) return *generator;
    if (std::optional<Vec2> power = TurretPower(from)) return *power;
    const MageWomanController* mage = enemy.GetComponentInParent<MageWomanController>();
    if (mage && !mage->cannonDestroyed() && mage->canonAnim) return mage->canonAnim->transform()->position();
    return centre;
}

// ---- firing through the input ----

bool ScriptedAimer::FireAt(Vec2 target, Vec2 targetVelocity) {
    PlayerController* player = Player();
    if (!PlayerReady()) return false;
    const bool tutorial = player->Aiming().IsTutorialAiming();
    judgeByPassing = targetVelocity != Vec2{};
    std::optional<AimShot> shot = FindShot(*player, target, tutorial);
    // A moving target is aimed at where it will be once the drag is done and the shot has flown.
    const Vec2 aimedAt = target;
    for (int pass = 0; shot && judgeByPassing && pass < kLeadPasses; ++pass) {
        target = aimedAt + targetVelocity * (shot->seconds + kDragFrames * Time::deltaTime());
        shot = FindShot(*player, target, tutorial);
    }
    Camera* camera = Camera::main();
    if (!shot || !camera) return false;

    const WeaponRef weapon = player->Rack().WeaponIn(player->Rack().ActiveSlot());
    const float multiplier = weapon->forceMultiplyer > 0.0f ? weapon->forceMultiplyer : 1.0f;
    // The drag factor, from a pull of one unit (well below the maximum).
    const float dragFactor = player->Aiming().ComputeShotForce({1.0f, 0.0f}, {0.0f, 0.0f}) / multiplier;
    if (!(dragFactor > 0.0f)) return false;
    auto pointerFor = [&](const AimShot& aim, Vec2 dragStart) {
        const float pull = aim.force / (multiplier * dragFactor) * (tutorial ? kDragOvershoot : 1.0f);
        return dragStart - Direction(aim.angle) * pull;
    };

    const Vec2 dragStart = camera->transform()->position() + kDragStartFromCamera;
    Pointer(TouchPhase::Began, dragStart);
    Engine::RunFrame();
    Vec2 pointer = pointerFor(*shot, dragStart);
    for (int i = 1; i <= kPullSteps; ++i) {
        Pointer(TouchPhase::Moved, Vec2::Lerp(dragStart, pointer, static_cast<float>(i) / kPullSteps));
        Engine::RunFrame();
    }
    for (int i = 0; i < kHoldFrames; ++i) Engine::RunFrame();
    // The arm has turned to the aim, and with it the muzzle: aim again from where it is now.
    if (player) {
        // From the turned muzzle the nearest path can run into the gunner's own cover; keep the
        // first aim then.
        std::optional<AimShot> refined = Refine(*player, *shot, target, tutorial);
        if (refined && Vec2::Distance(refined->end, refined->start) >= kOwnBlastReach) shot = refined;
        const Vec2 next = pointerFor(*shot, dragStart);
        for (int i = 1; i <= kPullSteps; ++i) {
            Pointer(TouchPhase::Moved, Vec2::Lerp(pointer, next, static_cast<float>(i) / kPullSteps));
            Engine::RunFrame();
        }
        pointer = next;
        for (int i = 0; i < kHoldFrames; ++i) Engine::RunFrame();
    }

    Ref<Projectile> fired;
    bool shotLeft = false;
    Subscription announced;
    if (player) {
        announced = player->shotFired.Subscribe([&](const WeaponRef&, Projectile* projectile) {
            shotLeft = true;
            fired = projectile;
        });
    }
    Pointer(TouchPhase::Ended, pointer);
    Engine::RunFrame();
    WaitUntil([&] { return shotLeft; }, 2.0);
    if (!shotLeft) {
        Log::Warning("ScriptedAimer: the drag at (", target.x, ", ", target.y, ") fired no shot");
        return false;
    }
    ++shotsFired;
    tried.push_back(*shot);
    Log::Info("ScriptedAimer: shot ", shotsFired, " at (", target.x, ", ", target.y, "): ", shot->angle,
              " deg, force ", shot->force, ", path ends at (", shot->end.x, ", ", shot->end.y, "), ",
              shot->miss, " off");
    WaitForShotToSettle(fired);
    return true;
}

void ScriptedAimer::WaitForShotToSettle(const Ref<Projectile>& projectile) const {
    bool ended = !projectile;
    Vec2 last = projectile ? projectile->transform()->position() : Vec2{};
    Subscription end;
    if (projectile) end = projectile->projectileDisabled.Subscribe([&] { ended = true; });
    WaitUntil(
        [&] {
            if (projectile) last = projectile->transform()->position();
            return ended || !projectile;
        },
        def.shotTimeoutSeconds);
    Log::Info("ScriptedAimer: the shot ended at (", last.x, ", ", last.y, ")");
    const double settled = Time::time() + def.settleSeconds;
    WaitUntil([&] { return Time::time() >= settled; }, def.settleSeconds + 1.0);
}

// ---- the interface ----

bool ScriptedAimer::IsUsable(const Ref<Button>& button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

void ScriptedAimer::Tap(const Button& button) {
    auto* rect = button.GetComponent<RectTransform>();
    auto* graphic = button.GetComponent<Graphic>();
    Canvas* canvas = graphic ? graphic->canvas() : nullptr;
    Affine2 toScreen;
    if (!rect || !canvas || !canvas->WorldToScreen(toScreen)) return;
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    const Vec2 centre = toScreen.Apply((corners[0] + corners[2]) * 0.5f);
    Input::SimulateTouch(0, TouchPhase::Began, centre);
    Engine::RunFrame();
    Input::SimulateTouch(0, TouchPhase::Ended, centre);
    Engine::RunFrame();
    Engine::RunFrame();
}

bool ScriptedAimer::TapFlowButtons(LevelRun& run) const {
    LevelUI* hud = LevelUI::Instance();
    if (!hud) return false;
    if (IsUsable(hud->nextStageBtn)) {
        Tap(*hud->nextStageBtn);
        ++run.stagesPassed;
        WaitUntil([this] { return OnStand() && PlayerReady(); }, def.readyTimeoutSeconds);
        return true;
    }
    if (IsUsable(hud->endLevelBtn)) {
        Tap(*hud->endLevelBtn);
        ++run.stagesPassed;
        return true;
    }
    return false;
}

// What keeps a level going when nothing has been fired for a while.
void ScriptedAimer::ReportIdle() const {
    PlayerController* player = Player();
    LevelProgression* progression = LevelProgression::Instance();
    EnemyController* enemy = player ? NearestEnemy(player->transform()->position()) : nullptr;
    Log::Info("ScriptedAimer: waiting; stage ", progression ? progression->CurrentStage() : -1,
              ", stage ended ", progression && progression->StageEnded(), ", enemy ",
              enemy ? enemy->gameObject()->name : std::string("none"),
              enemy ? " at (" + std::to_string(enemy->CenterPoint().x) + ", " +
                          std::to_string(enemy->CenterPoint().y) + ")"
                    : std::string(),
              ", gunner ready ", PlayerReady());
    if (!player) return;
    Log::Info("ScriptedAimer: gunner held by ", ToString(player->Gate().Check()), ", slot ",
              player->Rack().ActiveSlot(), ", time scale ", Time::timeScale());
}

LevelRun ScriptedAimer::PlayLevel(int shotBudget, double timeLimitSeconds) {
    LevelRun run;
    int announcedStage = -1;
    const double startGame = Time::time();
    const double end = Time::realtimeSinceStartup() + timeLimitSeconds;
    WaitUntil([this] { return PlayerReady(); }, def.readyTimeoutSeconds);
    double nextReport = Time::realtimeSinceStartup() + kIdleReportSeconds;
    while (Time::realtimeSinceStartup() < end) {
        EndGamePanel* panel = EndGamePanel::Instance();
        if (panel && panel->ResultShown()) {
            run.won = panel->IsWin();
            run.lost = !panel->IsWin();
            break;
        }
        if (panel && panel->phase() == EndGamePanel::Phase::ReviveOffer) {
            const EndGamePanel::Buttons buttons = panel->buttons();
            const Ref<Button>& choice = def.acceptRevive ? buttons.reviveBtn : buttons.dontReviveBtn;
            if (IsUsable(choice)) {
                Tap(*choice);
                continue;
            }
        }
        if (TapFlowButtons(run)) continue;
        LevelProgression* progression = LevelProgression::Instance();
        if (def.stageReady && progression && !progression->StageEnded() && PlayerReady() &&
            progression->CurrentStage() != announcedStage) {
            announcedStage = progression->CurrentStage();
            def.stageReady(announcedStage);
        }
        PlayerController* player = Player();
        EnemyController* enemy = player ? NearestEnemy(player->transform()->position()) : nullptr;
        if (progression && !progression->StageEnded() && enemy && PlayerReady() && WorthAShot(*enemy)) {
            if (shotsFired >= shotBudget) break;
            if (FireAt(TargetFor(*enemy, player->transform()->position()), TargetVelocity(*enemy))) continue;
        }
        Engine::RunFrame();
        if (Time::realtimeSinceStartup() >= nextReport) {
            nextReport = Time::realtimeSinceStartup() + kIdleReportSeconds;
            ReportIdle();
        }
    }
    run.shots = shotsFired;
    run.seconds = Time::time() - startGame;
    PlayerProgress* progress = PlayerProgress::Instance();
    if (run.won && progress) {
        auto result = progress->LevelsHistory().find(GameSession::CurrentLevel);
        if (result != progress->LevelsHistory().end()) run.rate = result->second;
    }
    return run;
}

}  // namespace ff
