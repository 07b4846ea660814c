// The paged scroll over a real scroll view: pages from the content's children, the arrows at the
// ends, moves out of range ignored, slow drags snapped by where they were let go, quick flicks
// left to the swipe detector.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/UiBuilder.h"
#include "src/shop/SnapScroll.h"
#include "tests/support/EngineTest.h"

namespace ff::test {
namespace {

class SnapScrollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        UiSystem::Install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
    }
    // A scroll view of cells children, paged by perPage; the view is three cells wide.
    SnapScroll* Build(int cells, int perPage) {
        Canvas* canvas = UiBuilder::CreateScreenCanvas("Grid");
        RectTransform* view = UiBuilder::CreateAnchored("View", canvas->transform(), {0.5f, 0.5f}, {300, 100});
        swipe = view->gameObject()->AddComponent<SwipeManager>();
        auto* rect = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = UiBuilder::CreateAnchored("Content", view->transform(), {0.0f, 0.5f},
                                                           {100.0f * static_cast<float>(cells), 100});
        content->SetPivot({0.0f, 0.5f});
        for (int i = 0; i < cells; ++i)
            UiBuilder::CreateAnchored("Cell", content->transform(), {0.0f, 0.5f}, {100, 100}, {50.0f + 100.0f * i, 0});
        rect->content = content;
        rect->vertical = false;
        auto* scroll = view->gameObject()->AddComponent<SnapScroll>();
        scroll->scrollRect = rect;
        scroll->itemsPerPage = perPage;
        for (Ref<GameObject>* arrow : {&scroll->rightButton, &scroll->leftButton}) {
            RectTransform* button = UiBuilder::CreateAnchored("Arrow", canvas->transform(), {0.5f, 0.2f}, {60, 60});
            button->gameObject()->AddComponent<Button>();
            *arrow = button->gameObject();
        }
        changes = {};
        subscription = scroll->pageChanged.Subscribe([this](int page) { changes.push_back(page); });
        Frames(2);
        return scroll;
    }
    static bool Arrows(const SnapScroll& scroll, bool left, bool right) {
        return scroll.leftButton->activeSelf() == left && scroll.rightButton->activeSelf() == right;
    }
    // A press, a hold of seconds, and a release where it began (the view is placed by the test).
    static void PressAndRelease(double seconds) {
        Input::SimulateTouch(0, TouchPhase::Began, {640, 360});
        Frames(1);
        Run(seconds);
        Input::SimulateTouch(0, TouchPhase::Ended, {640, 360});
        Frames(1);
    }

    SwipeManager* swipe = nullptr;
    std::vector<int> changes;
    Subscription subscription;
};

TEST_F(SnapScrollTest, PagesComeFromTheChildrenAndTheArrowsShowTheWayOn) {
    SnapScroll* two = Build(16, 8);
    ASSERT_EQ(two->PageCount(), 2);
    EXPECT_FLOAT_EQ(two->PagePosition(0), 0.0f);
    EXPECT_FLOAT_EQ(two->PagePosition(1), 1.0f);
    EXPECT_TRUE(Arrows(*two, false, true));
    two->ScrollToImediate(1);
    EXPECT_FLOAT_EQ(two->scrollRect->horizontalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(Arrows(*two, true, false));
    two->ScrollTo(2);
    two->ScrollTo(-1);
    EXPECT_EQ(two->currentPage, 1);
    EXPECT_EQ(changes, std::vector<int>{1}) << "moves past the ends raise nothing";

    SnapScroll* one = Build(8, 8);
    EXPECT_EQ(one->PageCount(), 1);
    EXPECT_TRUE(Arrows(*one, false, false));
    one->ScrollToImediate(0);
    EXPECT_FLOAT_EQ(one->scrollRect->horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(Build(8, 0)->PageCount(), 0);
}

TEST_F(SnapScrollTest, AMoveGlidesToItsPageAndTellsAtOnce) {
    SnapScroll* scroll = Build(12, 3);  // four pages at 0, 1/3, 2/3, 1
    scroll->rightButton->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(changes, std::vector<int>{1});
    Run(0.1);
    const float gliding = scroll->scrollRect->horizontalNormalizedPosition();
    EXPECT_GT(gliding, 0.0f);
    EXPECT_LT(gliding, 1.0f / 3.0f);
    Run(SnapScroll::kMoveSeconds);
    EXPECT_NEAR(scroll->scrollRect->horizontalNormalizedPosition(), 1.0f / 3.0f, 1e-4f);
    scroll->Scroll(0);
    EXPECT_EQ(changes, (std::vector<int>{1, 1})) << "a move to the page shown tells it again";
}

TEST_F(SnapScrollTest, ASlowReleaseSnapsByWhereTheViewWasLetGo) {
    struct Case {
        float past;  // normalised distance past page 1 when let go
        double held;
        int page;
    };
    const Case cases[] = {
        {0.02f, 0.5, 2}, {-0.02f, 0.5, 0}, {0.005f, 0.5, 1},
        {0.02f, 0.1, 1},  // too soon after the press to snap by position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.past);
        SnapScroll* scroll = Build(12, 3);
        swipe->timeThreshold = 0.0f;  // no release counts as a flick here
        scroll->ScrollToImediate(1);
        scroll->scrollRect->SetHorizontalNormalizedPosition(scroll->PagePosition(1) + c.past);
        PressAndRelease(c.held);
        EXPECT_EQ(scroll->currentPage, c.page);
    }
}

TEST_F(SnapScrollTest, AQuickFlickPagesThroughTheSwipeDetectorOnly) {
    SnapScroll* scroll = Build(12, 3);
    scroll->ScrollToImediate(1);
    changes.clear();
    Input::SimulateTouch(0, TouchPhase::Began, {700, 360});
    Frames(1);
    Input::SimulateTouch(0, TouchPhase::Ended, {560, 360});  // 140 pixels to the left, in a frame
    Frames(1);
    EXPECT_EQ(changes, std::vector<int>{2});
}

}  // namespace
}  // namespace ff::test
