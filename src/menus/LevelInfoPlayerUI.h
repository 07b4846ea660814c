#pragma once
// The loadout on the level panel: the gunner dressed in the stored helmet and armour with the
// stored weapons in its hands, up to three weapon buttons and three skill buttons, the shop
// button and the buy-ammunition button. Choosing a weapon button swaps the figure's weapon and
// offers one more shot of it for gold. It reads the stored equipment once, when it starts, and
// changes nothing of it; only a weapon's owned shots grow.
#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"
#include "src/level/SkillSlot.h"
#include "src/menus/LevelInfoWeaponSlot.h"
#include "src/menus/PopupNoMoney.h"
#include "src/progress/ArmorType.h"
#include "src/progress/ArmorsManager.h"

namespace ff {

class LevelInfoPlayerUI : public Singleton<LevelInfoPlayerUI> {
public:
    // The figure's swap animations.
    enum class SwapState {
        None = 0,
        bazooka1 = 1,
        bazooka2 = 2,
        bazookaToMinigun1 = 3,
        bazookaToMinigun2 = 4,
        minigunToBazooka1 = 5,
        minigunToBazooka2 = 6,
    };
    static constexpr const char* kSwapParameter = "swapState";
    // The swap ends with the hand group of the new weapon shown, after the swap pose's time.
    static constexpr float kSwapSeconds = 0.25f;
    static constexpr float kShopSlideSeconds = 0.2f;
    static constexpr float kShopSlide = 200.0f;  // canvas units the shop button moves left

    std::array<Ref<Image>, ArmorType::kPieceCount> clothing;  // in ArmorType::Clothing order; may be absent
    Ref<Image> underbody;
    std::array<Ref<Image>, 3> WeaponMainSprites;  // per slot, each in its own hand group (its parent)
    std::array<Ref<Image>, 3> secondaryWeaponSR;
    std::array<Ref<Image>, 3> dummyMiniNukes;
    std::array<Ref<Image>, 3> miniNukeBarometers;
    std::array<Ref<Image>, 3> minigunBarrels;
    Ref<LevelInfoWeaponSlot> weapon_1, weapon_2, weapon_3;
    Ref<SkillSlot> skill_1, skill_2, skill_3;
    Ref<Button> shopBtn;
    Ref<GameObject> shopExclamationMark;
    Ref<Button> buyAmmoBtn;
    Ref<Text> buyAmmoPrice;
    Ref<PopupNoMoney> noMoneyPopup;
    std::array<std::shared_ptr<Sprite>, 2> buyAmmoBtnSprites;  // [0] disabled, [1] enabled look
    Ref<Animator> animator;

    LevelInfoPlayerUI();
    void Start() override;

    // The level panel closed: a chosen button puts its weapon back, the others become pressable.
    void ResetButtons();
    void ChangeWeapon(const WeaponRef& weapon);
    // Shows the hand group of the current weapon and ends the swap.
    void SwitchWeapons();
    void ForceSetWeapon(const WeaponRef& weapon);
    void SetupBuyAmmoBtn(const WeaponRef& weapon);
    void ShakeWeapon(const WeaponRef& weapon);
    void EnableShoot() {}

    // The swap to start from the weapon in the hands to the new one: the first of its two poses.
    static SwapState FirstSwapPose(const WeaponRef& from, const WeaponRef& to);

    SwapState swapState() const { return swap; }
    const WeaponRef& CurrentWeapon() const { return currentWeapon; }
    const std::array<WeaponRef, 3>& Weapons() const { return weapons; }

private:
    std::array<LevelInfoWeaponSlot*, 3> Slots() const;
    void DressHelmet(const ArmorRef& helmet);
    void DressArmor(const ArmorRef& armor);
    void PutInHand(int slot, const WeaponRef& weapon);
    void PlaceWeapons();
    void PlaceSkills();
    void SetUpShopButton();
    void BuyAmmo();

    SwapState swap = SwapState::None;
    std::array<WeaponRef, 3> weapons;
    ArmorRef helmet, armor;
    WeaponRef currentWeapon;
    Ref<RectTransform> shopBtnRect;
    std::vector<Subscription> subscriptions;
};

}  // namespace ff
