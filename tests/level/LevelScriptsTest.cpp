// What a level's data scripts beyond its battlefield: the caged actor its first win frees (the end
// waits for the rescue, the camera stays on it, a replay starts without the actor) and the
// once-per-install stage events its clears report; and how the level file reader takes both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/level/LevelFileReader.h"
#include "src/level/LevelList.h"
#include "tests/level/LevelFixture.h"

namespace ff {
namespace {

class LevelScriptsTest : public test::LevelFixture {
protected:
    // The shipped levels instead of the tests' own.
    static void UseShippedLevels() { LevelList::UseFolder(LevelList::kFolder); }

    // Kills through Die instead of damage, so the enemies' health doesn't matter. Enemies already
    // dead are skipped, so no death is delivered twice by this helper.
    static void KillCurrentStage(LevelProgression& progression) {
        for (EnemyController* enemy : progression.GetCurrentStageEnemies()) {
            if (enemy && !enemy->isDead) enemy->Die(enemy->CenterPoint(), {}, false, false);
        }
    }

    // Clears every stage up to the last one's clear, tapping the next-stage buttons on the way.
    static void ClearEveryStage(LevelProgression& progression) {
        // Returns right after the last kill without running any time, so callers can measure the
        // end button's delay from that clear.
        for (int stage = 0; stage < progression.StageCount(); ++stage) {
            KillCurrentStage(progression);
            if (progression.LevelEnded()) return;
            // The extra 0.1 s carries the wait past the button's delay, so the click comes when
            // the button is due.
            Run(LevelProgression::kButtonDelay + 0.1);
            LevelUI::Instance()->nextStageBtn->onClick.Raise();
            Run(0.1);
        }
    }

    // A missing button counts as not shown, but the HUD itself must exist, so call this only after
    // a level has loaded.
    static bool EndButtonShown() {
        const Ref<Button>& button = LevelUI::Instance()->endLevelBtn;
        return button && button->gameObject()->activeSelf();
    }
};

// The caged actor the rescue scripts see: there until removed, its cut-scene ready or not.
struct StandInActor final : LevelRescueActors {
    bool exists = true;
    bool animationSet = true;
    // Counted and not just flagged, so a second removal would show up as 2.
    int removals = 0;
    ProviderToken link;

    void Install() { link = Provider<LevelRescueActors>::Register(*this); }

    bool ShopKeeperExists() const override { return exists; }
    void RemoveShopKeeper() override { Remove(); }
    bool MageExists() const override { return exists; }
    bool MageAnimationSet() const override { return animationSet; }
    void RemoveMageObjects() override { Remove(); }

