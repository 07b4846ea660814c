// The levels of both islands (1 to 50 on the first, 51 to 100 on the second), played to a win by
// the scripted player through the real input, path simulation, shots, structures and enemies, each
// within its shot budget (one ctest entry a level, so they run side by side); every fort standing
// until the first shot; and screenshots of every level at its start and of the end panel after a
// win (screenshots/ beside the test executable).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelList.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelValidator.h"
#include "src/progress/PlayerProgress.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/Barricade.h"
#include "src/world/MageWomanController.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

constexpr int kIslandLevels = 50;
constexpr int kLevels = 2 * kIslandLevels;  // both islands
constexpr int kTutorialLevels = 4;          // kept small: a level or two of shots each
constexpr int kFortPieces = 25;             // from level 5 on, the least a stage's fort is built of
constexpr int kScreenshotGroup = 2;         // levels a screenshot test visits, to keep each one short

// The game from its boot, played into a level by its play buttons, by a player who has passed the
// levels before it.
class IslandLevels : public GameRunFixture {
protected:
    void ReachLevel(int level) {
        ReachMapHavingPassed(level - 1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(player.ReachLevel());
        ASSERT_EQ(GameSession::CurrentLevel, level);
    }
};

// The default weapon loads 7 shots per level; the first island's early levels ask for fewer.
struct Budget {
    int level;
    int shots;
};

std::vector<Budget> IslandBudgets(int island) {
    std::vector<Budget> budgets;
    if (island == 0) budgets = {{1, 2}, {2, 3}, {3, 5}, {4, 6}};
    const int first = island * kIslandLevels + 1 + static_cast<int>(budgets.size());
    for (int level = first; level <= (island + 1) * kIslandLevels; ++level) budgets.push_back({level, 7});
    return budgets;
}

class LevelsPlayTest : public IslandLevels, public ::testing::WithParamInterface<Budget> {};

TEST_P(LevelsPlayTest, TheScriptedPlayerWinsWithinTheShotBudget) {
    const Budget budget = GetParam();
    ReachLevel(budget.level);
    ASSERT_FALSE(HasFatalFailure());
    const int stages = LevelProgression::Instance()->StageCount();
    const LevelRun run = player.PlayLevel(budget.shots, 600.0);
    EXPECT_TRUE(run.won) << "shots " << run.shots << ", stages passed " << run.stagesPassed << ", lost "
                         << run.lost;
    EXPECT_LE(run.shots, budget.shots);
    EXPECT_EQ(run.stagesPassed, stages);
    RecordProperty("shots", run.shots);
}

std::string LevelName(const ::testing::TestParamInfo<Budget>& info) {
    return "Level" + std::to_string(info.param.level);
}
INSTANTIATE_TEST_SUITE_P(Island1, LevelsPlayTest, ::testing::ValuesIn(IslandBudgets(0)), LevelName);
INSTANTIATE_TEST_SUITE_P(Island2, LevelsPlayTest, ::testing::ValuesIn(IslandBudgets(1)), LevelName);

// A fort left alone stands: from the level's opening to a few seconds after the gunner is ready,
// before any shot, no structure piece moves off its place or breaks and no enemy dies. A piece or
// machine placed inside another is pushed out by the physics, and what stands on it falls.
class LevelsStandTest : public IslandLevels, public ::testing::WithParamInterface<int> {
protected:
    // Under the first stage's structures (not a template some machine keeps elsewhere).
    static bool InFirstStage(const Transform& piece) {
        for (const Transform* t = &piece; t; t = t->parent()) {
            const std::string& name = t->gameObject()->name;
            if (name.starts_with("Stage 1 ") && name != "Stage 1 Ground") return true;
        }
        return false;
    }
};

TEST_P(LevelsStandTest, TheFortStandsUntilTheFirstShot) {
    constexpr double kWatchSeconds = 4.0;
    constexpr float kMostMove = 0.5f;  // units
    struct Placed {
        Ref<Barricade> piece;
        Vec2 position;
        std::string name;
    };
    // Where the level file put them: taken as the battle's scene is built, before any step.
    std::vector<Placed> pieces;
    Subscription built = SceneManager::sceneLoaded.Subscribe([&pieces](const SceneInfo& scene) {
        if (scene.buildIndex != ScenesLoader::Level_Scene_Index) return;
        pieces.clear();  // a fresh save's first run opens level 1 on the way
        for (Barricade* piece : GameObject::FindObjectsOfType<Barricade>()) {
            if (InFirstStage(*piece->transform()))
                pieces.push_back({piece, piece->transform()->position(), piece->gameObject()->name});
        }
    });
    ReachLevel(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(pieces.empty());
    const std::vector<EnemyController*> enemies = LevelProgression::Instance()->GetCurrentStageEnemies();
    std::vector<Ref<EnemyController>> alive(enemies.begin(), enemies.end());
    Engine::RunForSeconds(kWatchSeconds);
    for (const Placed& placed : pieces) {
        ASSERT_TRUE(placed.piece) << placed.name << " at (" << placed.position.x << ", " << placed.position.y
                                  << ") broke";
        const Vec2 now = placed.piece->transform()->position();
        EXPECT_LT(Vec2::Distance(now, placed.position), kMostMove)
            << placed.name << " from (" << placed.position.x << ", " << placed.position.y
            << ") to (" << now.x << ", " << now.y << ")";
    }
    for (const Ref<EnemyController>& enemy : alive) {
        if (enemy) EXPECT_FALSE(enemy->isDead) << enemy->gameObject()->name;
    }
}

std::vector<int> AllLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
    return levels;
}
INSTANTIATE_TEST_SUITE_P(BothIslands, LevelsStandTest, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// Level 16's first win frees the caged mage; played again, it starts without her and her cannon.
TEST_F(IslandLevels, TheFirstWinOfTheRescueLevelFreesTheMageAndAReplayStartsWithoutHer) {
    constexpr int kRescueLevel = 16;
    ReachLevel(kRescueLevel);
    ASSERT_FALSE(HasFatalFailure());
    Ref<MageWomanController> mage(MageWomanController::Instance());
    ASSERT_TRUE(mage);
    ASSERT_TRUE(mage->womanAnim && mage->canonAnim);
    const LevelRun run = player.PlayLevel(7, 600.0);
    ASSERT_TRUE(run.won) << "shots " << run.shots;
    ASSERT_TRUE(mage);
    EXPECT_TRUE(mage->isFreed());
    EXPECT_TRUE(mage->cannonDestroyed());

    ASSERT_TRUE(player.LeaveEndPanel(EndPanelExit::Restart));
    ASSERT_TRUE(player.ReachLevel());
    ASSERT_EQ(GameSession::CurrentLevel, kRescueLevel);
    Engine::RunFrame();
    MageWomanController* again = MageWomanController::Instance();
    ASSERT_NE(again, nullptr) << "the cage stays";
    EXPECT_FALSE(again->womanAnim) << "the mage is gone";
    EXPECT_FALSE(again->canonAnim) << "and so is her frost cannon";
    EXPECT_TRUE(again->cannonDestroyed());
    EXPECT_FALSE(again->isFreed());
}

TEST_F(IslandLevels, ALevelHasTheEffectsOfTheBattle) {
    ReachLevel(2);
    ASSERT_FALSE(HasFatalFailure());
    ParticleEmitter* effects = ParticleEmitter::Instance();
    ASSERT_NE(effects, nullptr) << "chips, dust, sparks, fire and smoke";
    effects->WoodHit({0, 0}, 6, 3.0f);
    Engine::RunFrame();
    EXPECT_GT(effects->woodSystem->particleCount(), 0);
}

TEST(LevelsFiles, TheShippedListHoldsTheIslandLevelsInOrder) {
    const std::vector<LevelData>& entries = LevelList::BuiltIn().Levels;
    ASSERT_EQ(entries.size(), static_cast<size_t>(kLevels)) << "the tests' own levels stay out";
    for (int level = 1; level <= kLevels; ++level) {
        const std::string name = std::to_string(level);
        const LevelData& entry = entries[static_cast<size_t>(level - 1)];
        EXPECT_EQ(entry.LevelName, name) << "level number " << level << " loads this file";
        EXPECT_EQ(entry.Id, level);
        const std::string file = std::string(LevelList::kFolder) + "/" + LevelList::FileName(name);
        const LevelIssues issues = LevelValidator::CheckFile(file, name);
        for (const LevelIssue& issue : issues.All()) ADD_FAILURE() << issue.Describe();
        if (level <= kTutorialLevels) continue;
        LevelIssues readIssues(file);
        const std::optional<LevelDef> def = LevelFileReader::ReadFile(file, readIssues);
        if (!def) continue;  // the validator's check above has said why
        EXPECT_FALSE(def->notes.empty()) << "level " << level << " names what it teaches";
        for (const StageDef& stage : def->stages) {
            if (stage.isBossStage) continue;  // the fight with a machine, not with a fort
            EXPECT_GE(stage.structures.size(), static_cast<size_t>(kFortPieces))
                << "level " << level << ", " << stage.name;
        }
    }
}

class LevelsScreenshotTest : public WithScreenshots<IslandLevels>,
                             public ::testing::WithParamInterface<int> {};

// The levels from the given one on, a group at a time.
TEST_P(LevelsScreenshotTest, EveryLevelAtItsStartAndTheEndPanelAfterAWin) {
    const int first = GetParam();
    for (int level = first; level < first + kScreenshotGroup && level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        ReachLevel(level);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(Shot("level_" + std::to_string(level) + "_start.png"));
        if (level == 1) {
            // The tutorial's one shot wins it: the end panel with its offers, then its exits.
            LevelProgression::Instance()->TakeStar();
            LevelProgression::Instance()->TakeStar();
            ASSERT_TRUE(player.PlayLevel(2, 600.0).won);
            ASSERT_TRUE(Within(10.0, [] { return ScriptedAimer::IsUsable(Panel()->buttons().noThanksBtn); }));
            EXPECT_TRUE(Shot("end_panel_win.png"));
            ScriptedAimer::Tap(*Panel()->buttons().noThanksBtn);
            Within(1.5, [] { return false; });
            EXPECT_TRUE(Shot("end_panel_buttons.png"));
        }
        // The map shows this level won, so the next level's button leads on.
        PlayerProgress::Instance()->SetNumberPassedLevels(level);
        ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, false);
        ASSERT_TRUE(
            Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index; }));
    }
}

std::string FirstLevelName(const ::testing::TestParamInfo<int>& info) {
    return "FromLevel" + std::to_string(info.param);
}
INSTANTIATE_TEST_SUITE_P(Island1, LevelsScreenshotTest,
                         ::testing::Range(1, kIslandLevels + 1, kScreenshotGroup), FirstLevelName);
INSTANTIATE_TEST_SUITE_P(Island2, LevelsScreenshotTest,
                         ::testing::Range(kIslandLevels + 1, kLevels + 1, kScreenshotGroup), FirstLevelName);

}  // namespace
}  // namespace ff::test
