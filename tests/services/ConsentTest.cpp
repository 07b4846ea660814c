// The consent step: the answers it stores in each region and for each outcome of the consent
// form, and the rule that unanswered or failed consent counts as refused.
#include <functional>

#include "src/frame/GDPR.h"
#include "src/progress/SaveKeys.h"
#include "src/services/ConsentFormManager.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/StoredConsent.h"

namespace ff {
namespace {

using test::kRefused;
using test::kYesAnswers;
using test::StoredFlags;

class ConsentTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        RegisterScenes();
    }
    // Starting the process clears the scene list, so this has to run again after each Restart().
    // InitScene gets no build function: becoming the active scene is all the tests need from it.
    void RegisterScenes() {
        SceneManager::RegisterScene(ScenesLoader::GDPR_Scene_Index, "GDPRScene", GDPR::BuildScene);
        SceneManager::RegisterScene(ScenesLoader::Init_Scene_Index, "InitScene", {});
    }
    // Opens the consent scene and runs until it has loaded the initialisation scene (or gives up).
    double RunConsentScene(double limitSeconds = 90.0) {
        // The clock starts one frame after the load is requested, so that frame is not counted.
        // The 90 s limit leaves room for the 60 s waits below and still ends a run that never
        // leaves the scene.
        ScenesLoader::LoadSceneAsync(ScenesLoader::GDPR_Scene_Index, true);
        Frames(1);
        const double start = Time::realtimeSinceStartup();
        while (SceneManager::GetActiveScene().name != "InitScene" &&
               Time::realtimeSinceStartup() - start < limitSeconds)
            Engine::RunFrame();
        return Time::realtimeSinceStartup() - start;
    }
    void InConsentRegion(std::function<void(LocalAdvertisingDef&)> form) {
        DeviceLocale::SetOverride("en_GB.UTF-8");
        adsDef.consentRequired = true;
        form(adsDef);
        InstallStandIns();
    }
};

TEST_F(ConsentTest, OutsideTheConsentRegionsTheYesAnswersApplyAtOnce) {
    const double seconds = RunConsentScene();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "InitScene");
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(StoredFlags(), kYesAnswers) << "game services are left refused";
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 1);
    EXPECT_EQ(ads->formsShown, 0);
}

TEST_F(ConsentTest, InAConsentRegionTheAnswersWaitForThePlayer) {
    // The form answers at 2 s. The checks at 1.0 s and at 2.5 s fall on either side of that, which
    // separates the form's answer from the player's button press.
    InConsentRegion([](LocalAdvertisingDef& def) { def.formAnswerMs = 2000; });
    ScenesLoader::LoadSceneAsync(ScenesLoader::GDPR_Scene_Index, true);
    RealSeconds(1.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GDPRScene");
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 0) << "asked, not yet answered";
    EXPECT_EQ(ads->formsShown, 1);
    RealSeconds(1.5);
    EXPECT_EQ(StoredFlags(), (test::Flags{-1, -1, -1, -1})) << "the form's answer is not the player's";
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 0);
    GameObject::FindObjectOfType<GDPR>()->YesButton();
    // No frame runs between the press and this check, so the button itself must store the answers
    // and not leave that to the scene change.
    EXPECT_EQ(StoredFlags(), kYesAnswers);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 1);
    RealSeconds(0.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "InitScene") << "0.3 s after the answer";
}

TEST_F(ConsentTest, AFailedOrUnansweredQuestionCountsAsRefused) {
    // A minimum of 0.0 demands no wait. The 60.0 rows must sit out the full minute, including the
    // last one, where the form is left at its defaults but nobody presses a button.
    const struct {
        const char* name;
        std::function<void(LocalAdvertisingDef&)> form;
        double atLeastSeconds;
    } cases[] = {
        {"consent information fails", [](LocalAdvertisingDef& def) { def.consentInfoError = true; }, 0.0},
        {"form does not load", [](LocalAdvertisingDef& def) { def.formLoadError = true; }, 0.0},
        {"form fails",
         [](LocalAdvertisingDef& def) { def.formAnswer = LocalAdvertisingDef::FormAnswer::Error; }, 1.0},
        {"form never answered",
         [](LocalAdvertisingDef& def) { def.formAnswer = LocalAdvertisingDef::FormAnswer::Never; }, 60.0},
        {"form answered, question never", [](LocalAdvertisingDef&) {}, 60.0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Restart() keeps the data folder, so without DeleteAll() the second row would begin with
        // gdpr already at 1. Clearing adsDef likewise stops consentInfoError from the first row
        // leaking into the second.
        Restart();
        PreferenceStore::DeleteAll();
        adsDef = {};
        InConsentRegion(row.form);
        RegisterScenes();
        const double seconds = RunConsentScene();
        EXPECT_EQ(SceneManager::GetActiveScene().name, "InitScene") << "the start-up goes on";
        EXPECT_GE(seconds, row.atLeastSeconds);
        EXPECT_EQ(StoredFlags(), kRefused);
        // The key ends at 1 although everything is refused: it records that the question is
        // settled, not which way.
        EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 1);
    }
}

TEST_F(ConsentTest, NoButtonRefusesEverything) {
    InConsentRegion(
        [](LocalAdvertisingDef& def) { def.formAnswer = LocalAdvertisingDef::FormAnswer::Never; });
    ScenesLoader::LoadSceneAsync(ScenesLoader::GDPR_Scene_Index, true);
    Frames(5);
    GameObject::FindObjectOfType<GDPR>()->NoButton();
    GameObject::FindObjectOfType<GDPR>()->YesButton();  // a second answer changes nothing
    EXPECT_EQ(StoredFlags(), kRefused);
    RealSeconds(0.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "InitScene");
}

TEST_F(ConsentTest, FlagsCountAsGivenOnlyOnceTheAnswersAreStored) {
    ConsentSettings& settings = ConsentSettings::Instance();
    settings.Load();
    EXPECT_FALSE(settings.AnalyticsConsent) << "consent never handled";
    // gdpr passes through three states here: absent, 0 and 1. Load() is repeated after each change
    // because the settings object holds the flags it read last.
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 0);
    settings.Load();
    EXPECT_FALSE(settings.AdsConsent) << "asked, left unanswered";
    EXPECT_FALSE(ConsentSettings::IsGiven(PreferenceKeys::visiblToggleGPGS));
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    // A stored 1 in this toggle means refused, while a missing key means given, so
    // MediationConsent is the one flag checked here that turns false.
    PreferenceStore::SetInt(PreferenceKeys::visiblToggleQorvexAds, 1);
    settings.Load();
    EXPECT_TRUE(settings.AnalyticsConsent) << "answered, key absent: given";
    EXPECT_TRUE(settings.AdsConsent);
    EXPECT_FALSE(settings.MediationConsent) << "refused";
    EXPECT_TRUE(ConsentSettings::IsGiven(PreferenceKeys::visiblToggleGPGS));
}

}  // namespace
}  // namespace ff
