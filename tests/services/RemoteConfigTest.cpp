// The first remote-configuration fetch always ends, its values reach the game and are kept as
// local copies (known keys only), and every failure falls back to those copies.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/time/MainThreadDispatcher.h"
#include "src/progress/SaveKeys.h"
#include "tests/services/ServicesFixture.h"

namespace ff {
namespace {

constexpr const char* kRemoteValues =
    R"({"aimData": {"Min": 18.0, "Max": 30.0, "Speed": 2.0, "PointsAmount": 9, "DisplayLast": false},
        "weaponData": {"FreeProjectiles": false, "WeaponDBIndex": 1},
        "interTime": 90, "promoLink": "https://example.invalid"})";

class RemoteConfigTest : public test::ServicesFixture {
protected:
    int notifications = 0;
    Subscription fetchComplete;

    void SetUp() override {
        ServicesFixture::SetUp();
        remoteDef.bodyOverride = kRemoteValues;
        InstallStandIns();
    }
    // Subscribes before creating the wrapper, so that no announcement can go uncounted.
    void StartWrapper() {
        fetchComplete = RemoteConfigManager::OnFetchComplete.Subscribe([this] { ++notifications; });
        ServiceComponentsWrapper::CreateIfMissing();
    }
};

TEST_F(RemoteConfigTest, SuccessAppliesTheRecordsAndKeepsCopiesOfKnownKeysOnly) {
    StartWrapper();
    Frames(4);
    ASSERT_TRUE(ServiceComponentsWrapper::RemoteResponse());
    EXPECT_TRUE(ServiceComponentsWrapper::IsServiceAvailable());
    EXPECT_TRUE(RemoteConfigManager::SettingsLoaded());
    EXPECT_EQ(notifications, 1);
    // ASSERT stops the test here if the record is missing; the next line would otherwise
    // dereference an empty value.
    ASSERT_TRUE(GameSession::RemoteAiming);
    EXPECT_EQ(GameSession::RemoteAiming->PointsAmount, 9);
    ASSERT_TRUE(GameSession::WeaponData());
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 1) << "a new player takes the remote variant";
    EXPECT_EQ(RemoteConfigManager::GetInt("interTime"), 90);

    // The copies survive on disk for a run whose fetch fails.
    EXPECT_EQ(PreferenceStore::GetString("RD_interTime"), "90");
    EXPECT_FALSE(PreferenceStore::HasKey("RD_promoLink")) << "only the game's keys are kept";
    remoteDef.fetch = LocalRemoteConfigDef::Answer::Fail;
    Restart();
    StartWrapper();
    Frames(4);
    EXPECT_TRUE(ServiceComponentsWrapper::RemoteResponse());
    EXPECT_FALSE(RemoteConfigManager::SettingsLoaded());
    EXPECT_EQ(RemoteConfigManager::GetString("interTime"), "90") << "answered from the local copy";
    EXPECT_FALSE(GameSession::RemoteAiming) << "records apply only after a successful fetch";
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 1) << "the variant taken first is kept";
}

TEST_F(RemoteConfigTest, MalformedConfigurationIsIgnoredAndTheOldCopiesStay) {
    PreferenceStore::SetString("RD_interTime", "100");
    // The closing brace is missing, so the whole body is rejected: the readable 45 must not
    // replace the stored 100.
    remoteDef.bodyOverride = "{\"interTime\": 45,";
    InstallStandIns();
    StartWrapper();
    Frames(4);
    EXPECT_TRUE(ServiceComponentsWrapper::RemoteResponse());
    EXPECT_FALSE(ServiceComponentsWrapper::IsServiceAvailable());
    EXPECT_EQ(RemoteConfigManager::GetString("interTime"), "100");
    ASSERT_TRUE(GameSession::WeaponData());
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3) << "no remote value: the default variant";

    // A well-formed configuration whose records do not read leaves them unset.
    ServiceComponentsWrapper::Reset();
    GameSession::Reset();
    // The outer object is valid JSON, so the fetch succeeds, but the text inside aimData breaks
    // off and weaponData holds a list where a record is expected. Each record fails by itself, and
    // the weapon falls back to variant 3.
    remote->def.bodyOverride = R"({"aimData": "{\"Min\":", "weaponData": "[1]"})";
    ServiceComponentsWrapper::Instance()->FetchDataManually();
    Frames(4);
    EXPECT_TRUE(RemoteConfigManager::SettingsLoaded());
    EXPECT_FALSE(GameSession::RemoteAiming);
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3);
}

