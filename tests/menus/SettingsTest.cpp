// The settings panel of the main menu in the game as it ships, headless from its own boot: the
// switches and what they store, sign-in and sign-out, the language change that survives a restart,
// the consent and about sub-panels, the outside links, and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/time/Time.h"
#include "src/frame/InitScene.h"
#include "src/frame/Localizations.h"
#include "src/frame/SoundManager.h"
#include "src/menus/AboutUsController.h"
#include "src/menus/InterestAdsController.h"
#include "src/menus/LanguagesController.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/SettingsController.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/ConsentSettings.h"
#include "src/services/LocalAnalyticsService.h"
#include "src/services/LocalGameServicesSdk.h"
#include "src/services/OutsideServices.h"
#include "src/services/ServiceSettings.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {
namespace {

// Open returns whether it took the address and adds the accepted ones to a record. Both are
// checked, so a refused address must not show up in the count of two.
TEST(ExternalLinksTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // An address passes with an http or https scheme and no blanks or quotes in it. The last rows
    // show that a good scheme does not excuse a bad character, and that a well-formed ftp address
    // is still refused.
    const Case cases[] = {{"https://store.example/app/fortfall", true},
                          {"http://fortfall.example/privacy", true},
                          {"", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://store.example/a b", false},
                          {"https://x.example/\"; rm -rf ~", false},
                          {"ftp://files.example/game", false}};
    // The record is static and outlives a test, so it is emptied before the count and again
    // afterwards.
    UrlOpener::Clear();
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::Open(c.url), c.opened) << c.url;
    EXPECT_EQ(UrlOpener::Opened().size(), 2u);
    UrlOpener::Clear();
}

TEST(ExternalLinksTest, TheShippedSettingsNameEveryLinkAndFiveTitles) {
    // Reads the settings file from its default path instead of using the settings already in
    // memory, so an incomplete shipped file fails here.
    const ExternalLinks links = ServiceSettings::Load(ServiceSettings::kDefaultPath).links;
    for (const std::string& link : {links.PrivacyPolicyLink, links.TermsLink, links.PartnerPrivacyLink,
                                    links.DeveloperPageLink, links.StorePageLink})
        EXPECT_TRUE(UrlOpener::IsWebAddress(link)) << link;
    for (int index = 0; index < ExternalLinks::kPromotedCount; ++index) {
        EXPECT_TRUE(UrlOpener::IsWebAddress(links.PromotedLink(index))) << index;
        EXPECT_FALSE(links.PromotedTitles[static_cast<size_t>(index)].empty()) << index;
    }
    // kPromotedCount is the first index past the end. Indexes outside the range on either side
    // give an empty string instead of reading beyond the table.
    EXPECT_EQ(links.PromotedLink(ExternalLinks::kPromotedCount), "");
    EXPECT_EQ(links.PromotedLink(-1), "");
}

class SettingsTest : public GameRunFixture {
protected:
    // Slightly longer than the 1.5 seconds the menu's buttons take to come in, so a tap does not
    // aim at a button that is still moving.
    static constexpr double kMenuIntroSeconds = 1.6;

