/*
 * Answers from current input through EventSystem, keeping no state; touch tests read only touch 0,
 * so further fingers go unnoticed.
 */
#include "src/player/PointerUtils.h"

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

namespace ff {

bool PointerUtils::IsTouchOverUI() {
    if (Input::touchCount() == 0) return false;
    Touch first = Input::GetTouch(0);
    return first.phase == TouchPhase::Began && EventSystem::IsPointerOverUI(first.fingerId);
}

bool PointerUtils::IsAnyTouchOverUI() {
    // The count is tested first, so touch 0 is read only when it exists.
    return Input::touchCount() > 0 && EventSystem::IsPointerOverUI(Input::GetTouch(0).fingerId);
}

bool PointerUtils::IsScreenPointOverUI(Vec2 screenPoint) {
    return EventSystem::IsScreenPointOverUI(screenPoint);
}

}  // namespace ff
