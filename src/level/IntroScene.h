#pragma once
// The Intro scene (index 2): the story's camera and ten slides where the story expects them, the
// skip control, the intro's sound and its manager, and the curtain.
namespace ff {

class IntroScene {
public:
    static constexpr const char* kSkipButtonName = "SkipBtn";
    static constexpr const char* kSoundName = "IntroStory";  // a named sound of the sound bank
    // Half the visible height, world units: two slides side by side fill a wide screen.
    static constexpr float kCameraSize = 12.0f;

    static void BuildScene();
};

}  // namespace ff
