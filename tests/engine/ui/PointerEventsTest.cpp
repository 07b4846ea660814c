/*
 * Feeds simulated touches through whole engine frames and checks what the interface makes of them:
 * which handlers run and in what order, which graphic a point hits, and how a button looks and
 * clicks. Recorder components write "object:event" lines through the shared journal pointer into
 * the running test's log, which is then compared as a whole. A touch queued with SimulateTouch
 * reaches the handlers when a frame runs. The table tests build their objects anew for each row
 * under the fixture's one canvas, so a row has to destroy them and run a frame before the next one
 * starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace ff {
namespace {

// Points at the log of the running test from SetUp to TearDown and is null otherwise. The
// recorders are created by AddComponent without arguments, so this is how they reach the log; they
// write through it unchecked.
std::vector<std::string>* journal = nullptr;

class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

protected:
    void Note(const std::string& what) { journal->push_back(gameObject()->name + ":" + what); }
};

// Takes both the press and the drag on one object, so its log also shows how the two interleave:
// on release after a drag, "up" comes before "end".
class DragRecorder : public PressRecorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& data) override {
        // Logs the distance from the screen centre, whose x is 640, cut to a whole number: a touch
        // at x = 660 gives "drag 20".
        Note("drag " + std::to_string(int(data.position.x - 640)));
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Has no press handlers on purpose. On a parent it can take over a drag while the press stays with
// the child, which is what the last case of the sequence test needs.
class OnlyDrag : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { journal->push_back(gameObject()->name + ":begin"); }
    void OnDrag(PointerEventData&) override { journal->push_back(gameObject()->name + ":drag"); }
    void OnEndDrag(PointerEventData&) override { journal->push_back(gameObject()->name + ":end"); }
};

class PointerEventsTest : public UiFixture {
protected:
    // Empty at the start of each test because gtest builds a new fixture object, but shared by all
    // rows of a table, so a row that checks it must clear it first.
    std::vector<std::string> log;
    void SetUp() override {
        UiFixture::SetUp();
        journal = &log;
    }
    void TearDown() override {
        // From here on no recorder may get a pointer event, as its write would go through null.
        journal = nullptr;
        UiFixture::TearDown();
    }
};

struct Step {
    TouchPhase phase;
    // Measured from the centre and not from the previous step: 5 followed by 20 moves the finger
    // by 15.
    float dx;  // pixels right of the centre of the 100 x 100 target
};

// Each step gets a frame of its own. The rows place the drag threshold between 9 pixels, still a
// tap, and 20 pixels, a drag. The step that crosses it logs both "begin" and the first "drag", a
// stationary step logs nothing, and a release after a drag gives no click. When the parent takes
// the drag, the child gets its "up" at once, between the parent's "begin" and "drag", and nothing
// more on release.
TEST_F(PointerEventsTest, PressDragAndReleaseSequences) {
    enum class Target { Press, Drag, PressInDragParent };
    struct Case {
        const char* name;
        Target target;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    } cases[] = {
        {"tap",
         Target::Drag,
         {{TouchPhase::Began, 0}, {TouchPhase::Ended, 0}},
         {"t:down", "t:up", "t:click"}},
        {"wobble under the threshold is still a tap",
         Target::Drag,
         {{TouchPhase::Began, 0}, {TouchPhase::Moved, 5}, {TouchPhase::Moved, 9}, {TouchPhase::Ended, 9}},
         {"t:down", "t:up", "t:click"}},
        {"drag past the threshold",
         Target::Drag,
         {{TouchPhase::Began, 0},
          {TouchPhase::Moved, 5},
          {TouchPhase::Moved, 20},
          {TouchPhase::Stationary, 20},
          {TouchPhase::Moved, 40},
          {TouchPhase::Ended, 40}},
         {"t:down", "t:begin", "t:drag 20", "t:drag 40", "t:up", "t:end"}},
        {"released elsewhere: no click",
         Target::Press,
         {{TouchPhase::Began, 0}, {TouchPhase::Moved, 300}, {TouchPhase::Ended, 300}},
         {"t:down", "t:up"}},
        {"cancelled: no click",
         Target::Press,
         {{TouchPhase::Began, 0}, {TouchPhase::Canceled, 0}},
         {"t:down", "t:up"}},
        {"a drag goes to the dragging parent and lifts the press",
         Target::PressInDragParent,
         {{TouchPhase::Began, 0}, {TouchPhase::Moved, 30}, {TouchPhase::Ended, 30}},
         {"t:down", "p:begin", "t:up", "p:drag", "p:end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        RectTransform* parent = CreateUIObject("p", canvas->transform());
        parent->SetSizeDelta({1280, 720});
        Image* target = AddImage("t", parent->transform(), {0, 0}, {100, 100});
        if (c.target == Target::Drag)
            target->gameObject()->AddComponent<DragRecorder>();
        else
            target->gameObject()->AddComponent<PressRecorder>();
        if (c.target == Target::PressInDragParent) parent->gameObject()->AddComponent<OnlyDrag>();
        for (const Step& step : c.steps) {
            Input::SimulateTouch(0, step.phase, kCentre + Vec2{step.dx, 0});
            Engine::RunFrame();
        }
        EXPECT_EQ(log, c.expected);
        // The next row puts another "t" at the same spot, so this one has to be gone by then.
        Destroy(parent->gameObject());
        Engine::RunFrame();
    }
}

// Both phases are queued before any frame runs, yet they are handed out one per frame: the first
// frame shows the button going down, the second shows it coming up. A quick tap is therefore not
// lost.
TEST_F(PointerEventsTest, TapAndReleaseInOneFrameStillClicksOnce) {
    Image* target = AddImage("t", canvas->transform(), {0, 0}, {100, 100});
    target->gameObject()->AddComponent<PressRecorder>();
    Input::SimulateTouch(0, TouchPhase::Began, kCentre);
    Input::SimulateTouch(0, TouchPhase::Ended, kCentre);
    Engine::RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Engine::RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(log, (std::vector<std::string>{"t:down", "t:up", "t:click"}));
}

// The tested point lies 30 right of the centre. It is inside "below" (-100..100), "above" (20 - 50
// = -30 to 70) and "other" (-200..200), so each row's change alone decides which one is found.
TEST_F(PointerEventsTest, HitTestFindsTheTopmostEligibleGraphic) {
    struct Case {
        const char* name;
        std::function<void(Image& below, Image& above, Canvas& other)> arrange;
        const char* expected;  // "" for nothing
    } cases[] = {
        {"later sibling on top", [](Image&, Image&, Canvas&) {}, "above"},
        {"not a raycast target falls through", [](Image&, Image& a, Canvas&) { a.raycastTarget = false; },
         "below"},
        {"inactive object", [](Image&, Image& a, Canvas&) { a.gameObject()->SetActive(false); }, "below"},
        {"disabled graphic", [](Image&, Image& a, Canvas&) { a.SetEnabled(false); }, "below"},
        {"higher canvas order wins",
         [](Image&, Image&, Canvas& o) {
             // The second canvas stays inactive unless a row switches it on, so it competes only
             // in the two rows about canvas order.
             o.sortingOrder = 5;
             o.gameObject()->SetActive(true);
         },
         "other"},
        {"lower canvas order loses",
         [](Image&, Image&, Canvas& o) {
             o.sortingOrder = -5;
             o.gameObject()->SetActive(true);
         },
         "above"},
        {"masked out",
         [](Image& b, Image& a, Canvas&) {
             b.rectTransform()->SetAnchoredPosition({-100, 0});  // spans -200..0: the point lies outside
             // Now a child of "below", whose centre is at -100, so the offset of 120 set next puts
             // its own centre at 20, where it was before. Only the mask can then keep the point
             // from hitting it.
             a.transform()->SetParent(b.transform(), false);
             a.rectTransform()->SetAnchoredPosition(
                 {120, 0});  // spans -30..70 on the canvas: the point lies inside
             b.gameObject()->AddComponent<Mask>();
             b.raycastTarget = false;
         },
         ""},
        {"scaled up to reach the point",
         [](Image&, Image& a, Canvas&) {
             a.raycastTarget = true;
             // Unscaled it would span 250..350 above the centre and miss the point. Seven times
             // the height makes it 700 tall, -50..650, which takes in the point at height 0.
             a.rectTransform()->SetAnchoredPosition({0, 300});
             a.transform()->SetLocalScale({1, 7});
         },
         "above"},
        {"canvas disabled", [](Image& b, Image&, Canvas&) { b.canvas()->SetEnabled(false); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* root = CreateUIObject("root", canvas->transform());
        Image* below = AddImage("below", root->transform(), {0, 0}, {200, 200});
        Image* above = AddImage("above", root->transform(), {20, 0}, {100, 100});
        RectTransform* otherRoot = CreateUIObject("otherCanvas");
        Canvas* other = otherRoot->gameObject()->AddComponent<Canvas>();
        AddImage("other", otherRoot->transform(), {0, 0}, {400, 400});
        otherRoot->gameObject()->SetActive(false);
        c.arrange(*below, *above, *other);
        // Brings layout and canvases up to date with the row's changes, since no frame runs before
        // the hit test.
        Canvas::ForceUpdateCanvases();
        GameObject* hit = EventSystem::ObjectAt(kCentre + Vec2{30, 0});
        EXPECT_EQ(hit ? hit->name : std::string(), c.expected);
        // The canvas belongs to the fixture and outlives the row; left disabled, it would hide the
        // objects of any row that follows.
        canvas->SetEnabled(true);
        Destroy(root->gameObject());
        Destroy(otherRoot->gameObject());
        Engine::RunFrame();
    }
}

// The button sits under two nested groups, with a full-size backdrop behind them. The rows show
// that blocksRaycasts decides what is hit, interactable decides whether a hit clicks, and
// ignoreParentGroups on the inner group cuts off both settings of the outer one.
TEST_F(PointerEventsTest, CanvasGroupsGateHitsAndButtons) {
    struct Case {
        const char* name;
        std::function<void(CanvasGroup& outer, CanvasGroup& inner)> arrange;
        const char* hit;
        bool clicked;
    } cases[] = {
        {"open", [](CanvasGroup&, CanvasGroup&) {}, "button", true},
        {"blocks no raycasts: passes to what lies below",
         [](CanvasGroup& o, CanvasGroup&) { o.blocksRaycasts = false; }, "backdrop", false},
        {"not interactable: hit but no click", [](CanvasGroup& o, CanvasGroup&) { o.interactable = false; },
         "button", false},
        {"inner group ignores its parents",
         [](CanvasGroup& o, CanvasGroup& i) {
             o.blocksRaycasts = false;
             o.interactable = false;
             i.ignoreParentGroups = true;
         },
         "button", true},
        {"transparent still catches touches", [](CanvasGroup& o, CanvasGroup&) { o.alpha = 0; }, "button",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddImage("backdrop", canvas->transform(), {0, 0}, {1280, 720});
        RectTransform* panel = CreateUIObject("panel", canvas->transform());
        auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
        RectTransform* holder = CreateUIObject("holder", panel->transform());
        auto* inner = holder->gameObject()->AddComponent<CanvasGroup>();
        Image* image = AddImage("button", holder->transform(), {0, 0}, {100, 100});
        auto* button = image->gameObject()->AddComponent<Button>();
        // Declared before the subscription so that it outlives the callback that captures it by
        // reference.
        int clicks = 0;
        Subscription subscription = button->onClick.Subscribe([&] { ++clicks; });
        c.arrange(*outer, *inner);
        Engine::RunFrame();
        GameObject* hit = EventSystem::ObjectAt(kCentre);
        EXPECT_EQ(hit ? hit->name : std::string(), c.hit);
        Input::SimulateTouch(0, TouchPhase::Began, kCentre);
        Engine::RunFrame();
        // Holds in every row, because the backdrop catches the touch where the button lets it
        // through.
        EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
        Input::SimulateTouch(0, TouchPhase::Ended, kCentre);
        Engine::RunFrame();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        // Checks both directions: the disabled tint shows exactly when the button is not
        // interactable.
        EXPECT_EQ(image->stateTint == button->disabledColor, !button->IsInteractable());
        // The backdrop is the first child only because the previous row's objects have already
        // left the canvas.
        Destroy(canvas->transform()->GetChild(0)->gameObject());
        Destroy(panel->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(PointerEventsTest, ButtonLooksPressedWhileHeld) {
    Image* image = AddImage("button", canvas->transform(), {0, 0}, {100, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    Input::SimulateTouch(0, TouchPhase::Began, kCentre);
    Engine::RunFrame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->stateTint, button->pressedColor);
    Input::SimulateTouch(0, TouchPhase::Ended, kCentre);
    Engine::RunFrame();
    EXPECT_EQ(image->stateTint, button->normalColor);
    button->interactable = false;
    // The flag is a plain field, so the tint is checked only after a frame has run.
    Engine::RunFrame();
    EXPECT_EQ(image->stateTint, button->disabledColor);
}

TEST_F(PointerEventsTest, PointerOverUiOnlyForTouchesOnElements) {
    AddImage("panel", canvas->transform(), {0, 0}, {100, 100});
    Engine::RunFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));  // no touch at all
    Input::SimulateTouch(0, TouchPhase::Began, kCentre + Vec2{300, 0});
    Input::SimulateTouch(1, TouchPhase::Began, kCentre);
    Engine::RunFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    // The panel reaches 50 from the centre: 49 is just inside and 51 just outside. These checks
    // take a bare point and need no touch there.
    EXPECT_TRUE(EventSystem::IsScreenPointOverUI(kCentre + Vec2{49, 49}));
    EXPECT_FALSE(EventSystem::IsScreenPointOverUI(kCentre + Vec2{51, 0}));
}

}  // namespace
}  // namespace ff
