/*
 * Builds the objects of the end panel in code and gathers references to them in one Scene, which
 * goes to the panel at the end. Build makes just the canvas and the panel component; BuildScene
 * adds the content later, through one builder function per part. Each builder fills its own fields
 * of the Scene and leaves its parts hidden where the panel's pieces are to open them. The figure,
 * the flying coins and the popups hang on the panel's root, the rest inside the box, so hiding the
 * box's frame does not hide them.
 */
#include "src/level/EndPanelLayout.h"

#include <string>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/UiBuilder.h"
#include "src/level/LevelHud.h"
#include "src/menus/PopupLayout.h"
#include "src/player/PlayerRig.h"
#include "src/player/UiFigureRig.h"

namespace ff {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
// In canvas units. Most offsets below are measured from the centre of this box, which reaches 280
// above and below it.
constexpr Vec2 kBoxSize{620, 560};
constexpr Vec2 kBoxPlace{0, -62};
constexpr Vec2 kBarSize{440, 36};
constexpr float kBarY = 24.0f;
// The ribbons are 120 high, so they span 212 to 332 and stick out over the box's top edge at 280.
constexpr float kBannerY = 272.0f;
constexpr float kStarsY = 132.0f;
constexpr float kRewardTextY = -40.0f;
constexpr Vec2 kRewardsPlace{-70, -100};  // base y -100: the row rises from there
constexpr float kDoubleY = -175.0f;
// No-thanks and collect share this place. It overlaps the row of exits at kExitY, so the choices
// have to be hidden before the exits appear.
constexpr float kChoiceY = -238.0f;
constexpr float kOffersY = 40.0f;
constexpr float kExitY = -215.0f;
constexpr Vec2 kFigurePlace{-370, -250};  // the figure's feet, from the screen's centre
constexpr Color kTitleColour{1.0f, 0.969f, 0.902f, 1.0f};
constexpr Color kDim{0.08f, 0.06f, 0.04f, 0.62f};

// Offsets count from the parent's centre, with y upwards.
RectTransform* Anchored(const std::string& name, Transform* parent, Vec2 size, Vec2 offset = {}) {
    return UiBuilder::CreateAnchored(name, parent, kCentre, size, offset);
}

// Callers that want a mere picture clear raycastTarget on the returned image; buttons and the box
// leave it alone.
Image* AddArt(RectTransform* rect, const std::string& file) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = EndPanelLayout::Art(file);
    return image;
}

// A picture that shows but never takes a touch.
Image* Decoration(const std::string& name, Transform* parent, Vec2 size, Vec2 offset,
                  std::shared_ptr<Sprite> sprite) {
    // White leaves the sprite's own colours unchanged.
    Image* image = UiBuilder::AddImage(Anchored(name, parent, size, offset), Color::White());
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vec2 size, Vec2 offset, const UiText& text,
            int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* label = UiBuilder::AddText(Anchored(name, parent, size, offset), text, fontSize, alignment);
    label->raycastTarget = false;
    label->color = kTitleColour;
    return label;
}

// An element in a place of its own: it fills a holder rectangle, so setting both its offsets
// displaces it from that place.
RectTransform* Placed(const std::string& name, Transform* parent, Vec2 size, Vec2 offset) {
    // Returns the inner rectangle, not the holder. "RestartBtn" sits in "RestartBtnPlace" at x
    // -80; a shift of -124 moves the button while its holder stays, so zero offsets bring it back.
    // Hiding the result also leaves the holder active.
    RectTransform* holder = Anchored(name + "Place", parent, size, offset);
    return UiBuilder::CreateStretched(name, holder->transform());
}

// The button gets its CanvasGroup here, so do not call Group on it as well.
Button* ArtButton(RectTransform* rect, const std::string& file) {
    AddArt(rect, file);
    rect->gameObject()->AddComponent<CanvasGroup>();
    return rect->gameObject()->AddComponent<Button>();
}

