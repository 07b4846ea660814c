/*
 * Builds two popups in code, the daily calendar and the beginner chest row, and gives their
 * components the pictures, texts and buttons they work with. Both builders start from a shared
 * frame, add the component, attach the frame to it and then place the children by anchor and
 * offset inside the panel. Many parts start hidden, empty or transparent, for the popups to fill
 * or show later. The components are added before their references are assigned, so ChestsPopup's
 * Awake, which wires the buttons it finds, must not run until its builder has returned.
 */
#include "src/menus/DailyRewardsLayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/TextTranslation.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/PopupFrame.h"
#include "src/progress/PlayerProgress.h"

namespace ff::DailyRewardsLayout {

namespace {
constexpr Vec2 kDailyPanel{1100, 560};
constexpr Vec2 kDayTile{130, 180};
constexpr Vec2 kWeeklyTile{200, 180};
// Day tiles are 130 wide, so this step leaves a gap of 10.
constexpr float kDayStep = 140.0f;     // canvas units between two day tiles
// The first tile's left edge is at -460 - 65 = -525, inside the panel's half width of 550.
constexpr float kFirstDayX = -460.0f;  // the row's centre line in the panel

std::shared_ptr<Sprite> Art(const std::string& path) {
    return MenuWidgets::Art(path);
}

Button* PanelButton(const char* name, Transform* panel, Vec2 anchor, const char* face, const UiText& caption,
                    const char* icon = "") {
    Button* button = MenuWidgets::CaptionButton(name, panel, anchor, {250, 88}, face, icon, caption, 38);
    // Starts hidden because the calendar's buttons and timer compete for the same strip: the
    // next-day button and the timer share one anchor and would cover each other.
    button->gameObject()->SetActive(false);
    return button;
}

// One line of a beginner chest's contents: the least it gives of one currency.
void ContentsLine(RectTransform* contents, Vec2 anchor, const UiText& line, int amount) {
    Text* text = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Line", contents->transform(), anchor, {190, 30}), "", 24);
    // The amount fills {0}, so a minimum of 50 reads "50+ gold" in the default text.
    LocalizationText::SetLocalizedText(line.id, line.text, text, false, false, std::to_string(amount));
}

// Builds a tile in its neutral state: normal background, no glow, no mark and empty texts.
// DailyReward's own methods fill it later through the references set here.
DailyReward* DayTile(Transform* row, int day, Vec2 offset, Vec2 size, const std::string& frame) {
    RectTransform* rect =
        UiBuilder::CreateAnchored("Day" + std::to_string(day), row, {0.5f, 0.5f}, size, offset);
    rect->gameObject()->AddComponent<CanvasGroup>();
    auto* tile = rect->gameObject()->AddComponent<DailyReward>();
    tile->background = UiBuilder::AddImage(rect, Color::White());
    // The order matters: Highlight picks index 0 when on and 1 when off.
    tile->backgroundSprites = {Art("chests/daily_tile_today.svg"), Art(frame)};
    tile->background->sprite = tile->backgroundSprites[1];
    // The glow is 1.3 times the tile's width, 169 for a tile of 130, so its box reaches past both
    // sides.
    RectTransform* inner =
        UiBuilder::CreateAnchored("Glow", rect->transform(), {0.5f, 0.45f}, {size.x * 1.3f, size.y});
    tile->innerBackground = MenuWidgets::FittedPicture(inner, Art("chests/glow.svg"));
    tile->innerBackground->color.a = 0.6f;
    inner->gameObject()->SetActive(false);
    tile->dayText = UiBuilder::AddText(
        UiBuilder::CreateAnchored("DayText", rect->transform(), {0.5f, 1.0f}, {size.x - 16, 30}, {0, -29}),
        "", 24);
    // No picture yet; Setup supplies one, or hides this object when it is given none.
    tile->itemImage = MenuWidgets::FittedPicture(
        UiBuilder::CreateAnchored("Item", rect->transform(), {0.5f, 0.5f}, {80, 80}, {0, -4}), nullptr);
    tile->quantityText = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Quantity", rect->transform(), {0.5f, 0.0f}, {size.x - 16, 40}, {0, 32}),
        "", 32);
    RectTransform* mark = UiBuilder::CreateAnchored("Claimed", rect->transform(), {0.85f, 0.8f}, {52, 52});
    MenuWidgets::FittedPicture(mark, Art("chests/claimed_mark.svg"));
    mark->gameObject()->SetActive(false);
    tile->claimedMark = mark->gameObject();
    return tile;
}
}  // namespace

