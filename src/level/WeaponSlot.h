#pragma once
// One button of the weapon bar: the weapon's projectile picture and a gauge of the shots loaded
// for this level. A tap selects the weapon (the player switches to it); a tap on an empty slot
// opens the extra-ammunition offer instead.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/level/PopupExtraAmmo.h"
#include "src/progress/WeaponsManager.h"

namespace ff {

class WeaponSlot : public Component {
public:
    static constexpr float kSwitchLockSeconds = 0.9f;
    static constexpr float kGaugeSeconds = 0.3f;
    static constexpr float kShakeGuardSeconds = 0.42f;

    Ref<Button> weaponBtn;
    Ref<Image> projectileImage;
    std::vector<Ref<Image>> ammoHolders;  // the gauge frame for a weapon whose maxAmmo is n: entry n - 1
    std::vector<Ref<Image>> ammoFills;    // the matching fills
    Ref<GameObject> selectedOverlay;
    Ref<Image> adImage;  // the advertisement mark of an empty slot
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> unselectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    Ref<Image> backgroundImage;
    Event<> switchWeapon;           // this slot became the selected one
    Ref<PopupExtraAmmo> extraAmmo;  // opened by a tap with no shots left

    WeaponRef weapon;
    int loadedAmmo = 0;
    int maxAmmo = 0;
    Ref<Image> ammoFill;
    Ref<Image> ammoHolder;
    bool isSelected = false;
    bool isShaking = false;
    bool freeAmmo = false;

    // The gauge for loaded shots of a maximum: full at or above it, empty at 0 or below, the
    // table between (a maximum outside 2..7 shows full).
    static float GaugeFill(int loaded, int maxAmmo);
    // The weapon's projectile picture (its image key under assets/art/); none when it is not drawn.
    static std::shared_ptr<Sprite> ProjectilePicture(const Weapon& weapon);

    void Setup(const WeaponRef& slotWeapon, bool selected);
    // One shot of the weapon left this slot (the bar takes it off the stock).
    void ReduceAmmo(const WeaponRef& shotWeapon);
    void ShakeWeapon(const WeaponRef& emptyWeapon);
    void SelectWeapon();
    void UnselectWeapon();
    void DisableBtn();
    void EnableBtn();
    // The slot's offer sold count shots of the weapon.
    void OnAmmoBought(int count, const WeaponRef& boughtWeapon);

    void Awake() override;
    void Start() override;

private:
    void UpdateAmmoFill();
    void SetBackground(const std::shared_ptr<Sprite>& sprite);
    void ShowEmptyMark(bool empty);
    void LockButton();
    void EndShake();
    void EndWeaponSwitch();

    Subscription clicked;
    Subscription bought;
};

}  // namespace ff
