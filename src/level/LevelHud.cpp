/*
 * Builds the in-level screen interface in code and returns the LevelUI component whose fields
 * point to its parts. Build creates the canvas and the LevelUI first, then passes that component
 * to helpers that create widgets under the same root and store them in its fields. Parts that show
 * only at times, such as stage bars, flow buttons, hands and ammo gauges, are created up front and
 * left inactive, so showing them later takes only an activation. The lists are filled in index
 * order, and that order ties an entry to its stage count or ammo capacity.
 */
#include "src/level/LevelHud.h"

#include "engine/ui/Button.h"
#include "src/frame/UiBuilder.h"
#include "src/level/WeaponsUI.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
constexpr int kStageLayouts = 4;  // bars for 2, 3, 4 and 5 stages
constexpr int kBarTracks = 3;     // fills and markers: the 4- and 5-stage bars share the third
constexpr Vec2 kBarSize{300, 22};
constexpr Vec2 kSlotSize{120, 120};
constexpr Vec2 kGaugeSize{100, 15};

Image* AddArt(RectTransform* rect, const std::string& file) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = LevelHud::Art(file);
    return image;
}

RectTransform* Anchored(const char* name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    return UiBuilder::CreateAnchored(name, parent, anchor, size, offset);
}

// A picture that shows but never takes a touch.
Image* Decoration(const char* name, Transform* parent, Vec2 anchor, Vec2 size, const std::string& file,
                  Vec2 offset = {}) {
    Image* image = AddArt(Anchored(name, parent, anchor, size, offset), file);
    image->raycastTarget = false;
    return image;
}

// Unlike Decoration, this leaves raycastTarget alone, since the picture is the surface that takes
// touches for the Button on the same object.
Button* ArtButton(const char* name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
                  const std::string& file) {
    RectTransform* rect = Anchored(name, parent, anchor, size, offset);
    AddArt(rect, file);
    return rect->gameObject()->AddComponent<Button>();
}

// Creates a hidden variant for each stage count over one shared track. A level of n stages matches
// stages[n - 2], and fill and marker min(n - 2, 2): 3 stages use index 1 throughout, while 5
// stages use layout 3 with fill and marker 2.
void BuildStageBar(LevelUI& hud, Transform* header) {
    RectTransform* bar = Anchored("StageBar", header, {0.5f, 1.0f}, kBarSize, {0, -20});
    Decoration("Track", bar->transform(), {0.5f, 0.5f}, kBarSize, "stage_bar_track.svg");
    for (int i = 0; i < kBarTracks; ++i) {
        Image* fill = Decoration("Fill", bar->transform(), {0.5f, 0.5f}, kBarSize, "stage_bar_fill.svg");
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        // The fill starts at the first node, not at zero, the same point where the marker's track
        // begins, so the two agree.
        fill->fillAmount = LevelUI::kFillStart;
        fill->gameObject()->SetActive(false);
        hud.stageFills.emplace_back(fill);
    }
    for (int count = 2; count < 2 + kStageLayouts; ++count) {
        Image* nodes = Decoration("Stages", bar->transform(), {0.5f, 0.5f}, {kBarSize.x, 28},
                                  "stage_bar_nodes_" + std::to_string(count) + ".svg", {0, 3});
        nodes->gameObject()->SetActive(false);
        hud.stages.emplace_back(nodes->gameObject());
    }
    for (int i = 0; i < kBarTracks; ++i) {
        // The marker runs from the first stage's node (0.101 of the bar) to the last one's.
        RectTransform* track = UiBuilder::CreateStretched("Marker", bar->transform());
        // On the 300-unit bar this starts the track about 30 units in, so slider value 0 puts the
        // sword on the first node and not at the bar's left end.
        track->SetAnchors({LevelUI::kFillStart, 0.0f}, {1.0f, 1.0f});
        auto* slider = track->gameObject()->AddComponent<MarkerSlider>();
        slider->handle = Decoration("Sword", track->transform(), {0.0f, 0.5f}, {24, 38}, "stage_marker.svg")
                             ->GetComponent<RectTransform>();
        slider->handle->SetPivot({0.5f, 0.15f});
        slider->SetValue(0.0f);
        track->gameObject()->SetActive(false);
        hud.swordSliders.emplace_back(slider);
    }
}