DailyRewardsPopup* BuildDailyRewards(Transform* canvas) {
    const PopupFrame::Frame frame =
        PopupFrame::Build("DailyRewardsPopup", canvas, kDailyPanel, {"DAILY_TITLE", "Daily Rewards"});
    auto* popup = frame.root->gameObject()->AddComponent<DailyRewardsPopup>();
    PopupFrame::Attach(*popup, frame);
    Transform* panel = frame.panel->transform();
    RectTransform* row = UiBuilder::CreateAnchored("Days", panel, {0.5f, 0.56f}, {10, 10});
    for (int i = 0; i < DailyRewardsCalendar::kWeeklyChestTile; ++i) {
        const float x = kFirstDayX + static_cast<float>(i) * kDayStep;
        popup->dailyItems[static_cast<size_t>(i)] =
            DayTile(row->transform(), i + 1, {x, 0}, kDayTile, "chests/daily_tile.svg");
    }
    // Day 6 is centred at -460 + 700 = 240; half of both widths, 165, and the gap of 10 give 415,
    // so the right edge at 515 stays inside the panel's 550.
    const float weeklyX = kFirstDayX + 5.0f * kDayStep + (kDayTile.x + kWeeklyTile.x) / 2.0f + 10.0f;
    DailyReward* weekly =
        DayTile(row->transform(), 7, {weeklyX, 0}, kWeeklyTile, "chests/daily_tile_weekly.svg");
    // The weekly chest keeps its own picture: a closed wooden chest.
    weekly->itemImage->sprite = Art("chests/chest_wooden_body.svg");
    // The 80 by 80 picture box grows to 128 by 88. Calling Setup on this tile would replace both
    // the chest picture and the caption set below.
    weekly->itemImage->transform()->SetLocalScale({1.6f, 1.1f});
    weekly->quantityText->text = "Chest";
    weekly->quantityText->gameObject()->AddComponent<TextTranslation>("DAILY_CHEST");
    popup->dailyItems[DailyRewardsCalendar::kWeeklyChestTile] = weekly;
    popup->goldSprites = {Art("hud/coin.svg")};
    popup->gemsSprites = {Art("hud/gem.svg")};
    popup->getRewardBtn = PanelButton("GetRewardBtn", panel, {0.32f, 0.14f}, "endpanel/button_green.svg",
                                      {"CHEST_CLAIM", "Claim"});
    popup->x2Btn = PanelButton("X2Btn", panel, {0.68f, 0.14f}, "endpanel/button_orange.svg",
                               {"DAILY_CLAIM_X2", "Claim x2"}, "menus/icon_ads.svg");
    popup->nextDayBtn = PanelButton("NextDayBtn", panel, {0.5f, 0.14f}, "endpanel/button_orange.svg",
                                    {"DAILY_NEXT_DAY", "Next day"}, "menus/icon_ads.svg");
    RectTransform* timer = UiBuilder::CreateAnchored("Timer", panel, {0.5f, 0.14f}, {420, 80});
    timer->gameObject()->AddComponent<CanvasGroup>();
    UiBuilder::AddText(
        UiBuilder::CreateAnchored("Caption", timer->transform(), {0.5f, 1.0f}, {420, 34}, {0, -4}),
        {"DAILY_NEXT_REWARD_IN", "Next reward in"}, 28);
    popup->timerText = UiBuilder::AddText(
        UiBuilder::CreateAnchored("Countdown", timer->transform(), {0.5f, 0.0f}, {420, 46}, {0, 22}), "", 42);
    timer->gameObject()->SetActive(false);
    popup->timer = timer->gameObject();
    return popup;
}

