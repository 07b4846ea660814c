#pragma once
// The intro's picture story, played once on the very first run: ten slides that slide and fade in
// on a timeline with one sound, a skip control that shows at 6.1 s, and then level 1 in the Level
// scene, whether the story ran to its end or was skipped. Starting it makes level 1 the current
// and the last level.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace ff {

class IntroManager : public Component {
public:
    static constexpr int kSlideCount = 10;
    // Story times, s of game time from its start.
    static constexpr float kSoundAt = 0.6f;
    static constexpr float kSkipShownAt = 6.1f;
    static constexpr float kFirstLevelAt = 22.1f;
    // Where the slides come to rest, world units.
    static constexpr float kLeftX = -10.5f;
    static constexpr float kRightX = 10.5f;
    static constexpr float kRestY = 0.0f;

    std::array<Ref<SpriteRenderer>, kSlideCount> story;  // placed and coloured by the scene
    Ref<CanvasGroup> skip;                               // transparent and not catching touches at first
    Ref<Button> skipBtn;
    AudioClipPtr introSound;

    // Stops the story and starts level 1.
    void Skip();
    void StartFirstLevel();

    void Start() override;

private:
    Routine Story();
    void ShowFirstPage();
    void ShowSecondPage();
    void ShowThirdPage();
    void ShowSkip();
    void FadeOutSlides(std::initializer_list<int> slides);

    Ref<AudioSource> audioSource;
    RoutineHandle storyRoutine;
    Subscription skipClicked;
};

}  // namespace ff
