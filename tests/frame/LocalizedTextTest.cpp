// Interface texts set by text id: fonts, reading direction, "{0}", auto size, the translating
// component and the curtain's caption.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Canvas.h"
#include "src/frame/FadeManager.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/TextTranslation.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/LanguagesController.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// Starts each test with English tables and a new canvas. Tests load another language when they
// need it, and the static state they change is put back in TearDown.
class LocalizedTextTest : public test::EngineTest {
protected:
    Canvas* canvas = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Localizations::LoadTables(Language::en_US);
        canvas = UiBuilder::CreateScreenCanvas("Canvas");
    }
    void TearDown() override {
        Localizations::LoadTables(Language::en_US);
        LanguagesController::currentFont.reset();
        EngineTest::TearDown();
    }
    // Size 30 and the 400 by 80 box are the baseline that the size checks below compare with.
    Text* MakeText(const std::string& content, const std::string& name = "Text") {
        RectTransform* rect = UiBuilder::CreateAnchored(name, canvas->transform(), {0.5f, 0.5f}, {400, 80});
        return UiBuilder::AddText(rect, content, 30);
    }
};

TEST_F(LocalizedTextTest, FoundIdsTakeTheLanguagesFontAndDirectionMissingOnesKeepTheirs) {
    Localizations::LoadTables(Language::ar_AA);
    Text* level = MakeText("");
    // The task is already done when the call returns, so the font and direction can be checked
    // without running a frame.
    Task<> done = LocalizationText::SetLocalizedText("000LEVEL", "Level {0}", level, false, false, "12");
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(level->text, "المستوى 12");
    EXPECT_EQ(level->fontFamily, "Arabic");
    EXPECT_TRUE(level->isRightToLeftText);

    Text* missing = MakeText("");
    LocalizationText::SetLocalizedText("no_such_id", "Buy x{0}", missing, false, false, "3");
    EXPECT_EQ(missing->text, "Buy x3");
    EXPECT_EQ(missing->fontFamily, "Latin") << "font untouched";
    EXPECT_FALSE(missing->isRightToLeftText);

    Text* unnamed = MakeText("");
    // Both flags are set and a parameter is given, so the unchanged marker and size show that a
    // null id skips those steps as well.
    LocalizationText::SetLocalizedText(std::nullopt, "Get {0}", unnamed, true, true, "5");
    EXPECT_EQ(unnamed->text, "Get {0}") << "a null id shows the default as it is";
    EXPECT_EQ(unnamed->fontSize, 30) << "and nothing else happens";

    Localizations::LoadTables(Language::ja_JP);
    // Reuses the label that Arabic turned right-to-left. SetLocalizedText switches the direction
    // on but not off, whereas SetTextNow in the next test sets it either way. The second flag, off
    // for this label before, brings the black outline.
    LocalizationText::SetLocalizedText("000LEVEL", "Level {0}", level, false, true, "7");
    EXPECT_EQ(level->text, "レベル 7");
    EXPECT_EQ(level->fontFamily, "Japanese");
    EXPECT_TRUE(level->isRightToLeftText) << "other languages leave the direction as it was";
    EXPECT_EQ(level->outlineColor, Color::Black()) << "the black material";
}

// SetTextNow leaves the font and any "{0}" alone. It fits the size once, up to fontSizeMax, and
// then turns auto sizing off so that later frames keep the result.
TEST_F(LocalizedTextTest, SetTextNowSetsTheDirectionForFoundIdsAndFitsTheSizeOnce) {
    Text* caption = MakeText("");
    caption->isRightToLeftText = true;  // left from an Arabic text
    caption->fontSizeMax = 48;
    LocalizationText::SetTextNow("LOADING", "Loading...", caption);
    EXPECT_EQ(caption->text, "Loading...");
    EXPECT_FALSE(caption->isRightToLeftText) << "en_US reads left to right";
    EXPECT_FALSE(caption->enableAutoSizing) << "frozen";
    const int fitted = caption->fontSize;
    EXPECT_GT(fitted, 30) << "a short caption grows to fill its box";
    EXPECT_LE(fitted, 48);

    // Set again because the call above cleared it; otherwise an untouched direction could not be
    // told from a cleared one.
    caption->isRightToLeftText = true;
    LocalizationText::SetTextNow("no_such_id", "Wait {0}", caption);
    EXPECT_EQ(caption->text, "Wait {0}") << "no replacement";
    EXPECT_TRUE(caption->isRightToLeftText) << "a missing id leaves the direction";

    Localizations::LoadTables(Language::fa_FA);
    LocalizationText::SetTextNow("LOADING", "Loading...", caption);
    EXPECT_EQ(caption->fontFamily, "Latin") << "no font change";
    EXPECT_TRUE(caption->isRightToLeftText);
}

