#pragma once
// The Shop scene's choreography: it registers the scene's interface elements under fixed ids and
// moves them. The main buttons fly in and out, the sign dips with the "More Gold" button on it,
// the inventory panel slides up and down, the side panel of the chosen kind slides in from the
// left and the three item menus are switched on and off. The shop's controller decides when.
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/Singleton.h"

namespace ff {

enum class ShopUiElement {
    ShopCanvas = 0,
    ScreenSpaceCanvas = 1,
    InventoryMenu = 2,
    WeaponsBtn = 3,
    ArmorsBtn = 4,
    SkillsBtn = 5,
    CoinsBtn = 6,
    AdsBtn = 7,
    SkillsHintMsg = 8,
    WeaponsMenu = 9,
    ArmorsMenu = 10,
    SkillsMenu = 11,
    HintUnlock1 = 12,
    HintUnlock2 = 13,
    HintUnlock3 = 14,
    WeaponUI = 15,
    ArmorUI = 16,
    SkillUI = 17,
};

class ShopTransitions : public Singleton<ShopTransitions> {
public:
    using Action = std::function<void()>;

    static constexpr Vec2 kNormalScale{1.0f, 1.0f};
    static constexpr Vec2 kClosedButtonScale{0.5f, 0.5f};
    static constexpr Vec2 kOpeningButtonScale{0.3f, 0.3f};
    static constexpr float kButtonSeconds = 0.3f;
    static constexpr float kButtonAwayX = 533.0f;  // a main button's local x once it has left
    static constexpr int kSidePanelHiddenOffset = 0;
    static constexpr int kSidePanelShownOffset = 220;
    static constexpr float kSidePanelSeconds = 0.2f;
    static constexpr int kInventoryOpenOffset = 0;
    static constexpr int kInventoryClosedOffset = 1175;
    static constexpr float kInventoryOpenThreshold = 900.0f;
    static constexpr float kInventorySlideSeconds = 0.225f;
    static constexpr float kInventoryOpenDelay = 0.6f;
    static constexpr float kSignDip = 14.0f;  // world units the sign drops while the inventory is open
    static constexpr int kShownMenuOrder = 122;
    static constexpr int kHiddenMenuOrder = 119;
    static constexpr int kWeaponsHintLayer = 213;
    static constexpr int kSkillsHintLayer = 211;

    Ref<GameObject> inventoryMenu;
    std::array<Ref<GameObject>, 3> menus;      // weapons, armours, skills grids, each with a canvas
    std::array<Ref<GameObject>, 3> tabs;       // the inventory panel's tab headers
    std::array<Ref<GameObject>, 3> playerUIs;  // the side panels
    Ref<Button> weaponsBtn;
    Ref<Button> armorsBtn;
    Ref<Button> skillsBtn;
    Ref<Button> coinsBtn;
    Ref<Button> adsBtn;
    std::array<Ref<GameObject>, 3> hintRescueMage;
    Ref<SpriteRenderer> shopSign;  // its parent carries it

    void Awake() override;
    void Start() override;

    void OpenTransition(ShopUiElement id, int speed, float delay, Action onComplete = nullptr,
                        std::optional<Vec2> scale = std::nullopt, bool independentUpdate = false);
    void CloseTransition(ShopUiElement id, int speed, float delay, Action onComplete = nullptr,
                         std::optional<Vec2> scale = std::nullopt, bool independentUpdate = false);
    void OpenButtons(bool withSign);
    void CloseButtons();
    void OpenButton(ShopUiElement id, float delay, Action onComplete = nullptr);
    void CloseButton(ShopUiElement id, float delay);
    void OpenInventory();
    void CloseInventory();
    bool IsMenuOpen() const;
    void ShowLeftScreenUI(int index, float delay);
    void HideLeftScreenUI();
    void ShowMenu(ShopUiElement id);
    void HideMenu();
    void ResetMenus();
    void SetTab(int index);
    void SetHintsButtonLayer();
    void SetShopCanvasAlpha(float alpha);

    RectTransform* RectOf(ShopUiElement id) const;
    Canvas* CanvasOf(ShopUiElement id) const;
    CanvasGroup* GroupOf(ShopUiElement id) const;

private:
    void RegisterElements();
    void Register(ShopUiElement id, GameObject* object);
    void SetMenuEnabled(ShopUiElement id, bool on);
    void PlaceAdsButton();
    void SlideInventory(int to, float delay, Action onEnd);
    void SlideSidePanel(RectTransform* panel, int from, int to, float delay);
    Vec2 AdsButtonScale() const;
    Transform* SignCarrier() const;

    std::map<ShopUiElement, Ref<RectTransform>> rects;
    std::map<ShopUiElement, Ref<Canvas>> canvases;
    std::map<ShopUiElement, Ref<CanvasGroup>> canvasGroups;
    std::map<ShopUiElement, Ref<ScrollRect>> scrollRects;
    Ref<Camera> mainCamera;
    Vec2 signHomePosition;
};

}  // namespace ff