    // Both services are installed before the base SetUp so that the game's boot, which may sign in
    // or report events, meets these local ones.
    void SetUp() override {
        OutsideServices::Install(std::shared_ptr<AnalyticsService>(analytics));
        OutsideServices::Install(std::shared_ptr<GameServicesSdk>(gameServices));
        UrlOpener::Clear();
        GameRunFixture::SetUp();
    }
    void TearDown() override {
        GameRunFixture::TearDown();
        OutsideServices::Reset();
        UrlOpener::Clear();
    }
    // The second start of a save opens the main menu; the settings button is at rest once the
    // menu's buttons have come in (1.5 s).
    void OpenMainMenu(bool drawn = false) {
        // The first run goes as far as the menu to create a save, and the passed levels are set
        // while that run's progress object still exists. StopGame, Restart and StartGame then boot
        // a second time on that save.
        ASSERT_TRUE(player.ReachMenu());
        PlayerProgress::Instance()->SetNumberPassedLevels(3);
        StopGame();
        Restart();
        if (drawn) {
            // The renderer goes in between Restart and StartGame so that the second boot is drawn
            // from its start. Tests that take no pictures leave it out.
            ASSERT_TRUE(RenderSystem::Install());
        }
        StartGame();
        ASSERT_TRUE(player.ReachMenu());
        ASSERT_NE(Settings(), nullptr);
        // A usable button may still be sliding in, so the wait for it is followed by the intro
        // time.
        ASSERT_TRUE(Within(3.0, [] { return Usable(Settings()->settingsBtn); }));
        Engine::RunForSeconds(kMenuIntroSeconds);
    }
    void OpenSettings() {
        ScriptedAimer::Tap(*Settings()->settingsBtn);
        // The panel accepts taps some time after the button is pressed, so callers can tap its
        // switches as soon as this returns.
        ASSERT_TRUE(Within(2.0, [] { return PanelUsable(Settings()->panel); }));
    }
    // The overlay takes the touches until the panel has shrunk away.
    void CloseSettings() {
        ScriptedAimer::Tap(*Settings()->closeBtn);
        // Both waits are needed: the first sees the overlay gone, the second sees the settings
        // button take touches again, so OpenSettings can be called straight after.
        ASSERT_TRUE(Within(2.0, [] { return !Shown(Settings()->overlay->gameObject()); }));
        ASSERT_TRUE(Within(1.0, [] { return Usable(Settings()->settingsBtn); }));
    }
    // A panel can be visible while its group is not yet interactable, as during its opening move.
    // A missing group counts as not usable, so this can be polled while a scene is still loading.
    static bool PanelUsable(const Ref<CanvasGroup>& group) {
        return group && group->gameObject()->activeInHierarchy() && group->interactable;
    }
    // Looks at the whole chain of parents, so an object that is active under a hidden panel counts
    // as not shown.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
    static SettingsController* Settings() { return SettingsController::Instance(); }
    template <class T>
    static T* SubPanel(const Ref<GameObject>& panel) {
        // Gives null both for a missing panel and for a panel without the component.
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    int TimesSent(const std::string& event) const {
        const std::vector<std::string> names = analytics->SentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    std::shared_ptr<LocalAnalyticsService> analytics = std::make_shared<LocalAnalyticsService>();
    // Kept by the test as well as by OutsideServices, so a test can change the sign-in answer in
    // def while the game is running.
    std::shared_ptr<LocalGameServicesSdk> gameServices = std::make_shared<LocalGameServicesSdk>();
};

TEST_F(SettingsTest, TheSwitchesStoreTheirStateAndShowItAgainWhenThePanelReopens) {
    OpenMainMenu();
    OpenSettings();
    EXPECT_FALSE(MainMenuController::Instance()->isMenuShown()) << "the menu steps back behind the panel";
    ScriptedAimer::Tap(*Settings()->musicBtn);
    ScriptedAimer::Tap(*Settings()->soundBtn);
    ScriptedAimer::Tap(*Settings()->aimBtn);
    EXPECT_TRUE(Settings()->frameRateSwitch.IsOn()) << "the game starts at its default cap";
    // Read before the tap so that the comparison below sees whether changing the frame cap also
    // moved the physics step.
    const float fixedStep = Time::fixedDeltaTime();
    ScriptedAimer::Tap(*Settings()->frameRateBtn);
    EXPECT_FALSE(SoundManager::Instance()->canPlayMusic);
    EXPECT_FALSE(SoundManager::Instance()->canPlaySoundFX);
    // The aim key is stored inverted: true means the switch is off. The later tap that turns
    // aiming back on must therefore store false.
    EXPECT_TRUE(Storage::GetBool(SaveKeys::IsAimOff));
    EXPECT_EQ(Storage::GetInt(SaveKeys::FPS_Limit), SettingsController::kLowFrameRate);
    EXPECT_EQ(Application::targetFrameRate, SettingsController::kLowFrameRate)
        << "the frame loop's cap follows at once";
    EXPECT_EQ(Time::fixedDeltaTime(), fixedStep) << "physics keeps its fixed step";

    CloseSettings();
    EXPECT_FALSE(Shown(Settings()->panel->gameObject()));
    EXPECT_TRUE(MainMenuController::Instance()->isMenuShown());

    // A new run rebuilds the settings panel, so the switches below can show off only if they read
    // their state back from storage.
    RestartGame();
    ASSERT_TRUE(player.ReachMenu());
    Engine::RunForSeconds(kMenuIntroSeconds);
    OpenSettings();
    // The switches are taken by address to look at the panel's own objects. The flag and the "off"
    // picture are checked separately because one could change without the other.
    for (const OnOffSwitch* looks : {&Settings()->musicSwitch, &Settings()->soundSwitch,
                                     &Settings()->aimSwitch, &Settings()->frameRateSwitch}) {
        EXPECT_FALSE(looks->IsOn());
        EXPECT_TRUE(Shown(looks->off));
    }
    EXPECT_EQ(Application::targetFrameRate, SettingsController::kLowFrameRate)
        << "the start applies the stored cap";
    // Switching back on covers the other direction. For the frame rate that means the stored
    // number and the live cap both return to the default the game boots with.
    ScriptedAimer::Tap(*Settings()->aimBtn);
    EXPECT_FALSE(Storage::GetBool(SaveKeys::IsAimOff));
    EXPECT_TRUE(Settings()->aimSwitch.IsOn());
    ScriptedAimer::Tap(*Settings()->frameRateBtn);
    EXPECT_EQ(Storage::GetInt(SaveKeys::FPS_Limit), InitScene::kDefaultFpsLimit);
    EXPECT_EQ(Application::targetFrameRate, InitScene::kDefaultFpsLimit);
    EXPECT_TRUE(Settings()->frameRateSwitch.IsOn());
}

TEST_F(SettingsTest, SigningInAndOutChangesTheLabelAndWhetherTheNextStartSignsIn) {
    OpenMainMenu();
    OpenSettings();
    ScriptedAimer::Tap(*Settings()->signInBtn);
    // Checked right after the tap with no frames in between: the button is locked at once, not
    // when the answer arrives.
    EXPECT_FALSE(Settings()->signInBtn->interactable) << "a second tap cannot start a second sign-in";
    ASSERT_TRUE(Within(2.0, [] { return Settings()->signInText->text == SettingsController::kSignOutText; }));
    // The flag is inverted: 0 is stored after signing in and 1 after signing out. The default of
    // -1 keeps a key that was not written from passing as either.
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::visiblToggleGPGS, -1), 0);
    // The label changes first and the button may unlock later, so the second tap has to wait for
    // this separately.
    ASSERT_TRUE(Within(1.5, [] { return Settings()->signInBtn->interactable; }));