// A wide button with a caption and, at its right end, an optional mark: the advertisement mark
// of the offers or an icon.
Button* CaptionButton(RectTransform* rect, const std::string& file, const UiText& caption, int fontSize,
                      std::shared_ptr<Sprite> mark = nullptr, Vec2 markSize = {44, 32}) {
    Button* button = ArtButton(rect, file);
    RectTransform* area = UiBuilder::CreateStretched("Caption", rect->transform());
    area->SetOffsetMin({12, 6});
    // Keeps the caption clear of the mark: a mark 44 wide gives a right offset of -58, no mark
    // gives -12, the same margin as on the left. This has to come before the mark is moved into
    // its image below, which leaves the pointer empty.
    area->SetOffsetMax({mark ? -markSize.x - 14.0f : -12.0f, -4});
    UiBuilder::AddText(area, caption, fontSize)->raycastTarget = false;
    if (mark) {
        Image* image = UiBuilder::AddImage(
            UiBuilder::CreateAnchored("Mark", rect->transform(), {1.0f, 0.5f}, markSize, {-14, 2}),
            Color::White());
        image->sprite = std::move(mark);
        image->raycastTarget = false;
    }
    return button;
}

std::shared_ptr<Sprite> AdMark() {
    return LevelHud::Art("ad_mark.svg");
}

// An icon on a round button.
Button* IconButton(RectTransform* rect, const std::string& icon) {
    Button* button = ArtButton(rect, "button_blue.svg");
    Decoration("Icon", rect->transform(), {58, 58}, {0, 4}, EndPanelLayout::Art(icon));
    return button;
}

// Switches off the whole game object, so everything below it disappears with the component passed
// in.
void Hide(Component* component) {
    component->gameObject()->SetActive(false);
}

// A CanvasGroup lets an object fade together with all its children. Every call adds a new one, so
// call it once per object.
CanvasGroup* Group(RectTransform* rect) {
    return rect->gameObject()->AddComponent<CanvasGroup>();
}

// ---- the panel box ----

void BuildTitle(EndGamePanel::Scene& scene, Transform* box) {
    // The header fills the box, so offsets inside it still count from the box's centre. It also
    // holds the stars and the bar, which lets one switch show or hide all of them.
    RectTransform* header = UiBuilder::CreateStretched("Header", box);
    scene.result.header = header->gameObject();
    RectTransform* title = UiBuilder::CreateStretched("LevelComplete", header->transform());
    Group(title);
    scene.result.levelCompleteCG = title->gameObject();
    // Both banners are built in the same place and hidden one by one, so the result can show the
    // one that fits.
    for (bool win : {true, false}) {
        RectTransform* banner =
            Anchored(win ? "WinBanner" : "LoseBanner", title->transform(), {520, 120}, {0, kBannerY});
        AddArt(banner, win ? "ribbon_win.svg" : "ribbon_lose.svg")->raycastTarget = false;
        Label("Caption", banner->transform(), {400, 80}, {0, 12},
              win ? UiText{"END_VICTORY", "VICTORY!"} : UiText{"END_DEFEATED", "DEFEATED"}, 52);
        Hide(banner);
        (win ? scene.result.winBanner : scene.result.loseBanner) = banner->gameObject();
    }
}

void BuildStars(EndGamePanel::Scene& scene, Transform* box) {
    RectTransform* row = Placed("StarsRow", box, {400, 130}, {0, kStarsY});
    std::shared_ptr<Sprite> empty = EndPanelLayout::Art("star_empty.svg");
    for (size_t i = 0; i < scene.result.stars.size(); ++i) {
        const bool middle = i == 1;
        const float size = middle ? 104.0f : 86.0f;
        // Gives x -124, 0 and 124 for the three stars; the middle one is larger and 12 higher.
        const float x = (static_cast<float>(i) - 1.0f) * 124.0f;
        scene.result.stars[i] =
            Decoration("Star", row->transform(), {size, size}, {x, middle ? 12.0f : 0.0f}, empty);
    }
    // The stars all start with the empty picture; the lit one is handed over for the result to
    // use.
    scene.result.star = EndPanelLayout::Art("star_lit.svg");
}

