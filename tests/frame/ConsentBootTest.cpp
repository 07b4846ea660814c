// Consent at start-up, through the game's own scene table: where the consent scene asks its
// question (by the device locale, or the region the service settings name), what its buttons and
// a question left unanswered store, and that analytics write nothing without consent, on that
// start and the next.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/GDPR.h"
#include "src/level/ScriptedPlayer.h"
#include "tests/frame/BootFixture.h"
#include "tests/services/StoredConsent.h"

namespace ff::test {
namespace {

using Scenes = std::vector<std::string>;

Button* AnswerButton(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<Button>() : nullptr;
}

std::filesystem::path AnalyticsLogPath() {
    return PreferenceStore::DataDirectory() / LocalAnalyticsDef{}.logFileName;
}
// What the analytics stand-in wrote ("" when it wrote nothing).
std::string AnalyticsLog() {
    std::ifstream file(AnalyticsLogPath());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// With consent the level's stage start is in the analytics log; without it nothing is written.
void ExpectAnalytics(bool given) {
    const std::string log = AnalyticsLog();
    if (given) {
        EXPECT_NE(log.find(R"("event":"stage_start")"), std::string::npos) << log;
    } else {
        EXPECT_EQ(log, "") << "nothing is written without consent";
    }
}

class ConsentBootTest : public BootFixture {
protected:
    void TearDown() override {
        unsetenv(ServiceSettings::kConsentRegionVariable);
        BootFixture::TearDown();
        RestoreEnglish();
    }

    // The next start on the same data folder, on a device in this locale.
    void StartOn(const char* locale) {
        Restart();
        UiSystem::Install();
        DeviceLocale::SetOverride(locale);
        InstallStandIns();
    }
    // Boots until the consent scene asks its question (true) or the start-up has gone past it.
    bool BootToQuestion() {
        StartBoot();
        RunUntil([] {
            return AnswerButton(GDPR::kYesButtonName) || SceneManager::GetActiveScene().name == "InitScene";
        });
        return AnswerButton(GDPR::kYesButtonName) != nullptr;
    }
    // From the first menu (or the intro) into level 1, where the first stage reports its start.
    static void PlayLevelOne() {
        ASSERT_TRUE(ScriptedPlayer().ReachLevel());
        EXPECT_EQ(GameSession::CurrentLevel, 1);
    }
};

TEST_F(ConsentBootTest, TheQuestionIsAskedInConsentRegionsAndWhereTheRegionIsUnknown) {
    const struct {
        const char* name;
        const char* locale;
        const char* settingsRegion;  // "": the settings name none
        bool asks;
    } cases[] = {
        {"German device", "de_DE.UTF-8", "", true},
        {"Norwegian device", "nb_NO.UTF-8", "", true},
        {"US device", "en_US.UTF-8", "", false},
        {"Brazilian device", "pt_BR.UTF-8", "", false},
        {"device without a locale", "C", "", true},
        {"device locale without a region", "de", "", true},
        {"settings name a consent region", "en_US.UTF-8", "FR", true},
        {"settings name a region without consent", "de_DE.UTF-8", "US", false},
        {"settings name no region code", "en_US.UTF-8", "gb", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        setenv(ServiceSettings::kConsentRegionVariable, row.settingsRegion, 1);
        StartOn(row.locale);
        PreferenceStore::DeleteAll();

        const bool asked = BootToQuestion();
        EXPECT_EQ(asked, row.asks);
        EXPECT_EQ(ads->formsShown, row.asks ? 1 : 0) << "the advertising SDK agrees on the region";
        if (asked) {
            EXPECT_EQ(run.scenes, (Scenes{"StartScene", "GDPRScene"}));
            EXPECT_NE(AnswerButton(GDPR::kNoButtonName), nullptr);
            EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 0);
            EXPECT_FALSE(ConsentSettings::Instance().AnalyticsConsent) << "nothing is given while it waits";
        } else {
            ASSERT_TRUE(FinishBoot().ended);
            EXPECT_EQ(run.scenes, (Scenes{"StartScene", "GDPRScene", "InitScene", "Intro"}));
            EXPECT_EQ(StoredFlags(), kYesAnswers);
        }
    }
}

// The text tables are loaded once the start scene is up, so the question is in the device's language.
TEST_F(ConsentBootTest, TheQuestionIsAskedInTheDevicesLanguage) {
    const struct {
        const char* locale;
        const char* accept;
        const char* family;
        bool rightToLeft;
    } cases[] = {{"de_DE.UTF-8", "Zustimmen", "Latin", false},
                 {"fa", "موافقم", "Arabic", true},
                 {"en_IE.UTF-8", "Accept", "Latin", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.locale);
        StartOn(row.locale);
        PreferenceStore::DeleteAll();
        ASSERT_TRUE(BootToQuestion());
        const Text* accept = AnswerButton(GDPR::kYesButtonName)->GetComponentInChildren<Text>();
        EXPECT_EQ(accept->text, row.accept);
        EXPECT_EQ(accept->fontFamily, row.family);
        EXPECT_EQ(accept->isRightToLeftText, row.rightToLeft);
        const GameObject* box = GameObject::Find("ConsentQuestion");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->transform()->Find("Text")->GetComponent<Text>()->text,
                  Localizations::FindText("CONSENT_QUESTION"));
        ASSERT_TRUE(FinishBoot().ended);
    }
}

TEST_F(ConsentBootTest, OnlyAnAcceptedQuestionLetsAnalyticsWriteOnThisStartAndTheNext) {
    const struct {
        const char* name;
        const char* button;  // null: nobody answers
        Flags stored;
        bool analytics;
    } cases[] = {
        {"accepted", GDPR::kYesButtonName, kYesAnswers, true},
        {"refused", GDPR::kNoButtonName, kRefused, false},
        {"left unanswered", nullptr, kRefused, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        StartOn("de_DE.UTF-8");
        PreferenceStore::DeleteAll();
        std::filesystem::remove(AnalyticsLogPath());

        ASSERT_TRUE(BootToQuestion());
        const double askedAt = Time::realtimeSinceStartup();
        if (row.button) ScriptedAimer::Tap(*AnswerButton(row.button));
        ASSERT_TRUE(FinishBoot().ended);
        if (!row.button) {
            EXPECT_GE(run.initSceneRealTime - askedAt, 60.0) << "the question waited its time";
        }
        EXPECT_EQ(StoredFlags(), row.stored);
        EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 1);
        PlayLevelOne();
        ExpectAnalytics(row.analytics);

        StartOn("de_DE.UTF-8");
        ASSERT_TRUE(Boot().ended);
        EXPECT_EQ(run.scenes, (Scenes{"StartScene", "InitScene", "MainMenu"})) << "asked once";
        EXPECT_EQ(ConsentSettings::Instance().AnalyticsConsent, row.analytics);
        PlayLevelOne();
        ExpectAnalytics(row.analytics);
    }
}

}  // namespace
}  // namespace ff::test
