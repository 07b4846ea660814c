// The game in each of its 17 languages, headless from its own boot: the main menu, its settings
// panel, the level HUD and the end panel are drawn in the language chosen in the settings, every
// caption finds its translation and no text on them shows a missing-glyph box. Screenshots
// language_<name>_{menu,settings,hud,end_panel}.png.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/frame/LanguageFont.h"
#include "src/frame/Localizations.h"
#include "src/frame/TextTranslation.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/SettingsController.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

std::string Hex(const std::u32string& points) {
    std::ostringstream out;
    for (char32_t c : points) out << " U+" << std::hex << std::uppercase << static_cast<uint32_t>(c);
    return out.str();
}

class LanguageScreensTest : public WithScreenshots<GameRunFixture>,
                            public ::testing::WithParamInterface<Language> {
protected:
    std::string Name() const { return std::string(LanguageName(GetParam())); }

    // The language as the settings store it, then the next start of the game.
    void StartInTheLanguage() {
        ASSERT_TRUE(player.ReachMenu());
        PlayerProgress::Instance()->SetNumberPassedLevels(3);
        Storage::SetString(SaveKeys::LangID, Name());
        StopGame();
        Restart();
        ASSERT_TRUE(RenderSystem::Install());
        StartGame();
        ASSERT_TRUE(player.ReachMenu());
        ASSERT_EQ(Localizations::CurrentLanguage(), GetParam());
    }

    // Every text on the screen now: drawn without a missing-glyph box; every caption translated.
    void ExpectEveryTextShownInTheLanguage(const std::string& screen) {
        for (const Text* text : GameObject::FindObjectsOfType<Text>()) {
            if (!text->isActiveAndEnabled() || text->text.empty()) continue;
            EXPECT_EQ(Hex(text->MissingGlyphs()), "")
                << Name() << " " << screen << ", " << text->gameObject()->name << ": " << text->text;
        }
        for (const TextTranslation* translation : GameObject::FindObjectsOfType<TextTranslation>()) {
            if (!translation->isActiveAndEnabled()) continue;
            EXPECT_TRUE(Localizations::FindText(translation->TextID))
                << Name() << " " << screen << " lacks " << translation->TextID;
        }
    }

    // A caption in the language: its translation, in the language's font and direction.
    void ExpectCaption(const Ref<Button>& button, const char* id) {
        ASSERT_TRUE(button);
        ExpectText(button->GetComponentInChildren<Text>(), id);
    }
    void ExpectText(const Text* caption, const char* id, const std::string& parameter = "") {
        ASSERT_NE(caption, nullptr) << id;
        EXPECT_EQ(caption->text, Localizations::ReplaceParameter(*Localizations::FindText(id), parameter))
            << id;
        EXPECT_EQ(caption->fontFamily, FontFamilyOf(GetParam())) << id;
        EXPECT_EQ(caption->isRightToLeftText, IsRightToLeft(GetParam())) << id;
    }
};

TEST_P(LanguageScreensTest, MenuSettingsHudAndEndPanelAreInTheChosenLanguage) {
    StartInTheLanguage();
    ASSERT_FALSE(HasFatalFailure());
    Engine::RunForSeconds(1.6);  // the menu's buttons have come in
    ExpectCaption(MainMenuController::Instance()->battleBtn, "MENU_BATTLE");
    ExpectEveryTextShownInTheLanguage("main menu");
    EXPECT_TRUE(Shot("language_" + Name() + "_menu.png"));

    SettingsController* settings = SettingsController::Instance();
    ScriptedAimer::Tap(*settings->settingsBtn);
    ASSERT_TRUE(Within(2.0, [settings] { return settings->panel->interactable; }));
    ExpectCaption(settings->languageBtn, "SETTINGS_LANGUAGE");
    ExpectEveryTextShownInTheLanguage("settings");
    EXPECT_TRUE(Shot("language_" + Name() + "_settings.png"));

    ReachMapHavingPassed(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(player.ReachLevel());
    ExpectText(LevelUI::Instance()->levelText.Get(), "00000057", "1");
    ExpectEveryTextShownInTheLanguage("level HUD");
    EXPECT_TRUE(Shot("language_" + Name() + "_hud.png"));

    LevelProgression::Instance()->TakeStar();
    LevelProgression::Instance()->TakeStar();
    ASSERT_TRUE(player.PlayLevel(2, 600.0).won);
    ASSERT_TRUE(Within(10.0, [] { return Usable(Panel()->buttons().noThanksBtn); }));
    ExpectCaption(Panel()->buttons().noThanksBtn, "END_NO_THANKS");
    ExpectEveryTextShownInTheLanguage("end panel");
    EXPECT_TRUE(Shot("language_" + Name() + "_end_panel.png"));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageScreensTest, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace ff::test
