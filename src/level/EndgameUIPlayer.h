#pragma once
// The small figure of the player on the end panel, dressed like the battle figure (helmet,
// armour, the weapon in use) and posed by the panel: idle, or a short cheer when the first star
// lights. Its poses are the animator's integer "state": 0 neutral (no request), 1 idle, 2 idle
// with a minigun, 3 and 4 cheering, 5 and 6 cheering with a minigun; a cheer plays to its end and
// settles back into the idle pose. It never touches the player's health.
#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/progress/ArmorsManager.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class EndgameUIPlayer : public Component {
public:
    static constexpr int kClothingCount = 20;  // index 0 the helmet on the head, 1 to 19 the armour pieces
    static constexpr const char* kStateParameter = "state";
    static constexpr int kNeutral = 0;
    static constexpr int kIdle = 1;
    static constexpr int kIdleMinigun = 2;
    static constexpr int kCheer = 3;                     // or 4
    static constexpr int kCheerMinigun = 5;              // or 6
    static constexpr float kCheerRequestSeconds = 0.2f;  // then the request is withdrawn (state 0)

    std::array<Ref<Image>, kClothingCount> clothing;
    Ref<Image> underbody;  // under the armour: black without armour
    Ref<Image> WeaponMainSprite;
    Ref<Image> secondaryWeaponSR;
    Ref<Image> dummyMiniNuke;
    Ref<Image> miniNukeBarometer;
    Ref<Transform> weaponHolder;  // drawn behind the body, or in front of it for the minigun
    ArmorRef equippedHelmet;
    ArmorRef equippedArmor;
    Ref<Animator> poseStateMachine;

    // Binds "ResetPose" for its delayed call.
    EndgameUIPlayer();

    // Reads the equipment, dresses the figure and shows the active player's weapon.
    void Start() override;

    void SetPlayerIdle(bool minigun);
    void SetPlayerVictory(bool minigun);
    void ResetPose();
    void DressHelmet(const ArmorRef& helmet);
    void DressArmor(const ArmorRef& armor);
    void ShowWeapon(const WeaponRef& weapon);

    // The pose request now ("state"); -1 without a state machine.
    int Pose() const;

private:
    void SetPose(int state);
    static void SetPiece(Image* image, std::shared_ptr<Sprite> sprite);
};

}  // namespace ff