void BuildHeader(LevelUI& hud, Transform* root) {
    RectTransform* header = Anchored("Header", root, {0.5f, 1.0f}, {320, 110});
    BuildStageBar(hud, header->transform());
    RectTransform* panel = UiBuilder::CreateStretched("HeaderPanel", header->transform());
    // These are fractions of the header: 320 by 110 gives a panel about 262 wide and 55 high in
    // the lower half, below the stage bar.
    panel->SetAnchors({0.09f, 0.0f}, {0.91f, 0.5f});
    AddArt(panel, "header_panel.svg")->raycastTarget = false;
    RectTransform* label = UiBuilder::CreateStretched("LevelText", panel->transform());
    label->SetOffsetMin({12, 4});
    label->SetOffsetMax({-12, -4});
    Text* text = UiBuilder::AddText(label, "Lvl", 34);
    text->enableAutoSizing = true;
    text->oneLineFitsHeight = true;  // "Lvl 1" in a script of tall lines keeps its size
    // The limit equals the starting size, so auto-sizing can shrink a long text but not enlarge a
    // short one.
    text->fontSizeMax = 34;
    text->raycastTarget = false;
    hud.levelText = text;

    RectTransform* stars = Anchored("Stars", root, {0.5f, 1.0f}, {120, 52}, {-250, -56});
    Decoration("Star", stars->transform(), {0.0f, 0.5f}, {48, 48}, "star.svg");
    RectTransform* count = Anchored("StarCounter", stars->transform(), {1.0f, 0.5f}, {70, 44});
    Text* counter = UiBuilder::AddText(count, "x0", 32, TextAnchor::MiddleLeft);
    counter->raycastTarget = false;
    hud.starCounter = counter;
}

void BuildFlowButtons(LevelUI& hud, Transform* root) {
    // The reference members bind to LevelUI's own fields, so assigning through them in the loop
    // fills the hud even though each Flow is a const temporary.
    struct Flow {
        const char* name;
        const char* hand;
        const char* art;
        Ref<Button>& button;
        Ref<GameObject>& handObject;
    };
    for (const Flow& flow :
         {Flow{"NextStageBtn", "NextStageBtnHand", "button_next.svg", hud.nextStageBtn, hud.nextStageBtnHand},
          Flow{"EndLevelBtn", "EndLevelBtnHand", "button_end.svg", hud.endLevelBtn, hud.endLevelBtnHand}}) {
        // Both buttons get the same size and place, so they would cover each other if active
        // together.
        Button* button = ArtButton(flow.name, root, {1.0f, 0.5f}, {200, 84}, {-60, 40}, flow.art);
        button->gameObject()->SetActive(false);
        flow.button = button;
        // The hand hangs from the root and not from the button, so hiding the button does not hide
        // it; each has to be switched separately.
        Image* hand = Decoration(flow.hand, root, {1.0f, 0.5f}, {64, 72}, "hand.svg", {-110, -40});
        hand->gameObject()->SetActive(false);
        flow.handObject = hand->gameObject();
    }
}

// Both pictures are decorations, so while shown they do not block touches on the play area or
// buttons beneath them.
void BuildTutorial(LevelUI& hud, Transform* root) {
    Image* hand = Decoration("TutorialHand", root, {0.3f, 0.45f}, {64, 72}, "hand.svg");
    hand->gameObject()->SetActive(false);
    hud.tutorialHand = hand->gameObject();
    Image* sign = Decoration("TutorialSign", root, {0.0f, 1.0f}, {240, 130}, "tutorial_sign.svg", {24, -110});
    sign->gameObject()->SetActive(false);
    hud.tutorialSign = sign->gameObject();
}

// Slots step by 135 units and are 120 wide, which leaves gaps of 15: indexes 0, 1 and 2 start at
// 0, 135 and 270, and three slots span 390 of the bar's 400.
WeaponSlot* BuildSlot(Transform* bar, int index) {
    RectTransform* rect =
        Anchored("Weapon", bar, {0.0f, 0.0f}, kSlotSize, {static_cast<float>(index) * 135.0f, 0});
    auto* slot = rect->gameObject()->AddComponent<WeaponSlot>();
    slot->selectedSprite = LevelHud::Art("weapon_slot_selected.svg");
    slot->unselectedSprite = LevelHud::Art("weapon_slot_unselected.svg");
    slot->disabledSprite = LevelHud::Art("weapon_slot_disabled.svg");
    // This image keeps raycastTarget as AddImage leaves it, while the pictures laid over it turn
    // theirs off, so they do not block taps on the slot's button.
    Image* background = UiBuilder::AddImage(rect, Color::White());
    background->sprite = slot->unselectedSprite;
    slot->backgroundImage = background;
    slot->weaponBtn = rect->gameObject()->AddComponent<Button>();

    Image* overlay =
        Decoration("Selected", rect->transform(), {0.5f, 0.5f}, {132, 132}, "weapon_slot_overlay.svg");
    overlay->gameObject()->SetActive(false);
    slot->selectedOverlay = overlay->gameObject();
    slot->projectileImage =
        Decoration("Projectile", rect->transform(), {0.5f, 0.6f}, {80, 40}, "projectile_default.svg");
    // One gauge is made per ammo capacity because each capacity has its own frame picture. They
    // all lie in the same place, so only one should be active. Capacity 3 is at index 2 of both
    // ammo lists and uses gauge_frame_3.svg.
    for (int max = 1; max <= LevelHud::kMaxAmmoFrames; ++max) {
        RectTransform* gauge = Anchored("Gauge", rect->transform(), {0.5f, 0.0f}, kGaugeSize, {0, 14});
        Image* track = UiBuilder::AddImage(gauge, Color::FromHex("#2b2118"));
        track->raycastTarget = false;
        Image* fill = Decoration("Fill", gauge->transform(), {0.5f, 0.5f}, kGaugeSize, "gauge_fill.svg");
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = 0.0f;
        Decoration("Frame", gauge->transform(), {0.5f, 0.5f}, kGaugeSize,
                   "gauge_frame_" + std::to_string(max) + ".svg");
        gauge->gameObject()->SetActive(false);
        // The track image sits on the gauge object itself, so activating its object also shows the
        // fill and frame beneath it. Both lists must grow together to keep their indexes matched.
        slot->ammoHolders.emplace_back(track);
        slot->ammoFills.emplace_back(fill);
    }
    return slot;
}

