/*
 * Checks how GameSession picks the weapon data for a player and how it treats remote level lists
 * and aiming values. Cached weapon data is looked at first; without it, a valid remote text counts
 * for a player who has not begun the tutorial, and the default, variant 3, fills in otherwise. The
 * choice goes into the session and the cache, and its separate keys are stored at once or on the
 * next start. Session state is static and outlives a test, so the fixture resets it around each
 * one.
 */
#include "src/progress/GameSession.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/progress/Storage.h"
#include "tests/progress/StorageFixture.h"

namespace ff {
namespace {

class GameSessionTest : public test::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        GameSession::Reset();
    }
    void TearDown() override {
        GameSession::Reset();
        StorageFixture::TearDown();
    }
    // The next start of the game: the save is read again and the session begins empty.
    void NextStart() {
        // The order matters: values not flushed before Restart might not be read back, and the
        // reset comes last so that the session holds nothing from the old run.
        Storage::SaveAndFlush();
        Restart();
        GameSession::Reset();
    }
};

TEST_F(GameSessionTest, DefaultWeaponDataIsCachedAndAppliedFromTheNextStart) {
    GameSession::ChooseWeaponData("");  // fresh install, fetch failed
    EXPECT_EQ(Storage::GetString("cachedWeaponData"), R"({"FreeProjectiles":true,"WeaponDBIndex":3})");
    // The default is in use and cached, but its separate keys are not stored until the next start
    // reads the cache.
    EXPECT_FALSE(Storage::HasKey("WeaponDBIndex"));
    ASSERT_TRUE(GameSession::WeaponData());
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3);

    NextStart();
    GameSession::ChooseWeaponData("");
    EXPECT_EQ(Storage::GetInt("WeaponDBIndex"), 3);
    EXPECT_TRUE(Storage::GetBool("FreeProjectiles"));
}

TEST_F(GameSessionTest, NewPlayerTakesTheRemoteVariantOnceAndKeepsIt) {
    const char* remote = R"({"FreeProjectiles":false,"WeaponDBIndex":1})";
    GameSession::ChooseWeaponData(remote);
    EXPECT_EQ(Storage::GetString("cachedWeaponData"), remote);
    EXPECT_EQ(Storage::GetInt("WeaponDBIndex"), 1);
    EXPECT_EQ(Storage::GetInt("FreeProjectiles"), 0);
    EXPECT_TRUE(Storage::HasKey("FreeProjectiles"));

    NextStart();
    GameSession::ChooseWeaponData(R"({"FreeProjectiles":true,"WeaponDBIndex":2})");
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 1);
    EXPECT_EQ(Storage::GetInt("WeaponDBIndex"), 1);
}

TEST_F(GameSessionTest, PlayerWhoBeganTheTutorialGetsTheDefaultVariant) {
    Storage::SetBool("analytics_tutorial_start", true);
    GameSession::ChooseWeaponData(R"({"FreeProjectiles":false,"WeaponDBIndex":1})");
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3);
    EXPECT_EQ(Storage::GetString("cachedWeaponData"), R"({"FreeProjectiles":true,"WeaponDBIndex":3})");
}

TEST_F(GameSessionTest, RemoteWeaponDataThatDoesNotValidateIsNeitherUsedNorCached) {
    // Variant numbers run from 0 to 3, so 4 and -1 fail. The text with a note is refused although
    // its two known values are good.
    for (const char* remote :
         {R"({"FreeProjectiles":false,"WeaponDBIndex":4})", R"({"FreeProjectiles":false,"WeaponDBIndex":-1})",
          R"({"FreeProjectiles":"no","WeaponDBIndex":1})", R"({"WeaponDBIndex":1.5})",
          R"({"FreeProjectiles":false,"WeaponDBIndex":1,"note":"a&b"})", "not json"}) {
        SCOPED_TRACE(remote);
        // Without this the second round would find the default cached by the first and would not
        // turn to its remote text.
        Storage::DeleteKey("cachedWeaponData");
        GameSession::ChooseWeaponData(remote);
        EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3);
        EXPECT_EQ(Storage::GetString("cachedWeaponData"), R"({"FreeProjectiles":true,"WeaponDBIndex":3})");
    }
}

TEST_F(GameSessionTest, DamagedCachedWeaponDataFallsBackToTheDefault) {
    Storage::SetString("cachedWeaponData", R"({"FreeProjectiles":false,"WeaponDBIndex":99})");
    // The remote text is valid here but is not used: a damaged cache leads to the default, not to
    // a new remote choice.
    GameSession::ChooseWeaponData(R"({"FreeProjectiles":false,"WeaponDBIndex":1})");
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3);
}

