/*
 * Builds the settings canvas widget by widget and stores references to the widgets in the
 * controllers that will drive them. Build makes the overlay first, then the main box with its two
 * tabs, then the consent, language and about sub-panels, which use the same box frame. The main
 * panel's CanvasGroup is handed to each sub-panel builder, so it has to exist before they run. The
 * overlay and the language panel are also written back into the menu. Art, captions and positions
 * are chosen here, while the reaction to a press is left to the controllers.
 */
#include "src/menus/SettingsLayout.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "src/frame/LanguageFont.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/AboutUsController.h"
#include "src/menus/InterestAdsController.h"
#include "src/menus/LanguagesController.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/MenuWidgets.h"

namespace ff {

namespace {
using MenuWidgets::Art;
using MenuWidgets::CaptionButton;

// The fractional anchors below depend on this size: wide buttons 0.36 apart stand 0.36 x (940 -
// 240) = 252 apart, which leaves 12 between them. A change to the panel or button width moves
// those gaps.
constexpr Vec2 kPanelSize{940, 580};
constexpr Vec2 kSwitchSize{120, 120};
constexpr Vec2 kWideButton{240, 76};
constexpr Vec2 kCloseSize{76, 76};
constexpr int kCaptionSize = 30;
// Neighbouring switches of the settings tab stand 220 apart, so names 210 wide keep 10 between
// them.
constexpr float kSwitchLabelWidth = 210;

// Anchors here are also pivots (UiBuilder::CreateAnchored): neighbours a fraction f apart stand
// f x (panel size - their size) apart.
RectTransform* Box(const std::string& name, Transform* parent, const UiText& title) {
    // The frame shared by the main panel and the three sub-panels. The child name "Title" matters,
    // because BuildTabs looks the heading up by it.
    RectTransform* box = UiBuilder::CreateAnchored(name, parent, {0.5f, 0.5f}, kPanelSize);
    MenuWidgets::FittedPicture(box, Art("endpanel/popup_box.svg"), true);
    // The group lets a panel be faded and locked as a whole. Build reads the main box's group back
    // with GetComponent and passes it on as the settings panel.
    box->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* heading =
        UiBuilder::CreateAnchored("Title", box->transform(), {0.5f, 1.0f}, {600, 70}, {0, -60});
    UiBuilder::AddText(heading, title, 48)->raycastTarget = false;
    box->gameObject()->SetActive(false);
    return box;
}

Button* CloseButton(Transform* box) {
    return CaptionButton("CloseBtn", box, {1.0f, 1.0f}, kCloseSize, "endpanel/close_button.svg", "", "", 0);
}

Button* WideButton(const std::string& name, Transform* parent, Vec2 anchor, const UiText& caption,
                   const char* face = "endpanel/button_blue.svg") {
    return CaptionButton(name, parent, anchor, kWideButton, face, "", caption, kCaptionSize);
}

Text* Label(Transform* parent, Vec2 anchor, Vec2 offset, const UiText& caption, float width = 260) {
    // The offset moves the label from its anchor point. As it is no raycast target, a label lying
    // over a button does not take that button's presses.
    RectTransform* rect = UiBuilder::CreateAnchored("Label", parent, anchor, {width, 44}, offset);
    Text* text = UiBuilder::AddText(rect, caption, kCaptionSize);
    text->raycastTarget = false;
    return text;
}

Text* CaptionOf(const Button* button) {
    // Needs a button with a child named "Label" that carries a Text, as neither lookup is checked.
    // Here it is used on buttons made by CaptionButton.
    return button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
}

// A switch with its name underneath, at a point of the panel.
Button* NamedSwitch(const std::string& name, Transform* parent, Vec2 offset, const std::string& look,
                    const UiText& caption, OnOffSwitch& looks) {
    // The look is a path without its ending: "pause/music" gives "pause/music_on.svg" and
    // "pause/music_off.svg", so both pictures must exist under that scheme. looks is the
    // controller's own field, passed on by reference.
    Button* button = MenuWidgets::SwitchButton(name, parent, kSwitchSize, offset, Art(look + "_on.svg"),
                                               Art(look + "_off.svg"), looks);
    // The label is a sibling of the switch, not its child. For a switch at y 70 its centre lies at
    // 70 - 60 - 28 = -18; being 44 high it ends at 4, which is 6 below the switch's lower edge at
    // 10.
    Label(parent, {0.5f, 0.5f}, offset + Vec2{0, -kSwitchSize.y * 0.5f - 28}, caption, kSwitchLabelWidth);
    return button;
}

CanvasGroup* Content(const std::string& name, Transform* box) {
    // Stretched over the box, so anchors inside a tab give the same places as anchors on the box
    // itself. The group of its own lets one tab be hidden or locked without touching the title,
    // the tab buttons or the close button.
    RectTransform* rect = UiBuilder::CreateStretched(name, box);
    return rect->gameObject()->AddComponent<CanvasGroup>();
}

void BuildSettingsTab(SettingsController& settings, Transform* box) {
    CanvasGroup* content = Content("SettingsContent", box);
    settings.settingsContent = content;
    Transform* inside = content->transform();
    settings.musicBtn = NamedSwitch("MusicBtn", inside, {-330, 70}, "pause/music",
                                    {"SETTINGS_MUSIC", "Music"}, settings.musicSwitch);
    settings.soundBtn = NamedSwitch("SoundBtn", inside, {-110, 70}, "pause/sound",
                                    {"SETTINGS_SOUND", "Sound"}, settings.soundSwitch);
    settings.aimBtn = NamedSwitch("AimBtn", inside, {110, 70}, "settings/aim", {"SETTINGS_AIM", "Aim help"},
                                  settings.aimSwitch);
    settings.frameRateBtn = NamedSwitch("FrameRateBtn", inside, {330, 70}, "settings/fps",
                                        {"SETTINGS_FRAME_RATE", "High FPS"}, settings.frameRateSwitch);
    settings.signInBtn = WideButton("SignInBtn", inside, {0.14f, 0.32f}, SettingsController::kSignInText,
                                    "endpanel/button_green.svg");
    // The caption is kept apart from its button because it changes between "Sign In" and "Sign
    // Out" with the player's state.
    settings.signInText = CaptionOf(settings.signInBtn.Get());
    settings.rateUsBtn = WideButton("RateUsBtn", inside, {0.5f, 0.32f}, {"SETTINGS_RATE_US", "Rate us"},
                                    "endpanel/button_orange.svg");
    settings.languageBtn =
        WideButton("LanguageBtn", inside, {0.86f, 0.32f}, {"SETTINGS_LANGUAGE", "Language"});
    // The lower row's anchors lie midway between those of the upper row: 0.32 between 0.14 and
    // 0.5, and 0.68 between 0.5 and 0.86. Two buttons thus stand centred under three.
    settings.consentBtn = WideButton("ConsentBtn", inside, {0.32f, 0.12f}, {"SETTINGS_PRIVACY", "Privacy"});
    settings.aboutBtn = WideButton("AboutBtn", inside, {0.68f, 0.12f}, {"SETTINGS_ABOUT", "About"});
}

void BuildMoreGamesTab(SettingsController& settings, Transform* box) {
    CanvasGroup* content = Content("MoreGamesContent", box);
    settings.moreGamesContent = content;
    const ExternalLinks& links = ExternalLinks::Get();
    // Buttons and promoted titles are paired by index, so the order of the titles decides which
    // game a button stands for.
    for (size_t index = 0; index < settings.moreGamesBtns.size(); ++index) {
        // Rows stand 0.15 x (580 - 66) = 77 apart, 11 more than a button's height. Index 2 gives
        // 0.78 - 0.30 = 0.48. The anchor falls with each further game, so a longer list needs a
        // smaller step.
        const float y = 0.78f - 0.15f * static_cast<float>(index);
        settings.moreGamesBtns[index] =
            CaptionButton("MoreGameBtn" + std::to_string(index), content->transform(), {0.5f, y}, {420, 66},
                          "endpanel/button_blue.svg", "", links.PromotedTitles[index], kCaptionSize);
    }
    // The settings tab is the one shown first, so this content starts both locked and hidden.
    // Showing it takes both steps back: the object active and the group interactable.
    content->interactable = false;
    content->gameObject()->SetActive(false);
}

void BuildTabs(SettingsController& settings, Transform* box) {
    // Both tab buttons stand in the same place, so just one of them may be active at a time. The
    // settings one starts hidden because its tab is already on show, which leaves the way to the
    // other tab visible.
    settings.settingsTabBtn =
        CaptionButton("SettingsTabBtn", box, {0.19f, 0.87f}, {220, 64}, "endpanel/button_plain.svg", "",
                      {"SETTINGS_TITLE", "Settings"}, 28);
    settings.moreGamesTabBtn =
        CaptionButton("MoreGamesTabBtn", box, {0.19f, 0.87f}, {220, 64}, "endpanel/button_plain.svg", "",
                      {"SETTINGS_MORE_GAMES", "More games"}, 28);
    settings.settingsTabBtn->gameObject()->SetActive(false);
    // The title gives the tab its room: longer titles ("Einstellungen") shrink instead of running under it.
    auto* title = box->Find("Title")->GetComponent<RectTransform>();
    // Measured from the box's left edge, the tab button covers 137 to 357 and the title now 370 to
    // 790. At its first size, 600 wide and centred, the title would begin at 170, under the
    // button.
    title->SetSizeDelta({420, 70});
    title->SetAnchoredPosition({110, -60});
}

InterestAdsController* BuildConsentPanel(Transform* parent, const Ref<CanvasGroup>& settingsPanel) {
    RectTransform* box = Box("ConsentPanel", parent, {"SETTINGS_PRIVACY", "Privacy"});
    auto* consent = box->gameObject()->AddComponent<InterestAdsController>();
    consent->settingsPanel = settingsPanel;
    Transform* inside = box->transform();
    // Each row holds references to the consent component's own fields, so assigning row.button
    // below sets the component directly. The row being const does not prevent that, as the
    // constness covers the reference and not the button it refers to.
    const struct {
        const char* name;
        UiText caption;
        float x;
        Ref<Button>& button;
        OnOffSwitch& looks;
    } rows[] = {{"AnalyticsBtn",
                 {"SETTINGS_ANALYTICS", "Analytics"},
                 -250,
                 consent->analyticsBtn,
                 consent->analyticsToggle},
                {"AdsBtn", {"SETTINGS_PERSONAL_ADS", "Personal ads"}, 0, consent->adsBtn, consent->adsToggle},
                {"MediationBtn",
                 {"SETTINGS_AD_PARTNERS", "Ad partners"},
                 250,
                 consent->mediationBtn,
                 consent->mediationToggle}};
    for (const auto& row : rows) {
        // The off look borrows the pause menu's sound-off picture, so a change to that picture
        // shows here too.
        row.button =
            MenuWidgets::SwitchButton(row.name, inside, kSwitchSize, {row.x, 70}, Art("settings/check.svg"),
                                      Art("pause/sound_off.svg"), row.looks);
        Label(inside, {0.5f, 0.5f}, {row.x, 70 - kSwitchSize.y * 0.5f - 28}, row.caption);
    }
    consent->privacyBtn =
        WideButton("PrivacyBtn", inside, {0.14f, 0.32f}, {"SETTINGS_PRIVACY_POLICY", "Privacy policy"});
    consent->optOutBtn =
        WideButton("OptOutBtn", inside, {0.5f, 0.32f}, {"SETTINGS_PARTNER_PRIVACY", "Partner privacy"});
    consent->consentFormBtn =
        WideButton("ConsentFormBtn", inside, {0.86f, 0.32f}, {"SETTINGS_CONSENT_FORM", "Consent form"});
    consent->submitBtn =
        WideButton("SubmitBtn", inside, {0.5f, 0.12f}, {"POPUP_OK", "OK"}, "endpanel/button_green.svg");
    return consent;
}

LanguagesController* BuildLanguagesPanel(Transform* parent, const Ref<CanvasGroup>& settingsPanel) {
    RectTransform* box = Box("LanguagesPanel", parent, {"SETTINGS_LANGUAGE", "Language"});
    auto* languages = box->gameObject()->AddComponent<LanguagesController>();
    languages->settingsPanel = settingsPanel;
    constexpr int kColumns = 4;
    // One index ties together the button, its language in kButtonOrder and its check mark.
    // Reordering one of the three alone would mark or choose the wrong language.
    for (size_t index = 0; index < languages->buttons.size(); ++index) {
        const Language language = LanguagesController::kButtonOrder[index];
        const int column = static_cast<int>(index) % kColumns;
        const int row = static_cast<int>(index) / kColumns;
        // Fills row by row: index 6 is column 2 of row 1, at anchor 0.64, 0.615. Columns stand
        // 0.28 x (940 - 196) = 208 apart and rows 0.135 x (580 - 60) = 70, so buttons 196 by 60
        // keep 12 and 10 between them.
        const Vec2 anchor{0.08f + 0.28f * static_cast<float>(column),
                          0.75f - 0.135f * static_cast<float>(row)};
        Button* button = CaptionButton("LanguageBtn" + std::to_string(index), box->transform(), anchor,
                                       {196, 60}, "endpanel/button_blue.svg", "",
                                       std::string(LanguagesController::NativeName(language)), 28);
        Text* caption = CaptionOf(button);
        // Each name is written in its own language, so its font and reading direction follow that
        // language and not the one the game is running in.
        caption->fontFamily = std::string(FontFamilyOf(language));
        caption->isRightToLeftText = IsRightToLeft(language);
        languages->buttons[index] = button;
        RectTransform* mark = UiBuilder::CreateAnchored("Check", button->transform(), {1.0f, 0.5f}, {44, 44});
        MenuWidgets::FittedPicture(mark, Art("settings/check.svg"));
        // The mark's object is stored, not its image, so a mark can be shown or hidden by
        // activating the object.
        languages->toggles[index] = mark->gameObject();
    }
    languages->closeBtn = CloseButton(box->transform());
    return languages;
}

AboutUsController* BuildAboutPanel(Transform* parent, const Ref<CanvasGroup>& settingsPanel) {
    RectTransform* box = Box("AboutPanel", parent, {"SETTINGS_ABOUT", "About"});
    auto* about = box->gameObject()->AddComponent<AboutUsController>();
    about->settingsPanel = settingsPanel;
    Transform* inside = box->transform();
    // The wider 600 gives a version line more room than the 260 a label gets by default.
    about->versionName = Label(inside, {0.5f, 0.62f}, {}, AboutUsController::kVersionNameText, 600);
    about->versionCode = Label(inside, {0.5f, 0.52f}, {}, AboutUsController::kVersionCodeText, 600);
    about->ourGamesBtn =
        WideButton("OurGamesBtn", inside, {0.14f, 0.25f}, {"SETTINGS_OUR_GAMES", "Our games"});
    about->rateUsBtn = WideButton("AboutRateUsBtn", inside, {0.5f, 0.25f}, {"SETTINGS_RATE_US", "Rate us"},
                                  "endpanel/button_orange.svg");
    about->privacyBtn =
        WideButton("AboutPrivacyBtn", inside, {0.86f, 0.25f}, {"SETTINGS_PRIVACY_POLICY", "Privacy policy"});
    about->closeBtn = CloseButton(inside);
    return about;
}
}  // namespace

SettingsController* SettingsLayout::Build(MainMenuController& menu) {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Settings", kSortingOrder);
    auto* settings = canvas->gameObject()->AddComponent<SettingsController>();
    // The button belongs to the menu, so the menu must have set its settingsBtn before Build is
    // called.
    settings->settingsBtn = menu.settingsBtn;

    RectTransform* overlay = UiBuilder::CreateStretched("Overlay", canvas->transform());
    // Painted with the controller's default colour, a black of alpha 0.58. The object is switched
    // off right after, so the menu is not dimmed until the settings open.
    settings->overlay = UiBuilder::AddImage(overlay, settings->overlayColor);
    overlay->gameObject()->SetActive(false);
    menu.settingsOverlay = settings->overlay;

    RectTransform* box = Box(kPanelName, canvas->transform(), {"SETTINGS_TITLE", "Settings"});
    settings->panel = box->gameObject()->GetComponent<CanvasGroup>();
    settings->panel->interactable = false;  // usable once its opening ends
    // The order counts for the tabs: BuildTabs narrows and shifts the "Title" that Box made, so it
    // needs the finished box.
    BuildSettingsTab(*settings, box->transform());
    BuildMoreGamesTab(*settings, box->transform());
    BuildTabs(*settings, box->transform());
    settings->closeBtn = CloseButton(box->transform());

    // The sub-panels copy the reference to settings->panel while they are built. Built before the
    // panel was assigned, they would keep an empty one and have no panel to return to.
    settings->consentPanel = BuildConsentPanel(canvas->transform(), settings->panel)->gameObject();
    settings->languagesPanel = BuildLanguagesPanel(canvas->transform(), settings->panel)->gameObject();
    settings->aboutPanel = BuildAboutPanel(canvas->transform(), settings->panel)->gameObject();
    // The menu gets the same language panel the settings use, so there is a single instance for
    // both.
    menu.languagesPanel = settings->languagesPanel;
    return settings;
}

}  // namespace ff
