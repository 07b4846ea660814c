#pragma once
// Turns a short fast drag into one of four swipe events that the scene binds to actions (paging
// item descriptions, for one). A diagonal swipe can raise one horizontal and one vertical event.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace ff {

class SwipeManager : public Component {
public:
    float swipeThreshold = 50.0f;  // screen pixels of movement along an axis, at least
    float timeThreshold = 0.3f;    // seconds from press to release, at most

    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

    bool isInTimeThreshold = false;  // the last evaluated release was fast enough
    Vec2 swipeStartPosition;         // screen pixels
    Vec2 swipeEndPosition;
    double swipeStartTime = 0.0;  // real seconds (the device clock, not game time)
    double swipeEndTime = 0.0;
    // The mouse path evaluates a release only when its press began over the interface; touches
    // (the mouse is touch 0 too) are evaluated either way.
    bool ignoreMouseRelease = true;

    void Update() override;

private:
    void Begin(Vec2 position);
    void End(Vec2 position);
    void Evaluate();
};

}  // namespace ff