void BuildBar(EndGamePanel::Scene& scene, Transform* box) {
    RectTransform* bar = Anchored("ProgressBar", box, kBarSize, {0, kBarY});
    Group(bar);
    scene.result.progressBarCG = bar->gameObject();
    Decoration("Track", bar->transform(), kBarSize, {}, EndPanelLayout::Art("bar_track.svg"));
    Image* fill = Decoration("Fill", bar->transform(), kBarSize, {}, EndPanelLayout::Art("bar_fill.svg"));
    // As a filled image the bar shows only the part given by fillAmount, from 0 for nothing to 1
    // for the full width, so it can grow without being stretched.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    scene.result.progressBar = fill;

    // As wide as the bar, so that a fraction of the bar gives the same x in both.
    RectTransform* markers = Anchored("ProgressRewards", box, {kBarSize.x, 60}, {0, kBarY + 42});
    Group(markers);
    scene.result.progressRewardsCG = markers->gameObject();
    // One entry per marker: progressRewards must not hold more than these three.
    const float marks[] = {0.33f, 0.66f, 0.99f};
    for (size_t i = 0; i < scene.result.progressRewards.size(); ++i) {
        // Turns a fraction of the bar into an offset from its centre: 0.33 gives -74.8, 0.66 gives
        // 70.4 and 0.99 gives 215.6, just short of the right end at 220.
        const float x = (marks[i] - 0.5f) * kBarSize.x;
        RectTransform* marker = Anchored("Reward", markers->transform(), {92, 52}, {x, 0});
        AddArt(marker, "marker.svg")->raycastTarget = false;
        // The third marker stands for gems, the first two for gold.
        const bool gems = i == 2;
        Decoration("Icon", marker->transform(), {26, 26}, {-24, 4},
                   LevelHud::Art(gems ? "gem.svg" : "coin.svg"));
        scene.result.progressRewardAmounts[i] =
            Label("Amount", marker->transform(), {58, 36}, {14, 4}, "+0", 24);
        scene.result.progressRewards[i] = marker->gameObject();
    }
}

// The gold (and, with the third star, gems) won; the flying coins start on their icons.
void BuildRewards(EndGamePanel::Scene& scene, Transform* box, Transform* canvas) {
    // A child of the box, not of the header, and placed in a holder so that it can be displaced.
    RectTransform* text = Placed("YourReward", box, {400, 44}, {0, kRewardTextY});
    scene.result.yourRewardTextCG = Group(text);
    UiBuilder::AddText(text, {"END_YOUR_REWARD", "Your reward"}, 32)->raycastTarget = false;
    Hide(text);

    // Hidden as a whole at first; the row inside it is what rises after the payout.
    RectTransform* rewardBox = UiBuilder::CreateStretched("RewardBox", box);
    scene.result.rewardBox = rewardBox->gameObject();
    Hide(rewardBox);
    RectTransform* row = Anchored("Rewards", rewardBox->transform(), {300, 64}, kRewardsPlace);
    scene.result.rewardsParent = row;
    Decoration("Coin", row->transform(), {56, 56}, {-60, 0}, LevelHud::Art("coin.svg"));
    scene.result.goldRewardAmount =
        Label("Gold", row->transform(), {120, 56}, {30, 0}, "0", 44, TextAnchor::MiddleLeft);
    // The gems are a child of the row: they rise with the gold, yet can stay hidden on their own
    // when none were won.
    RectTransform* gems = Anchored("Gems", row->transform(), {150, 64}, {150, 0});
    Decoration("Gem", gems->transform(), {52, 52}, {-40, 0}, LevelHud::Art("gem.svg"));
    scene.result.gemsRewardAmount =
        Label("Amount", gems->transform(), {90, 56}, {32, 0}, "0", 44, TextAnchor::MiddleLeft);
    scene.result.gemsParent = gems->gameObject();
    Hide(gems);

    // The coins fly over everything, from the reward row to the wallet.
    for (int i = 0; i < EndPanelLayout::kFlyingCoins; ++i) {
        for (bool gold : {true, false}) {
            Image* coin =
                Decoration(gold ? "FlyingCoin" : "FlyingGem", canvas, {40, 40},
                           Vec2{kBoxPlace.x + kRewardsPlace.x - 60.0f, kBoxPlace.y + kRewardsPlace.y},
                           LevelHud::Art(gold ? "coin.svg" : "gem.svg"));
            Hide(coin);
            (gold ? scene.result.goldAnimationCoins : scene.result.gemsAnimationCoins)
                .emplace_back(coin->rectTransform());
        }
    }
}

