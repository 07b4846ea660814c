/*
 * Plays the picture story as a coroutine that waits between pages while tweens move and tint the
 * slides. Start subscribes the skip button, records level 1 and launches the story; each page
 * method only starts its tweens and returns, so the waits in Story alone set the pace. The story's
 * end and a skip both go through StartFirstLevel.
 */
#include "src/level/IntroManager.h"

#include "engine/time/Tween.h"
#include "src/frame/FadeManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/progress/GameSession.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
constexpr float kCurtainLiftSeconds = 0.075f;

// The tweens below belong to the intro object, so leaving the scene ends them; each re-reads its
// slide, which the scene may have taken down first.
Tween MoveSlide(GameObject* owner, const Ref<SpriteRenderer>& slide, bool horizontal, float end,
                float seconds) {
    // Reads one axis only, and the setter writes back the position it has just read with that axis
    // changed, so the other coordinate stays as it is.
    auto get = [slide, horizontal] {
        const SpriteRenderer* live = slide.Get();
        if (!live) return 0.0f;
        const Vec2 at = live->transform()->position();
        return horizontal ? at.x : at.y;
    };
    auto set = [slide, horizontal](float value) {
        SpriteRenderer* live = slide.Get();
        if (!live) return;
        Vec2 at = live->transform()->position();
        (horizontal ? at.x : at.y) = value;
        live->transform()->SetPosition(at);
    };
    return Tweens::To(owner, get, set, end, seconds);
}

// Captures the slide by value, because the tween calls these functions long after the caller's
// arguments are gone.
Tween TintSlide(GameObject* owner, const Ref<SpriteRenderer>& slide, Color end, float seconds) {
    auto get = [slide] { return slide ? slide->color : Color::Clear(); };
    auto set = [slide](Color value) {
        if (SpriteRenderer* live = slide.Get()) live->color = value;
    };
    return Tweens::To(owner, get, set, end, seconds);
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

void IntroManager::Start() {
    if (skipBtn) skipClicked = skipBtn->onClick.Subscribe([this] { Skip(); });
    AnalyticsManager::IntroStarted();
    audioSource = GetComponent<AudioSource>();
    GameSession::CurrentLevel = 1;
    Storage::SetInt(SaveKeys::LastLevel, 1);
    storyRoutine = StartCoroutine(Story());
    FadeManager::FadeOutDelayed(this, kCurtainLiftSeconds);
}

void IntroManager::Skip() {
    // Stopped before the scene change, so the waiting story cannot reach its own StartFirstLevel
    // and load the level a second time.
    StopCoroutine(storyRoutine);
    AnalyticsManager::IntroSkipped();
    StartFirstLevel();
}

void IntroManager::StartFirstLevel() {
    ScenesLoader::LoadScene(ScenesLoader::Level_Scene_Index, true);
}

// The waits add up to kFirstLevelAt: 6.1 s until the skip control, then 2 + 1 + 6 + 1 + 6 gives
// 22.1 s. The second page begins at 9.1 s and the third at 16.1 s. A changed wait moves everything
// after it.
Routine IntroManager::Story() {
    co_await WaitForSeconds(kSoundAt);
    ShowFirstPage();
    co_await WaitForSeconds(kSkipShownAt - kSoundAt);
    ShowSkip();
    co_await WaitForSeconds(2.0f);
    FadeOutSlides({0, 1, 2, 3});
    co_await WaitForSeconds(1.0f);
    ShowSecondPage();
    co_await WaitForSeconds(6.0f);
    FadeOutSlides({4, 5, 6});
    co_await WaitForSeconds(1.0f);
    ShowThirdPage();
    co_await WaitForSeconds(6.0f);
    StartFirstLevel();
}

void IntroManager::ShowFirstPage() {
    if (AudioSource* source = audioSource.Get(); source && introSound) {
        source->SetClip(introSound);
        source->SetLoop(false);
        source->Play();
    }
    GameObject* owner = gameObject();
    // The second slide is chained to the first one's arrival: 0.8 s in, 1.5 s pause, 0.8 s in, so
    // it rests 3.1 s after the page began.
    MoveSlide(owner, story[0], true, kLeftX, 0.8f).OnComplete([this, owner] {
        MoveSlide(owner, story[1], true, kRightX, 0.8f).SetDelay(1.5f);
    });
    // Only the alpha changes, so the slide keeps the tint the scene gave it; white merely stands
    // in when the slide is gone.
    TintSlide(owner, story[2], WithAlpha(story[2] ? story[2]->color : Color::White(), 1.0f), 1.0f)
        .SetDelay(3.5f)
        .OnComplete([this, owner] { MoveSlide(owner, story[3], false, kRestY, 0.4f).SetDelay(1.0f); });
}

void IntroManager::ShowSkip() {
    CanvasGroup* group = skip.Get();
    if (!group) return;
    group->interactable = true;
    group->blocksRaycasts = true;
    // The functions hold the Ref, not the raw pointer above, so a group destroyed during the fade
    // is noticed and left alone.
    Tweens::To(
        gameObject(), [group = skip] { return group ? group->alpha : 1.0f; },
        [group = skip](float alpha) {
            if (group) group->alpha = alpha;
        },
        1.0f, 1.0f);
}

void IntroManager::FadeOutSlides(std::initializer_list<int> slides) {
    for (int index : slides) {
        const Ref<SpriteRenderer>& slide = story[static_cast<size_t>(index)];
        if (slide) TintSlide(gameObject(), slide, WithAlpha(slide->color, 0.0f), 1.0f);
    }
}

void IntroManager::ShowSecondPage() {
    GameObject* owner = gameObject();
    MoveSlide(owner, story[4], true, kLeftX, 0.6f).OnComplete([this, owner] {
        MoveSlide(owner, story[5], true, kRightX, 0.6f);
    });
    MoveSlide(owner, story[6], false, kRestY, 0.4f).SetDelay(2.5f);
}

void IntroManager::ShowThirdPage() {
    GameObject* owner = gameObject();
    MoveSlide(owner, story[7], false, kRestY, 0.6f).OnComplete([this, owner] {
        MoveSlide(owner, story[8], false, kRestY, 0.6f);
    });
    // Set transparent first, because the tween starts from the colour the slide has when it is
    // read.
    if (story[9]) story[9]->color = WithAlpha(Color::White(), 0.0f);
    TintSlide(owner, story[9], Color::White(), 0.4f).SetDelay(3.0f);
}

}  // namespace ff
