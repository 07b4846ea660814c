#include "src/frame/SwipeManager.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace ff {

namespace {
// The first touch has just begun over an interface element.
bool IsTouchOverUI() {
    if (Input::touchCount() == 0) return false;
    Touch first = Input::GetTouch(0);
    return first.phase == TouchPhase::Began && EventSystem::IsPointerOverUI(first.fingerId);
}
}  // namespace

void SwipeManager::Update() {
    if (Input::GetMouseButtonDown(0)) {
        ignoreMouseRelease = !IsTouchOverUI();
        Begin(Input::mousePosition());
    }
    if (Input::GetMouseButtonUp(0) && !ignoreMouseRelease) End(Input::mousePosition());
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch.position);
        if (touch.phase == TouchPhase::Ended) End(touch.position);
    }
}

void SwipeManager::Begin(Vec2 position) {
    swipeStartPosition = position;
    swipeEndPosition = position;
    swipeStartTime = Time::realtimeSinceStartup();
}

void SwipeManager::End(Vec2 position) {
    swipeEndPosition = position;
    swipeEndTime = Time::realtimeSinceStartup();
    Evaluate();
}

void SwipeManager::Evaluate() {
    isInTimeThreshold = false;
    if (swipeEndTime - swipeStartTime > timeThreshold) return;
    isInTimeThreshold = true;
    const Vec2 movement = swipeEndPosition - swipeStartPosition;
    if (std::fabs(movement.x) > swipeThreshold) (movement.x > 0 ? OnSwipeRight : OnSwipeLeft).Raise();
    if (std::fabs(movement.y) > swipeThreshold) (movement.y > 0 ? OnSwipeUp : OnSwipeDown).Raise();
    // A release evaluated twice in one frame (as the mouse and as a touch) finds no movement the
    // second time.
    swipeStartPosition = swipeEndPosition;
}

}  // namespace ff
