#pragma once
// The player's figure on the level map: it is put on the node of the level it came from (or of
// the next level), walks on by itself after a won level, and runs along the island's path to the
// level the player taps, opening the level panel on arrival. On the way after a win it stops at
// a waiting level chest and opens it. While it stands off the screen an arrow at that edge points
// to it; tapping the arrow scrolls the map back to it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/Singleton.h"
#include "src/menus/LevelMapPath.h"
#include "src/menus/MapPlacement.h"

namespace ff {

enum class WalkerState { None = -1, Idle = 0, Walk = 1, Run = 2, StopRun = 3, JumpAway = 4 };

class FollowPath : public Singleton<FollowPath> {
public:
    static constexpr float kMapUnit = 64.0f;          // canvas units per map unit
    static constexpr float kSpeed = 11.0f;            // map units per second
    static constexpr float kPlacementSeconds = 1.6f;  // the figure stands before it walks on
    static constexpr float kChestButtonsSeconds = 3.0f;
    static constexpr float kChestStopSeconds = 0.7f;
    static constexpr float kAfterChestSeconds = 0.3f;
    static constexpr float kScrollBackSeconds = 0.5f;

    Ref<RectTransform> body;  // the drawn figure, turned to face its way and bobbing while it runs
    Ref<GameObject> leftIndicator;
    Ref<GameObject> rightIndicator;
    Ref<RectTransform> leftArrow;
    Ref<RectTransform> rightArrow;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;

    WalkerState state() const { return walkerState; }
    int currentWaypoint() const { return waypoint; }
    int startLevel() const { return start.startLevel; }
    bool isWalking() const { return walk.IsRunning(); }
    bool isPlaced() const { return placed; }
    // The figure's place in the content's frame.
    Vec2 Position() const;

    void Start() override;
    void Update() override;

    // Walks to the node of that island-local level (1 to 50).
    void MoveTo(int level, bool openLevelPanel, bool hasChest);

private:
    const IslandPath* path = nullptr;
    int island = 0;
    MapStart start;
    int waypoint = 0;
    bool indicatorShown = true;  // no arrow before the figure is placed
    bool placed = false;
    bool facingRight = true;
    Vec2 bodyRest;  // where the body stands in the figure while it does not run
    WalkerState walkerState = WalkerState::None;
    RoutineHandle walk;
    Ref<AudioSource> runningSound;
    Subscription leftClick;
    Subscription rightClick;

    Routine Place();
    Routine Walk(int level, int targetWaypoint, bool openLevelPanel, bool hasChest);
    Routine OpenChest();
    void Arrive(int level, bool openLevelPanel);
    void SetPosition(Vec2 position);
    void Face(bool right);
    void StartRunningSound();
    void StopRunningSound();
    float ViewCentreX() const;
    void UpdateIndicators();
    void ShowIndicator(GameObject* indicator, RectTransform* arrow, float towards);
};

}  // namespace ff