// Stores each chest's highlight, lids and contents at the same index of the popup's arrays, which
// is how ChestsPopup matches them to its count. chestsBtn and showMenu are not assigned here; the
// popup tests both before using them.
ChestsPopup* BuildBeginnerChests(Transform* canvas) {
    const PopupFrame::Frame frame =
        PopupFrame::Build("ChestsPopup", canvas, kDailyPanel, {"CHESTS_TITLE", "Chests"});
    auto* popup = frame.root->gameObject()->AddComponent<ChestsPopup>();
    PopupFrame::Attach(*popup, frame);
    Transform* panel = frame.panel->transform();
    const PlayerProgress* progress = PlayerProgress::Instance();
    for (int i = 0; i < ChestsPopup::kChests; ++i) {
        const auto k = static_cast<size_t>(i);
        // Has to match OpenChest, which shows the gold chest for number 5 and metal for the
        // others.
        const std::string kind = i == ChestsPopup::kChests - 1 ? "gold" : "metal";
        // Index 0 lies at -400, index 2 at the centre and index 4 at 400; slots of 180 leave gaps
        // of 20.
        const Vec2 place{(static_cast<float>(i) - 2.0f) * 200.0f, 10.0f};
        RectTransform* slot = UiBuilder::CreateAnchored("Chest" + std::to_string(i + 1), panel, {0.5f, 0.5f},
                                                        {180, 180}, place);
        RectTransform* glow =
            UiBuilder::CreateAnchored("Highlight", slot->transform(), {0.5f, 0.5f}, {260, 260});
        MenuWidgets::FittedPicture(glow, Art("chests/glow.svg"));
        glow->gameObject()->SetActive(false);
        popup->highlights[k] = glow->gameObject();
        RectTransform* figure =
            UiBuilder::CreateAnchored("Figure", slot->transform(), {0.5f, 0.35f}, {170, 110});
        MenuWidgets::FittedPicture(figure, Art("chests/chest_" + kind + "_body.svg"));
        RectTransform* lids =
            UiBuilder::CreateAnchored("Lids", figure->transform(), {0.5f, 1.0f}, {170, 74}, {0, 6});
        // Both lids fill the same rectangle, so changing their alphas swaps them in place;
        // ShowCovers decides which one is visible.
        popup->openedCovers[k] =
            MenuWidgets::FittedPicture(UiBuilder::CreateStretched("Open", lids->transform()),
                                       Art("chests/chest_" + kind + "_lid_open.svg"));
        popup->closedCovers[k] =
            MenuWidgets::FittedPicture(UiBuilder::CreateStretched("Closed", lids->transform()),
                                       Art("chests/chest_" + kind + "_lid_closed.svg"));
        RectTransform* contents =
            UiBuilder::CreateAnchored("Contents", slot->transform(), {0.5f, 1.0f}, {190, 60}, {0, 20});
        auto* group = contents->gameObject()->AddComponent<CanvasGroup>();
        // The same value ResetPreview restores, so the contents stay invisible until a preview
        // fades them in.
        group->alpha = 0.0f;
        // Without progress, or with fewer records than chests, the slot is built with no contents
        // lines.
        if (progress && k < progress->RewardsManager().beginnerChests2.size()) {
            const ChestRewards& chest = progress->RewardsManager().beginnerChests2[k];
            ContentsLine(contents, {0.5f, 1.0f}, {"CHESTS_GOLD_FROM", "{0}+ gold"}, chest.Gold.minValue);
            ContentsLine(contents, {0.5f, 0.0f}, {"CHESTS_GEMS_FROM", "{0}+ gems"}, chest.Gems.minValue);
        }
        popup->chestscontents[k] = group;
    }
    // Built active, unlike the calendar's buttons; ChestsPopup::Awake hides it once all five
    // chests are opened.
    popup->claimBtn =
        MenuWidgets::CaptionButton("ClaimBtn", panel, {0.62f, 0.14f}, {250, 88}, "endpanel/button_orange.svg",
                                   "menus/icon_ads.svg", {"CHESTS_OPEN", "Open"}, 38);
    popup->infoBtn =
        MenuWidgets::CaptionButton("InfoBtn", panel, {0.36f, 0.14f}, {200, 88}, "endpanel/button_blue.svg",
                                   "", {"CHESTS_WHATS_INSIDE", "What's inside?"}, 28);
    return popup;
}

}  // namespace ff::DailyRewardsLayout