void BuildChoices(EndGamePanel::Scene& scene, Transform* box) {
    // The orange button and the grey one below have the same size and place, so the grey one can
    // take over once the reward is doubled.
    RectTransform* doubled = Placed("DoubleRewardsBtn", box, {250, 84}, {0, kDoubleY});
    scene.offers.doubleRewardsBtn =
        CaptionButton(doubled, "button_orange.svg", {"END_X2_REWARD", "x2 Reward"}, 34, AdMark());
    Hide(doubled);
    RectTransform* spent = Placed("RewardDoubledBtn", box, {250, 84}, {0, kDoubleY});
    scene.offers.rewardDoubledBtn = CaptionButton(spent, "button_grey.svg", {"END_DOUBLED", "Doubled!"}, 34);
    Hide(spent);
    // Shares its place with the collect button, so only one of the two should be visible at a
    // time.
    RectTransform* noThanks = Anchored("NoThanksBtn", box, {240, 64}, {0, kChoiceY});
    scene.offers.noThanksBtn =
        CaptionButton(noThanks, "button_plain.svg", {"END_NO_THANKS", "No, thanks"}, 30);
    Hide(noThanks);
    RectTransform* collect = Anchored("GetRewardBtn", box, {240, 84}, {0, kChoiceY});
    scene.offers.getRewardBtn = CaptionButton(collect, "button_green.svg", {"END_COLLECT", "Collect"}, 36);
    Hide(collect);
}

// The extra gold and gems offers; each shows "+" and its amount.
void BuildOffers(EndGamePanel::Scene& scene, Transform* box) {
    for (bool gold : {true, false}) {
        // At 230 wide and 120 to either side, the groups span -235 to -5 and 5 to 235, which
        // leaves a gap of 10 between them.
        RectTransform* group = Anchored(gold ? "DoubleCoinsBtnGroup" : "DoubleGemsBtnGroup", box, {230, 84},
                                        {gold ? -120.0f : 120.0f, kOffersY});
        Group(group);
        RectTransform* extra =
            UiBuilder::CreateStretched(gold ? "ExtraGold" : "ExtraGems", group->transform());
        RectTransform* rect = UiBuilder::CreateStretched("IncreaseBtn", extra->transform());
        // The caption is empty because the changing amount is a label of its own, set below
        // between the icon and the advertisement mark.
        Button* button = CaptionButton(rect, "button_orange.svg", "", 34, AdMark());
        Decoration("Icon", rect->transform(), {40, 40}, {-70, 2},
                   LevelHud::Art(gold ? "coin.svg" : "gem.svg"));
        Text* amount = Label("Amount", rect->transform(), {110, 56}, {4, 2}, "+0", 36);
        (gold ? scene.offers.increaseCoinBtn : scene.offers.increaseGemsBtn) = button;
        (gold ? scene.offers.increaseCoinValue : scene.offers.increaseGemsValue) = amount;
        (gold ? scene.offers.doubleCoinsBtnGroup : scene.offers.doubleGemsBtnGroup) = group->gameObject();
        Hide(group);
    }
}

