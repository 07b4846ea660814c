// The advertisement manager over the advertising stand-in, in real scene changes: the interstitial
// interval and its remote bounds, the interstitial path through the ads scene, the rewarded ads'
// single answer on the main thread, and every shown ad ending.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/time/MainThreadDispatcher.h"
#include "src/frame/FadeManager.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneTable.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "tests/services/ServicesFixture.h"

namespace ff {
namespace {

class Screen : public Component {};

// Every scene of these tests is a stage with its curtain, lifted when the scene is up.
class LiftCurtainWhenReady : public Component {
public:
    void Start() override { FadeManager::FadeOutDelayed(this, 0.075f); }
};

// Each scene of the table gets the same small builder under its own index, so a change can load it
// by number. The ads scene uses the manager's own builder instead, which puts the real
// interstitial path under test.
void RegisterStages() {
    for (int index = 0; index < static_cast<int>(kSceneNames.size()); ++index) {
        SceneManager::RegisterScene(index, std::string(kSceneNames[static_cast<size_t>(index)]), [] {
            FadeManager::CreateForScene();
            GameObject::Create("Controller")->AddComponent<LiftCurtainWhenReady>();
        });
    }
    SceneManager::RegisterScene(ScenesLoader::Ads_Scene_Index, "AdsScene", AdsManager::BuildAdsScene);
}

class AdsManagerTest : public test::ServicesFixture {
protected:
    std::vector<std::string> scenes;
    int fadeIns = 0;
    // Members, because the handlers write to this fixture and have to go on recording through the
    // whole test. Prepare assigns them anew when a test has restarted the services.
    Subscription sceneLoaded, fadeIn;

    void SetUp() override {
        ServicesFixture::SetUp();
        Prepare();
    }
    // The scenes, the routine host and the progress of a player who has passed 10 levels.
    void Prepare() {
        // The consent is stored before Load reads it. These steps stand apart from SetUp so that a
        // test can repeat them after Restart.
        PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
        ConsentSettings::Instance().Load();
        Saved([] { Storage::SetInt(SaveKeys::PassedLevels, 10); });
        RegisterStages();
        RoutineHost::CreateIfMissing();
        auto* progress = GameObject::Create("PlayerProgress")->AddComponent<PlayerProgress>();
        progress->StartInitialize();
        sceneLoaded = SceneManager::sceneLoaded.Subscribe(
            [this](const SceneInfo& info) { scenes.push_back(info.name); });
        fadeIn = FadeManager::OnFadeIn.Subscribe([this] { ++fadeIns; });
    }

    // Starts the manager in the level map and lets its first ads load.
    AdsManager* StartAds() {
        ScenesLoader::LoadSceneAsync(ScenesLoader::Level_Map_Index, true);
        AdsManager* manager = AdsManager::CreateIfMissing();
        Frames(10);
        // Forgets what the start itself loaded and faded, so a test sees just the changes it
        // makes.
        scenes.clear();
        fadeIns = 0;
        return manager;
    }
    // A change that the interstitial rule allows, run until the new scene is up.
    void ChangeScene(int index) {
        ScenesLoader::LoadScene(index, true);
        // Twelve seconds of real time also cover an ad that hangs until the watchdog closes it.
        // The fatal check below leaves this helper alone: the calling test goes on after a
        // failure.
        RealSeconds(12.0);
        ASSERT_FALSE(ScenesLoader::isChangingScene) << "every change ends";
    }
    // Puts the last full-screen ad 1000 s into the past, far beyond the default interval of 72 s,
    // so the interval no longer stands in the way of an interstitial.
    static void LongAgo() { AdsManager::lastFullScreenAdTime = static_cast<float>(Time::time()) - 1000.0f; }
};

TEST_F(AdsManagerTest, InterTimeTakesRemoteValuesStrictlyBetween30And130) {
    // Both bounds are exclusive: 31 and 129 are taken, while 30 and 130 fall back to 72, as do a
    // negative value, a word and a missing entry.
    const struct {
        const char* remote;
        int interTime;
    } cases[] = {{nullptr, 72}, {"30", 72}, {"31", 31}, {"129", 129}, {"130", 72}, {"-5", 72}, {"often", 72}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.remote ? row.remote : "absent");
        // The stored value stays for the rows that follow, so the row without one has to come
        // first.
        if (row.remote) PreferenceStore::SetString("RD_interTime", row.remote);
        AdsManager* manager = AdsManager::CreateIfMissing();
        Frames(1);
        EXPECT_EQ(manager->interTime, row.interTime);
        // CreateIfMissing would hand back the living manager with the old interval, so it is
        // destroyed and a frame passes before the next row.
        Destroy(manager->gameObject());
        Frames(1);
    }
}

TEST_F(AdsManagerTest, InterTimeFollowsAFetchThatEndsAfterTheStart) {
    AdsManager* manager = StartAds();
    EXPECT_EQ(manager->interTime, 72);
    // The manager already runs with the default when the wrapper is created and fetches, so 95 can
    // reach it only through an update after its start.
    remote->def.bodyOverride = R"({"interTime": 95})";
    ServiceComponentsWrapper::CreateIfMissing();
    Frames(4);
    EXPECT_EQ(manager->interTime, 95);
}

TEST_F(AdsManagerTest, InterstitialShowsThroughTheAdsSceneAtMostOncePerInterval) {
    StartAds();
    // With the interval out of the way, the missing ad in the next change is due to the target
    // being a level.
    LongAgo();
    ChangeScene(ScenesLoader::Level_Scene_Index);  // to a level: never an interstitial
    EXPECT_EQ(AdsManager::InterstitialsShowCount(), 0);

    // The flag is set while the scene-loaded event fires and cleared by the end of the change, so
    // it has to be sampled inside the event.
    bool watchedWhenLoaded = false;
    Subscription watch = ScenesLoader::OnSceneLoaded.Subscribe(
        [&] { watchedWhenLoaded = AdsManager::WasInterstitionalWatched; });
    scenes.clear();
    fadeIns = 0;
    ChangeScene(ScenesLoader::Level_Map_Index);
    EXPECT_EQ(AdsManager::InterstitialsShowCount(), 1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"AdsScene", "LevelMap"}));
    EXPECT_EQ(fadeIns, 1) << "the target scene loads without a second fade";
    EXPECT_TRUE(watchedWhenLoaded);
    EXPECT_FALSE(AdsManager::WasInterstitionalWatched) << "cleared when the change ended";
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Two changes take about 24 s, well within the 72 s interval. The 75 s further down carry the
    // clock past it.
    ChangeScene(ScenesLoader::Level_Scene_Index);
    ChangeScene(ScenesLoader::Level_Map_Index);
    EXPECT_EQ(AdsManager::InterstitialsShowCount(), 1) << "within interTime of game time";

    Engine::RunForSeconds(75.0);
    ChangeScene(ScenesLoader::Level_Scene_Index);
    ChangeScene(ScenesLoader::Level_Map_Index);
    EXPECT_EQ(AdsManager::InterstitialsShowCount(), 2) << "a fresh interstitial was loaded after the close";
}