    // Clearing exists makes the actor's later existence checks answer no, as they would after a
    // real removal.
    void Remove() {
        ++removals;
        exists = false;
    }
};

struct Rescue {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool shipped;  // the game's levels, else the tests' own
    int level;
    // Passed levels saved before the load. A level counts as won before when this reaches its
    // number: level 3 with 2 passed is a first win, with 3 passed a replay.
    int passed;
    bool animationSet;
    double endButtonDelay;  // s from the last clear
    bool followsShots;      // after the last clear
    bool removed;           // at the first frame
};

class CagedActor : public LevelScriptsTest, public ::testing::WithParamInterface<Rescue> {};

TEST_P(CagedActor, HoldsTheEndOfItsLevelsFirstWinOnly) {
    const Rescue c = GetParam();
    // The folder, the actor and the progress must all be in place before LoadLevel, because the
    // removal for a replay has already happened when it returns.
    if (c.shipped) UseShippedLevels();
    StandInActor actor;
    actor.animationSet = c.animationSet;
    actor.Install();
    progress->SetNumberPassedLevels(c.passed);
    LevelProgression* progression = LoadLevel(c.level);
    ASSERT_NE(progression, nullptr);
    // On a replay the actor is removed exactly once; on a first win it must still be there.
    EXPECT_EQ(actor.removals, c.removed ? 1 : 0);

    ClearEveryStage(*progression);
    ASSERT_TRUE(progression->LevelEnded());
    EXPECT_EQ(progression->CanFollowProjectile(), c.followsShots);
    // The two checks stand 0.1 s on either side of the expected moment: for 12 s the button is
    // still hidden at 11.9 s and shown at 12.1 s.
    Run(c.endButtonDelay - 0.1);
    EXPECT_FALSE(EndButtonShown());
    Run(0.2);
    EXPECT_TRUE(EndButtonShown());
}

// Within each pair of first win and replay only the passed count differs, and it moves the end
// button from 12 s or 10.5 s back to the usual 3 s. Without its cut-scene the mage doesn't delay
// the button, yet shots are still not followed.
INSTANTIATE_TEST_SUITE_P(Levels, CagedActor,
                         ::testing::Values(Rescue{"ShopKeeperFirstWin", true, 3, 2, true, 12.0, false, false},
                                           Rescue{"ShopKeeperWonBefore", true, 3, 3, true, 3.0, true, true},
                                           Rescue{"NoRescueInLevel4", true, 4, 3, true, 3.0, true, false},
                                           Rescue{"MageFirstWin", false, 5, 4, true, 10.5, false, false},
                                           Rescue{"MageWithoutItsCutScene", false, 5, 4, false, 3.0, false,
                                                  false},
                                           Rescue{"MageWonBefore", false, 5, 5, true, 3.0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StageEvents {
    int level;
    std::vector<std::string> events;  // in clearing order
};

class ShippedStageEvents : public LevelScriptsTest, public ::testing::WithParamInterface<StageEvents> {};

TEST_P(ShippedStageEvents, ClearingEveryStageReportsTheLevelsOncePerInstallEvents) {
    const StageEvents expected = GetParam();
    UseShippedLevels();
    progress->SetNumberPassedLevels(expected.level - 1);
    LevelProgression* progression = LoadLevel(expected.level);
    ASSERT_NE(progression, nullptr);
    ClearEveryStage(*progression);
    // ClearEveryStage stops at the last clear, so the end button's delay still has to run.
    Run(LevelProgression::kButtonDelay + 0.1);
    ASSERT_TRUE(EndButtonShown());
    std::vector<std::string> reported = AnalyticsNames();
    // Keeps only the numbered names such as stage_4_complete. The plain stage_complete has to be
    // excluded by name because it matches both the prefix and the suffix.
    std::erase_if(reported, [](const std::string& name) {
        return !(name.starts_with("stage_") && name.ends_with("_complete") && name != "stage_complete");
    });
    EXPECT_EQ(reported, expected.events);
}

// The numbers run on from level to level: 1 to 3 in level 6, 4 to 6 in level 8, 7 to 9 in level 9.
// Level 7 has an empty list, so any numbered event there fails the test.
INSTANTIATE_TEST_SUITE_P(
    Island1, ShippedStageEvents,
    ::testing::Values(StageEvents{6, {"stage_1_complete", "stage_2_complete", "stage_3_complete"}},
                      StageEvents{7, {}},
                      StageEvents{8, {"stage_4_complete", "stage_5_complete", "stage_6_complete"}},
                      StageEvents{9, {"stage_7_complete", "stage_8_complete", "stage_9_complete"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A one-stage level with the fields under test spliced in.
std::string LevelWith(const std::string& levelFields, const std::string& stageFields) {
    // Each snippet is placed before another key and must therefore end with its own comma; an
    // empty one leaves the JSON valid.
    return R"({"level": 1, "name": "Made", )" + levelFields + R"( "stars": [[0, 4], [5, 4], [10, 4]],
              "stages": [{"name": "Gate", "cameraX": 0, "stand": [-28, -9], )" +
           stageFields + R"( "ground": [{"kind": "indestructible", "rect": [-50, -20, 100, 10]}]}]})";
}

// An unknown rescue name is reported but the level still reads, without a rescue. A value of the
// wrong type, or an event number outside 1 to 12, refuses the whole level. Zero stands for no
// event in the parsed stage, yet may not be written in the file.
TEST(LevelFileScripts, TheReaderTakesARescueAndStageEventsAndRefusesWhatTheGameCannotPlay) {
    const struct {
        const char* levelFields;
        const char* stageFields;
        RescueActor rescue;  // when the file reads
        int completeEvent;
        const char* problem;  // the one issue, or empty
        bool reads;
    } cases[] = {
        {"", "", RescueActor::None, 0, "", true},
        {R"("rescue": "ShopKeeper",)", R"("completeEvent": 1,)", RescueActor::ShopKeeper, 1, "", true},
        {R"("rescue": "Mage",)", R"("completeEvent": 12,)", RescueActor::Mage, 12, "", true},
        {R"("rescue": "Dragon",)", "", RescueActor::None, 0,
         "Made.json: rescue: unknown rescue \"Dragon\" (known: ShopKeeper, Mage)", true},
        {R"("rescue": 3,)", "", RescueActor::None, 0, "Made.json: rescue: expected a non-empty text", false},
        {"", R"("completeEvent": 0,)", RescueActor::None, 0,
         "Made.json: stage 1 \"Gate\": stages[0].completeEvent: expected a whole number from 1 to 12", false},
        {"", R"("completeEvent": 13,)", RescueActor::None, 0,
         "Made.json: stage 1 \"Gate\": stages[0].completeEvent: expected a whole number from 1 to 12", false},
        {"", R"("completeEvent": 2.5,)", RescueActor::None, 0,
         "Made.json: stage 1 \"Gate\": stages[0].completeEvent: expected a whole number from 1 to 12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levelFields) + c.stageFields);
        LevelIssues issues("Made.json");
        const std::optional<LevelDef> level =
            LevelFileReader::Parse(LevelWith(c.levelFields, c.stageFields), issues);
        std::vector<std::string> problems;
        for (const LevelIssue& issue : issues.All()) problems.push_back(issue.Describe());
        // Compares the complete list of messages, so an additional issue fails the case as much as
        // a missing one.
        EXPECT_EQ(problems, *c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
        ASSERT_EQ(level.has_value(), c.reads);
        // A refused level has no fields to look at, so its case ends here.
        if (!level) continue;
        EXPECT_EQ(level->rescue, c.rescue);
        EXPECT_EQ(level->stages.at(0).completeEvent, c.completeEvent);
    }
}

}  // namespace
}  // namespace ff
