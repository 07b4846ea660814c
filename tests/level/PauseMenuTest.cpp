// The battle's pause menu in the game as it ships: the pause button and the back key stop the
// battle and reveal the menu's actions, resume gives the battle back, restart and map lead on, the
// switches turn music and effects off and on, and a gunner out of shots is led to the menu.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelUI.h"
#include "src/level/PauseMenuController.h"
#include "src/progress/PlayerProgress.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

// Plays the running game through taps, key presses and touches, then reads the outcome from the
// pause menu, the playing HUD, the time scale and the sound manager. A test first reaches a
// battle, has the menu opened by the button, by the back key or by running dry, and calls
// WaitForActions before it taps one of the menu's actions. Menu() looks the controller up at each
// use instead of keeping a pointer, because restart and map change the scene in the middle of a
// test. The time scale is the common sign of a stopped battle: 0 while paused, 1 once resumed.
class PauseMenuTest : public GameRunFixture {
protected:
    static PauseMenuController* Menu() { return PauseMenuController::Instance(); }
    // A button that does not exist counts as not shown, and the check for it comes first so that
    // nothing is read through an empty reference.
    static bool Shown(const Ref<Button>& button) { return button && button->gameObject()->activeSelf(); }
    // Press and release each get a frame of their own, so the game sees the key go down and come
    // up, and a second call counts as a new press.
    static void PressBack() {
        Input::SimulateKey(KeyCode::Escape, true);
        Engine::RunFrame();
        Input::SimulateKey(KeyCode::Escape, false);
        Engine::RunFrame();
    }
    // A level after the tutorial, so the menu shows its map button.
    void ReachSecondLevel() {
        ReachMapHavingPassed(1);
        // A failed ASSERT inside the helper returns only from the helper, so the failure has to be
        // asked for here to stop as well.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(player.ReachLevel());
        ASSERT_EQ(GameSession::CurrentLevel, 2);
    }
    static void WaitForActions() {
        // The resume button stands for the whole menu: once it can be used, the actions have been
        // revealed.
        ASSERT_TRUE(Within(2.0, [] { return ScriptedAimer::IsUsable(Menu()->resumeBtn); }));
        Engine::RunForSeconds(0.7);  // the buttons' opening transitions
    }
};

