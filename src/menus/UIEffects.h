#pragma once
// The panel transitions every screen opens and closes its panels with: a fade of the panel's
// canvas group and a grow (shrink) of its scale with a slight overshoot. Every tween is owned by
// the panel's object and dies with it; with independentUpdate they run on real time, so panels
// move while the game is paused.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace ff {

class Canvas;
class CanvasGroup;
class RectTransform;

class UIEffects {
public:
    using Action = std::function<void()>;

    static inline float popUpScaleFactor = 0.7f;  // the pop-in starts at this uniform scale
    static inline float popUpScaleTime = 0.7f;    // seconds of the pop-in
    static inline float fadeTime = 0.45f;         // seconds; a transition fades in fadeTime / (2 x speed)
    static inline float animationTime = 0.6f;     // seconds; a transition scales in animationTime / speed

    // The last transition state of every panel that ever went through one: "opening", "closing"
    // or "closed", keyed by the panel object's instance id (never reused, so a panel made where a
    // destroyed one lived starts without a state). Entries are never removed.
    static inline std::map<uint64_t, std::string> playingObjects;

    // Stops any running transition of the panel (its completion is dropped), shows the panel at
    // oldScale (1, 1 when none) and grows it from 0.3 to that scale in 0.6 s / speed, fading its
    // canvas group in from 0, both after delay seconds. onComplete runs when the growing ends.
    // A speed below 1 counts as 1.
    static void PanelOpenTransition(GameObject* panel, int speed = 1, float delay = 0.0f,
                                    Action onComplete = nullptr, std::optional<Vec2> oldScale = std::nullopt,
                                    bool independentUpdate = false);
    // Fades the group out from 1 and shrinks the panel to 0.5; at the end, unless an open began
    // meanwhile, hides the panel, gives it oldScale back (1, 1 when none) and runs onComplete.
    static void PanelCloseTransition(GameObject* panel, int speed = 1, float delay = 0.0f,
                                     Action onComplete = nullptr, std::optional<Vec2> oldScale = std::nullopt,
                                     bool independentUpdate = false);

    // The same for a panel that is a whole canvas: the canvas is enabled and disabled instead of
    // the object, the group (when given) is made interactable after the open's onComplete and
    // not interactable at once by the close.
    static void CanvasOpenTransition(RectTransform* rect, CanvasGroup* group, Canvas* canvas, int speed = 1,
                                     Action onComplete = nullptr, std::optional<Vec2> oldScale = std::nullopt,
                                     float delay = 0.0f, bool independentUpdate = false);
    static void CanvasCloseTransition(RectTransform* rect, CanvasGroup* group, Canvas* canvas, int speed = 1,
                                      Action onComplete = nullptr,
                                      std::optional<Vec2> oldScale = std::nullopt, float delay = 0.0f,
                                      bool independentUpdate = false);

    // Opens the button's object with PanelOpenTransition (speed 1) after delay seconds; the button
    // is not usable until it has grown.
    static void ButtonOpenTransition(const Ref<Button>& button, float delay, bool independentUpdate);
    // Makes the button unusable for that many seconds of real time (a second tap meanwhile does
    // nothing); the wait outlives the button's screen.
    static void LockButton(const Ref<Button>& button, float seconds);

    // Grows the rectangle from popUpScaleFactor to its current scale in popUpScaleTime.
    static void PopUp(RectTransform* rect);

    // Copies anchors, anchored position, size delta and pivot.
    static void CopyRect(const RectTransform* from, RectTransform* to);
};

}  // namespace ff
