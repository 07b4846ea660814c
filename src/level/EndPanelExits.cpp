/*
 * Reveals the end panel's exits step by step and turns a pressed one into a scene change. Attach
 * must come first: it hands over the scene objects and the host, whose coroutine keeps the main
 * button wiggling after Reveal has ended. Go is static and uses none of that state.
 */
#include "src/level/EndPanelExits.h"

#include <utility>

#include "engine/time/Tween.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/level/EndPanelRects.h"
#include "src/menus/UIEffects.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
using EndPanelRects::Displace;
using EndPanelRects::RectOf;
constexpr float kWiggleScale = 1.3f;
constexpr float kWiggleHalf = 0.3f;  // s up, then s down
constexpr float kWiggleShakeSeconds = 0.6f;
constexpr float kWiggleShakeStrength = 10.0f;
constexpr int kWiggleVibrato = 10;

void Open(const Ref<Button>& button) {
    if (button) UIEffects::PanelOpenTransition(button->gameObject(), 1, 0.0f);
}

// Without a progress object this gives 0, which Reveal treats as a new player.
int NumberPassedLevels() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}
}  // namespace

void EndPanelExits::Attach(Refs sceneRefs, Ref<Component> owner) {
    refs = std::move(sceneRefs);
    host = std::move(owner);
}

Routine EndPanelExits::Reveal(bool win) {
    Required<MoneyUIManager>([&](MoneyUIManager& money) { money.ActivateButtons(true, false); });
    // With 0 to 2 passed levels the shop is left out and the other exits move 124 to the left;
    // restart goes from -80 to -204. The shop's step is skipped too, so restart opens after 0.2 s
    // instead of 0.4 s.
    const bool newPlayer = NumberPassedLevels() <= kNewPlayerLevels;
    if (newPlayer) {
        for (const Ref<Button>& button : {refs.continueBtn, refs.mapBtn, refs.restartBtn})
            Displace(RectOf(button), kNewPlayerButtonShift);
    } else {
        co_await WaitForSeconds(kButtonStepSeconds);
        Open(refs.shopBtn);
    }
    co_await WaitForSeconds(kButtonStepSeconds);
    Open(refs.restartBtn);
    co_await WaitForSeconds(kButtonStepSeconds);
    if (win) {
        // The hand points at continue when exactly one level is passed, and takes the same shift
        // as the button.
        if (NumberPassedLevels() == 1 && refs.hand) {
            Displace(refs.hand->GetComponent<RectTransform>(), kNewPlayerButtonShift);
            refs.hand->SetActive(true);
        }
        Open(refs.continueBtn);
    } else {
        Open(refs.mapBtn);
    }
    // Started on the host, not awaited, because the wiggle loops for as long as its button lives.
    if (host) host->StartCoroutine(WiggleButton(win ? refs.continueBtn : refs.restartBtn));
}

Routine EndPanelExits::WiggleButton(Ref<Button> button) {
    while (button) {
        co_await WaitForSeconds(kWiggleWait);
        if (!button) co_return;
        Transform* at = button->transform();
        // The two halves last 0.6 s, as long as the shake. Nothing waits for them, so a wiggle
        // starts every 4 s.
        Sequence::Create(button->gameObject())
            .Append(Tweens::Scale(at, kWiggleScale, kWiggleHalf))
            .Append(Tweens::Scale(at, 1.0f, kWiggleHalf));
        Tweens::ShakeRotation(at, kWiggleShakeSeconds, kWiggleShakeStrength, kWiggleVibrato);
    }
}

void EndPanelExits::RaiseButtons() {
    if (refs.buttonsParent && refs.buttonsParent->activeSelf())
        Displace(refs.buttonsParent->GetComponent<RectTransform>(), kButtonsRaised);
}

void EndPanelExits::Go(Exit exit, bool tutorial) {
    if (tutorial && exit == Exit::Continue) AnalyticsManager::TutorialContinue();
    if (tutorial && exit == Exit::Restart) AnalyticsManager::TutorialRestart();
    SoundManager::PlayButtonClick();
    switch (exit) {
        case Exit::Restart:
            ScenesLoader::RestartScene(true);
            break;
        case Exit::Shop:
            ScenesLoader::LoadScene(kShopScene, true);
            break;
        // Continue and map differ only in the tutorial event above.
        case Exit::Continue:
        case Exit::Map:
            ScenesLoader::LoadScene(kLevelMapScene, true);
            break;
    }
}

bool EndPanelExits::HandShown() const {
    return refs.hand && refs.hand->activeSelf();
}

}  // namespace ff
