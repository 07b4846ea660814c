// The whole start-up, headless, from the boot scene to the first menu, over the services'
// stand-ins: which scenes it passes, what it stores, and that the first menu is activated no
// earlier than the 11th frame of the initialisation scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "src/frame/FadeManager.h"
#include "src/frame/GDPR.h"
#include "src/level/ScriptedPlayer.h"
#include "src/progress/SaveKeys.h"
#include "tests/frame/BootFixture.h"

namespace ff {
namespace {

using test::BootRun;

class BootTest : public test::BootFixture {};

using Scenes = std::vector<std::string>;
// The consent scene appears only while no gdpr key is stored; a stored 0 skips it just as 1 does.
const Scenes kFirstStart = {"StartScene", "GDPRScene", "InitScene", "Intro"};
// MainMenu follows as soon as the save holds IntroPlayed, whatever its value: the rows that store
// 0 and 1 both end here.
const Scenes kLaterStart = {"StartScene", "InitScene", "MainMenu"};

struct BootCase {
    const char* name;
    std::function<void()> before;  // what earlier runs stored
    std::function<void(LocalRemoteConfigDef&)> remote;
    Scenes scenes;
    // Expected both as the frame rate in force and as the value in the save after the boot.
    int fpsLimit;
    double minimumInitSeconds;  // real time the initialisation scene must at least take
};

// Skips the consent scene but leaves IntroPlayed unset, so a row that stores nothing else ends in
// the Intro.
void Answered() {
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
}

// Far deeper than any stack can follow one frame per level.
std::string Nested(size_t depth) {
    // Nested(3) gives "[[[]]]". The brackets balance, so the text is well-formed and only its
    // depth is unusual.
    return std::string(depth, '[') + std::string(depth, ']');
}
void NoRemoteChange(LocalRemoteConfigDef&) {}

TEST_F(BootTest, EveryStartReachesItsFirstSceneNoEarlierThanFrame11) {
    const auto storeInt = [this](const char* key, int value) {
        Saved([key, value] { Storage::SetInt(key, value); });
    };
    const std::vector<BootCase> cases = {
        {"fresh install", [] {}, NoRemoteChange, kFirstStart, 120, 0.0},
        {"later start, intro chosen last time",
         [&] {
             Answered();
             storeInt(SaveKeys::IntroPlayed, 0);
         },
         NoRemoteChange, kLaterStart, 120, 0.0},
        {"intro played",
         [&] {
             Answered();
             storeInt(SaveKeys::IntroPlayed, 1);
         },
         NoRemoteChange, kLaterStart, 120, 0.0},
        {"consent asked, never answered",
         [] { PreferenceStore::SetInt(PreferenceKeys::gdpr, 0); },
         NoRemoteChange,
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"remote configuration fails",
         Answered,
         [](LocalRemoteConfigDef& def) { def.fetch = LocalRemoteConfigDef::Answer::Fail; },
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"remote configuration never answers",
         Answered,
         [](LocalRemoteConfigDef& def) { def.fetch = LocalRemoteConfigDef::Answer::Never; },
         {"StartScene", "InitScene", "Intro"},
         120,
         15.0},
        {"remote configuration answers after 4 s",
         Answered,
         [](LocalRemoteConfigDef& def) { def.delivery.delayMs = 4000; },
         {"StartScene", "InitScene", "Intro"},
         120,
         4.0},
        {"remote configuration cut short",
         Answered,
         [](LocalRemoteConfigDef& def) { def.bodyOverride = R"({"aimData": "{\"Min\":)"; },
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"remote record malformed",
         Answered,
         [](LocalRemoteConfigDef& def) {
             // Here the body itself is complete, unlike in the row above. The break lies in the
             // records carried as strings, which unescape to {"Min": and [3.
             def.bodyOverride = R"({"aimData": "{\"Min\":", "weaponData": "[3"})";
         },
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"remote configuration service unavailable",
         Answered,
         [](LocalRemoteConfigDef& def) { def.dependenciesAvailable = false; },
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"frame-rate cap stored",
         [&] {
             Answered();
             // A usable cap is kept: 60 is applied and stays stored. The rows with 0, -30 and
             // 1'000'000 expect 120, the same as when no cap is stored.
             storeInt(SaveKeys::FPS_Limit, 60);
         },
         NoRemoteChange,
         {"StartScene", "InitScene", "Intro"},
         60,
         0.0},
        {"frame-rate cap 0",
         [&] {
             Answered();
             storeInt(SaveKeys::FPS_Limit, 0);
         },
         NoRemoteChange,
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"frame-rate cap negative",
         [&] {
             Answered();
             storeInt(SaveKeys::FPS_Limit, -30);
         },
         NoRemoteChange,
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"save holds a deeply nested cached weapon variant",
         [&] {
             Answered();
             Saved([] {
                 Storage::SetString(SaveKeys::cachedWeaponData,
                                    R"({"FreeProjectiles":)" + Nested(100'000) + R"(,"WeaponDBIndex":1})");
             });
         },
         NoRemoteChange,
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"remote configuration holds a deeply nested value",
         Answered,
         [](LocalRemoteConfigDef& def) { def.bodyOverride = R"({"aimData":)" + Nested(100'000) + "}"; },
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"remote aiming and level records hold deeply nested members",
         Answered,
         [](LocalRemoteConfigDef& def) {
             // The deep values sit inside string records, so the body as a whole stays shallow.
             // Unescaped, the records read {"Min":[[...]]} and {"Levels":[{"LevelName":[[...]]}]}.
             def.bodyOverride = R"({"aimData": "{\"Min\":)" + Nested(100'000) +
                                R"(}", "levelData": "{\"Levels\":[{\"LevelName\":)" + Nested(100'000) +
                                R"(}]}"})";
         },
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
        {"frame-rate cap absurd",
         [&] {
             Answered();
             storeInt(SaveKeys::FPS_Limit, 1'000'000);
         },
         NoRemoteChange,
         {"StartScene", "InitScene", "Intro"},
         120,
         0.0},
    };
    for (const BootCase& row : cases) {
        SCOPED_TRACE(row.name);
        Restart();
        // Each boot leaves gdpr and IntroPlayed behind, and rows that expect the consent scene or
        // the Intro need those keys to be absent, so a row starts from an emptied store.
        PreferenceStore::DeleteAll();
        PreferenceStore::Save();
        row.before();
        PreferenceStore::Save();
        // Has to come before InstallStandIns for the row's settings to count. Resetting the
        // definition afterwards keeps them, such as a delay of 4000 ms, out of the next row.
        row.remote(remoteDef);
        InstallStandIns();
        remoteDef = {};
        remoteDef.delivery = {0, false};

        const BootRun run = Boot();
        // Ended is false when the frame budget ran out. Stopping here matters because the frame
        // count below looks up InitScene with at(), which throws if that scene was never built.
        ASSERT_TRUE(run.ended) << "the boot always ends";
        EXPECT_EQ(run.scenes, row.scenes);
        // Counts from the frame InitScene was built to the frame the last scene was built: 40 and
        // 51 would give 11.
        EXPECT_GE(run.FramesInInitScene(), 11) << "activation no earlier than the 11th frame";
        // The end time is taken once the scene change is over, so this is a lower bound only. It
        // proves that a slow or silent service was really waited for, 15 s in the row that never
        // gets an answer.
        EXPECT_GE(run.finalRealTime - run.initSceneRealTime, row.minimumInitSeconds);
        EXPECT_EQ(Application::targetFrameRate, row.fpsLimit);
        EXPECT_EQ(Storage::GetInt(SaveKeys::FPS_Limit), row.fpsLimit)
            << "a cap that was absent or unusable is stored";
        EXPECT_TRUE(Application::keepScreenAwake);
        // Presence is checked on its own so that a missing key cannot pass for a stored false.
        EXPECT_TRUE(Storage::HasKey(SaveKeys::IntroPlayed));
        EXPECT_EQ(Storage::GetBool(SaveKeys::IntroPlayed), row.scenes.back() == "MainMenu")
            << "false is stored when the intro is chosen, true on the next start";
        // True in the failing and silent rows too, so it tells that the wait is over, not that a
        // configuration arrived.
        EXPECT_TRUE(ServiceComponentsWrapper::RemoteResponse());
        ASSERT_TRUE(GameSession::WeaponData()) << "weapon data is always chosen";
        EXPECT_TRUE(PreferenceStore::HasKey(PreferenceKeys::gdpr));
    }
}

// The curtain's caption is ready at once here, so nothing but the bar and the load holds activation.
class PromptBootTest : public BootTest {
protected:
    // Subscribed when the fixture object is built, which gtest does before SetUp, so it is in
    // place before any boot. It marks the curtain as ready the moment InitScene has loaded.
    Subscription curtainReady = SceneManager::sceneLoaded.Subscribe([](const SceneInfo& info) {
        if (info.name == "InitScene" && FadeManager::Instance()) FadeManager::Instance()->isInited = true;
    });
};

TEST_F(PromptBootTest, ActivationWaitsForTheFullBarAndForTheLoad) {
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    BootRun run = Boot();
    ASSERT_TRUE(run.ended);
    // An exact count, where the other tests allow more: with the caption and the load out of the
    // way, filling the bar alone takes these 11 frames.
    EXPECT_EQ(run.FramesInInitScene(), 11) << "load ready first: the bar decides";

    Restart();
    remoteDef.delivery.delayMs = 500;  // the bar is full long before the first fetch ends
    InstallStandIns();
    run = Boot();
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.FramesInInitScene(), 11) << "bar full first: the load decides";
    // Twice the delay of 500 ms, so waiting for a single delayed answer would not account for it.
    EXPECT_GE(run.finalRealTime - run.initSceneRealTime, 1.0);
}

// Uses StartBoot and FinishBoot separately so that the test can stop in the middle, look at the
// consent scene and press its button. Both halves record into the same run, so the scene list at
// the end covers the whole start.
TEST_F(BootTest, FirstStartInAConsentRegionWaitsForTheFormBeforeTheConsentScene) {
    UiSystem::Install();
    DeviceLocale::SetOverride("de_DE.UTF-8");
    adsDef.formAnswerMs = 3000;
    InstallStandIns();
    StartBoot();
    GameObject* yes = nullptr;
    // The condition also stores what it finds, so yes points at the button once RunUntil returns
    // true.
    ASSERT_TRUE(RunUntil([&yes] { return (yes = GameObject::Find(GDPR::kYesButtonName)) != nullptr; }));
    EXPECT_EQ(run.scenes, (Scenes{"StartScene", "GDPRScene"}));
    EXPECT_GE(Time::realtimeSinceStartup(), 3.0) << "the boot scene waited for the form's answer";
    EXPECT_EQ(ads->formsShown, 1);
    ScriptedAimer::Tap(*yes->GetComponent<Button>());
    ASSERT_TRUE(FinishBoot().ended);
    EXPECT_EQ(run.scenes, kFirstStart);
    // The default of -1 tells a missing answer apart from a stored 0.
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKeys::gdpr, -1), 1);
    EXPECT_EQ(Localizations::LanguageCode(), "de_DE")
        << "the localisation chose its language after the first scene";
    // The chosen language is kept in static state that outlives this test.
    RestoreEnglish();
}

TEST_F(BootTest, ConsentRefusedOnceIsHonouredOnLaterStarts) {
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    // In these keys 1 records a refusal, whatever the name suggests, while gdpr = 1 says only that
    // the questions were answered. The key for game services is left unset, so sign-in is still
    // requested once.
    PreferenceStore::SetInt(PreferenceKeys::visiblToggleAdMob, 1);
    PreferenceStore::SetInt(PreferenceKeys::visiblToggleQorvexAds, 1);
    PreferenceStore::SetInt(PreferenceKeys::visiblToggleAnalytics, 1);
    ASSERT_TRUE(Boot().ended);
    EXPECT_FALSE(ads->mediationMetaData.at("gdpr.consent"));
    // With no loads at all the loop below would pass without checking anything.
    ASSERT_FALSE(ads->loads.empty());
    for (const auto& load : ads->loads) EXPECT_EQ(load.request.extras.count("npa"), 1u);
    EXPECT_FALSE(analytics->CollectionEnabled());
    EXPECT_EQ(gameServices->authenticationRequests, 1) << "game services were not refused";
}

// Sign-in needs an answered consent and no refusal: gdpr = 1 alone gives one request, while a
// refusal, a stored 0 or a first start gives none.
TEST_F(BootTest, SignInStartsOnlyWithGameServicesConsent) {
    const struct {
        const char* name;
        std::function<void()> consent;
        int signIns;
    } cases[] = {
        {"consent given", [] { PreferenceStore::SetInt(PreferenceKeys::gdpr, 1); }, 1},
        {"consent refused",
         [] {
             PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
             PreferenceStore::SetInt(PreferenceKeys::visiblToggleGPGS, 1);
         },
         0},
        {"asked, not answered", [] { PreferenceStore::SetInt(PreferenceKeys::gdpr, 0); }, 0},
        {"first start: the Yes answers refuse game services", [] {}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows rely on the request count starting anew here: the second expects 0 right after
        // the first has counted 1.
        Restart();
        PreferenceStore::DeleteAll();
        row.consent();
        ASSERT_TRUE(Boot().ended);
        EXPECT_EQ(gameServices->authenticationRequests, row.signIns);
    }
}

TEST_F(BootTest, TheSaveIsWrittenAfterSceneLoadsOnFocusLossAndOnQuit) {
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    ASSERT_TRUE(Boot().ended);
    // Drops what is held in memory and reads the file again, so it returns only what was really
    // written. Unsaved changes are lost with each call, and a key that is not in the file reads as
    // 0.
    const auto onDisk = [this](const std::string& key) {
        PreferenceStore::SetDataDirectory(folder.Path());  // reads the file again
        Storage::Reset();
        return Storage::GetInt(key);
    };
    EXPECT_EQ(onDisk(SaveKeys::FPS_Limit), 120) << "written after the first menu loaded";

    // Each step stores a different number, so a value left from an earlier write cannot pass for a
    // new one.
    Storage::SetInt("BootProbe", 1);
    Application::focusChanged.Raise(true);
    EXPECT_EQ(onDisk("BootProbe"), 0) << "a focus gain writes nothing";
    Storage::SetInt("BootProbe", 2);
    Application::focusChanged.Raise(false);
    EXPECT_EQ(onDisk("BootProbe"), 2);
    EXPECT_FALSE(Application::keepScreenAwake) << "the system's sleep setting while away";
    Application::focusChanged.Raise(true);
    EXPECT_TRUE(Application::keepScreenAwake);
    Storage::SetInt("BootProbe", 3);
    Application::quitting.Raise();
    EXPECT_EQ(onDisk("BootProbe"), 3);
    EXPECT_FALSE(Application::keepScreenAwake);
}

// The intro leads a new player into the first level.
TEST_F(BootTest, TheFirstStartLeadsFromTheIntroIntoLevelOne) {
    UiSystem::Install();
    // Consent counts as answered, but IntroPlayed is absent, which is what sends the boot to the
    // Intro.
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    ASSERT_EQ(Boot().Final(), "Intro");
    // Plays on from the scene the boot ended in; the level number means something only once a
    // level has been reached.
    ASSERT_TRUE(ScriptedPlayer().ReachLevel()) << "the intro is no dead end";
    EXPECT_EQ(GameSession::CurrentLevel, 1);
}

}  // namespace
}  // namespace ff
