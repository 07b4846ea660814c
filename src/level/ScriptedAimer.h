#pragma once
// A scripted player for headless runs of real levels. It picks the nearest living enemy of the
// stage (or what guards it: the generator of the shield bubble around it, the frost cannon beside
// the caged mage, a running power generator of the stage that feeds its turrets), searches launch
// angles and forces with the player's own shot path simulation for the
// path that ends nearest to it, and fires by dragging the pointer through the input (press, pull,
// hold, release), as a player would. Between shots it waits for the shot to end and the battlefield
// to settle, taps the next-stage and end-level buttons when they show, and stops when the end panel
// opens or the shot budget is spent. It drives the frames itself.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "src/player/PlayerController.h"

namespace ff {

class EnemyController;

struct ScriptedAimerDef {
    float minAngle = -10.0f;  // degrees above the horizon searched
    float maxAngle = 80.0f;
    float coarseAngleStep = 2.5f;  // degrees
    int coarseForceSteps = 10;     // between the minimum and the maximum force
    float fineAngleStep = 0.25f;   // degrees, around the best coarse shot
    float fineForceStep = 0.25f;   // force units
    int pathPoints = 500;          // 0.02 s each: 10 s of flight at most
    float settleSeconds = 1.6f;    // after a shot ended, for pieces to fall and enemies to die
    float shotTimeoutSeconds = 12.0f;
    float readyTimeoutSeconds = 15.0f;  // waiting for the gunner to be able to shoot
    float tutorialMinAngle = 29.6f;     // the first level's tutorial window
    float tutorialMaxAngle = 32.4f;
    float retryAngleGap = 4.0f;  // degrees a new shot at a surviving target keeps from the ones before
    bool acceptRevive = false;   // on death: watch the advertisement (true) or decline (false)
    // Called once per stage when its first shot could be fired (the tools picture stages by it).
    std::function<void(int stage)> stageReady;
};

// The best path found for a target.
struct AimShot {
    float angle = 0.0f;  // degrees above the horizon
    float force = 0.0f;  // the drag's shot force (what PlayerAiming::ComputeShotForce gives)
    Vec2 start;          // where the path starts
    Vec2 end;            // where it first touches something
    Vec2 target;
    float miss = 0.0f;  // units from the end to the target
    float seconds = 0.0f;  // of flight to the end
};

struct LevelRun {
    bool won = false;
    bool lost = false;
    int shots = 0;
    int stagesPassed = 0;
    float rate = 0.0f;     // the win rating shown by the end panel
    double seconds = 0.0;  // game time played
};

class ScriptedAimer {
public:
    explicit ScriptedAimer(ScriptedAimerDef def = {}) : def(def) {}

    // The best shot from the player's active spawn point at the target; the tutorial window
    // limits it to the full force and the window's angles. Nothing when the player cannot shoot
    // (no weapon, no spawn point).
    std::optional<AimShot> FindShot(PlayerController& player, Vec2 target, bool tutorialWindow) const;
    // The living enemy of the current stage nearest to a point, among those at rest; null when
    // none is left or all are moving.
    static EnemyController* NearestEnemy(Vec2 from);
    // Where to shoot to beat the enemy: what guards it first, else the enemy itself.
    static Vec2 TargetFor(const EnemyController& enemy, Vec2 from);
    // Drags a shot at the target through the input; true when the player fired.
    bool FireAt(Vec2 target, Vec2 targetVelocity = {});
    // Plays the loaded level until the end panel opens, the player has lost, or the shot budget
    // or the time limit (game seconds) is spent.
    LevelRun PlayLevel(int shotBudget, double timeLimitSeconds);

    // A tap on an interface button through the input (press and release on its centre).
    static void Tap(const Button& button);
    // Whether the button is on screen and can be used.
    static bool IsUsable(const Ref<Button>& button);

    int ShotsFired() const { return shotsFired; }

private:
    static PlayerController* Player();
    bool PlayerReady() const;
    static bool OnStand();
    bool WaitUntil(const std::function<bool()>& condition, double seconds) const;
    void WaitForShotToSettle(const Ref<Projectile>& projectile) const;
    std::optional<AimShot> FindShot(PlayerController& player, Vec2 target, bool tutorialWindow,
                                    bool avoidTried) const;
    std::optional<AimShot> Search(PlayerController& player, Vec2 start, Vec2 target, float minAngle,
                                  float maxAngle, float angleStep, float minForce, float maxForce,
                                  float forceStep, bool avoidTried) const;
    // The best shot near an earlier one, from where the muzzle is now.
    std::optional<AimShot> Refine(PlayerController& player, const AimShot& around, Vec2 target,
                                  bool tutorialWindow) const;
    AimShot Simulate(PlayerController& player, Vec2 start, Vec2 target, float angle, float force) const;
    bool TapFlowButtons(LevelRun& run) const;
    void ReportIdle() const;
    bool AlreadyTried(Vec2 target, float angle) const;

    ScriptedAimerDef def;
    int shotsFired = 0;
    std::vector<AimShot> tried;  // every shot fired, with its target
    // While aiming ahead of a moving target: a path is judged by how near it passes the point where
    // the target will be, not by where it ends, since it ends on the target where it is now.
    bool judgeByPassing = false;
};

}  // namespace ff
