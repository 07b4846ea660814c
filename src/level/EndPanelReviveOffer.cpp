/*
 * Runs the revive offer as a small state machine over the game's time scale: Open sets it to 0,
 * and it stays there until Decline or AnswerPopup sets it back to 1. Grant alone does not resume
 * the battle; it only swaps the offer for the popup. The flags carry what one step must tell a
 * later one.
 */
#include "src/level/EndPanelReviveOffer.h"

#include <utility>

#include "engine/time/Time.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelUI.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void EndPanelReviveOffer::Open(const Ref<GameObject>& panel) {
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayLoseSound(); });
    Time::SetTimeScale(0.0f);
    SetActive(refs.revivePanel, true);
    UIEffects::PanelOpenTransition(panel.Get(), 1, 0.0f, nullptr, std::nullopt, true);
    offered = true;
    LevelUI* hud = LevelUI::Instance();
    // Only a button that was showing is hidden and noted, so Grant does not bring up one the HUD
    // had kept off.
    if (hud && hud->nextStageBtn && hud->nextStageBtn->gameObject()->activeSelf()) {
        hud->nextStageBtn->gameObject()->SetActive(false);
        nextButtonHidden = true;
    }
}

void EndPanelReviveOffer::Grant(const Ref<GameObject>& panel) {
    popupAnswered = false;
    if (refs.revivePopup) refs.revivePopup->OpenPopup(true, nullptr);
    SetActive(panel, false);
    SetActive(refs.revivePanel, false);
    LevelUI* hud = LevelUI::Instance();
    if (nextButtonHidden && hud && hud->nextStageBtn) {
        UIEffects::PanelOpenTransition(hud->nextStageBtn->gameObject(), 1, 0.0f);
    }
}

// OK and the close button both end the popup: either brings the player back, once, so the game
// never stays paused behind a closed popup.
void EndPanelReviveOffer::AnswerPopup() {
    // The exchange returns the old value: the first call reads false and goes on, a second reads
    // true and leaves before another respawn.
    if (std::exchange(popupAnswered, true)) return;
    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) { holder.RespawnPlayer(); });
    Time::SetTimeScale(1.0f);
}

void EndPanelReviveOffer::Decline() {
    Time::SetTimeScale(1.0f);
    SetActive(refs.revivePanel, false);
}

}  // namespace ff
