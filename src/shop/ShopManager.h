#pragma once
// The Shop scene's controller: it makes one card per item the catalogues offer, fills the
// equipment slots from the stored equipment, shows the shop tutorial's entry hints and keeps the
// skills tab locked until the mage is rescued, opens the item menus and the inventory panel
// through the scene's choreography, dims the world under the money shop, and stores the chosen
// equipment before it returns to the level map.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/Singleton.h"
#include "src/menus/FreeGoldAdButton.h"
#include "src/menus/PopupNoMoney.h"
#include "src/shop/ArmorContainer.h"
#include "src/shop/ArmorDescriptionPopup.h"
#include "src/shop/ShopElement.h"
#include "src/shop/ShopTransitions.h"
#include "src/shop/SkillContainer.h"
#include "src/shop/SkillDescriptionPopup.h"
#include "src/shop/WeaponContainer.h"
#include "src/shop/WeaponPopupDescription.h"

namespace ff {

class ShopManager : public Singleton<ShopManager> {
public:
    using Action = std::function<void()>;
    // Makes an empty card of a kind under a grid's content; the scene's builder supplies it.
    using CardFactory = std::function<ShopElement*(Transform* content)>;

    static constexpr float kShowButtonsDelay = 0.6f;
    static constexpr float kHintDelay = 2.5f;
    static constexpr float kFirstVisitLock = 2.6f;
    static constexpr float kEntryLock = 1.1f;
    static constexpr int kHintRaisedLayer = 253;
    static constexpr int kSkillsFromPassed = 16;  // levels passed before the mage can be met
    static constexpr float kLeaveSeconds = 1.82f;
    static constexpr float kForGood = 10.0f;  // a lock this long is never lifted
    static constexpr float kDimSeconds = 0.2f;
    static constexpr int kBackgroundOrderShown = -4200;
    static constexpr int kBackgroundOrderDimmed = 190;
    static constexpr float kShakeGuardSeconds = 2.0f;
    static constexpr Vec2 kInventoryCameraPosition{-19.6f, -12.1f};
    static constexpr float kInventoryCameraSize = 7.5f;
    static constexpr Vec2 kHomeCameraPosition{-4.9f, -4.1f};
    static constexpr float kHomeCameraSize = 18.0f;

    Ref<SortingGroup> background;
    std::array<Ref<GameObject>, 5> hints;  // overlay, keeper hint, its speech box, mage speech box, mage hint
    CardFactory weaponElement, armorElement, skillElement;
    std::function<void(Transform* content)> empty;  // adds the spacer after a grid's last card
    Ref<Button> weaponsBtn, armorsBtn, skillsBtn, coinsBtn;
    Ref<Button> goldBtn, gemBtn, backBtn;
    Ref<FreeGoldAdButton> adsBtn;  // "More Gold", with the shared free-gold cooldown
    std::array<Ref<GameObject>, 3> exclamationMarks;
    std::array<Ref<Transform>, 3> skillLock;
    std::vector<Ref<Image>> skillItemsToBeGreyedOut;
    Ref<GameObject> player;
    Ref<SpriteRenderer> underbody;
    Ref<SpriteRenderer> ground;
    Ref<SpriteRenderer> shop;
    Ref<SpriteRenderer> shopSign;
    std::vector<Ref<GameObject>> shopParticles;
    std::array<Ref<WeaponContainer>, 3> weaponContainers;
    Ref<ArmorContainer> helmetContainer;
    Ref<ArmorContainer> armorContainer;
    std::array<Ref<SkillContainer>, 3> skillContainers;
    std::vector<Ref<Button>> weaponsBtns, armorsBtns, skillsBtns;
    std::array<Ref<RectTransform>, 3> contentsTrans;  // each one's parent is its menu's viewport
    Ref<PopupNoMoney> noMoneyPopup;
    Ref<WeaponPopupDescription> weaponDescription;
    Ref<ArmorDescriptionPopup> armorDescription;
    Ref<SkillDescriptionPopup> skillDescription;
    Ref<GameObject> fakeHeader;

    bool activateTimer() const { return adsBtn && adsBtn->activateTimer(); }
    bool SkillsUnlocked() const;
    bool IsLeaving() const { return leaving; }
    bool IsWorldDimmed() const { return worldLook == WorldLook::Dimmed; }
    const std::vector<Ref<ShopElement>>& Cards() const { return cards; }

    void Start() override;
    // The sign is drawn grey while no rewarded advertisement is loaded.
    void Update() override;
    bool IsSignLit() const { return signLit; }

    void ShowButtons();
    void OpenMenu(ShopUiElement menu, bool fromMainButton);
    void DisabledSkills(ShopUiElement hint);
    void OpenCrystalsShop(bool fromButton);
    void HideMenu(Action onComplete = nullptr);
    void ShowMenu(Action onComplete = nullptr);
    void ActivateAdTimer();
    void ShowNoMoney(bool isGold);
    void ShowWeaponDescription(const WeaponRef& weapon);
    void ShowArmorDescription(const ArmorRef& armor);
    void ShowSkillDescription(const SkillRef& skill);
    void GoBack();

    ShopManager();

private:
    void CreateCards();
    void ShowEquipment();
    void ShowEntryHints();
    void ShowHint(int speechBox, int figure);
    void ShowShopKeeperHint() { ShowHint(2, 1); }
    void ShowMageHint() { ShowHint(3, 4); }
    void AddListeners();
    void LockSkills();
    void OnCardSeen(const GameItemRef& item);
    void SaveEquipment();
    void LeaveMenu(int scene);
    void DisableButtons(float seconds);
    void EnableButtons();
    void SetButtonsInteractable(bool interactable);
    void EndShake() { isShaking = false; }
    void DimWorld(Color from, Color to, Action onEnd);
    void PaintWorld(Color color);
    static int MenuIndex(ShopUiElement menu);
    // The tab mark of an item's kind: 0 weapons, 1 armours, 2 skills; -1 for anything else.
    static int MarkIndex(const GameItem* item);

    // The world under the money shop: shown, dimmed, or on its way between the two.
    enum class WorldLook { Shown, Changing, Dimmed };

    Ref<Camera> mainCamera;
    std::vector<Ref<SpriteRenderer>> playerRenderers;
    std::vector<Ref<ShopElement>> cards;
    std::vector<Subscription> listeners;
    bool isShaking = false;
    bool leaving = false;
    WorldLook worldLook = WorldLook::Shown;
    bool signLit = true;
    std::shared_ptr<Sprite> litSign;  // the sign's own picture beside its grey copy
};

}  // namespace ff
