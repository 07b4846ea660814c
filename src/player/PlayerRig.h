#pragma once
// The gunner's cut-out rig and the small pictures of its aim display, as templates: the figure
// ("Player": body parts drawn from assets/art/player, animated by assets/anim/player/player.json,
// three launcher slots), the trajectory dots, the aim-assist dots and crosshair, the markers of
// the previous path and the lost-hit-points popup.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/progress/Weapon.h"

namespace ff {

class PlayerRig {
public:
    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kTrajectoryDot = "PlayerTrajectoryDot";
    static constexpr const char* kAimAssistDot = "PlayerAimAssistDot";
    static constexpr const char* kAimAssistCrosshair = "PlayerAimAssistCrosshair";
    static constexpr const char* kPastTrajectoryPoint = "PlayerPastTrajectoryPoint";
    static constexpr const char* kHeartLost = "PlayerHeartLost";

    // Registers the templates above (again after Templates::Clear).
    static void RegisterTemplates();

    // A picture of the rig's art folder, pivot as a fraction of the picture.
    static std::shared_ptr<Sprite> Art(const std::string& name, Vec2 pivot = {0.5f, 0.5f});
    // The launcher the figure holds for a weapon whose item picture is not drawn.
    static std::shared_ptr<Sprite> LauncherSprite(const Weapon& weapon);
    // Where the gunner holds a launcher picture and where its held part sits on it.
    static Vec2 LauncherPivot(const Weapon& weapon);
    static Vec2 SecondaryPivot(const Weapon& weapon);
    // The launcher's second part for the kinds that show one.
    static std::shared_ptr<Sprite> SecondarySprite(const Weapon& weapon);
};

}  // namespace ff
