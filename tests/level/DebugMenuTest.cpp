// The developer's level menu in a running battle: it stops game time, its picker steps the level
// number within the built-in levels, and its start button closes the menu and loads the picked
// level.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "src/level/DebugMenuLayout.h"
#include "src/progress/GameSession.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

TEST(DebugMenuPicker, StepsStayWithinTheBuiltInLevels) {
    struct Row {
        int level, step, count, expected;
    };
    for (const Row& row : {Row{1, 1, 10, 2}, Row{10, 1, 10, 10}, Row{1, -1, 10, 1}, Row{5, 100, 10, 10},
                           Row{3, -2147483647, 10, 1}, Row{2147483647, 1, 10, 10}, Row{4, 1, 0, 1}}) {
        EXPECT_EQ(MenuController::StepLevel(row.level, row.step, row.count), row.expected)
            << row.level << " + " << row.step << " of " << row.count;
    }
}

class DebugMenuTest : public GameRunFixture {};

TEST_F(DebugMenuTest, ThePickedLevelLoadsAfterTheMenuGivesTimeBack) {
    ReachMapHavingPassed(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(player.ReachLevel());
    MenuController* menu = DebugMenuLayout::Build();  // debug builds add it to every battle
    Engine::RunFrame();
    ScriptedAimer::Tap(*menu->menuBtn);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ScriptedAimer::Tap(*menu->levelsBtn);
    ASSERT_TRUE(menu->levelsMenu->activeSelf());
    for (int i = 0; i < MenuController::LevelCount() + 3; ++i) ScriptedAimer::Tap(*menu->levelUpBtn);
    EXPECT_EQ(menu->TypedLevel(), MenuController::LevelCount()) << "never past the last level";
    ScriptedAimer::Tap(*menu->levelDownBtn);
    const int picked = MenuController::LevelCount() - 1;
    EXPECT_EQ(menu->inputLevel->text, std::to_string(picked));

    Ref<GameObject> panel = menu->menu;
    ScriptedAimer::Tap(*menu->startLevelButton);
    EXPECT_TRUE(!panel || !panel->activeSelf()) << "the menu closed itself";
    ASSERT_TRUE(player.ReachLevel());
    EXPECT_EQ(GameSession::CurrentLevel, picked);
}

}  // namespace
}  // namespace ff::test