void BuildExits(EndGamePanel::Scene& scene, Transform* box) {
    // The row has a holder of its own, so it can be pushed up as a whole while the buttons in it
    // are shifted sideways independently.
    RectTransform* buttons = Placed("Buttons", box, {kBoxSize.x, 100}, {0, kExitY});
    scene.exits.buttonsParent = buttons->gameObject();
    RectTransform* shop = Placed("ShopBtn", buttons->transform(), {110, 96}, {-220, 0});
    scene.exits.shopBtn = IconButton(shop, "icon_shop.svg");
    RectTransform* restart = Placed("RestartBtn", buttons->transform(), {110, 96}, {-80, 0});
    scene.exits.restartBtn = IconButton(restart, "icon_restart.svg");
    // Continue and map take the same place, since Reveal opens one or the other.
    for (bool win : {true, false}) {
        RectTransform* rect =
            Placed(win ? "ContinueBtn" : "MapBtn", buttons->transform(), {230, 96}, {120, 0});
        Button* button = CaptionButton(
            rect, "button_green.svg", win ? UiText{"END_CONTINUE", "Continue"} : UiText{"END_MAP", "Map"}, 36,
            EndPanelLayout::Art(win ? "icon_next.svg" : "icon_map.svg"), {44, 44});
        (win ? scene.exits.continueBtn : scene.exits.mapBtn) = button;
    }
    // The buttons are hidden one by one and the row stays active: RaiseButtons moves the row only
    // while it is active itself.
    for (const Ref<Button>& button :
         {scene.exits.shopBtn, scene.exits.restartBtn, scene.exits.continueBtn, scene.exits.mapBtn}) {
        Hide(button.Get());
    }
    // Lies at the lower right corner of the continue button, which reaches to x 235 and y -48.
    RectTransform* hand = Placed("Hand", buttons->transform(), {64, 72}, {250, -40});
    UiBuilder::AddImage(hand, Color::White())->sprite = LevelHud::Art("hand.svg");
    // The hand overlaps the continue button and must not catch the tap meant for it.
    hand->GetComponent<Image>()->raycastTarget = false;
    scene.exits.hand = hand->gameObject();
    Hide(hand);
}

void BuildRevive(EndGamePanel::Scene& scene, Transform* box) {
    // A sibling of the header, so the offer can be shown in the open box without title, stars and
    // bar. Its parts stay active and appear with it.
    RectTransform* revive = UiBuilder::CreateStretched("RevivePanel", box);
    RectTransform* banner = Anchored("Banner", revive->transform(), {520, 120}, {0, kBannerY});
    AddArt(banner, "ribbon_lose.svg")->raycastTarget = false;
    Label("Caption", banner->transform(), {400, 80}, {0, 12}, {"END_REVIVE_TITLE", "REVIVE?"}, 52);
    Decoration("Heart", revive->transform(), {150, 138}, {0, 110}, EndPanelLayout::Art("heart_big.svg"));
    Label("Offer", revive->transform(), {520, 90}, {0, -20},
          {"END_REVIVE_OFFER", "Watch an advertisement\nand fight on!"}, 34);
    RectTransform* yes = Anchored("ReviveBtn", revive->transform(), {260, 84}, {0, -130});
    scene.revive.reviveBtn = CaptionButton(yes, "button_green.svg", {"END_REVIVE", "Revive"}, 38, AdMark());
    RectTransform* no = Anchored("DontReviveBtn", revive->transform(), {240, 64}, {0, -225});
    scene.revive.dontReviveBtn = CaptionButton(no, "button_plain.svg", {"END_NO_THANKS", "No, thanks"}, 30);
    scene.revive.revivePanel = revive->gameObject();
    Hide(revive);
}

