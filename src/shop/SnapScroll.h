#pragma once
// A horizontal scroll view that rests on whole pages: a page is itemsPerPage children of the
// scroll content. Quick flicks page through the swipe detector beside it, slower drags snap to
// the next page, the previous one or back by where they were let go, and the arrow buttons step
// one page. Every move raises pageChanged at once, also a move to the page already shown.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "src/frame/SwipeManager.h"

namespace ff {

class SnapScroll : public Component {
public:
    static constexpr float kMoveSeconds = 0.6f;
    static constexpr double kSlowDragSeconds = 0.2;  // a release sooner after the press never snaps by position
    static constexpr float kSnapTolerance = 0.01f;   // normalised distance from the page that counts as on it

    Ref<ScrollRect> scrollRect;
    int currentPage = 0;
    int itemsPerPage = 0;         // children of the content per page
    Ref<GameObject> rightButton;  // objects with a button; may be absent
    Ref<GameObject> leftButton;
    Event<int> pageChanged;  // the new page

    // Animated move to the page; a page outside the pages is ignored.
    void ScrollTo(int page);
    // The same move at once.
    void ScrollToImediate(int page);
    void Scroll(int delta) { ScrollTo(currentPage + delta); }
    // For arrow buttons: the release that pressed them is not taken for a drag.
    void ScrollBTN(int delta);
    void ScrollLeft() { ScrollTo(currentPage - 1); }
    void ScrollRight() { ScrollTo(currentPage + 1); }

    int PageCount() const { return static_cast<int>(pagePositions.size()); }
    // The normalised horizontal position of a page (0 first, 1 last).
    float PagePosition(int page) const { return pagePositions[static_cast<size_t>(page)]; }

    void Start() override;
    void Update() override;

private:
    void ComputePages();
    // Computes the pages when they never were, and tells whether the page is one of them.
    bool IsPage(int page);
    void Arrived(int page);
    void UpdateArrows();
    void SnapAfterDrag();

    std::vector<float> pagePositions;
    bool arrowPressed = false;
    Ref<SwipeManager> swipe;
    double pressTime = 0.0;
    Tween move;
    std::vector<Subscription> inputs;
};

}  // namespace ff
