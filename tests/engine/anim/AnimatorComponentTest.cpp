/*
 * Runs the Animator component on a small rig of game objects and checks the poses it writes and
 * the methods it calls. The fixture builds children whose names match the track paths in kRig,
 * then adds two receivers and the animator. Events reach the receivers by method name, and each
 * call is appended to a log shared through a global pointer. Three tests step the animator by hand
 * to get exact times, and one lets the engine's frame loop do it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ff {
namespace {

// The receivers are default-constructed components, so they find the log through this global
// instead of an argument. They use it unchecked, so it must point at a live log whenever an event
// can fire; SetUp sets it and TearDown clears it.
std::vector<std::string>* calls = nullptr;

class SwingReceiver : public Component {
public:
    SwingReceiver() {
        BindMethod("Lift", &SwingReceiver::Lift);
        BindMethod("Strike", &SwingReceiver::Strike);
        BindMethod("Rest", &SwingReceiver::Rest);
    }
    void Lift() { calls->push_back("Lift"); }
    void Strike() { calls->push_back("Strike"); }
    void Rest() { calls->push_back("Rest"); }
};

// Binds a differently named method to the event name Strike, so one event has two listeners. The
// log then shows both that each is called and in which order.
class SoundReceiver : public Component {
public:
    SoundReceiver() { BindMethod("Strike", &SoundReceiver::Thud); }
    void Thud() { calls->push_back("Thud"); }
};

// The Swing clip lasts 1 s, so seconds and normalised time are the same number and the arm turns
// 90 degrees a second. No component binds Unheard, which exercises the report for an event without
// a listener.
const char* kRig = R"({
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle"},
    {"name": "Swing", "clip": {"length": 1, "tracks": [
        {"path": "body/arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "flash", "property": "active", "keys": [[0, 1], [0.5, 0]]}],
      "events": [{"time": 0, "function": "Lift"}, {"time": 0.5, "function": "Strike"},
                 {"time": 1, "function": "Rest"}, {"time": 1, "function": "Unheard"}]}}]}]})";

class AnimatorComponentTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    GameObject* rig = nullptr;
    Transform* arm = nullptr;
    GameObject* flash = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        Engine::Init();
        calls = &log;
        rig = GameObject::Create("Rig");
        arm =
            GameObject::Create("arm", GameObject::Create("body", rig->transform())->transform())->transform();
        // The resting values, 5 degrees and inactive, differ from the clip's first keys, 0 degrees
        // and active. A rig that was restored or left alone can thus be told from one posed at the
        // start of Swing.
        arm->SetLocalRotation(5.0f);
        flash = GameObject::Create("flash", rig->transform());
        flash->SetActive(false);
        rig->AddComponent<SwingReceiver>();
        rig->AddComponent<SoundReceiver>();
        std::string error;
        auto controller = AnimatorController::FromJson(nlohmann::json::parse(kRig), "", error);
        ASSERT_TRUE(controller) << error;
        // The animator comes last, when the children exist and hold the resting values that Rebind
        // is later expected to bring back.
        animator = rig->AddComponent<Animator>(controller);
    }
    void TearDown() override {
        calls = nullptr;
        Engine::Shutdown();
    }
};

TEST_F(AnimatorComponentTest, PosesTheRigAndCallsEventMethodsInOrder) {
    Log::Capture capture;
    animator->Play("Swing");
    // The steps reach 0.25, 0.75, 1.25 and 1.75. The first fires Lift at time 0 and turns the arm
    // to 22.5 degrees, the second passes 0.5 and fires Strike and Thud, the third passes the end
    // and fires Rest, and the fourth adds nothing.
    animator->Update(0.25f);
    EXPECT_NEAR(arm->localRotation(), 22.5f, 1e-4f);
    EXPECT_TRUE(flash->activeSelf());
    animator->Update(0.5f);
    EXPECT_NEAR(arm->localRotation(), 67.5f, 1e-4f);
    EXPECT_FALSE(flash->activeSelf());
    animator->Update(0.5f);
    animator->Update(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"Lift", "Strike", "Thud", "Rest"}));
    EXPECT_EQ(capture.Count("Unheard"), 1);  // reported once, not every time it fires

    log.clear();
    animator->SetSpeed(-1.0f);
    animator->Play("Swing", 0, 1.0f);
    // Played backwards from the end, four steps lead through 0.7, 0.4 and 0.1 to -0.2. The events
    // come in reverse, but Strike still precedes Thud, because listeners of one event keep their
    // component order. Below 0 the arm holds its first key.
    for (int i = 0; i < 4; ++i) animator->Update(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"Rest", "Strike", "Thud", "Lift"}));
    EXPECT_NEAR(arm->localRotation(), 0.0f, 1e-4f);
}

TEST_F(AnimatorComponentTest, RunsWithTheFrameAndRebindRestoresTheRig) {
    animator->Play("Swing");
    Engine::RunForSeconds(0.3);
    // About 0.3 s of the swing is 27 degrees; the loose bound leaves room for how the frames
    // divide that time.
    EXPECT_GT(arm->localRotation(), 20.0f);
    EXPECT_TRUE(flash->activeSelf());
    animator->Rebind();
    EXPECT_FLOAT_EQ(arm->localRotation(), 5.0f);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorComponentTest, AHandlerThatDisablesTheAnimatorStopsTheRestOfItsEvents) {
    class Stopper : public Component {
    public:
        Stopper() { BindMethod("Lift", &Stopper::Stop); }
        void Stop() { GetComponent<Animator>()->SetEnabled(false); }
    };
    // The Stopper is added after the other receivers, so SwingReceiver has already logged Lift
    // when the animator is switched off. Strike and Rest, passed in the same step, must then be
    // dropped.
    rig->AddComponent<Stopper>();
    animator->Play("Swing");
    animator->Update(2.0f);  // passes every event in one step
    EXPECT_EQ(log, (std::vector<std::string>{"Lift"}));
}

// The copy takes over the state being played, since half a second brings its own arm to 45 degrees
// without another Play. The original was never updated, so its arm keeps the resting 5 degrees.
TEST_F(AnimatorComponentTest, ACopyAnimatesItsOwnRig) {
    animator->Play("Swing");
    GameObject* copy = Instantiate(rig);
    auto* copied = copy->GetComponent<Animator>();
    copied->Update(0.5f);
    EXPECT_NEAR(copy->transform()->Find("body/arm")->localRotation(), 45.0f, 1e-4f);
    EXPECT_FLOAT_EQ(arm->localRotation(), 5.0f);
}

}  // namespace
}  // namespace ff