    // Signing out needs no answer from the services, so the label and the flag are checked without
    // running a frame.
    ScriptedAimer::Tap(*Settings()->signInBtn);
    EXPECT_EQ(Settings()->signInText->text, SettingsController::kSignInText);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::visiblToggleGPGS, -1), 1);

    // With the answer set to fail, a fresh sign-in could not succeed. The signed-in label on
    // reopening must therefore come from the state the services already hold.
    gameServices->def.signIn = LocalGameServicesDef::Answer::Fail;
    CloseSettings();
    OpenSettings();
    EXPECT_EQ(Settings()->signInText->text, SettingsController::kSignOutText)
        << "the services keep the player signed in within the run";
}

TEST_F(SettingsTest, AFailedSignInLeavesTheSignInLabel) {
    // Set before the menu opens so that a sign-in tried during the boot fails too, and the panel
    // starts out signed out.
    gameServices->def.signIn = LocalGameServicesDef::Answer::Fail;
    OpenMainMenu();
    OpenSettings();
    ScriptedAimer::Tap(*Settings()->signInBtn);
    // Nothing visible changes on failure, so there is no condition to wait for and the test runs a
    // fixed time instead.
    Engine::RunForSeconds(1.5);
    EXPECT_EQ(Settings()->signInText->text, SettingsController::kSignInText);
    // Both a missing key and a stored value other than 0 are accepted. What must not be there is
    // the 0 that a successful sign-in writes.
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKeys::visiblToggleGPGS) &&
                 PreferenceStore::GetInt(PreferenceKeys::visiblToggleGPGS) == 0);
    EXPECT_TRUE(Settings()->signInBtn->interactable);
}