TEST_F(AdsManagerTest, RewardedAdJustWatchedBlocksTheInterstitial) {
    StartAds();
    LongAgo();
    ChangeScene(ScenesLoader::Level_Scene_Index);
    auto* screen = GameObject::Create("Screen")->AddComponent<Screen>();
    // LongAgo has already opened the interval, so what holds the interstitial back in the next
    // change is this rewarded ad.
    AdsManager::ShowRewardedVideoWithCallback(screen, [](bool) {});
    RealSeconds(5.0);
    ChangeScene(ScenesLoader::Level_Map_Index);
    EXPECT_EQ(AdsManager::InterstitialsShowCount(), 0);
    EXPECT_EQ(scenes.back(), "LevelMap");
}

TEST_F(AdsManagerTest, InterstitialThatFailsOrHangsNeverHoldsTheChange) {
    for (auto show : {LocalAdvertisingDef::ShowAnswer::FailToShow, LocalAdvertisingDef::ShowAnswer::Hang}) {
        SCOPED_TRACE(show == LocalAdvertisingDef::ShowAnswer::Hang ? "hang" : "fail");
        Restart();
        adsDef.show = show;
        InstallStandIns();
        Prepare();
        StartAds();
        ChangeScene(ScenesLoader::Level_Scene_Index);
        // Set after the change to the level, so the interstitial is due exactly in the change back
        // to the map.
        LongAgo();
        ChangeScene(ScenesLoader::Level_Map_Index);
        EXPECT_EQ(scenes.back(), "LevelMap");
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(GameObject::Find("AdPlaceholder"), nullptr) << "the placeholder is gone";
    }
}

