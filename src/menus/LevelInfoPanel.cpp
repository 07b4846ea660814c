/*
 * Opens, animates and closes the panel that shows a level's rewards and best result before play.
 * ShowLevelInfo fills the texts, waits briefly, then drops the panel in while it fades, and the
 * end of that fade starts AnimateStars, which gives back the close button. A separate coroutine
 * wiggles the play button until Close stops it. isPanelOpen keeps a second request out, and
 * restPosition, taken in Start, is the point both slides are measured from.
 */
#include "src/menus/LevelInfoPanel.h"

#include <string>

#include "engine/time/Tween.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/LevelInfoPlayerUI.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/UIEffects.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {
constexpr float kStarPopSeconds = 0.15f;
constexpr float kStarStagger = 0.1f;
constexpr float kWiggleScale = 1.2f;
constexpr float kWiggleHalfSeconds = 0.2f;

// Null both for a missing object and for one without a CanvasGroup, so callers must check.
CanvasGroup* GroupOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<CanvasGroup>() : nullptr;
}
}  // namespace

int LevelInfoPanel::StarsFor(std::optional<float> bestRate) {
    return bestRate ? PlayerProgress::StarsForRate(*bestRate) : 0;
}

void LevelInfoPanel::Start() {
    // Read before any slide moves the panel; a position taken during a slide would shift every
    // later opening.
    if (auto* rect = panel ? panel->GetComponent<RectTransform>() : nullptr)
        restPosition = rect->anchoredPosition();
    if (closeBtn) closeClick = closeBtn->onClick.Subscribe([this] { Close(); });
    if (playBtn) playClick = playBtn->onClick.Subscribe([this] { Play(); });
}

void LevelInfoPanel::Fill(int level) {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    const LevelReward row = progress->RewardsManager().LevelRewardFor(level);
    // The loop below is bounded by starRewardsAmounts, so that array must not exceed these three
    // amounts.
    const int amounts[3] = {row.Star_1_reward, row.Star_2_reward, row.Star_3_reward};
    for (size_t i = 0; i < starRewardsAmounts.size(); ++i) {
        if (starRewardsAmounts[i]) starRewardsAmounts[i]->text = "+" + std::to_string(amounts[i]);
    }
    if (levelTitle) {
        LocalizationText::SetLocalizedText("000LEVEL", "Level {0}", levelTitle.Get(), false, false,
                                           std::to_string(level));
    }
    // A level without history leaves best empty: the bar is at 0 and no star is lit.
    std::optional<float> best;
    auto entry = progress->LevelsHistory().find(level);
    if (entry != progress->LevelsHistory().end()) best = entry->second;
    if (progressBar) progressBar->fillAmount = best.value_or(0.0f);
    const int lit = StarsFor(best);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        // With lit at 2, indices 0 and 1 get the full star and index 2 the empty one.
        if (stars[static_cast<size_t>(i)])
            stars[static_cast<size_t>(i)]->sprite = i < lit ? fullStar : emptystar;
    }
    // The hand appears only for level 2 while exactly one level is passed.
    if (handOnPlayBtn) handOnPlayBtn->SetActive(progress->NumberPassedLevels() == 1 && level == 2);
}

Routine LevelInfoPanel::ShowLevelInfo() {
    if (isPanelOpen) co_return;
    // Set before the wait, so a request during the delay returns at once.
    isPanelOpen = true;
    Fill(GameSession::CurrentLevel);
    co_await WaitForSeconds(kOpenDelaySeconds);
    // Covered by another menu (the money shop): the request is dropped.
    if (levelMapMenu && levelMapMenu->alpha < 1.0f) {
        isPanelOpen = false;
        co_return;
    }
    SoundManager::PlayIfPresent(AudioEventType::LevelPanelOpen);
    // The close button is off and invisible until AnimateStars, so it cannot be clicked during the
    // opening slide.
    if (closeBtn) {
        closeBtn->interactable = false;
        if (CanvasGroup* group = GroupOf(closeBtn->gameObject())) group->alpha = 0.0f;
    }
    if (Image* overlay = greyOverlay.Get()) {
        overlay->raycastTarget = true;
        overlay->gameObject()->SetActive(true);
        // The tween outlives this scope, so it holds a Ref and checks it on each step.
        Ref<Image> dim = overlay;
        Tweens::To(
            gameObject(), [] { return 0.0f; },
            [dim](float alpha) {
                if (dim) dim->color.a = alpha;
            },
            kOverlayAlpha, kFadeSeconds);
    }
    if (GameObject* box = panel.Get()) {
        box->SetActive(true);
        auto* rect = box->GetComponent<RectTransform>();
        // The raised start is set now, so the panel is not seen at its rest position before the
        // tween's first step.
        rect->SetAnchoredPosition({restPosition.x, restPosition.y + kDropHeight});
        Ref<RectTransform> moving = rect;
        const Vec2 rest = restPosition;
        Tweens::To(
            box, [] { return kDropHeight; },
            [moving, rest](float lift) {
                if (moving) moving->SetAnchoredPosition({rest.x, rest.y + lift});
            },
            0.0f, kFadeSeconds);
        Ref<CanvasGroup> group = GroupOf(panel);
        if (group) group->alpha = 0.0f;
        Tweens::To(
            box, [] { return 0.0f; },
            [group](float alpha) {
                if (group) group->alpha = alpha;
            },
            1.0f, kFadeSeconds)
            .OnComplete([this] { AnimateStars(); });
    }
    if (levelTitle) levelTitle->FreezeAutoSize();
    if (LevelMapManager* map = LevelMapManager::Instance()) map->HideUI();
    wiggle = StartCoroutine(WigglePlay());
}

