/*
 * Covers and uncovers the screen around scene changes, and stops and restarts game time with it.
 * FadeIn shows the curtain, sets the time scale to 0 and runs its callback after a real-time wait;
 * FadeOut sets the scale back to 1 first and hides the curtain when the animation time is over.
 * Both work without a curtain too: the events and time changes still happen, and the waits move to
 * the routine host.
 */
#include "src/frame/FadeManager.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/Localizations.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/LanguagesController.h"

namespace ff {

namespace {
constexpr float kCallbackMargin = 0.05f;
constexpr float kLiftAfterTask = 0.075f;
constexpr int kCurtainSortingOrder = 1000;  // over every other canvas

// Real time is needed because FadeIn sets the time scale to 0; a wait in game time would not end.
Routine AfterRealSeconds(float seconds, std::function<void()> callback) {
    co_await WaitForRealSeconds(seconds);
    if (callback) callback();
}

Routine LiftAfter(Task<bool> task) {
    bool succeeded = co_await task;
    if (succeeded) FadeManager::FadeOut(kLiftAfterTask);
}

// Waits run on the curtain's manager; without one (a scene without curtain) on the routine host.
Component* WaitHost() {
    if (FadeManager::Instance()) return FadeManager::Instance();
    return RoutineHost::Instance();
}

// With no host to wait on, the callback runs at once inside the call, so a caller's next step
// still happens, only without the delay.
void RunLater(float seconds, std::function<void()> callback) {
    Component* host = WaitHost();
    if (host) {
        host->StartCoroutine(AfterRealSeconds(seconds, std::move(callback)));
    } else if (callback) {
        callback();
    }
}
}  // namespace

void FadeManager::Awake() {
    instance = this;
    ShowCurtain(false);
}

void FadeManager::Start() {
    // The font may arrive after this curtain is gone, so the handler holds a Ref and tests it.
    Ref<FadeManager> self = this;
    LanguagesController::GetNewFont().ContinueWith([self](const std::optional<std::string>& font) {
        if (!self) return;
        self->TranslateLoadingText(font);
        self->isInited = true;
    });
}

void FadeManager::OnDestroy() {
    // A newer curtain may have taken over Instance already; clearing it only for this object keeps
    // the newer one registered.
    if (instance.Get() == this) instance.Reset();
}

void FadeManager::ShowCurtain(bool visible) {
    if (curtainGroup) curtainGroup->gameObject()->SetActive(visible);
}

void FadeManager::FadeIn(std::function<void()> callback, float seconds) {
    if (FadeManager* manager = Instance()) {
        manager->ShowCurtain(true);
        if (manager->curtainGroup) manager->curtainGroup->AnimateIn(nullptr, seconds);
    }
    OnFadeIn.Raise();
    Time::SetTimeScale(0.0f);
    RunLater(seconds + kCallbackMargin, std::move(callback));
}

void FadeManager::FadeOut(float seconds) {
    FadeManager* manager = Instance();
    if (manager && manager->curtainGroup) manager->curtainGroup->AnimateOut(nullptr, seconds);
    Time::SetTimeScale(1.0f);
    // The hiding is tied to the curtain that was current at the call. OnFadeOut is raised even if
    // there was none.
    Ref<FadeManager> handle = manager;
    RunLater(seconds, [handle] {
        if (handle) handle->ShowCurtain(false);
        OnFadeOut.Raise();
    });
}

void FadeManager::FadeOutDelayed(Component* owner, float seconds) {
    DelayedActions::InvokeAfterFrames(owner, 5, [seconds] { FadeOut(seconds); });
}

void FadeManager::FadeOutOutAfterTask(Task<bool> task) {
    // Time stops even when no host is found to wait for the task.
    Time::SetTimeScale(0.0f);
    if (Component* host = WaitHost()) host->StartCoroutine(LiftAfter(std::move(task)));
}

void FadeManager::TranslateLoadingText(const std::optional<std::string>& font) {
    Transform* caption = curtainGroup ? curtainGroup->transform()->Find("LoadingText") : nullptr;
    Text* text = caption ? caption->GetComponent<Text>() : nullptr;
    if (!text) return;
    if (font) text->fontFamily = *font;
    LocalizationText::SetTextNow("LOADING", "Loading...", text);
}

void FadeManager::SetTimeScale(int scale) {
    Time::SetTimeScale(static_cast<float>(scale));
}

FadeManager* FadeManager::CreateForScene() {
    Canvas* canvas = UiBuilder::CreateScreenCanvas("FadeManager", kCurtainSortingOrder);
    RectTransform* curtain = UiBuilder::CreateStretched("Curtain", canvas->transform());
    UiBuilder::AddImage(curtain, Color::FromHex("#2b2118"));
    RectTransform* caption =
        UiBuilder::CreateAnchored("LoadingText", curtain->transform(), {0.5f, 0.1f}, {600, 60});
    UiBuilder::AddText(caption, "Loading...", 36)->fontSizeMax = 36;
    curtain->gameObject()->AddComponent<CanvasGroup>();
    auto* manager = canvas->gameObject()->AddComponent<FadeManager>();
    manager->curtainGroup = curtain->gameObject()->AddComponent<ToggleCanvasGroup>();
    // Gives the caption a usable font and text straight away; Start repeats this once the
    // language's font is there.
    manager->TranslateLoadingText(std::string(Localizations::CurrentFontFamily()));
    // Awake also hides the curtain, but curtainGroup is set only after the component was added, so
    // Awake cannot be relied on for it.
    manager->ShowCurtain(false);
    return manager;
}

}  // namespace ff
