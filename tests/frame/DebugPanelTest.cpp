// The debug panel removes itself, so its flags read as their defaults; the diagnostics overlays
// keep a sane readout while the game is paused.
#include <string>

#include "engine/core/ObjectRegistry.h"
#include "src/frame/DebugManager.h"
#include "src/frame/DiagnosticsFrameRate.h"
#include "src/frame/ProfilerDebugger.h"
#include "src/frame/ProfilerRecorder.h"
#include "src/frame/ShowFPS.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class DebugPanelTest : public test::EngineTest {};

// Runs twice in the test below: before a panel exists and after the panel has destroyed itself.
// Both times there is no instance, so each static reader has to answer by itself. The multiplier's
// default is 1 because a factor of 0 would cancel whatever it multiplies.
void ExpectDefaults() {
    EXPECT_FALSE(DebugManager::IsGodModeON());
    EXPECT_FALSE(DebugManager::IsInfAmmoON());
    EXPECT_FALSE(DebugManager::IsInfSkillON());
    EXPECT_FLOAT_EQ(DebugManager::ForceMultiplyer(), 1.0f);
    EXPECT_FALSE(DebugManager::ShowFullTrajectory());
    EXPECT_FALSE(DebugManager::ShowLastTrajectory());
    EXPECT_FALSE(DebugManager::FanDebugging());
}

TEST_F(DebugPanelTest, ThePanelRemovesItselfAtStartSoEveryReaderSeesTheDefaults) {
    ExpectDefaults();  // no panel at all

    // The Ref turns false once its object is destroyed, which the check after the frame relies on.
    // A raw pointer would stay non-null.
    Ref<GameObject> object = GameObject::Create("DebugManager");
    auto* panel = object->AddComponent<DebugManager>();
    // Each field is set away from its default, so the final check cannot pass by reading values
    // left in the panel.
    panel->isGodModeON = panel->isInfAmmoON = panel->isInfSkillON = true;
    panel->showFullTrajectory = panel->showLastTrajectory = panel->fanDebugging = true;
    panel->forceMultiplyer = 3.0f;
    // Must come before the first frame, because the panel only lives until then.
    EXPECT_TRUE(DebugManager::IsGodModeON()) << "the readers go through the instance";
    EXPECT_FLOAT_EQ(DebugManager::ForceMultiplyer(), 3.0f);

    Frames(1);
    EXPECT_FALSE(object) << "its object is gone";
    EXPECT_EQ(DebugManager::Instance(), nullptr);
    ExpectDefaults();
}

TEST(DiagnosticsFrameRateTest, SmoothingSkipsPausedFramesAndNeverDividesByZero) {
    float smoothed = 0.0f;
    EXPECT_EQ(DiagnosticsFrameRate::RateRoundedUp(smoothed), 0) << "nothing measured yet";
    // One step closes a tenth of the gap: from 0 towards 0.02 gives 0.002, and 1 / 0.002 reads as
    // 500.
    DiagnosticsFrameRate::Smooth(smoothed, 0.02f);
    EXPECT_FLOAT_EQ(smoothed, 0.002f);
    EXPECT_EQ(DiagnosticsFrameRate::RateRoundedUp(smoothed), 500);
    // After 400 more steps the remaining gap has shrunk by 0.9 to the power 400, so the value has
    // settled at 0.02 and reads 1 / 0.02 = 50.
    for (int i = 0; i < 400; ++i) DiagnosticsFrameRate::Smooth(smoothed, 0.02f);
    EXPECT_EQ(DiagnosticsFrameRate::RateRoundedUp(smoothed), 50);
    for (float paused : {0.0f, -0.01f}) DiagnosticsFrameRate::Smooth(smoothed, paused);
    EXPECT_EQ(DiagnosticsFrameRate::RateRoundedUp(smoothed), 50) << "a paused frame holds the readout";
}

class DiagnosticsOverlaysTest : public test::EngineTest {
protected:
    static Text* NewText(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }
};

TEST_F(DiagnosticsOverlaysTest, ReadoutsWhileRunningAndWhilePaused) {
    auto* fps = GameObject::Create("ShowFPS")->AddComponent<ShowFPS>();
    fps->fpsText = NewText("FpsText");
    auto* recorder = GameObject::Create("Recorder")->AddComponent<ProfilerRecorder>();
    recorder->value = NewText("RecorderText");
    auto* debugger = GameObject::Create("Debugger")->AddComponent<ProfilerDebugger>();
    debugger->value = NewText("DebuggerText");

    Frames(300);  // at 60 frames a second
    EXPECT_EQ(fps->fpsText->text, "FPS: 60");
    EXPECT_EQ(recorder->value->text, "FPS: 60 (60)\nDraw Calls: 0");
    EXPECT_EQ(recorder->statsText, recorder->value->text);
    EXPECT_EQ(debugger->value->text, "FPS: 60 (60)\nDraw Calls: 0");

    // With the time scale at 0 no game time passes in a frame, so a rate taken from game time
    // would divide by zero.
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(fps->fpsText->text, "FPS: 60") << "held, not 1 / 0";
    EXPECT_EQ(recorder->value->text, "FPS: 60 (60)\nDraw Calls: 0");
    EXPECT_EQ(debugger->value->text, "FPS: 60 (60)\nDraw Calls: 0") << "the refresh rate in both places";

    // A frame of 1/60 s now advances game time by 1/120 s, so ShowFPS, which follows game time,
    // settles at 120 while the debugger's readout stays at 60.
    Time::SetTimeScale(0.5f);
    Frames(300);
    EXPECT_EQ(fps->fpsText->text, "FPS: 120") << "game time runs at half speed";
    EXPECT_EQ(debugger->value->text, "FPS: 60 (60)\nDraw Calls: 0") << "slowed: the refresh rate";
}

}  // namespace
}  // namespace ff