TEST_F(GameSessionTest, DeeplyNestedCachedWeaponDataIsReplacedByTheDefaultForGood) {
    // The brackets balance, so the text is refused for its depth and not for its syntax.
    const std::string nested(100'000, '[');
    Storage::SetString("cachedWeaponData", R"({"FreeProjectiles":)" + nested +
                                               std::string(nested.size(), ']') + R"(,"WeaponDBIndex":1})");
    NextStart();
    Log::Capture log;
    GameSession::ChooseWeaponData("");
    EXPECT_TRUE(log.Contains("Remote weapon data ignored: the text nests deeper than 64 levels"));
    EXPECT_EQ(GameSession::WeaponData()->WeaponDBIndex, 3);
    EXPECT_EQ(Storage::GetString("cachedWeaponData"), R"({"FreeProjectiles":true,"WeaponDBIndex":3})")
        << "the next start reads the default, not the nested text again";
}

TEST_F(GameSessionTest, SetWeaponDataWithNoneHoldsTheDefaultAndStoresItsKeys) {
    GameSession::SetWeaponData(std::nullopt);
    EXPECT_EQ(Storage::GetInt("WeaponDBIndex"), 3);
    EXPECT_TRUE(Storage::GetBool("FreeProjectiles"));
}

TEST_F(GameSessionTest, RemoteLevelListMustNameBuiltInLevels) {
    // Only levels 1 and 2 exist for this test. One unknown name refuses a whole list, even with a
    // good entry beside it.
    GameSession::SetBuiltInLevelCheck([](std::string_view name) { return name == "1" || name == "2"; });
    GameSession::ApplyRemoteLevelText(
        R"({"Levels":[{"name":"One","Id":1,"LevelName":"1"},{"name":"Two","Id":2,"LevelName":"2"}]})");
    ASSERT_TRUE(GameSession::RemoteLevels);
    ASSERT_EQ(GameSession::RemoteLevels->Levels.size(), 2u);
    EXPECT_EQ(GameSession::RemoteLevels->Levels[1].LevelName, "2");
    EXPECT_EQ(GameSession::RemoteLevels->Levels[1].Id, 2);

    // Refused lists leave the list of the earlier fetch in place.
    for (const char* bad : {R"({"Levels":[{"LevelName":"1"},{"LevelName":"../../etc"}]})", R"({"Levels":{}})",
                            R"({"Levels":[{"LevelName":3}]})", R"({"Levels":[7]})", "{", "x"}) {
        Log::Capture log;
        GameSession::ApplyRemoteLevelText(bad);
        EXPECT_EQ(GameSession::RemoteLevels->Levels.size(), 2u) << bad;
        // The two one-character texts are only required to leave the list alone; the log is not
        // checked for them.
        if (std::string_view(bad).size() > 1) {
            EXPECT_TRUE(log.Contains("ignored")) << bad;
        }
    }
}

TEST_F(GameSessionTest, RemoteLevelListIsRefusedWhenNoBuiltInListIsKnown) {
    // Relies on the reset in SetUp dropping the check installed by the test above; with no check,
    // even a well-formed list is refused.
    GameSession::ApplyRemoteLevelText(R"({"Levels":[{"LevelName":"1"}]})");
    EXPECT_FALSE(GameSession::RemoteLevels);
}

struct AimCase {
    const char* json;
    float min, max, speed;
    int points;
    bool displayLast;
};

TEST_F(GameSessionTest, RemoteAimingValuesAreClampedToSaneRanges) {
    // In the third case Min 50 exceeds Max 30 and comes down to 30, Speed 99 drops to 20, and -3
    // points rise to 1; the absent DisplayLast becomes true. The empty record shows the defaults
    // alone.
    const AimCase cases[] = {
        {R"({"Min":20,"Max":39.9,"Speed":6.5838,"PointsAmount":12,"DisplayLast":false})", 20, 39.9f, 6.5838f,
         12, false},
        {R"({"Min":-5,"Max":1000,"Speed":0,"PointsAmount":100000,"DisplayLast":true})", 0, 45, 0.5f, 100,
         true},
        {R"({"Min":50,"Max":30,"Speed":99,"PointsAmount":-3})", 30, 30, 20, 1, true},
        {R"({})", 20, 39.9f, 3.3f, 12, true},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.json);
        // Emptied first, so a value left from the earlier round cannot pass for this round's
        // result.
        GameSession::RemoteAiming.reset();
        GameSession::ApplyRemoteAimingText(c.json);
        ASSERT_TRUE(GameSession::RemoteAiming);
        EXPECT_FLOAT_EQ(GameSession::RemoteAiming->Min, c.min);
        EXPECT_FLOAT_EQ(GameSession::RemoteAiming->Max, c.max);
        EXPECT_FLOAT_EQ(GameSession::RemoteAiming->Speed, c.speed);
        EXPECT_EQ(GameSession::RemoteAiming->PointsAmount, c.points);
        EXPECT_EQ(GameSession::RemoteAiming->DisplayLast, c.displayLast);
    }
    // A value of the wrong kind refuses the whole text, while a number out of range is only
    // clamped; 1 does not pass for true.
    for (const char* bad : {R"({"Max":"fast"})", R"({"PointsAmount":2.5})", R"({"DisplayLast":1})", "[]"}) {
        GameSession::RemoteAiming.reset();
        GameSession::ApplyRemoteAimingText(bad);
        EXPECT_FALSE(GameSession::RemoteAiming) << bad;
    }
}

}  // namespace
}  // namespace ff