TEST_F(LocalizedTextTest, TranslationComponentTranslatesWhenEnabledAndKeepsAuthoredTextOtherwise) {
    Localizations::LoadTables(Language::de_DE);
    Text* loading = nullptr;
    Text* custom = nullptr;
    Text* later = nullptr;
    {
        // The scope closes once each TextID is set, and the texts are checked straight after it
        // with no frame in between. The components therefore translate with their ids in place,
        // although AddComponent runs before the assignment.
        ObjectRegistry::BuildScope scope;
        loading = MakeText("Loading...", "Loading");
        loading->gameObject()->AddComponent<TextTranslation>()->TextID = "LOADING";
        custom = MakeText("Fortfall", "Title");
        // Neither the default family nor the German one, so any font change would show.
        custom->fontFamily = "Chinese";
        custom->gameObject()->AddComponent<TextTranslation>()->TextID = "not_translated";
        later = MakeText("Loading...", "Later");
        auto* resize = later->gameObject()->AddComponent<TextTranslation>();
        resize->TextID = "LOADING";
        // Puts off just the size: the text is translated at once, but 30 stays until a frame has
        // run.
        resize->resizeNextFrame = true;
    }
    EXPECT_EQ(loading->text, "Wird geladen...");
    EXPECT_FALSE(loading->enableAutoSizing);
    EXPECT_EQ(custom->text, "Fortfall");
    EXPECT_EQ(custom->fontFamily, "Chinese") << "authored font kept";
    EXPECT_EQ(later->text, "Wird geladen...");
    EXPECT_EQ(later->fontSize, 30) << "fitted at the end of the frame";
    Frames(1);
    EXPECT_NE(later->fontSize, 30);

    Localizations::LoadTables(Language::ja_JP);
    // Switching the object off and on enables the component again, which looks its id up in the
    // tables loaded by then.
    loading->gameObject()->SetActive(false);
    loading->gameObject()->SetActive(true);
    EXPECT_EQ(loading->text, "読み込み中...") << "again on every enable";
    EXPECT_EQ(loading->fontFamily, "Japanese");
}

TEST_F(LocalizedTextTest, CurtainCaptionIsTranslatedOnceAfterTheRestartedSceneLoads) {
    FadeManager* curtain = FadeManager::CreateForScene();
    Text* caption = curtain->curtainGroup->transform()->Find("LoadingText")->GetComponent<Text>();

    Localizations::LoadTables(Language::ko_KR);
    // The family is both returned and kept in the static currentFont, which TearDown resets.
    Task<std::optional<std::string>> font = LanguagesController::GetNewFont();
    ASSERT_TRUE(font.IsDone());
    EXPECT_EQ(font.Result(), "Korean");
    EXPECT_EQ(LanguagesController::currentFont, "Korean");
    // Subscribing changes nothing by itself; the caption waits for OnSceneLoaded.
    LanguagesController::SubscribeSceneRestarted();
    EXPECT_EQ(caption->text, "Loading...") << "nothing before the scene has loaded";

    ScenesLoader::OnSceneLoaded.Raise();
    EXPECT_EQ(caption->text, "로딩 중...");
    EXPECT_EQ(caption->fontFamily, "Korean");

    // With English loaded, a handler that was still subscribed would turn the caption back to
    // "Loading...". The Korean text staying shows that it acted on the first event alone.
    Localizations::LoadTables(Language::en_US);
    ScenesLoader::OnSceneLoaded.Raise();
    EXPECT_EQ(caption->text, "로딩 중...") << "once only";

    // Called directly, the method translates each time, so the text turns English while the
    // missing font leaves Korean in place.
    curtain->TranslateLoadingText(std::nullopt);  // a failed font load keeps the caption's font
    EXPECT_EQ(caption->text, "Loading...");
    EXPECT_EQ(caption->fontFamily, "Korean");
}

TEST_F(LocalizedTextTest, UnknownFontsAndMaterialsLoadAsNothing) {
    Log::Capture log;
    // An unknown family is no hard failure: the task completes with an empty result, the material
    // comes back null, and the log holds at least one message.
    Task<std::optional<std::string>> font = LocalizationText::LoadFont("Klingon");
    ASSERT_TRUE(font.IsDone());
    EXPECT_FALSE(font.Result().has_value());
    EXPECT_EQ(LocalizationText::LoadBlackMaterial("Klingon").Result(), nullptr);
    EXPECT_FALSE(log.Lines().empty());

    Text* price = MakeText("1,000");
    // Starts from another family so that the change to Latin can be seen.
    price->fontFamily = "Arabic";
    bool completed = false;
    // The callback has already run when the call returns, so the local flag it sets can be checked
    // without a frame.
    LocalizationText::SetLatinFont(price, true, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(price->fontFamily, "Latin");
    EXPECT_EQ(price->outlineColor, Color::Black());
}

}  // namespace
}  // namespace ff
