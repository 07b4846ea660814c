/*
 * Evaluates animation curves, loads and samples clips from JSON text, and checks that malformed
 * clips are refused. Text goes through the JSON parser into AnimationClip::FromJson, which answers
 * bad data with a null clip and a message. A loaded clip writes its values into an AnimationPose,
 * at slots that the caller names for each track. The last test loads a controller from a path
 * relative to the working directory and checks that two of its states share one clip.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace ff {
namespace {

// The text must be valid JSON, because the parser throws on a syntax error before the clip loader
// sees it. The malformed cases below are therefore well-formed JSON with wrong content. The
// message is handed out only when a caller asks for it.
std::shared_ptr<AnimationClip> Parse(const char* text, std::string* error = nullptr) {
    std::string message;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(text), message);
    if (error) *error = message;
    return clip;
}

TEST(AnimationCurve, InterpolatesByMode) {
    AnimationCurve curve;
    // The peak of 10 at time 1 gives every mode something to show. Linear reaches 2.5 at 0.25,
    // Step keeps 0 until the key at 1 is reached, and times before the first or after the last key
    // hold the end value.
    curve.keys = {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}};
    struct Case {
        CurveInterpolation mode;
        float time, expected;
    } cases[] = {
        {CurveInterpolation::Linear, -1.0f, 0.0f}, {CurveInterpolation::Linear, 0.25f, 2.5f},
        {CurveInterpolation::Linear, 1.5f, 5.0f},  {CurveInterpolation::Linear, 3.0f, 0.0f},
        {CurveInterpolation::Step, 0.99f, 0.0f},   {CurveInterpolation::Step, 1.0f, 10.0f},
        {CurveInterpolation::Step, 1.99f, 10.0f},  {CurveInterpolation::Smooth, 1.0f, 10.0f},
        {CurveInterpolation::Smooth, 0.5f, 5.0f},  // flat ends and a flat peak: symmetric ease
    };
    for (const Case& c : cases) {
        curve.interpolation = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << "mode " << int(c.mode) << " t " << c.time;
    }
}

TEST(AnimationClip, LoadsTracksSpritesFlagsAndEvents) {
    // No length is given, so it comes from the latest key of all tracks, the arm's at 0.5. The
    // events are listed out of order and the flag asks for linear blending, so that the loader has
    // to correct both.
    auto clip = Parse(R"({"name": "Throw", "loop": true,
        "tracks": [{"path": "arm", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
                   {"path": "arm/hand", "property": "sprite", "keys": [[0, "open"], [0.2, "fist"]]},
                   {"path": "flash", "property": "active", "interpolation": "linear", "keys": [[0, true], [0.4, false]]}],
        "events": [{"time": 0.3, "function": "Release"}, {"time": 0.1, "function": "Wind"}]})");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Throw");
    EXPECT_TRUE(clip->loop);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);  // the last key
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].function, "Wind");                                    // sorted by time
    EXPECT_EQ(clip->floatTracks[1].curve.interpolation, CurveInterpolation::Step);  // flags never blend

    AnimationPose pose;
    pose.Resize(2, 1);
    // The lists map tracks to pose slots: float tracks 0 and 1 go to values 0 and 1, and the
    // sprite track to sprite 0. At 0.25 the arm is half way to its key at 0.5, so 45 degrees; the
    // flag is still on until 0.4, and the sprite changed at 0.2.
    clip->Sample(0.25f, {0, 1}, {0}, pose);
    EXPECT_FLOAT_EQ(pose.values[0], 45.0f);
    EXPECT_FLOAT_EQ(pose.values[1], 1.0f);
    EXPECT_EQ(pose.sprites[0], "fist");
}

// Each text breaks one rule, and a refusal must also explain itself. Bad data is not repaired:
// keys out of time order are not sorted, and an event at 2 in a clip of length 1 is not moved to
// the end.
TEST(AnimationClip, RejectsMalformedClips) {
    const char* cases[] = {
        R"([])",
        R"({"tracks": [{"path": "a", "property": "wobble", "keys": [[0, 1]]}]})",
        R"({"tracks": [{"path": "a", "property": "rotation", "keys": [[1, 1], [0, 2]]}]})",
        R"({"tracks": [{"path": "a", "property": "rotation", "keys": []}]})",
        R"({"tracks": [{"path": "a", "property": "sprite", "keys": [[0, 3]]}]})",
        R"({"tracks": [{"path": "a", "property": "rotation", "interpolation": "bouncy", "keys": [[0, 1]]}]})",
        R"({"length": 1, "events": [{"time": 2, "function": "Late"}]})",
        R"({"events": [{"time": 0.1}]})",
        R"({"length": -1})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST(AnimatorControllerFile, LoadsClipsBesideItOnceEach) {
    auto controller = AnimatorController::LoadFile("assets/anim/test/controller.json");
    ASSERT_TRUE(controller);
    const AnimatorLayer& layer = controller->layers[0];
    ASSERT_EQ(layer.states.size(), 3u);
    EXPECT_EQ(layer.states[1].motion.clip->name, "Swing");
    // The pointers are compared, not the contents: two states that name the same clip file must
    // share one loaded object.
    EXPECT_EQ(layer.states[1].motion.clip, layer.states[2].motion.clip);
    // The full name is the layer, the sub-machine and the state joined by dots, and the short name
    // is the part after the last dot.
    EXPECT_EQ(layer.states[2].fullName, "Base Layer.Heavy.Swing");
    EXPECT_EQ(layer.states[2].shortName, "Swing");
    EXPECT_EQ(controller->spritePaths, (std::vector<std::string>{"arm/hand"}));
}

}  // namespace
}  // namespace ff
