/*
 * Tests the animator's state machine on its own, with no game objects: its events, transitions,
 * parameters, blending and loading. Three controllers written as JSON text serve the three kinds
 * of test, and each test builds a fresh machine from one of them. Advance moves time, follows
 * transitions and appends the events passed to the caller's list, so a list must be cleared before
 * a new phase is compared. Evaluate then writes the blended values into a pose whose slots are
 * defined by the controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Log.h"

namespace ff {
namespace {

// A failed load is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value. The caller then receives a null controller.
std::shared_ptr<AnimatorController> Controller(const std::string& text) {
    std::string error;
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(text), "", error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

std::vector<std::string> Names(const std::vector<FiredAnimationEvent>& events) {
    std::vector<std::string> names;
    for (const FiredAnimationEvent& event : events) names.push_back(event.function);
    return names;
}

// Both clips last 1 s and the speed parameter starts at 1, so the seconds passed to Advance equal
// normalised time. No default state is named, and the first state, Swing, is the one that starts.
const char* kEventController = R"({
  "parameters": [{"name": "Hammer_Speed", "type": "float", "default": 1}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Swing", "speedParameter": "Hammer_Speed",
     "clip": {"name": "Crush Player", "length": 1,
              "events": [{"time": 0, "function": "Lift"}, {"time": 0.5, "function": "Strike"},
                         {"time": 1, "function": "Rest"}]}},
    {"name": "Loop", "speedParameter": "Hammer_Speed",
     "clip": {"length": 1, "loop": true,
              "events": [{"time": 0.25, "function": "Left"}, {"time": 0.75, "function": "Right"}]}}]}]})";

// Ways to play backwards: the animator, the layer or a state speed parameter.
struct Direction {
    const char* name;
    // Sets one of the speeds outright. The others stay at 1, so a value of -1 in any single place
    // is enough to turn playback round.
    std::function<void(AnimatorStateMachine&, float)> setSpeed;
};
const Direction kDirections[] = {
    {"animator speed", [](AnimatorStateMachine& a, float s) { a.speed = s; }},
    {"layer speed", [](AnimatorStateMachine& a, float s) { a.SetLayerSpeed(0, s); }},
    {"speed parameter", [](AnimatorStateMachine& a, float s) { a.SetFloat("Hammer_Speed", s); }},
};

// Five steps of 0.3 s make 1.5 s, which runs past the end in either direction, and still each
// event fires once.
TEST(AnimatorEvents, FireInOrderForwardAndBackward) {
    for (const Direction& direction : kDirections) {
        SCOPED_TRACE(direction.name);
        AnimatorStateMachine animator(Controller(kEventController));
        std::vector<FiredAnimationEvent> events;
        for (int i = 0; i < 5; ++i) animator.Advance(0.3f, events);
        EXPECT_EQ(Names(events), (std::vector<std::string>{"Lift", "Strike", "Rest"}));

        events.clear();
        direction.setSpeed(animator, -1.0f);
        // Starting backwards at exactly 1.0 includes the event that lies there, so Rest comes
        // first. The time then runs on to -0.5, as it is not held at 0 for a one-shot clip.
        animator.Play("Swing", 0, 1.0f);
        for (int i = 0; i < 5; ++i) animator.Advance(0.3f, events);
        EXPECT_EQ(Names(events), (std::vector<std::string>{"Rest", "Strike", "Lift"}));
        EXPECT_LT(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
    }
}

TEST(AnimatorEvents, LoopingClipFiresEveryLoopPassedInOneStep) {
    for (const Direction& direction : kDirections) {
        SCOPED_TRACE(direction.name);
        AnimatorStateMachine animator(Controller(kEventController));
        std::vector<FiredAnimationEvent> events;
        animator.Play("Loop");
        // One step of 2.6 s passes 0.25, 0.75, 1.25, 1.75 and 2.25, and all five events are
        // reported in that order. The normalised time keeps counting whole loops, so it reads 2.6
        // and not 0.6.
        animator.Advance(2.6f, events);
        EXPECT_EQ(Names(events), (std::vector<std::string>{"Left", "Right", "Left", "Right", "Left"}));
        EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 2.6f, 1e-5f);

        events.clear();
        direction.setSpeed(animator, -1.0f);
        animator.Advance(1.0f, events);  // 2.6 back to 1.6: passes 2.25 and 1.75
        EXPECT_EQ(Names(events), (std::vector<std::string>{"Left", "Right"}));
    }
}

TEST(AnimatorEvents, NoEventTwiceAtRestAndNoneAfterTheEndOfAOneShot) {
    AnimatorStateMachine animator(Controller(kEventController));
    std::vector<FiredAnimationEvent> events;
    // Starts right on Strike. The first step of zero length reports it, the second must not repeat
    // it, the next 2 s reach Rest at the end, and the last 2 s find nothing more in a finished
    // one-shot.
    animator.Play("Swing", 0, 0.5f);
    animator.Advance(0.0f, events);  // the event at the start time fires once
    animator.Advance(0.0f, events);
    animator.Advance(2.0f, events);
    animator.Advance(2.0f, events);
    EXPECT_EQ(Names(events), (std::vector<std::string>{"Strike", "Rest"}));
}

// The Any State rule stands second in the list, behind Idle to A, so a test can tell precedence
// from list order. A leaves by exit time alone with no condition, and the states without a clip
// show that a transition does not need one.
const char* kTransitionController = R"({
  "parameters": [{"name": "b", "type": "bool"}, {"name": "state", "type": "int"},
                 {"name": "f", "type": "float"}, {"name": "t", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true}},
      {"name": "A", "clip": {"length": 1}}, {"name": "B", "clip": {"length": 1}},
      {"name": "C"}, {"name": "Sub.D"}],
    "transitions": [
      {"from": "Idle", "to": "A", "conditions": [{"parameter": "b", "mode": "if"}]},
      {"from": "Any State", "to": "B", "conditions": [{"parameter": "state", "mode": "equals", "threshold": 2}]},
      {"from": "Idle", "to": "C", "conditions": [{"parameter": "f", "mode": "greater", "threshold": 0.5}]},
      {"from": "Idle", "to": "Sub.D", "conditions": [{"parameter": "t", "mode": "if"}]},
      {"from": "A", "to": "Idle", "exitTime": 1},
      {"from": "C", "to": "Idle", "conditions": [{"parameter": "f", "mode": "less", "threshold": 0.5}]}]}]})";

// Each case sets parameters and may run some steps of its own; then one step of 0.1 s follows.
// Parameters alone do not change the state, as transitions are followed in Advance.
TEST(AnimatorTransitions, FollowParameters) {
    struct Case {
        const char* name;
        std::function<void(AnimatorStateMachine&)> act;
        const char* expected;
    } cases[] = {
        {"nothing set stays", [](AnimatorStateMachine&) {}, "Idle"},
        {"bool", [](AnimatorStateMachine& a) { a.SetBool("b", true); }, "A"},
        {"any state comes first",
         [](AnimatorStateMachine& a) {
             // Both Idle to A and Any State to B are open now. B must win although the rule to A
             // is listed first.
             a.SetBool("b", true);
             a.SetInteger("state", 2);
         },
         "B"},
        {"float at the threshold stays", [](AnimatorStateMachine& a) { a.SetFloat("f", 0.5f); }, "Idle"},
        {"float above", [](AnimatorStateMachine& a) { a.SetFloat("f", 0.6f); }, "C"},
        {"trigger into a sub-machine", [](AnimatorStateMachine& a) { a.SetTrigger("t"); }, "D"},
        {"exit time not reached",
         [](AnimatorStateMachine& a) {
             a.SetBool("b", true);
             std::vector<FiredAnimationEvent> events;
             // This step enters A without adding time to it, so the 0.9 s below brings A to 0.9 of
             // its clip. The closing step of 0.1 s must still leave the machine in A.
             a.Advance(0.1f, events);
             a.SetBool("b", false);
             a.Advance(0.9f, events);
         },
         "A"},
        {"exit time reached",
         [](AnimatorStateMachine& a) {
             a.SetBool("b", true);
             std::vector<FiredAnimationEvent> events;
             a.Advance(0.1f, events);
             // With b left on, the return to Idle would open the way to A again and hide that the
             // exit was taken.
             a.SetBool("b", false);
             // A full second brings A to its exit time of 1, so the closing step finds the exit
             // open and goes back to Idle.
             a.Advance(1.0f, events);
         },
         "Idle"},
        {"back when the float drops",
         [](AnimatorStateMachine& a) {
             // C can only be left after it has been entered, so the value first goes above 0.5 and
             // a step is run before it falls to 0.2.
             a.SetFloat("f", 0.6f);
             std::vector<FiredAnimationEvent> events;
             a.Advance(0.1f, events);
             a.SetFloat("f", 0.2f);
         },
         "Idle"},
    };
    for (const Case& c : cases) {
        AnimatorStateMachine animator(Controller(kTransitionController));
        c.act(animator);
        std::vector<FiredAnimationEvent> events;
        animator.Advance(0.1f, events);
        EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName(c.expected))
            << c.name << ": in " << animator.GetCurrentStateInfo(0).fullName;
    }
}

// A trigger can be read like a bool while it waits, and the transition that uses it resets it.
// Without the reset, the next return to Idle would lead straight to Sub.D again.
TEST(AnimatorTransitions, TriggerIsConsumedAndAnyStateDoesNotRestartItsTarget) {
    AnimatorStateMachine animator(Controller(kTransitionController));
    std::vector<FiredAnimationEvent> events;
    animator.SetTrigger("t");
    EXPECT_TRUE(animator.GetBool("t"));
    animator.Advance(0.1f, events);
    EXPECT_FALSE(animator.GetBool("t"));
    EXPECT_EQ(animator.GetCurrentStateInfo(0).fullName, "Base Layer.Sub.D");

    animator.SetInteger("state", 2);
    animator.Advance(0.1f, events);
    // The parameter stays at 2, so the Any State condition holds in every step. A restart would
    // put B back to 0 each time; instead its two steps of 0.25 s add up to 0.5.
    animator.Advance(0.25f, events);
    animator.Advance(0.25f, events);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("B"));
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

// A state is found by its full name with layer and sub-machine, or by its plain name. Layer -1
// leaves the choice of layer to the search. The given time is kept as it is, and an unknown name
// returns false, is logged and leaves the current state playing.
TEST(AnimatorPlay, FindsStatesByAnyNameAndKeepsTheGivenTime) {
    AnimatorStateMachine animator(Controller(kTransitionController));
    EXPECT_TRUE(animator.Play("Base Layer.Sub.D", -1, 0.4f));
    EXPECT_EQ(animator.GetCurrentStateInfo(0).shortName, "D");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.4f);
    EXPECT_TRUE(animator.Play("A", 0));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Base Layer.A"));
    Log::Capture capture;
    EXPECT_FALSE(animator.Play("Nowhere"));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("A"));
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST(AnimatorParameters, UnknownNamesAndWrongTypesAreLoggedOnceAndIgnored) {
    AnimatorStateMachine animator(Controller(kTransitionController));
    Log::Capture capture;
    // Three bad calls must give one log line, so a mistake repeated every frame does not flood the
    // log.
    for (int i = 0; i < 3; ++i) animator.SetInteger("missing", 4);
    // The parameter b is a bool, so the float is refused, not converted to true. Reading an
    // unknown integer gives 0.
    animator.SetFloat("b", 1.0f);
    EXPECT_EQ(capture.Count("missing"), 1);
    // The quotes keep the search to the parameter's name, since a bare letter could match other
    // text in the log.
    EXPECT_EQ(capture.Count("'b'"), 1);
    EXPECT_FALSE(animator.GetBool("b"));
    EXPECT_EQ(animator.GetInteger("missing"), 0);
}

// The blend children are listed with threshold 1 before threshold 0, so the tree cannot rely on
// the order in the data. The upper layer has weight 0.5 but rests in a state with no clip, which
// lets the lower layer show through in full until Push is played.
const char* kBlendController = R"({
  "parameters": [{"name": "Aim", "type": "float"}, {"name": "go", "type": "trigger"}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Aim", "blend": {"parameter": "Aim", "children": [
        {"threshold": 1, "clip": {"length": 1, "tracks": [
            {"path": "arm", "property": "rotation", "keys": [[0, 100]]},
            {"path": "arm", "property": "sprite", "keys": [[0, "down"]]}]}},
        {"threshold": 0, "clip": {"length": 1, "tracks": [
            {"path": "arm", "property": "rotation", "keys": [[0, 0]]},
            {"path": "arm", "property": "sprite", "keys": [[0, "up"]]}]}}]}},
      {"name": "Still", "clip": {"length": 1, "tracks": [{"path": "", "property": "position.x", "keys": [[0, 10]]}]}},
      {"name": "Moved", "clip": {"length": 1, "tracks": [{"path": "", "property": "position.x", "keys": [[0, 20]]},
                                                        {"path": "flag", "property": "active", "keys": [[0, 0]]}]}}],
     "transitions": [{"from": "Still", "to": "Moved", "duration": 1,
                      "conditions": [{"parameter": "go", "mode": "if"}]}]},
    {"name": "Over", "weight": 0.5, "states": [
      {"name": "NULL"},
      {"name": "Push", "clip": {"length": 1, "tracks": [{"path": "", "property": "position.x", "keys": [[0, 30]]}]}}]}]})";

// Keeps one machine, its pose and the slots the tests read. The animator is built before the
// constructor body runs, which needs its controller to size the pose and to look the slots up.
// Looking them up by path and property keeps the tests free of the order in which the controller
// numbers its bindings.
struct BlendFixture {
    AnimatorStateMachine animator{Controller(kBlendController)};
    AnimationPose pose;
    int rotation, x, flag;
    BlendFixture() {
        const AnimatorController& c = animator.controller();
        pose.Resize(c.floatBindings.size(), c.spritePaths.size());
        rotation = c.FindFloatSlot({"arm", AnimProperty::Rotation});
        x = c.FindFloatSlot({"", AnimProperty::PositionX});
        flag = c.FindFloatSlot({"flag", AnimProperty::Active});
    }
    // Time moves first and the pose is taken after it, so the values belong to the end of the
    // step. A step of 0 takes a new pose without moving time. Events are dropped, as the blend
    // tests do not need them.
    void Step(float dt) {
        std::vector<FiredAnimationEvent> events;
        animator.Advance(dt, events);
        animator.Evaluate(pose);
    }
};

// Aim lies between the thresholds 0 and 1 and is held at the nearer end outside them, so -1 gives
// 0 degrees and 2 gives 100. At 0.25 the weights are 0.75 and 0.25, so the arm is at 25 degrees,
// while the sprite, which cannot be mixed, comes whole from the heavier clip.
TEST(AnimatorPose, BlendTreeMixesFloatsAndTakesSpritesFromTheHeavierClip) {
    struct Case {
        float aim, rotation;
        const char* sprite;
    } cases[] = {{-1, 0, "up"}, {0.25f, 25, "up"}, {0.75f, 75, "down"}, {2, 100, "down"}};
    for (const Case& c : cases) {
        BlendFixture f;
        f.animator.SetFloat("Aim", c.aim);
        f.Step(0.1f);
        EXPECT_NEAR(f.pose.values[f.rotation], c.rotation, 1e-4f) << c.aim;
        EXPECT_EQ(f.pose.sprites[0], c.sprite) << c.aim;
        EXPECT_FALSE(f.pose.animated[f.x]);  // nothing plays position.x: the rig keeps its value
    }
}

TEST(AnimatorPose, CrossFadeAndLayerWeightBlendOverTheRig) {
    BlendFixture f;
    f.animator.Play("Still");
    // The pose is input as well as output: Still has no track for the flag, so during the fade the
    // value set here stands in for its side.
    f.pose.values[f.flag] = 1.0f;  // what the rig shows before anything animates it
    f.Step(0.0f);
    EXPECT_FLOAT_EQ(f.pose.values[f.x], 10.0f);

    f.animator.SetTrigger("go");
    // A step of length 0 takes the trigger and opens the fade without using any of its time, so
    // the steps below measure progress from 0.
    f.Step(0.0f);
    EXPECT_TRUE(f.animator.IsInTransition(0));
    // The fade lasts 1 s, so after 0.25 s the value is 10 + 0.25 * (20 - 10) = 12.5, and after
    // another 0.5 s it is 17.5. The flag is not mixed: it keeps the rig's 1 at a quarter and takes
    // the target's 0 at three quarters.
    f.Step(0.25f);
    EXPECT_NEAR(f.pose.values[f.x], 12.5f, 1e-4f);
    EXPECT_FLOAT_EQ(f.pose.values[f.flag], 1.0f);  // the flag switches only past half the fade
    f.Step(0.5f);
    EXPECT_NEAR(f.pose.values[f.x], 17.5f, 1e-4f);
    EXPECT_FLOAT_EQ(f.pose.values[f.flag], 0.0f);
    // The total of 1.25 s goes beyond the fade, which must end at exactly 20 and not carry on past
    // the target.
    f.Step(0.5f);
    EXPECT_FALSE(f.animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(f.pose.values[f.x], 20.0f);

    // The name begins with the layer, which is how a call that gives no layer reaches a state in
    // the second one.
    f.animator.Play("Over.Push");
    f.Step(0.0f);
    EXPECT_FLOAT_EQ(f.pose.values[f.x], 25.0f);  // half way from the base layer's 20 to 30
    // At weight 0 the layer adds nothing, even though Push is still its current state, so the base
    // layer's 20 comes back unchanged.
    f.animator.SetLayerWeight(1, 0.0f);
    f.Step(0.0f);
    EXPECT_FLOAT_EQ(f.pose.values[f.x], 20.0f);
}

// Each text is valid JSON that fails on one point of sense, such as a repeated state name, a
// transition to an unknown state, one with neither condition nor exit time, a greater test on a
// bool, or a clip file that does not exist. Every one must give a null controller and an error
// text, not a controller with the bad part left out.
TEST(AnimatorController, RejectsInconsistentData) {
    const char* cases[] = {
        R"({"layers": []})",
        R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
        R"({"layers": [{"name": "L", "defaultState": "B", "states": [{"name": "A"}]}]})",
        R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]}]})",
        R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
        R"({"parameters": [{"name": "p", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p", "mode": "greater"}]}]}]})",
        R"({"parameters": [{"name": "p", "type": "colour"}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
        R"({"layers": [{"name": "L", "states": [{"name": "A", "blend": {"parameter": "none", "children": []}}]}]})",
        R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "no/such/file.json"}]}]})",
    };
    Log::Capture capture;
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), "", error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace ff