TEST_F(SettingsTest, AnotherLanguageIsStoredRestartsTheMenuOnTheLanguagePanelAndSurvivesARestart) {
    OpenMainMenu();
    OpenSettings();
    ScriptedAimer::Tap(*Settings()->languageBtn);
    auto* languages = SubPanel<LanguagesController>(Settings()->languagesPanel);
    ASSERT_TRUE(Within(2.0, [&] { return Usable(languages->buttons[0]); }));
    EXPECT_TRUE(Shown(languages->toggles[0])) << "English is in use";
    // Counts the scene loads so far. Comparing against it shows whether a choice restarted the
    // menu, which would otherwise end on the same scene name.
    const size_t loadsBefore = scenes.size();
    ScriptedAimer::Tap(*languages->buttons[0]);
    Engine::RunForSeconds(1.0);
    EXPECT_EQ(scenes.size(), loadsBefore) << "the language in use restarts nothing";
    EXPECT_FALSE(Storage::HasKey(SaveKeys::LangID));

    constexpr size_t kPersian = 15;
    // Guards the index used below: if the button order changes, the test stops here instead of
    // choosing another language.
    ASSERT_EQ(LanguagesController::kButtonOrder[kPersian], Language::fa_FA);
    ScriptedAimer::Tap(*languages->buttons[kPersian]);
    // The choice is stored at the tap, before the scene loads again, because the restarted menu
    // has to find it.
    EXPECT_EQ(Storage::GetString(SaveKeys::LangID), "fa_FA");
    // The load count is tested first because the old menu is still up and could satisfy ReachMenu
    // by itself.
    ASSERT_TRUE(Within(10.0, [&] { return scenes.size() > loadsBefore && player.ReachMenu(); }));
    EXPECT_EQ(scenes.back(), "MainMenu");
    EXPECT_EQ(Localizations::CurrentLanguage(), Language::fa_FA);
    EXPECT_EQ(LanguagesController::GetScriptFamily(), "Arabic");
    // The menu scene was loaded again, so the earlier pointer belongs to the old panel and has to
    // be looked up anew.
    languages = SubPanel<LanguagesController>(Settings()->languagesPanel);
    ASSERT_TRUE(Within(2.0, [&] { return Shown(languages->gameObject()) && Usable(languages->closeBtn); }))
        << "back on the language panel";
    // Checks the whole row: the chosen language's mark is shown and the previous one, like the
    // rest, is hidden.
    for (size_t index = 0; index < languages->toggles.size(); ++index)
        EXPECT_EQ(Shown(languages->toggles[index]), index == kPersian) << index;

    ScriptedAimer::Tap(*languages->closeBtn);
    EXPECT_TRUE(Within(2.0, [] { return PanelUsable(Settings()->panel); }))
        << "the close leads to the settings";

    RestartGame();
    ASSERT_TRUE(player.ReachMenu());
    EXPECT_EQ(Localizations::CurrentLanguage(), Language::fa_FA);
    // The translated word alone is not enough: the label must also switch to the Arabic-script
    // font and to right-to-left layout to be drawn correctly.
    const Text* battle = MainMenuController::Instance()->battleBtn->GetComponentInChildren<Text>();
    EXPECT_EQ(battle->text, "نبرد") << "the menu is in Persian";
    EXPECT_EQ(battle->fontFamily, "Arabic");
    EXPECT_TRUE(battle->isRightToLeftText);
}

TEST_F(SettingsTest, TheConsentPanelStoresThreeChoicesAndLeavesTheSignInFlagAlone) {
    // Set to 1 in advance so that a panel writing this flag along with its own three would be
    // noticed at the end.
    PreferenceStore::SetInt(PreferenceKeys::visiblToggleGPGS, 1);
    OpenMainMenu();
    OpenSettings();
    ScriptedAimer::Tap(*Settings()->consentBtn);
    auto* consent = SubPanel<InterestAdsController>(Settings()->consentPanel);
    ASSERT_TRUE(Within(2.0, [&] { return Usable(consent->submitBtn); }));
    EXPECT_TRUE(consent->adsToggle.IsOn()) << "the first start's yes";
    // Switches the ads choice off. The privacy button then opens a link without closing the panel,
    // and submit stores the choices.
    ScriptedAimer::Tap(*consent->adsBtn);
    ScriptedAimer::Tap(*consent->privacyBtn);
    ScriptedAimer::Tap(*consent->submitBtn);
    // These flags are inverted as well: the declined ads choice is stored as 1, the two choices
    // left on as 0.
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::visiblToggleAdMob, -1), 1);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::visiblToggleAnalytics, -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::visiblToggleQorvexAds, -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::visiblToggleGPGS, -1), 1);
    // The consent object in memory follows at once, so the refusal holds without a restart.
    EXPECT_FALSE(ConsentSettings::Instance().AdsConsent);
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{ExternalLinks::Get().PrivacyPolicyLink});
    EXPECT_TRUE(Within(2.0, [] { return PanelUsable(Settings()->panel); }));
    // Within turns true as soon as its condition holds, so expecting false means the consent panel
    // stays hidden for the whole second.
    EXPECT_FALSE(Within(1.0, [&] { return Shown(consent->gameObject()); }));
}