TEST_F(PauseMenuTest, ThePauseButtonStopsTheBattleAndResumeGivesItBack) {
    ReachSecondLevel();
    ASSERT_NE(Menu(), nullptr);
    ScriptedAimer::Tap(*Menu()->pauseBtn);
    WaitForActions();
    EXPECT_TRUE(Menu()->isPaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(LevelUI::Instance()->pauseBtn->activeSelf()) << "the playing HUD is hidden";
    EXPECT_TRUE(Shown(Menu()->mapBtn) && Shown(Menu()->restartBtn) && Shown(Menu()->resumeBtn));

    ScriptedAimer::Tap(*Menu()->resumeBtn);
    // No frames are run between the tap and these checks, so the battle must be back by the time
    // Tap returns.
    EXPECT_FALSE(Menu()->isPaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(LevelUI::Instance()->pauseBtn->activeSelf());
    EXPECT_FALSE(Shown(Menu()->mapBtn) || Shown(Menu()->restartBtn) || Shown(Menu()->resumeBtn));
}

TEST_F(PauseMenuTest, TheBackKeyOpensTheMenuAndClosesItAgain) {
    ReachSecondLevel();
    PressBack();
    WaitForActions();
    EXPECT_TRUE(Menu()->isPaused);
    PressBack();
    EXPECT_FALSE(Menu()->isPaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseMenuTest, TheFirstLevelShowsNoMapButtonAndShiftsTheOthersIntoItsPlace) {
    ASSERT_TRUE(player.ReachLevel());
    // Taken before the menu opens, to compare with the place the button has once the map button is
    // left out.
    const Vec2 before = Menu()->resumeBtn->GetComponent<RectTransform>()->anchoredPosition();
    PressBack();
    WaitForActions();
    EXPECT_FALSE(Shown(Menu()->mapBtn));
    EXPECT_TRUE(Shown(Menu()->restartBtn));
    EXPECT_EQ(Menu()->resumeBtn->GetComponent<RectTransform>()->anchoredPosition().x, before.x);
    // Resume keeps its x, and the left edge of restart lies 200 units to the left of resume's:
    // with restart at 100, resume is at 300.
    EXPECT_EQ(Menu()->resumeBtn->GetComponent<RectTransform>()->offsetMin().x,
              Menu()->restartBtn->GetComponent<RectTransform>()->offsetMin().x + 200.0f);
}

TEST_F(PauseMenuTest, RestartAndMapLeadOn) {
    ReachSecondLevel();
    PressBack();
    WaitForActions();
    ScriptedAimer::Tap(*Menu()->restartBtn);
    // Checked straight after the tap, while the old scene may still be up.
    EXPECT_FALSE(Menu()->pauseBtn->IsInteractable()) << "a second tap during the change does nothing";
    ASSERT_TRUE(player.ReachLevel()) << "the level starts again";
    EXPECT_EQ(GameSession::CurrentLevel, 2);
    EXPECT_FALSE(Menu()->isPaused);

    PressBack();
    WaitForActions();
    ScriptedAimer::Tap(*Menu()->mapBtn);
    EXPECT_TRUE(Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index; }));
    // The time scale is global, so a 0 left over from the pause would follow the player onto the
    // map.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ASSERT_TRUE(player.ReachLevel()) << "and the map leads back into a level";
}

TEST_F(PauseMenuTest, TheSwitchesTurnMusicAndEffectsOffAndOn) {
    ReachSecondLevel();
    PressBack();
    WaitForActions();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // The first pass expects both switches to go off and the second to come back on, which relies
    // on music and effects being on at the start.
    for (int tap = 0; tap < 2; ++tap) {
        const bool off = tap == 0;
        ScriptedAimer::Tap(*Menu()->musicBtn);
        ScriptedAimer::Tap(*Menu()->soundBtn);
        EXPECT_EQ(sound->canPlayMusic, !off);
        EXPECT_EQ(sound->canPlaySoundFX, !off);
        EXPECT_EQ(Menu()->musicSwitch.off->activeSelf(), off);
        EXPECT_EQ(Menu()->soundSwitch.on->activeSelf(), !off);
    }
}

TEST_F(PauseMenuTest, AGunnerOutOfShotsIsShownTheBubbleAndThenTheMenusRestart) {
    ReachSecondLevel();
    PlayerController* gunner = PlayerDynamicHolder::Instance()->ActivePlayer.Get();
    // Every slot is emptied, so switching weapons cannot give the gunner another shot.
    for (int slot = 0; slot < WeaponRack::kSlotCount; ++slot) gunner->Rack().SetAmmo(slot, 0);
    // Touches are given in screen coordinates, so a point 6 units right of the gunner and 4 above
    // is converted through the camera.
    const Vec2 battlefield = Camera::main()->WorldToScreenPoint(gunner->transform()->position() + Vec2{6, 4});
    Input::SimulateTouch(0, TouchPhase::Began, battlefield);
    Engine::RunFrame();
    Input::SimulateTouch(0, TouchPhase::Ended, battlefield);
    ASSERT_TRUE(Within(2.0, [] { return PlayerDynamicHolder::Instance()->noAmmoSpeechBox->activeSelf(); }))
        << "the no-ammunition bubble";
    // Nothing is pressed between the bubble and the menu; the wait alone has to bring it up.
    ASSERT_TRUE(Within(5.0, [] { return Menu()->isPaused; })) << "the menu opens by itself";
    WaitForActions();
    EXPECT_TRUE(ScriptedAimer::IsUsable(Menu()->restartBtn));
}

}  // namespace
}  // namespace ff::test
