/*
 * Runs the beginner chest row: it draws the lids from a stored count, previews the unopened chests
 * and opens the next one after a rewarded advertisement. The claim button leads through
 * OnAdsButton and OnAdWatched to OpenChest, which stores the new count, redraws the row and hands
 * the chest's rewards to the chest screen. The covers, the preview and the reset all start from
 * opened, a copy of the stored count, so it has to be current before they run. The preview is a
 * coroutine plus short fades owned by the popup's object, and ResetPreview ends both.
 */
#include "src/menus/ChestsPopup.h"

#include <algorithm>
#include <utility>

#include "engine/time/Tween.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/ChestMenuController.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
void Fade(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
          float delay) {
    Tweens::To(owner, std::move(get), std::move(set), to, 0.1f).SetDelay(delay);
}

// The fade runs on later frames, so the lambdas hold their own reference and test it again in case
// the image is gone by then.
void FadeImage(GameObject* owner, const Ref<Image>& image, float to, float delay) {
    if (!image) return;
    Ref<Image> faded = image;
    Fade(
        owner, [faded] { return faded ? faded->color.a : 0.0f; },
        [faded](float alpha) {
            if (faded) faded->color.a = alpha;
        },
        to, delay);
}

void FadeGroup(GameObject* owner, const Ref<CanvasGroup>& group, float to, float delay) {
    if (!group) return;
    Ref<CanvasGroup> faded = group;
    Fade(
        owner, [faded] { return faded ? faded->alpha : 0.0f; },
        [faded](float alpha) {
            if (faded) faded->alpha = alpha;
        },
        to, delay);
}

// The argument is the number already opened, so 0 reports chest 1 and 4 reports chest 5, while 5
// reports nothing. It counts the press, before the advertisement's result is known.
void ChestAdPressed(int opened) {
    switch (opened) {
        case 0:
            AnalyticsManager::BeginnerChest1Opened();
            break;
        case 1:
            AnalyticsManager::BeginnerChest2Opened();
            break;
        case 2:
            AnalyticsManager::BeginnerChest3Opened();
            break;
        case 3:
            AnalyticsManager::BeginnerChest4Opened();
            break;
        case 4:
            AnalyticsManager::BeginnerChest5Opened();
            break;
        default:
            break;
    }
}
}  // namespace

int ChestsPopup::OpenedCount() {
    return std::clamp(Storage::GetInt(SaveKeys::BeginnerChest), 0, kChests);
}

void ChestsPopup::Awake() {
    // The close button is wired here alone: the base wiring would skip the menu's return.
    opened = OpenedCount();
    ShowCovers();
    if (opened >= kChests && claimBtn) claimBtn->gameObject()->SetActive(false);
    Ref<ChestsPopup> self = this;
    auto on = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) clicks.push_back(button->onClick.Subscribe(std::move(action)));
    };
    on(claimBtn, [self] {
        if (self) self->OnAdsButton();
    });
    // A press during a running preview is ignored, so two coroutines do not fade the same covers.
    on(infoBtn, [self] {
        if (self && !self->preview.IsRunning())
            self->preview = self->StartCoroutine(self->AnimateChestContent());
    });
    on(closeBtn, [self] {
        if (self) self->CloseFromButton();
    });
}

void ChestsPopup::OnEnable() {
    opened = OpenedCount();
}

// Opened chests show their open lid; the next one to open is highlighted.
void ChestsPopup::ShowCovers() {
    // With 2 opened, indexes 0 and 1 show the open lid and index 2 the highlight; with 5 opened no
    // index matches and no highlight is left.
    for (int i = 0; i < kChests; ++i) {
        const auto k = static_cast<size_t>(i);
        const bool isOpen = i < opened;
        if (closedCovers[k]) closedCovers[k]->color.a = isOpen ? 0.0f : 1.0f;
        if (openedCovers[k]) openedCovers[k]->color.a = isOpen ? 1.0f : 0.0f;
        if (highlights[k]) highlights[k]->SetActive(i == opened);
    }
}

void ChestsPopup::OpenPopup(bool independentUpdate, Action onComplete) {
    PopUp::OpenPopup(independentUpdate, std::move(onComplete));
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(false, false);
    AnalyticsManager::BeginnerChestsOpened();
    opened = OpenedCount();
    ShowCovers();
}

