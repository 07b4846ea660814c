#pragma once
// One weapon button of the level panel's loadout: the weapon's projectile, its shots on the bar
// of its segment count and, while chosen, a tab with every owned shot. Choosing it makes the
// figure switch to the weapon and shows the price of one more shot.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class LevelInfoWeaponSlot : public Component {
public:
    static constexpr float kChooseLockSeconds = 0.1f;
    static constexpr float kUnselectLockSeconds = 0.8f;
    static constexpr float kFillSeconds = 0.3f;
    static constexpr float kTabSlideSeconds = 0.2f;
    static constexpr float kTabSlide = 80.0f;  // canvas units the shot-count tab slides out
    static constexpr float kMinigunPictureScale = 1.3f;

    Ref<Button> weaponBtn;
    Ref<Image> projectileImage;
    std::vector<Ref<GameObject>> ammoHolders;  // entry n - 1: the bar drawn with n segments
    std::vector<Ref<Image>> ammoFills;         // the fill of each bar, index for index
    Ref<GameObject> selectedOverlay;
    Ref<Image> adImage;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> unselectedSprite;
    Ref<Image> backgroundImage;
    Ref<GameObject> exclamationMark;  // shown when the weapon has no shots
    Ref<Text> ammoAmountText;         // the owned shots
    Ref<RectTransform> ammoQuantityRect;  // the shot-count tab; its parent shows while chosen
    Ref<GameObject> infAmmoImage;
    WeaponRef weapon;
    Event<> switchWeapon;  // raised when the slot is chosen

    // Fills the slot for the weapon.
    void Setup(const WeaponRef& shown, bool isSelected);
    void UnselectWeapon();
    // A chosen slot puts its weapon back into the figure's hands; another becomes pressable.
    void EnableButton();
    // One more owned shot.
    void IncreaseAmmo();
    // The refusal shake when the slot holds that weapon.
    void ShakeWeapon(const WeaponRef& refused);

    bool IsSelected() const { return selectedOverlay && selectedOverlay->activeSelf(); }
    int ShownShots() const { return shownShots; }
    int OwnedShots() const { return ownedShots; }

    LevelInfoWeaponSlot();
    void Start() override;

private:
    void Choose();
    void RefreshAmmoFill();
    void ShowOwnedShots();
    void LockButton(float seconds);
    void SlideTab(float to);
    void EndShake() { isShaking = false; }

    int shownShots = 0;  // at most maxAmmo
    int ownedShots = 0;
    Ref<Image> currentFill;
    Ref<GameObject> currentBar;
    int segments = 0;
    bool isShaking = false;
    bool freeProjectiles = false;
    RoutineHandle lock;
    Tween fillTween;
    Tween tabTween;
    Subscription clicked;
};

}  // namespace ff