// The popups hang on the canvas, so they do not depend on the box being open.
void BuildPopups(EndGamePanel::Scene& scene, Transform* canvas) {
    scene.revive.revivePopup = PopupLayout::BuildOkPopup(
        "RevivePopup", canvas, {"END_REVIVED", "You are back!\nShow them who is boss."}, false);
    scene.offers.doublePopup = PopupLayout::BuildOkPopup(
        "DoublePopup", canvas, {"END_REWARD_DOUBLED", "Your reward\nwas doubled!"}, true);
    scene.offers.rewardIncreasedPopup = PopupLayout::BuildRewardIncreasedPopup(canvas);
}

// ---- the figure ----

using UiFigureRig::Joint;
using UiFigureRig::Part;

void BuildFigure(EndGamePanel::Scene& scene, Transform* canvas) {
    // Centred 150 above the figure's feet, like the figure's root below. It is an object of its
    // own, so it can be switched separately.
    Image* glow = Decoration("UIPlayerGlow", canvas, {420, 420}, kFigurePlace + Vec2{0, 150},
                             EndPanelLayout::Art("glow.svg"));
    Hide(glow);
    scene.result.uiPlayerGlow = glow->gameObject();

    RectTransform* root = Anchored("UIPlayer", canvas, {260, 330}, kFigurePlace + Vec2{0, 150});
    Decoration("Ground", root->transform(), {240, 60}, {0, -150}, EndPanelLayout::Art("figure_base.svg"));
    auto* figure = root->gameObject()->AddComponent<EndgameUIPlayer>();
    // The rig goes back down by the 150 that the root was raised, so its origin lands on
    // kFigurePlace: -250 + 150 - 150 = -250.
    Transform* rig = Joint("Rig", root->transform(), {0, -150});
    // From here down, positions are in the rig's own small units, not in canvas units; this scale
    // converts them. The body, for example, sits 1.45 units above the feet.
    rig->SetLocalScale({UiFigureRig::kUnitScale, UiFigureRig::kUnitScale});
    auto* animator = rig->gameObject()->AddComponent<Animator>(
        AnimatorController::LoadFile(EndPanelLayout::kPoseController));
    figure->poseStateMachine = animator;

    Transform* body = Joint("Body", rig, {0.0f, 1.45f});
    Part("ArmBack", body, {-0.03f, 0.69f}, "arm_back", {0.16f, 0.5f});
    // The launcher and its attachments are children of this joint, so turning the weapon holder
    // turns them together.
    Transform* gun = Joint("Gun", body, {0.02f, 0.73f});
    figure->weaponHolder = gun;
    figure->WeaponMainSprite = Part("Launcher", gun, {}, "launcher_bazooka", {0.4f, 0.231f});
    figure->WeaponMainSprite->preserveProportions = true;
    figure->secondaryWeaponSR = Part("Secondary", gun, {0.35f, 0.36f}, "launcher_sight", {0.5f, 0.1f});
    figure->dummyMiniNuke = Part("DummyNuke", gun, {1.25f, 0.15f}, "nuke_dummy", {0.1f, 0.5f});
    figure->miniNukeBarometer = Part("Barometer", gun, {-0.35f, 0.42f}, "nuke_gauge", {0.5f, 0.2f});
    // Attachments that not every weapon shows start hidden.
    for (Image* part :
         {figure->secondaryWeaponSR.Get(), figure->dummyMiniNuke.Get(), figure->miniNukeBarometer.Get()}) {
        Hide(part);
    }
    Part("LegBack", body, {-0.14f, 0.0f}, "leg", {0.46f, 0.94f});
    Part("LegFront", body, {0.14f, 0.0f}, "leg", {0.46f, 0.94f});
    // Made without a picture name; the picture and its size are set by hand below, with the same
    // pivot as the torso.
    Image* under = Part("Underbody", body, {0.0f, -0.09f}, "", {0.5f, 0.057f});
    under->sprite = EndPanelLayout::Art("underbody.svg", {0.5f, 0.057f});
    under->rectTransform()->SetSizeDelta({1.06f, 1.16f});
    figure->underbody = under;
    Part("Torso", body, {0.0f, -0.05f}, "torso", {0.5f, 0.057f});
    // Starts at 1 because slot 0 is the helmet, which is made below as a child of the head and so
    // follows it. The loop goes by the array's size, so every other slot gets an image, without a
    // picture for now.
    for (size_t i = 1; i < figure->clothing.size(); ++i) {
        figure->clothing[i] = Part("Armour" + std::to_string(i), body, {0.0f, 0.45f}, "", {0.5f, 0.5f});
    }
    Image* head = Part("Head", body, {0.04f, 0.88f}, "head", {0.46f, 0.033f});
    figure->clothing[0] = Part("Helmet", head->transform(), {0.0f, 0.55f}, "", {0.5f, 0.3f});
    Part("ArmFront", body, {0.08f, 0.7f}, "arm", {0.16f, 0.5f})->transform()->SetLocalRotation(-12.0f);

    scene.result.uiPlayer = root->gameObject();
    Hide(root);
}
}  // namespace

