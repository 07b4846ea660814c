#pragma once
// Shows and hides a canvas group at once or by a fade in real time (the scene curtain uses it).
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ff {

class ToggleCanvasGroup : public Component {
public:
    using Action = std::function<void()>;

    Ref<CanvasGroup> group;  // taken from this object when empty

    void Awake() override;

    // Runs the matching action first, then sets interactable and blocking to show, alpha 1 or 0.
    void ToggleObject(bool show, Action onShow, Action onHide);
    void ToggleCanvasCG(bool show) { ToggleObject(show, nullptr, nullptr); }
    // Fades alpha 0 -> 1 (In) or 1 -> 0 (Out) over time seconds of real time, then toggles and runs
    // the action. The fades are not bound to the object: they stop touching a destroyed group.
    void AnimateIn(Action action, float time);
    void AnimateOut(Action action, float time);

private:
    CanvasGroup* Group();
    void Fade(float from, float to, float time, bool show, Action action);
};

}  // namespace ff
