#pragma once
// What the gunner draws while aiming: the shrinking dots of the coming shot, the marching
// aim-assist dots with their crosshair, the tutorial's force and direction window, and the
// markers of the last shot's path that appear as its projectile passes them.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "src/projectiles/ShotFlight.h"

namespace ff {

class PlayerController;

class PlayerAimPreview {
public:
    static constexpr int kPathBufferSize = 1600;         // points; pointsAmount must stay at 160 or less
    static constexpr float kTutorialForceShare = 0.99f;  // of maxForce, for the tutorial window

    // The dots and markers, made once and handed from a dead figure to the revived one.
    struct Dots {
        std::vector<Ref<SpriteRenderer>> trajectoryPoints;
        std::vector<Ref<SpriteRenderer>> aimAssistTrajectoryPoints;
        std::vector<Ref<SpriteRenderer>> aimAssistTrajectoryGlows;  // index for index with the dots
        Ref<GameObject> previousTrajectory;
        std::vector<Ref<GameObject>> previousTrajectoryPoints;
    };

    int pointsAmount = 0;  // path points of the normal preview; x10 for the long previews
    std::string trajectoryPoint = "PlayerTrajectoryDot";  // template keys
    std::string aimAssistTrajectoryPoint = "PlayerAimAssistDot";
    std::string aimAssistCrosshair = "PlayerAimAssistCrosshair";
    std::string pastTrajectoryPoint = "PlayerPastTrajectoryPoint";
    std::shared_ptr<Sprite> xSprite;       // tutorial: wrong aim
    std::shared_ptr<Sprite> circleSprite;  // tutorial: right aim

    explicit PlayerAimPreview(PlayerController& owner) : owner(&owner) {}
    void Bind(PlayerController& copy) { owner = &copy; }

    void SetContainers(Ref<GameObject> trajectoryParent, Ref<GameObject> aimAssistTrajectoryParent);
    // The aim settings' share: how many normal dots, and whether the last path stays marked.
    void SetDotSettings(int dotCount, bool showPreviousTrajectory);
    const Dots& GetDots() const { return dots; }
    void AdoptDots(const Dots& kept);

    void CreateTrajectoryDots();
    void CreateAimAssistDots();
    void CreatePreviousTrajectory();

    // The path of the drag as it stands, from the slot in use; the points written.
    int ComputePath(std::span<Vec2> buffer, int count, bool aimAssist) const;
    // Where the last computed path ended; none when it had no point.
    std::optional<Vec2> LastPathEnd() const;
    int PathPointCount() const { return pathPointCount; }

    // Every physics step while the gate lets the preview run.
    void FixedStep();
    void UpdateTrajectoryDots();
    void ShowAimAssistTrajectory();
    // Aim assistance is on, or the debug panel shows full trajectories: the marching dots run.
    static bool AimAssistShown();
    void ShowContainer(bool aimAssist);
    void SetContainersShown(bool shown);
    // The debug panel's kept trajectory: a faded copy of the container in use stays where it is.
    void KeepLastTrajectory();
    void DestroyCrosshair();
    void PlacePreviousTrajectory(GameObject* projectile);

private:
    bool PreviewAllowed() const;
    static bool InsideTutorialWindow(float force, float maxForce, Vec2 dragDirection);
    void MarkTutorialSign(bool inside, int dots);
    // Runs on the persistent routine host, so it holds handles only.
    static Routine ShowPreviousTrajectory(Ref<GameObject> projectile, std::vector<Ref<GameObject>> markers,
                                          int lastPointShown);

    PlayerController* owner;
    Ref<GameObject> trajectoryParent;
    Ref<GameObject> aimAssistTrajectoryParent;
    Dots dots;
    Ref<GameObject> crosshair;
    int dotCount = 12;
    bool showPreviousTrajectory = false;
    std::vector<Vec2> pathBuffer = std::vector<Vec2>(kPathBufferSize);
    int pathPointCount = 0;
    float aimAssistPhase = 0.0f;
    int previousTrajectoryPointCount = 80;
    RoutineHandle previousTrajectoryRoutine;
    Color lastTrajectoryColor{1, 1, 1, 0.6f};
};

}  // namespace ff