// The pivot is given in fractions of the picture, so {0.5, 0.5} is its middle; a part is placed
// and turned about that point.
std::shared_ptr<Sprite> EndPanelLayout::Art(const std::string& fileName, Vec2 pivot) {
    return Sprite::Load(kArtFolder + fileName, Sprite::kAuthoredPixelsPerUnit, pivot, 1.0f);
}

// Returns the panel while its scene is still empty; BuildScene has to run before there is anything
// to show.
EndGamePanel* EndPanelLayout::Build() {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("EndPanel", kSortingOrder);
    return UiBuilder::CreateStretched("EndGamePanel", canvas->transform())
        ->gameObject()
        ->AddComponent<EndGamePanel>();
}

void EndPanelLayout::BuildScene(EndGamePanel& panel) {
    ObjectRegistry::BuildScope scope;  // every reference is set before anything wakes
    Transform* root = panel.transform();
    EndGamePanel::Scene scene;
    // Built on the root and not in the frame, so the figure neither hides nor moves with the box.
    BuildFigure(scene, root);

    RectTransform* frame = UiBuilder::CreateStretched("Panel", root);
    Group(frame);
    RectTransform* dim = UiBuilder::CreateStretched("Dim", frame->transform());
    // The win panel moves 256 to the right and takes the dimming along. Reaching 256 + 40 = 296
    // past the left edge keeps the left side of the screen covered, with 40 to spare, after the
    // move.
    dim->SetOffsetMin({-EndGamePanel::kWinPanelShift.x - 40.0f, -40.0f});
    dim->SetOffsetMax({40.0f, 40.0f});
    UiBuilder::AddImage(dim, kDim);
    RectTransform* box = Anchored("Box", frame->transform(), kBoxSize, kBoxPlace);
    AddArt(box, "panel_box.svg");
    scene.panel = frame->gameObject();

    // The title, stars and bar show with the result, not with the revive offer.
    BuildTitle(scene, box->transform());
    Transform* header = scene.result.header->transform();
    BuildStars(scene, header);
    BuildBar(scene, header);
    // The frame opens for the revive offer too, so the header needs its own switch and starts off.
    Hide(header);
    BuildRewards(scene, box->transform(), root);
    BuildChoices(scene, box->transform());
    BuildOffers(scene, box->transform());
    BuildExits(scene, box->transform());
    BuildRevive(scene, box->transform());
    Hide(frame);
    BuildPopups(scene, root);
    // Has to come last: the builders above fill the scene, and the move hands its contents to the
    // panel.
    panel.SetScene(std::move(scene));
}

}  // namespace ff