TEST_F(RemoteConfigTest, HostileConfigurationsFailTheFetchWithALogLine) {
    // A parser that recurses once per bracket could exhaust the stack at 100,000 levels, so the
    // depth limit has to act while reading, before the end of the text is reached.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* name;
        std::string body;
        const char* logged;
    } cases[] = {
        {"deeply nested value", R"({"interTime": 45, "aimData": )" + nested + "}",
         "nests deeper than 64 levels"},
        {"deeply nested root", nested, "nests deeper than 64 levels"},
        {"unclosed nesting", std::string(100'000, '{'), "nests deeper than 64 levels"},
        {"a list at the top", "[1, 2]", "is not a JSON object"},
        {"larger than any configuration", "\"" + std::string(DataFile::kMaxBytes, 'x') + "\"",
         "is larger than"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        remote->def.bodyOverride = row.body;
        std::optional<FetchOutcome> outcome;
        // The capture lives for one pass of the loop, so a line logged for an earlier row cannot
        // satisfy this one. The optional outcome tells a fetch that never answered from one that
        // failed.
        Log::Capture log;
        remote->Fetch(0, [&](const FetchOutcome& answer) { outcome = answer; });
        Frames(2);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->status, LastFetchStatus::Failure);
        EXPECT_TRUE(log.Contains(row.logged));
    }

    // Values of any other kind are kept as their JSON text, nested as deep as the limit allows.
    const std::string deepest = std::string(63, '[') + std::string(63, ']');
    remote->def.bodyOverride = R"({"aimData": )" + deepest + R"(, "interTime": 45})";
    remote->Fetch(0, [](const FetchOutcome&) {});
    Frames(2);
    remote->Activate(nullptr);
    EXPECT_EQ(remote->GetValue("aimData"), deepest);
    EXPECT_EQ(remote->GetValue("interTime"), "45");
}

TEST_F(RemoteConfigTest, TimeOutRunsOnRealTimeAndALateAnswerStillApplies) {
    StartWrapper();
    Frames(1);                              // the dependency check is under way
    // Set only once the check has started, so that the 20 s fall on the fetch and not on the check
    // before it.
    remote->def.delivery.delayMs = 20'000;  // the fetch will take 20 s
    Time::SetTimeScale(0.0f);  // the boot's curtain may stop game time: the time-out must not stop
    // The clock reads 14.5 s here, then 15.5 s and 20.5 s after the next two waits. The first
    // notification falls between the first two, and the second one between the last two, when the
    // delayed answer arrives.
    RealSeconds(14.5);
    EXPECT_FALSE(ServiceComponentsWrapper::RemoteResponse());
    RealSeconds(1.0);
    EXPECT_TRUE(ServiceComponentsWrapper::RemoteResponse()) << "told 'failed' at 15 s";
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(RemoteConfigManager::SettingsLoaded());

    RealSeconds(5.0);
    EXPECT_EQ(notifications, 2) << "the real result follows";
    EXPECT_TRUE(RemoteConfigManager::SettingsLoaded());
    EXPECT_EQ(RemoteConfigManager::GetInt("interTime"), 90);
}

// Whatever goes wrong, listeners must hear about it, or a start-up waiting for the fetch would
// hang. With the dependencies unavailable no fetch is made at all, yet one notification still
// comes.
TEST_F(RemoteConfigTest, FailureModesEachEndTheFirstAttempt) {
    struct Case {
        const char* name;
        std::function<void(LocalRemoteConfigDef&)> set;
        int notifications;
        int fetches;
    };
    const Case cases[] = {
        {"unavailable", [](LocalRemoteConfigDef& def) { def.dependenciesAvailable = false; }, 1, 0},
        {"error", [](LocalRemoteConfigDef& def) { def.fetch = LocalRemoteConfigDef::Answer::Fail; }, 1, 1},
        {"throttled", [](LocalRemoteConfigDef& def) { def.fetch = LocalRemoteConfigDef::Answer::Throttle; },
         1, 1},
        {"faulted: told twice",
         [](LocalRemoteConfigDef& def) { def.fetch = LocalRemoteConfigDef::Answer::Fault; }, 2, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Restart();
        // The counter belongs to the fixture and would carry over from row to row. Clearing
        // remoteDef also drops the delivery setting, so it is given again before the row applies
        // its own switch.
        notifications = 0;
        remoteDef = {};
        remoteDef.delivery = {0, false};
        row.set(remoteDef);
        InstallStandIns();
        StartWrapper();
        Frames(4);
        EXPECT_TRUE(ServiceComponentsWrapper::RemoteResponse());
        EXPECT_FALSE(ServiceComponentsWrapper::IsServiceAvailable());
        EXPECT_EQ(notifications, row.notifications);
        EXPECT_EQ(remote->fetchCount, row.fetches);
        EXPECT_TRUE(GameSession::WeaponData()) << "weapon data is chosen after a failure too";
    }
}

TEST_F(RemoteConfigTest, AnswersFromWorkerThreadsAreHandledOnTheMainThread) {
    remoteDef.delivery = {0, true};
    InstallStandIns();
    // Starts as false, so the test also fails if the handler is never called.
    bool onMainThread = false;
    Subscription check = RemoteConfigManager::OnFetchComplete.Subscribe(
        [&] { onMainThread = MainThreadDispatcher::IsMainThread(); });
    StartWrapper();
    Frames(5);
    ASSERT_TRUE(RemoteConfigManager::SettingsLoaded());
    EXPECT_TRUE(onMainThread);
}

TEST_F(RemoteConfigTest, CacheExpirationIsZeroForANewVersionAndTwelveHoursOtherwise) {
    Storage::Init();
    // The call has a side effect: it saves the current version code. That is why the same call two
    // lines below returns 12 * 3600 = 43200 seconds instead of 0.
    EXPECT_EQ(ServiceComponentsWrapper::GetCacheExpiration(), 0) << "first run of the install";
    EXPECT_EQ(Storage::GetInt(SaveKeys::VersionCode), ServiceSettings::Get().versionCode);
    EXPECT_EQ(ServiceComponentsWrapper::GetCacheExpiration(), 12 * 3600);
    // Imitates a save left by the previous version; any cached values would belong to that one.
    Storage::SetInt(SaveKeys::VersionCode, ServiceSettings::Get().versionCode - 1);
    EXPECT_EQ(ServiceComponentsWrapper::GetCacheExpiration(), 0) << "an update fetches fresh values";
}

TEST_F(RemoteConfigTest, TheShippedFileOrTheOneTheEnvironmentNamesIsFetched) {
    remoteDef.bodyOverride.reset();
    InstallStandIns();
    StartWrapper();
    Frames(4);
    EXPECT_EQ(RemoteConfigManager::GetInt("interTime"), 72) << "the default shipped in assets/services";

    const std::filesystem::path other = folder.Path() / "other_config.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // fetch. The value is a JSON string here, and GetInt must still read it as 111.
    std::ofstream(other) << R"({"interTime": "111"})";
    setenv(ServiceSettings::kRemoteConfigVariable, other.c_str(), 1);
    ServiceComponentsWrapper::Instance()->FetchDataManually();
    Frames(4);
    // Removed only after the frames that carry out the fetch. The environment belongs to the whole
    // process, so later tests would otherwise read this file as well.
    unsetenv(ServiceSettings::kRemoteConfigVariable);
    EXPECT_EQ(RemoteConfigManager::GetInt("interTime"), 111);
}

TEST_F(RemoteConfigTest, TextConversions) {
    // Booleans match whole words in either case, so "yesterday" is not a yes and "2" is not true.
    // Integers need the entire text to be a whole number: "12.5" gives 0, not 12, and a value too
    // large stops at 2147483647. Floats accept both of those texts.
    const struct {
        const char* text;
        bool asBool;
        int asInt;
        float asFloat;
    } cases[] = {
        {"Yes", true, 0, 0.0f},        {"ON", true, 0, 0.0f},     {"1", true, 1, 1.0f},
        {"t", true, 0, 0.0f},          {"2", false, 2, 2.0f},     {"", false, 0, 0.0f},
        {"yesterday", false, 0, 0.0f}, {"12.5", false, 0, 12.5f}, {"99999999999", false, 2147483647, 1e11f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // Nothing has been fetched in this test, so the getters answer from the RD_ copy written
        // here.
        PreferenceStore::SetString("RD_value", row.text);
        EXPECT_EQ(RemoteConfigManager::GetBool("value"), row.asBool);
        EXPECT_EQ(RemoteConfigManager::GetInt("value"), row.asInt);
        EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat("value"), row.asFloat);
    }
}

}  // namespace
}  // namespace ff