TEST_F(AdsManagerTest, RewardedAnswersOnceInALaterFrameOnTheMainThread) {
    // The last two rows would earn the reward if the ad closed normally. They expect false because
    // an ad that fails or is closed by the watchdog does not count as watched.
    const struct {
        const char* name;
        bool workerThread;
        bool watchedToTheEnd;
        LocalAdvertisingDef::ShowAnswer show;
        bool expected;
    } cases[] = {
        {"rewarded", false, true, LocalAdvertisingDef::ShowAnswer::Close, true},
        {"closed early", false, false, LocalAdvertisingDef::ShowAnswer::Close, false},
        {"from a worker thread", true, true, LocalAdvertisingDef::ShowAnswer::Close, true},
        {"failed to show", false, true, LocalAdvertisingDef::ShowAnswer::FailToShow, false},
        {"hangs: the watchdog closes it", true, true, LocalAdvertisingDef::ShowAnswer::Hang, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Restart();
        adsDef.delivery.fromWorkerThread = row.workerThread;
        adsDef.rewardEarned = row.watchedToTheEnd;
        adsDef.show = row.show;
        InstallStandIns();
        adsDef = {};
        Prepare();
        StartAds();
        ASSERT_TRUE(AdsManager::IsRewardedVideoReady);
        const size_t loadsBefore = ads->loads.size();

        std::vector<bool> answers;
        bool onMainThread = true;
        auto* screen = GameObject::Create("Screen")->AddComponent<Screen>();
        AdsManager::ShowRewardedVideoWithCallback(screen, [&](bool rewarded) {
            answers.push_back(rewarded);
            // Once false it stays false, so a single answer on the wrong thread is enough to fail
            // the row.
            onMainThread = onMainThread && MainThreadDispatcher::IsMainThread();
        });
        EXPECT_TRUE(answers.empty()) << "never in the same frame";
        // Long enough for the watchdog to close the hanging ad, which gives its answer later than
        // the other rows.
        RealSeconds(11.0);
        EXPECT_EQ(answers, std::vector<bool>{row.expected});
        EXPECT_TRUE(onMainThread);
        EXPECT_GT(ads->loads.size(), loadsBefore) << "a new rewarded ad is requested";
        RealSeconds(1.0);
        EXPECT_EQ(answers.size(), 1u) << "a second close without a request calls nothing";
    }
}

TEST_F(AdsManagerTest, OnlyTheLatestLiveRequestIsAnswered) {
    StartAds();
    int first = 0, second = 0;
    auto* screen = GameObject::Create("Screen")->AddComponent<Screen>();
    AdsManager::ShowRewardedVideoWithCallback(screen, [&](bool) { ++first; });
    // The second request takes the place of the first while the ad is still to finish, so one ad
    // leads to one answer, for the newer callback.
    AdsManager::ShowRewardedVideoWithCallback(screen, [&](bool) { ++second; });
    RealSeconds(5.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    RealSeconds(1.0);  // the next rewarded ad has loaded
    ASSERT_TRUE(AdsManager::IsRewardedVideoReady);
    auto* gone = GameObject::Create("Gone")->AddComponent<Screen>();
    int answered = 0;
    AdsManager::ShowRewardedVideoWithCallback(gone, [&](bool) { ++answered; });
    // The owner goes while its request is open. The callback must then not run, since it could
    // reach into a destroyed screen.
    Destroy(gone->gameObject());
    RealSeconds(5.0);
    EXPECT_EQ(answered, 0) << "the screen left before the ad closed";
}

TEST_F(AdsManagerTest, NoRewardedAdNoAnswerAndTheLoadRetriesAfterOneMinute) {
    adsDef.rewardedLoad = LocalAdvertisingDef::LoadAnswer::Error;
    // The changed load answer takes effect through a new installation, before the manager sends
    // its first requests.
    InstallStandIns();
    StartAds();
    EXPECT_FALSE(AdsManager::IsRewardedVideoReady);
    int answered = 0;
    AdsManager::ShowRewardedVideoWithCallback(GameObject::Create("Screen")->AddComponent<Screen>(),
                                              [&](bool) { ++answered; });
    auto rewardedLoads = [this] {
        // The list also holds interstitial loads, so the rewarded ones are counted by kind.
        return std::count_if(ads->loads.begin(), ads->loads.end(),
                             [](const auto& load) { return load.kind == AdKind::Rewarded; });
    };
    Time::SetTimeScale(0.0f);  // the retry runs on real time
    // The first load fails at the start. After 59 s there is still one request, and after 61 s
    // there are two, which places the retry at one minute.
    RealSeconds(59.0);
    EXPECT_EQ(rewardedLoads(), 1);
    RealSeconds(2.0);
    EXPECT_EQ(rewardedLoads(), 2);
    EXPECT_EQ(answered, 0);
}

TEST_F(AdsManagerTest, RequestsFollowTheConsentAndLoadedAdsLeaveTheirResponseId) {
    ServiceComponentsWrapper::CreateIfMissing();
    // Refused before the manager starts, so its very first requests already have to carry the mark
    // checked below.
    ConsentSettings::Instance().SetAdsConsent(false);
    StartAds();
    ASSERT_FALSE(ads->loads.empty());
    for (const auto& load : ads->loads) EXPECT_EQ(load.request.extras.at("npa"), "1");
    EXPECT_TRUE(ads->mediationMetaData.at("gdpr.consent"));
    EXPECT_FALSE(analytics->CustomKeys().at("interstitial_ad_response_id").empty());

    ConsentSettings::Instance().SetAdsConsent(true);
    // A new request is made by hand, as the loads already sent keep the extras they were given
    // under the earlier consent.
    AdsManager::Instance()->RequestInterstitial_And_Load();
    EXPECT_TRUE(ads->loads.back().request.extras.empty()) << "read again at every request";
}

}  // namespace
}  // namespace ff