TEST_F(SettingsTest, TheAboutPanelShowsTheVersionAndTheRateLinkStopsThePrompts) {
    OpenMainMenu();
    OpenSettings();
    ScriptedAimer::Tap(*Settings()->aboutBtn);
    auto* about = SubPanel<AboutUsController>(Settings()->aboutPanel);
    ASSERT_TRUE(Within(2.0, [&] { return Usable(about->rateUsBtn); }));
    const ServiceSettings& service = ServiceSettings::Get();
    EXPECT_EQ(about->versionName->text, "Version: " + service.versionName);
    EXPECT_EQ(about->versionCode->text, "Version Code: " + std::to_string(service.versionCode));
    ScriptedAimer::Tap(*about->ourGamesBtn);
    ScriptedAimer::Tap(*about->rateUsBtn);
    // The comparison covers the order too: developer page first, then store page, and no further
    // link.
    EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{ExternalLinks::Get().DeveloperPageLink,
                                                             ExternalLinks::Get().StorePageLink}));
    // This is the same progress flag that the level map's prompt sets, so rating from here ends
    // those prompts as well. The event name differs, which keeps the two sources apart.
    EXPECT_TRUE(PlayerProgress::Instance()->RateUsClicked());
    EXPECT_EQ(TimesSent("rate_us_info"), 1);
    ScriptedAimer::Tap(*about->closeBtn);
    ASSERT_TRUE(Within(2.0, [] { return PanelUsable(Settings()->panel); }));

    ScriptedAimer::Tap(*Settings()->moreGamesTabBtn);
    ASSERT_TRUE(Within(2.0, [] { return PanelUsable(Settings()->moreGamesContent); }));
    EXPECT_FALSE(Within(1.0, [] { return Shown(Settings()->settingsContent->gameObject()); }));
    // The button's index in the list is the index of its promoted link. Only the last record is
    // compared because the two links opened earlier are still in it.
    ScriptedAimer::Tap(*Settings()->moreGamesBtns[2]);
    EXPECT_EQ(UrlOpener::Opened().back(), ExternalLinks::Get().PromotedLink(2));
    // The panel is closed while the other tab is in front, so the reopening shows whether the
    // choice of tab is reset.
    CloseSettings();
    OpenSettings();
    EXPECT_TRUE(Shown(Settings()->settingsContent->gameObject())) << "closing comes back to the settings tab";
    EXPECT_FALSE(Shown(Settings()->moreGamesContent->gameObject()));
}

class SettingsScreenshotTest : public SettingsTest {
protected:
    // The game and its scene stop first, and the renderer and cached textures go after them, so
    // nothing is still drawing when they are released.
    void TearDown() override {
        SettingsTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    void Capture(const std::string& name) {
        const std::string path = ScreenshotPath(name);
        RenderSystem::RequestScreenshot(path);
        // A request is only noted when it is made, and the picture comes from a frame drawn later.
        // Two frames are run before the result is read.
        Engine::RunFrames(2);
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
};

TEST_F(SettingsScreenshotTest, TheSettingsAndTheLanguagePanel) {
    OpenMainMenu(true);
    Capture("main_menu_with_settings_button.png");
    OpenSettings();
    // An interactable panel may not have reached its final look, so a little more time passes
    // before the picture.
    Engine::RunForSeconds(0.5);
    Capture("settings_panel.png");
    ScriptedAimer::Tap(*Settings()->languageBtn);
    Engine::RunForSeconds(1.0);
    Capture("settings_languages.png");
}

}  // namespace
}  // namespace ff::test