void BuildWeaponBar(LevelUI& hud, Transform* root) {
    RectTransform* bar = Anchored("WeaponsUI", root, {0.0f, 0.0f}, {400, 120}, {24, 24});
    auto* weapons = bar->gameObject()->AddComponent<WeaponsUI>();
    weapons->weapon_1 = BuildSlot(bar->transform(), 0);
    weapons->weapon_2 = BuildSlot(bar->transform(), 1);
    weapons->weapon_3 = BuildSlot(bar->transform(), 2);
    // At 165 units along the bar the hand lines up with the second slot, which is placed at 135;
    // moving the slots means moving this too.
    Image* hint =
        Decoration("SwitchWeaponHand", bar->transform(), {0.0f, 1.0f}, {56, 64}, "hand.svg", {165, 10});
    hint->gameObject()->SetActive(false);
    weapons->tutorialHandSwitchWeapon = hint->gameObject();
    // LevelUI receives the bar's object, not the WeaponsUI component, which has to be fetched from
    // it.
    hud.weaponsUI = bar->gameObject();
}

void BuildCorners(LevelUI& hud, Transform* root) {
    Button* pause = ArtButton("PauseBtn", root, {0.0f, 1.0f}, {72, 72}, {20, -20}, "button_pause.svg");
    hud.pauseBtn = pause->gameObject();
    // Only an empty area with a CanvasGroup is made here, so whatever is placed under it can be
    // faded as one.
    RectTransform* skills = Anchored("SkillsAndHealth", root, {1.0f, 0.0f}, {420, 140}, {-24, 24});
    hud.skillsAndHealthUI = skills->gameObject()->AddComponent<CanvasGroup>();
    MoneyUIManager::CreateDisplay(root);
    for (int i = 0; i < 2; ++i) {
        // The two timers sit side by side from the right edge, at offsets -24 and -284.
        RectTransform* rect = Anchored("AdTimer", root, {1.0f, 1.0f}, {110, 34}, {-24 - i * 260.0f, -84});
        Text* timer = UiBuilder::AddText(rect, "", 26);
        timer->raycastTarget = false;
        // Zero scale hides the timer while its object stays active, so it has to be scaled up, not
        // activated, to appear.
        rect->transform()->SetLocalScale({0.0f, 0.0f});
        hud.timerTexts.emplace_back(timer);
    }
}
}  // namespace

// Every picture of this HUD is loaded through here, so fileName is relative to kArtFolder and the
// pivot is the picture's centre.
std::shared_ptr<Sprite> LevelHud::Art(const std::string& fileName) {
    return Sprite::Load(kArtFolder + fileName, Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f);
}

LevelUI* LevelHud::Build() {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("LevelHUD", kSortingOrder);
    RectTransform* root = UiBuilder::CreateStretched("HUD", canvas->transform());
    root->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* background = UiBuilder::CreateStretched("Background", root->transform());
    // The background has a nested canvas so that its sorting order can change without moving the
    // rest of the HUD.
    auto* backgroundCanvas = background->gameObject()->AddComponent<Canvas>();
    backgroundCanvas->sortingOrder = LevelUI::kBackgroundOrderFadingIn;
    // LevelUI has to exist before the helpers below run, since they write into it. It sits on a
    // sibling of the widgets, not on their parent, so deactivating its object does not hide them.
    auto* hud =
        UiBuilder::CreateStretched("LevelUI", root->transform())->gameObject()->AddComponent<LevelUI>();
    hud->backgroundSG = backgroundCanvas;
    BuildHeader(*hud, root->transform());
    BuildCorners(*hud, root->transform());
    BuildWeaponBar(*hud, root->transform());
    BuildFlowButtons(*hud, root->transform());
    BuildTutorial(*hud, root->transform());
    return hud;
}

}  // namespace ff