void ChestsPopup::CloseFromButton() {
    Ref<ChestsPopup> self = this;
    ClosePopup(false, [self] {
        if (self && self->claimBtn) self->claimBtn->interactable = true;
    });
    SoundManager::PlayButtonClick();
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(true, false);
    if (showMenu) showMenu();
    DelayedActions::InvokeAfter(
        this, kResetDelay,
        [self] {
            if (self) self->ResetPreview();
        },
        false);
}

void ChestsPopup::OnAdsButton() {
    ChestAdPressed(opened);
    Ref<ChestsPopup> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnAdWatched(rewarded);
    });
}

void ChestsPopup::OnAdWatched(bool rewarded) {
    if (!rewarded) return;
    ClosePopup(false, nullptr);
    // This reset still uses the old count, so it also hides the contents of the chest about to
    // open; the delayed one below runs with the new count and would leave that chest out.
    ResetPreview();
    Ref<ChestsPopup> self = this;
    DelayedActions::InvokeAfter(
        this, kResetDelay,
        [self] {
            if (self) self->ResetPreview();
        },
        false);
    // A stored count of 2 gives chest 3; at 5 the result is 6 and nothing opens.
    const int next = OpenedCount() + 1;
    if (next <= kChests) OpenChest(next);
}

void ChestsPopup::OpenChest(int n) {
    n = std::clamp(n, 1, kChests);
    Storage::SetInt(SaveKeys::BeginnerChest, n);
    opened = n;
    ShowCovers();
    if (n == kChests && chestsBtn) chestsBtn->gameObject()->SetActive(false);
    PlayerProgress* progress = PlayerProgress::Instance();
    ChestMenuController* screen = ChestMenuController::Instance();
    if (!progress || !screen) return;
    const auto& chests = progress->RewardsManager().beginnerChests2;
    if (static_cast<size_t>(n) > chests.size()) return;
    // Chest n uses record n - 1: chest 3 takes record 2 and the metal look, chest 5 takes record 4
    // and the gold one.
    screen->Setup(n == kChests ? ChestType::gold : ChestType::metal, chests[static_cast<size_t>(n - 1)], true,
                  false, false, n, false);
}

Routine ChestsPopup::AnimateChestContent() {
    if (infoBtn) infoBtn->interactable = false;
    SoundManager::PlayButtonClick();
    // Kept in a local so that both loops cover the same chests. With 3 opened, indexes 3 and 4
    // open 0.2 s apart, stay for 5 s and close together, and the button returns 0.5 s later.
    const int first = opened;
    for (int i = first; i < kChests; ++i) {
        const auto k = static_cast<size_t>(i);
        FadeImage(gameObject(), closedCovers[k], 0.0f, 0.1f);
        FadeImage(gameObject(), openedCovers[k], 1.0f, 0.1f);
        FadeGroup(gameObject(), chestscontents[k], 1.0f, 0.1f);
        co_await WaitForSeconds(kPreviewStep);
    }
    co_await WaitForSeconds(kPreviewHold);
    for (int i = first; i < kChests; ++i) {
        const auto k = static_cast<size_t>(i);
        FadeImage(gameObject(), closedCovers[k], 1.0f, 0.0f);
        FadeImage(gameObject(), openedCovers[k], 0.0f, 0.0f);
        FadeGroup(gameObject(), chestscontents[k], 0.0f, 0.0f);
    }
    co_await WaitForSeconds(0.5f);
    if (infoBtn) infoBtn->interactable = true;
}

// Stops the coroutine before the fades, since it could otherwise start new ones, and ends the
// fades before setting the alphas, since they would write over them. A stopped coroutine does not
// reach its last line, so the info button is enabled again here.
void ChestsPopup::ResetPreview() {
    if (preview.IsRunning()) StopCoroutine(preview);
    Tweens::Kill(gameObject());
    for (int i = opened; i < kChests; ++i) {
        const auto k = static_cast<size_t>(i);
        if (closedCovers[k]) closedCovers[k]->color.a = 1.0f;
        if (openedCovers[k]) openedCovers[k]->color.a = 0.0f;
        if (chestscontents[k]) chestscontents[k]->alpha = 0.0f;
    }
    if (infoBtn) infoBtn->interactable = true;
}

void ChestsPopup::Update() {
    adLook.Update({claimBtn});
}

}  // namespace ff
