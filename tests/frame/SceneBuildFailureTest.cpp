// A scene whose build fails in the game as it ships: the player is taken back to the scene that
// was showing (or to the main menu) with a log line, never left in an empty scene.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "src/frame/SceneTable.h"
#include "src/frame/ScenesLoader.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

class SceneBuildFailureTest : public GameRunFixture {
protected:
    static void BreakScene(SceneIndex index) {
        const int buildIndex = static_cast<int>(index);
        SceneManager::RegisterScene(buildIndex, std::string(kSceneNames[static_cast<size_t>(buildIndex)]),
                                    [] { throw std::runtime_error("broken scene data"); });
    }
};

TEST_F(SceneBuildFailureTest, AFailedBuildGoesBackToTheSceneThatWasShowing) {
    ASSERT_TRUE(player.ReachLevel());
    BreakScene(SceneIndex::LevelMap);
    Log::Capture log;
    ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, false);
    ASSERT_TRUE(player.ReachLevel()) << "the level is built again and can be played";
    EXPECT_TRUE(log.Contains("scene 5 could not be built; going back to scene 6"));
}

TEST_F(SceneBuildFailureTest, AFailedBuildOfTheFirstSceneAfterStartUpFallsBackToTheMainMenu) {
    BreakScene(SceneIndex::Intro);
    ASSERT_TRUE(player.ReachMenu());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    ASSERT_TRUE(player.ReachLevel()) << "and the menu leads on";
}

}  // namespace
}  // namespace ff::test