void LevelInfoPanel::AnimateStars() {
    if (closeBtn) {
        UIEffects::PanelOpenTransition(closeBtn->gameObject(), 1, 0.5f);
        closeBtn->interactable = true;
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        // The delays are 0, 0.1 and 0.2 s for the first three stars; the third, with two 0.15 s
        // scalings, ends after 0.5 s.
        const float delay = kStarStagger * static_cast<float>(i);
        if (Image* star = stars[i].Get()) {
            Sequence::Create(star->gameObject())
                .Append(Tweens::Scale(star->transform(), 1.3f, kStarPopSeconds).SetDelay(delay))
                .Append(Tweens::Scale(star->transform(), 1.0f, kStarPopSeconds));
        }
        // The label shares its star's delay and settles at 1.5, not 1.0. starRewards is read with
        // the index of stars, so it needs at least as many entries.
        if (RectTransform* label = starRewards[i].Get()) {
            Sequence::Create(label->gameObject())
                .Append(Tweens::Scale(label->transform(), 2.2f, kStarPopSeconds).SetDelay(delay))
                .Append(Tweens::Scale(label->transform(), 1.5f, kStarPopSeconds));
        }
    }
}

Routine LevelInfoPanel::WigglePlay() {
    while (playBtn) {
        co_await WaitForSeconds(kWiggleEvery);
        // The button may have gone during the wait, so it is tested again before use.
        if (!playBtn) co_return;
        Transform* button = playBtn->transform();
        Sequence::Create(playBtn->gameObject())
            .Append(Tweens::Scale(button, kWiggleScale, kWiggleHalfSeconds))
            .Append(Tweens::Scale(button, 1.0f, kWiggleHalfSeconds));
        // The shake lasts 2 * 0.2 = 0.4 s, as long as growing and shrinking together, and the wait
        // below lets both finish before the next round.
        Tweens::ShakeRotation(button, 2.0f * kWiggleHalfSeconds, 10.0f, 10);
        co_await WaitForSeconds(2.0f * kWiggleHalfSeconds);
    }
}

void LevelInfoPanel::Close() {
    SoundManager::PlayButtonClick();
    SoundManager::PlayIfPresent(AudioEventType::LevelPanelOpen);
    if (Image* overlay = greyOverlay.Get()) {
        Ref<Image> dim = overlay;
        Tweens::To(
            gameObject(), [] { return kOverlayAlpha; },
            [dim](float alpha) {
                if (dim) dim->color.a = alpha;
            },
            0.0f, kFadeSeconds)
            .OnComplete([dim] {
                if (!dim) return;
                dim->raycastTarget = false;
                dim->gameObject()->SetActive(false);
            });
    }
    if (GameObject* box = panel.Get()) {
        Ref<RectTransform> moving = box->GetComponent<RectTransform>();
        Ref<CanvasGroup> group = GroupOf(panel);
        Ref<GameObject> closing = box;
        const Vec2 rest = restPosition;
        // One value drives both effects: at t = 0.5 the panel is half of kDropHeight above its
        // rest position and has alpha 0.5.
        Tweens::To(
            box, [] { return 0.0f; },
            [moving, group, rest](float t) {
                if (moving) moving->SetAnchoredPosition({rest.x, rest.y + kDropHeight * t});
                if (group) group->alpha = 1.0f - t;
            },
            1.0f, kFadeSeconds)
            .OnComplete([closing] {
                // The box is hidden only after the fade; hiding it earlier would cut the slide
                // short on screen.
                if (closing) closing->SetActive(false);
                if (LevelInfoPlayerUI* loadout = LevelInfoPlayerUI::Instance()) loadout->ResetButtons();
            });
    }
    if (wiggle.IsRunning()) StopCoroutine(wiggle);
    if (LevelMapManager* map = LevelMapManager::Instance()) map->ShowUI();
    isPanelOpen = false;
}

void LevelInfoPanel::Play() {
    if (playBtn) playBtn->interactable = false;  // one level load per panel
    SoundManager::PlayIfPresent(AudioEventType::PlayButton);
    if (LevelMapManager* map = LevelMapManager::Instance()) map->LoadScene(ScenesLoader::Level_Scene_Index);
}

}  // namespace ff
