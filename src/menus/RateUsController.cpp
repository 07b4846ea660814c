/*
 * Shows and hides the rate-us panel with tweens that run on the controller's own object. OpenPanel
 * and Close mirror each other: each sets isOpen at once, then fades the overlay and the figure,
 * moves the panel and hides or shows the map's buttons. Rate reports the tap, opens the store page
 * and then leaves through Close, so both buttons end the same way.
 */
#include "src/menus/RateUsController.h"

#include <memory>

#include "engine/core/SceneRequirements.h"
#include "engine/time/Tween.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/StoreRating.h"
#include "src/menus/UIEffects.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace

// The counts are compared for equality, so 5 passed levels with askedAt5 false prompts, while 6
// does not, even if the prompt at 5 was never shown. A past rate tap overrides both counts.
bool RateUsController::PromptsAt(int passed, bool askedAt5, bool askedAt10, bool rateClicked) {
    if (rateClicked) return false;
    return (passed == 5 && !askedAt5) || (passed == 10 && !askedAt10);
}

std::vector<std::string> RateUsController::MissingReferences() const {
    return UnsetReferences("RateUsController", {{"weapon", weapon},
                                                {"overlay", overlay},
                                                {"background", background},
                                                {"yesBtn", yesBtn},
                                                {"cancelBtn", cancelBtn}});
}

void RateUsController::Start() {
    MenuWidgets::BindClick(clicks, yesBtn, [this] { Rate(); });
    MenuWidgets::BindClick(clicks, cancelBtn, [this] { Close(); });
}

// The silhouette and the weapon fade together: the body black, the weapon white.
void RateUsController::FadeFigure(float from, float to, float seconds) {
    // The tween reads and writes this number long after the call has returned, so both lambdas
    // share ownership of it.
    auto value = std::make_shared<float>(from);
    Ref<RateUsController> self(this);
    Tweens::To(
        gameObject(), [value] { return *value; },
        [self, value](float alpha) {
            *value = alpha;
            // The controller may be destroyed while the fade runs; its parts are reached only
            // through this checked reference.
            if (!self) return;
            for (const Ref<Image>& part : self->bodyparts) {
                if (part) part->color = WithAlpha(Color::Black(), alpha);
            }
            if (self->weapon) self->weapon->color = WithAlpha(Color::White(), alpha);
        },
        to, seconds);
}

void RateUsController::OpenPanel(int level) {
    isOpen = true;
    promptLevel = level;
    SoundManager::PlayIfPresent(AudioEventType::LevelPanelOpen);
    if (overlay) {
        overlay->gameObject()->SetActive(true);
        overlay->alpha = 0.0f;
        Ref<CanvasGroup> group = overlay;
        // If the group is gone the getter answers with the target value, which leaves nothing to
        // fade.
        Tweens::To(
            gameObject(), [group] { return group ? group->alpha : 1.0f; },
            [group](float alpha) {
                if (group) group->alpha = alpha;
            },
            1.0f, kFadeInSeconds);
    }
    FadeFigure(0.0f, 1.0f, kFadeInSeconds);
    if (background) UIEffects::PanelOpenTransition(background.Get(), 1);
    if (LevelMapManager* map = IfPresent<LevelMapManager>()) map->HideUI();
}

void RateUsController::Close() {
    isOpen = false;
    SoundManager::PlayButtonClick();
    SoundManager::PlayIfPresent(AudioEventType::LevelPanelOpen);
    if (overlay) {
        Ref<CanvasGroup> group = overlay;
        Tweens::To(
            gameObject(), [group] { return group ? group->alpha : 0.0f; },
            [group](float alpha) {
                if (group) group->alpha = alpha;
            },
            0.0f, kOverlayFadeOutSeconds)
            .OnComplete([group] {
                // The overlay is switched off only after its fade, as an inactive object would
                // vanish at once.
                if (group) group->gameObject()->SetActive(false);
            });
    }
    FadeFigure(1.0f, 0.0f, kFigureFadeOutSeconds);
    if (background) UIEffects::PanelCloseTransition(background.Get(), 1);
    if (LevelMapManager* map = IfPresent<LevelMapManager>()) map->ShowUI();
}

void RateUsController::Rate() {
    // The level given to OpenPanel decides which event is sent; opened from the button (-1), the
    // panel sends neither.
    if (promptLevel == 10) AnalyticsManager::RateUsLevel10Tapped();
    if (promptLevel == 5) AnalyticsManager::RateUsLevel5Tapped();
    SoundManager::PlayButtonClick();
    StoreRating::OpenStorePage();
    Close();
}

}  // namespace ff
