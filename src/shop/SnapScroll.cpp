/*
 * Keeps a horizontal scroll view resting on pages spread evenly over the normalised range 0 to 1.
 * Arrows, swipes and slow drags lead to ScrollTo, which glides there, while ScrollToImediate
 * jumps; both end in Arrived, which records the page, tells the listeners and refreshes the
 * arrows.
 */
#include "src/shop/SnapScroll.h"

#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ff {

void SnapScroll::Start() {
    if (!swipe) swipe = GetComponent<SwipeManager>();
    ComputePages();
    if (!pagePositions.empty()) UpdateArrows();
    for (auto [arrow, delta] : {std::pair{rightButton.Get(), 1}, std::pair{leftButton.Get(), -1}}) {
        Button* button = arrow ? arrow->GetComponent<Button>() : nullptr;
        if (button) inputs.push_back(button->onClick.Subscribe([this, step = delta] { ScrollBTN(step); }));
    }
    if (swipe) {
        inputs.push_back(swipe->OnSwipeLeft.Subscribe([this] { ScrollRight(); }));
        inputs.push_back(swipe->OnSwipeRight.Subscribe([this] { ScrollLeft(); }));
    }
}

void SnapScroll::ComputePages() {
    const RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    if (!content) return;
    // Integer division drops an incomplete last page: 7 children at 3 per page make 2 pages.
    const int pages = itemsPerPage > 0 ? content->transform()->childCount() / itemsPerPage : 0;
    pagePositions.clear();
    for (int i = 0; i < pages; ++i) {
        // Three pages lie at 0, 0.5 and 1; a single page is put at 0 because pages - 1 would
        // divide by zero.
        pagePositions.push_back(pages == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(pages - 1));
    }
}

bool SnapScroll::IsPage(int page) {
    if (pagePositions.empty()) ComputePages();
    return page >= 0 && page < PageCount();
}

void SnapScroll::ScrollTo(int page) {
    if (!IsPage(page) || !scrollRect) return;
    Ref<ScrollRect> view = scrollRect;
    // The drag's own glide would push the view off the page it is led to.
    view->StopMovement();
    // Two tweens writing the same position would fight, so the running one ends first.
    move.Kill();
    move = Tweens::To(
               gameObject(), [view] { return view ? view->horizontalNormalizedPosition() : 0.0f; },
               [view](float value) {
                   if (view) view->SetHorizontalNormalizedPosition(value);
               },
               PagePosition(page), kMoveSeconds)
               .SetEase(Ease::OutExpo);
    // The page changes when the glide starts, so a second step during the glide counts from the
    // new page.
    Arrived(page);
}

void SnapScroll::ScrollToImediate(int page) {
    if (!IsPage(page) || !scrollRect) return;
    scrollRect->StopMovement();
    move.Kill();
    scrollRect->SetHorizontalNormalizedPosition(PagePosition(page));
    Arrived(page);
}

void SnapScroll::ScrollBTN(int delta) {
    // Set before the move, so the release is not judged as a drag even if the step leads to no
    // page; Update clears it.
    arrowPressed = true;
    ScrollTo(currentPage + delta);
}

void SnapScroll::Arrived(int page) {
    currentPage = page;
    pageChanged.Raise(page);
    UpdateArrows();
}

void SnapScroll::UpdateArrows() {
    if (rightButton) rightButton->SetActive(currentPage != PageCount() - 1);
    if (leftButton) leftButton->SetActive(currentPage != 0);
}

void SnapScroll::Update() {
    const double now = Time::realtimeSinceStartup();
    if (Input::GetMouseButtonDown(0)) pressTime = now;
    // Content filled after Start is picked up here: the pages are tried again each frame until
    // there are some.
    if (pagePositions.empty()) {
        ComputePages();
        return;
    }
    const bool quick = swipe && swipe->isInTimeThreshold;
    if (Input::GetMouseButtonUp(0) && !arrowPressed && !quick && now - pressTime >= kSlowDragSeconds) {
        SnapAfterDrag();
        return;
    }
    arrowPressed = false;
}

void SnapScroll::SnapAfterDrag() {
    if (!scrollRect || !IsPage(currentPage)) return;
    // With three pages and page 1 resting at 0.5, a release at 0.56 is 0.06 off and leads to page
    // 2, while one at 0.505 is within the tolerance and returns to page 1.
    const float offset = scrollRect->horizontalNormalizedPosition() - PagePosition(currentPage);
    if (offset > kSnapTolerance) {
        ScrollTo(currentPage + 1);
    } else if (offset < -kSnapTolerance) {
        ScrollTo(currentPage - 1);
    } else {
        ScrollTo(currentPage);
    }
}

}  // namespace ff
