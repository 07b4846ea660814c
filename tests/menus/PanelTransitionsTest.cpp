/*
 * Checks the timing, the end state and the overlap of the panel transitions, then the popup that
 * builds on them. Tests start a transition, step the engine by frames or seconds, and read scale,
 * alpha, active flags and completion callbacks in between. The transitions keep a state string per
 * object in UIEffects::playingObjects, which the tests read as opening, closing or closed. At
 * speed 1 the fade lasts 0.225 s and the growth 0.6 s, and the waits are chosen to fall before,
 * between or after those moments.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/menus/PopUp.h"
#include "src/menus/UIEffects.h"
#include "tests/frame/SoundEventProbe.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// A change is only seen once a frame has run, so a measured time may be late by up to this much.
constexpr double kFrame = 1.0 / 60.0;

class PanelTransitionsTest : public test::EngineTest {
protected:
    // A panel with a canvas group, shown at scale 1.
    static GameObject* MakePanel(const std::string& name = "Panel", Transform* parent = nullptr) {
        RectTransform* rect = CreateUIObject(name, parent);
        rect->SetSizeDelta({400, 300});
        // GroupOf's result is used without a null check, so each panel needs its group from the
        // start.
        rect->gameObject()->AddComponent<CanvasGroup>();
        return rect->gameObject();
    }
    static CanvasGroup* GroupOf(GameObject* panel) { return panel->GetComponent<CanvasGroup>(); }
    static float ScaleOf(GameObject* panel) { return panel->transform()->localScale().x; }
    // The state is kept by instance id and not by name, so the many panels called "Panel" do not
    // share one.
    static const std::string& StateOf(GameObject* panel) {
        return UIEffects::playingObjects[panel->InstanceId()];
    }

    // Game seconds from now until the condition first holds, frame by frame; -1 when it never does.
    static double SecondsUntil(const std::function<bool()>& condition, double limit = 2.0) {
        const double start = Time::time();
        while (Time::time() - start < limit) {
            // A frame runs before the first check, so a condition that holds already is reported
            // after one frame, not after 0 s.
            Frames(1);
            if (condition()) return Time::time() - start;
        }
        // A negative time lies below every lower bound used with ExpectAt, so a timeout fails
        // there without a check of its own.
        return -1.0;
    }
    // Allows one frame of lateness but no earliness beyond rounding: an expected 0.6 passes from
    // 0.5999 to about 0.6168.
    static void ExpectAt(double measured, double expected, const char* what) {
        EXPECT_GE(measured, expected - 1e-4) << what;
        EXPECT_LE(measured, expected + kFrame + 1e-4) << what;
    }
};

TEST_F(PanelTransitionsTest, OpenFadesAndGrowsOverTimesSetBySpeedAfterTheDelay) {
    const struct {
        // Speed divides the durations but not the delay: at speed 3 the fade takes 0.225 / 3 =
        // 0.075 s and the growth 0.6 / 3 = 0.2 s, so with a delay of 0.1 they end at 0.175 and
        // 0.3.
        int speed;
        float delay;
        double fadeEnd;  // seconds after the call
        double scaleEnd;
    } cases[] = {
        {1, 0.0f, 0.225, 0.6},
        {3, 0.1f, 0.1 + 0.075, 0.1 + 0.2},
        {0, 0.0f, 0.225, 0.6},  // a speed of 0 counts as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + ", delay " + std::to_string(c.delay));
        GameObject* panel = MakePanel();
        // Starts hidden, so that the active check below proves the call itself shows the panel.
        panel->SetActive(false);
        double completedAt = -1.0;
        const double start = Time::time();
        UIEffects::PanelOpenTransition(panel, c.speed, c.delay, [&] { completedAt = Time::time() - start; });
        EXPECT_TRUE(panel->activeSelf());
        // The starting scale and alpha are set inside the call, before any frame and even with a
        // delay; otherwise the panel would flash at full size first.
        EXPECT_FLOAT_EQ(ScaleOf(panel), 0.3f);
        EXPECT_FLOAT_EQ(GroupOf(panel)->alpha, 0.0f);
        EXPECT_EQ(StateOf(panel), "opening");
        if (c.delay > 0.0f) {
            // Stops 0.02 s short of the delay, a little more than one frame, so that rounding to
            // whole frames does not run into the fade.
            Run(c.delay - 0.02);
            EXPECT_FLOAT_EQ(GroupOf(panel)->alpha, 0.0f) << "nothing moves during the delay";
            EXPECT_FLOAT_EQ(ScaleOf(panel), 0.3f);
        }
        // SecondsUntil counts from its own call, so the time already spent in the delay has to be
        // added.
        const double before = Time::time() - start;
        ExpectAt(before + SecondsUntil([&] { return GroupOf(panel)->alpha >= 1.0f; }), c.fadeEnd, "fade");
        // The result can be ignored because the callback stamps its own time; if it never runs,
        // completedAt stays at -1 and the next check fails.
        SecondsUntil([&] { return completedAt >= 0.0; });
        ExpectAt(completedAt, c.scaleEnd, "grow and onComplete");
        EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
        Destroy(panel);
    }
}

TEST_F(PanelTransitionsTest, OpenGrowsEachAxisToTheGivenScaleWithAnOvershoot) {
    GameObject* panel = MakePanel();
    UIEffects::PanelOpenTransition(panel, 1, 0.0f, nullptr, Vec2{1.2f, 0.8f});
    float largestX = 0.0f;
    // 45 frames are 0.75 s, past the 0.6 s of growth, so the loop sees both the peak and the final
    // scale.
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        largestX = std::max(largestX, ScaleOf(panel));
    }
    EXPECT_GT(largestX, 1.2f) << "out-back overshoots";
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().y, 0.8f);
}

TEST_F(PanelTransitionsTest, CloseHidesAtTheEndAndGivesTheScaleBack) {
    GameObject* panel = MakePanel();
    int closed = 0;
    // The last argument is the scale the panel is left with once hidden, ready for its next
    // opening.
    UIEffects::PanelCloseTransition(
        panel, 1, 0.0f, [&] { ++closed; }, Vec2{2, 2});
    EXPECT_FLOAT_EQ(GroupOf(panel)->alpha, 1.0f);
    EXPECT_EQ(StateOf(panel), "closing");
    // At 0.5 s the fade is long over but the shrinking is not: the panel can't be seen, yet must
    // still be active.
    Run(0.5);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_LT(GroupOf(panel)->alpha, 0.01f) << "faded in 0.225 s";
    Run(0.2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 2.0f);
    EXPECT_EQ(StateOf(panel), "closed");
}

TEST_F(PanelTransitionsTest, OpeningDuringACloseKeepsThePanelVisible) {
    GameObject* panel = MakePanel();
    int closed = 0, opened = 0;
    UIEffects::PanelCloseTransition(panel, 1, 0.0f, [&] { ++closed; });
    // Past the close's fade but before it hides the panel. If the close still ran to its end, it
    // would switch off the panel that is being opened.
    Run(0.3);
    UIEffects::PanelOpenTransition(panel, 1, 0.0f, [&] { ++opened; });
    Run(1.0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(closed, 0) << "the close's completion is dropped";
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 1.0f);
    EXPECT_FLOAT_EQ(GroupOf(panel)->alpha, 1.0f);
}

TEST_F(PanelTransitionsTest, ClosingDuringAnOpenLetsBothFinishAndHides) {
    GameObject* panel = MakePanel();
    std::vector<std::string> done;
    UIEffects::PanelOpenTransition(panel, 1, 0.0f, [&] { done.push_back("open"); });
    // The open still has 0.4 s to go here. Unlike an open during a close, the later call does not
    // drop the earlier completion, and the open finishes first.
    Run(0.2);
    UIEffects::PanelCloseTransition(panel, 1, 0.0f, [&] { done.push_back("close"); });
    Run(1.0);
    EXPECT_EQ(done, (std::vector<std::string>{"open", "close"}));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelTransitionsTest, PausedGameMovesOnlyIndependentTransitions) {
    GameObject* scaled = MakePanel("Scaled");
    GameObject* independent = MakePanel("Independent");
    Time::SetTimeScale(0.0f);
    // The last argument chooses whether the transition ignores the time scale. Both panels start
    // while the game is paused and differ only in it.
    UIEffects::PanelCloseTransition(scaled, 1, 0.0f, nullptr, std::nullopt, false);
    UIEffects::PanelCloseTransition(independent, 1, 0.0f, nullptr, std::nullopt, true);
    Engine::RunFrames(60);
    EXPECT_TRUE(scaled->activeSelf());
    EXPECT_FLOAT_EQ(ScaleOf(scaled), 1.0f) << "nothing moves while paused";
    EXPECT_FALSE(independent->activeSelf());
    Time::SetTimeScale(1.0f);
    // The paused close was held, not lost: once time moves again it runs through and hides the
    // panel.
    Run(0.7);
    EXPECT_FALSE(scaled->activeSelf());
}

TEST_F(PanelTransitionsTest, ADestroyedPanelNeverCompletes) {
    GameObject* panel = MakePanel();
    bool completed = false;
    UIEffects::PanelOpenTransition(panel, 1, 0.0f, [&] { completed = true; });
    Run(0.1);
    Destroy(panel);
    Run(1.0);
    EXPECT_FALSE(completed);
    UIEffects::PanelOpenTransition(nullptr);  // no panel: nothing to do, and no crash
    UIEffects::PanelCloseTransition(nullptr);
}

TEST_F(PanelTransitionsTest, CanvasVariantsSwitchTheCanvasAndTheGroupsInteraction) {
    RectTransform* rect = CreateUIObject("Screen");
    auto* canvas = rect->gameObject()->AddComponent<Canvas>();
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    canvas->SetEnabled(false);
    group->interactable = false;
    // Starts as the opposite of what is expected, so the false below also proves that the callback
    // ran.
    bool interactableAtComplete = true;
    UIEffects::CanvasOpenTransition(rect, group, canvas, 1,
                                    [&] { interactableAtComplete = group->interactable; });
    EXPECT_TRUE(canvas->enabled());
    Run(0.7);
    EXPECT_FALSE(interactableAtComplete) << "made interactable after onComplete";
    EXPECT_TRUE(group->interactable);

    int closed = 0;
    UIEffects::CanvasCloseTransition(rect, group, canvas, 1, [&] { ++closed; });
    EXPECT_FALSE(group->interactable) << "at once";
    Run(0.7);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(rect->gameObject()->activeSelf()) << "the object stays active";
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(StateOf(rect->gameObject()), "closed");
}

// A popup of the test scene: counts the calls that reach its close through the virtual slot.
class TestPopup : public PopUp {
public:
    int closeCalls = 0;
    void ClosePopup(bool independentUpdate, Action onComplete) override {
        ++closeCalls;
        // The base does the real closing, so an override that leaves this out would count the call
        // and keep the popup open.
        PopUp::ClosePopup(independentUpdate, std::move(onComplete));
    }
};

// Derives from the panel fixture for its helpers only; the tests written for that fixture are not
// run again here.
class PopUpTest : public PanelTransitionsTest {
protected:
    TestPopup* popup = nullptr;
    std::unique_ptr<test::SoundEventProbe> sound;

    void SetUp() override {
        PanelTransitionsTest::SetUp();
        sound = std::make_unique<test::SoundEventProbe>();
        // Lives until the end of SetUp, so the popup's fields are all wired within it.
        ObjectRegistry::BuildScope scope;
        RectTransform* root = CreateUIObject("Popup");
        RectTransform* overlay = CreateUIObject("Overlay", root->transform());
        GameObject* background = MakePanel("Background", root->transform());
        // A child of the background, so the button appears and disappears with it.
        RectTransform* close = CreateUIObject("Close", background->transform());
        popup = root->gameObject()->AddComponent<TestPopup>();
        popup->overlay = overlay->gameObject()->AddComponent<CanvasGroup>();
        popup->background = background;
        popup->closeBtn = close->gameObject()->AddComponent<Button>();
        // The overlay and the background start hidden while the root stays active, which is the
        // closed state that OpenPopup starts from.
        overlay->gameObject()->SetActive(false);
        background->SetActive(false);
    }
    GameObject* Overlay() const { return popup->overlay->gameObject(); }
    GameObject* Background() const { return popup->background.Get(); }
};

TEST_F(PopUpTest, OpenShowsTheOverlayAndTheBackgroundWithASound) {
    bool opened = false;
    popup->OpenPopup(false, [&] { opened = true; });
    EXPECT_TRUE(popup->isOpen);
    EXPECT_TRUE(Overlay()->activeSelf());
    EXPECT_TRUE(Background()->activeSelf());
    EXPECT_EQ(sound->Plays(AudioEventType::Pop_up), 1);
    // The overlay has its own fade of 0.2 s, apart from the background's 0.225 s.
    ExpectAt(SecondsUntil([&] { return popup->overlay->alpha >= 1.0f; }), 0.2, "overlay fade");
    SecondsUntil([&] { return opened; });
    EXPECT_TRUE(opened);
}

TEST_F(PopUpTest, ASecondCloseIsIgnoredUntilTheOverlayHasFaded) {
    popup->OpenPopup(true, nullptr);
    Run(1.0);
    int firstDone = 0, secondDone = 0, thirdDone = 0;
    popup->ClosePopup(true, [&] { ++firstDone; });
    // Only 0.1 s into the first close, so the overlay is still fading and the second call is
    // dropped together with its callback.
    Run(0.1);
    popup->ClosePopup(true, [&] { ++secondDone; });
    // 0.25 s after the first close the overlay is gone and isOpen is false, while the background
    // needs its full 0.6 s.
    Run(0.15);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(Overlay()->activeSelf());
    EXPECT_TRUE(Background()->activeSelf()) << "still shrinking";
    Run(0.5);
    EXPECT_FALSE(Background()->activeSelf());
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0) << "dropped";

    popup->ClosePopup(true, [&] { ++thirdDone; });  // the overlay fade is over: taken again
    Run(0.7);
    EXPECT_EQ(thirdDone, 1);
}

TEST_F(PopUpTest, TheCloseButtonClosesThroughTheOverrideOnRealTime) {
    popup->OpenPopup(true, nullptr);
    Run(0.7);
    Time::SetTimeScale(0.0f);
    // Raised as a click would, not by calling ClosePopup, so the count shows that the button's
    // handler goes through the virtual method. With time stopped, only a close on real time can
    // finish.
    popup->closeBtn->onClick.Raise();
    EXPECT_EQ(popup->closeCalls, 1);
    Engine::RunFrames(45);
    EXPECT_FALSE(popup->isOpen) << "closed while paused";
    EXPECT_FALSE(Background()->activeSelf());
}

TEST_F(PopUpTest, OpeningDuringTheOverlayFadeOutEndsOpen) {
    popup->OpenPopup(false, nullptr);
    Run(0.7);
    popup->ClosePopup(false, nullptr);
    // Reopens before the overlay has faded out; the end of that fade must not hide the overlay or
    // clear isOpen afterwards.
    Run(0.1);
    popup->OpenPopup(false, nullptr);
    Run(1.0);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_TRUE(Overlay()->activeSelf());
    EXPECT_FLOAT_EQ(popup->overlay->alpha, 1.0f);
    EXPECT_TRUE(Background()->activeSelf());
    // The first close was cut short in its fade, so this one also shows that the block on a second
    // close was lifted by the reopening.
    popup->ClosePopup(false, nullptr);  // and it closes normally afterwards
    Run(0.7);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(Background()->activeSelf());
}

}  // namespace
}  // namespace ff
