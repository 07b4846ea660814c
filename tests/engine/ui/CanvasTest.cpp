/*
 * Builds small UI trees on the fixture's canvas and checks them at three depths: rectangles after
 * a forced layout, scrolling under simulated touches, and pixels read back from a rendered frame.
 * World corners are measured from the middle of a 1280 x 720 canvas, so its edges lie at 640 and
 * 360, while touches and pixel probes use screen positions around kCentre. Layout has to run, by a
 * forced update or a whole frame, before a rectangle or scroll position is read. The pixel tests
 * use a second fixture that also installs the render and UI systems.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ff {
namespace {

// The label says which check failed, because a failure is reported at these lines and not at the
// caller's.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

using CanvasTest = UiFixture;

TEST_F(CanvasTest, RectTransformsFollowTheirParentAndKeepTransformMoves) {
    RectTransform* panel = CreateUIObject("panel", canvas->transform());
    // With anchors at opposite corners the size delta is added to the parent's size: 1280 - 40 =
    // 1240 and 720 - 20 = 700.
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({-40, -20});  // 20 in from the left and right, 10 from top and bottom
    RectTransform* badge = CreateUIObject("badge", panel->transform());
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({50, 30});
    badge->SetAnchoredPosition({-5, -5});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(panel->rect().width, 1240);
    EXPECT_FLOAT_EQ(panel->rect().height, 700);
    Vec2 corners[4];
    badge->GetWorldCorners(corners);
    // Index 2 is the top-right corner. The panel's edges are 20 and 10 inside the canvas and the
    // badge sits 5 further in on both axes.
    ExpectNear(corners[2], {640 - 20 - 5, 360 - 10 - 5}, "badge top-right");

    // Moves the transform directly, behind the anchoring's back. The next update must take this as
    // a new anchored position, -5 - 100 = -105, and not snap the badge back.
    badge->transform()->SetLocalPosition(badge->transform()->localPosition() +
                                         Vec2{-100, 0});  // a tween moves it
    Canvas::ForceUpdateCanvases();
    ExpectNear(badge->anchoredPosition(), {-105, -5}, "move kept as anchored position");
    panel->SetSizeDelta({-240, -20});  // the parent shrinks: the badge stays anchored to its corner
    Canvas::ForceUpdateCanvases();
    badge->GetWorldCorners(corners);
    // The panel now ends 120 inside the canvas, so the badge's right edge is at 640 - 120 - 105 =
    // 415.
    ExpectNear(corners[2], {640 - 120 - 105, 345}, "badge after the parent shrank");
}

TEST_F(CanvasTest, LayoutGroupsAndFittersArrangeChildren) {
    RectTransform* column = CreateUIObject("column", canvas->transform());
    // Anchor and pivot are both top-left, so the column grows downwards when the fitter sets its
    // height.
    column->SetAnchors({0, 1}, {0, 1});
    column->SetPivot({0, 1});
    column->SetSizeDelta({200, 0});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the expected height uses 5 at both ends and the
    // horizontal centring uses 10 on each side.
    group->padding = {10, 10, 5, 5};
    group->spacing = 10;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(CreateUIObject("row" + std::to_string(i), column->transform()));
        rows.back()->SetSizeDelta({100, 40});
    }
    rows[2]->gameObject()->SetActive(false);  // inactive children take no place
    Canvas::ForceUpdateCanvases();
    // Three active rows and the two gaps between them, plus padding, make 150.
    EXPECT_FLOAT_EQ(column->rect().height, 5 + 40 * 3 + 10 * 2 + 5);
    // Rows repeat every 50, row height plus spacing. Row 3 takes the third place because row 2 is
    // inactive; the 0 at index 2 is never read.
    const float tops[] = {360 - 5, 360 - 55, 0, 360 - 105};
    for (int i : {0, 1, 3}) {
        Vec2 corners[4];
        rows[i]->GetWorldCorners(corners);
        // Index 3 is the top-left corner. The row is centred in 200 - 20 = 180 units, so it starts
        // 10 + 40 = 50 from the column's left edge.
        ExpectNear(corners[3], {-640 + 50, tops[i]}, ("row " + std::to_string(i)).c_str());
    }
}

TEST_F(CanvasTest, ScrollViewDragsWithinItsContent) {
    Image* view = AddImage("view", canvas->transform(), {0, 0}, {400, 200});
    view->gameObject()->AddComponent<Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // Without inertia the content stays where the finger leaves it, so positions can be compared
    // closely.
    scroll->inertia = false;
    RectTransform* content = CreateUIObject("content", view->transform());
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1200, 200});
    scroll->content = content;
    // A full frame lays the content out before the first position is read.
    Engine::RunFrame();
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    // Plays one touch with a frame for each phase, moving in four equal steps: from 150 to -150 it
    // passes 75, 0 and -75. The release repeats the last position and so adds no movement.
    auto drag = [](float fromX, float toX, float dy) {
        Input::SimulateTouch(0, TouchPhase::Began, kCentre + Vec2{fromX, 0});
        Engine::RunFrame();
        for (int step = 1; step <= 4; ++step) {
            Input::SimulateTouch(0, TouchPhase::Moved,
                                 kCentre + Vec2{fromX + (toX - fromX) * step / 4, dy * step});
            Engine::RunFrame();
        }
        Input::SimulateTouch(0, TouchPhase::Ended, kCentre + Vec2{toX, dy * 4});
        Engine::RunFrame();
    };
    drag(150, -150, 10);  // 300 pixels to the left; vertical movement is ignored
    // Content of 1200 in a view of 400 leaves 800 to scroll, so 300 pixels come to 0.375.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 800.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-4f);
    // The first drag brings the content back to its start; the second would pull it 300 further
    // and has to be held there.
    drag(-150, 150, 0);
    drag(-150, 150, 0);  // past the start: held at 0
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    Canvas::ForceUpdateCanvases();
    Vec2 corners[4];
    content->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 200.0f, 1e-3f);  // content's right edge at the view's
}

// Inertia is left at its default here. Three quick moves of 60 pixels, one per frame, give the
// content speed at release.
TEST_F(CanvasTest, ScrollViewGlidesAfterAFlick) {
    Image* view = AddImage("view", canvas->transform(), {0, 0}, {400, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = CreateUIObject("content", view->transform());
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({4000, 200});
    scroll->content = content;
    Engine::RunFrame();
    Input::SimulateTouch(0, TouchPhase::Began, kCentre);
    Engine::RunFrame();
    for (int step = 1; step <= 3; ++step) {
        Input::SimulateTouch(0, TouchPhase::Moved, kCentre - Vec2{60.0f * step, 0});
        Engine::RunFrame();
    }
    Input::SimulateTouch(0, TouchPhase::Ended, kCentre - Vec2{180, 0});
    Engine::RunFrame();
    float released = scroll->horizontalNormalizedPosition();
    Engine::RunFrames(30);
    float later = scroll->horizontalNormalizedPosition();
    // Nothing touches the screen after the release, so the further movement can only come from the
    // glide.
    EXPECT_GT(later, released);
    Engine::RunFrames(600);
    // The speed must reach exactly zero, not just fade towards it, so a rested view stops moving
    // altogether.
    EXPECT_EQ(scroll->velocity, Vec2{});
}

// Draws into the headless frame and reads pixels back (screen y up, rows top first).
class CanvasDrawTest : public UiFixture {
protected:
    bool startedGraphics = false;
    void SetUp() override {
        UiFixture::SetUp();
        // Read before the systems are installed, so that TearDown shuts graphics down only when
        // they weren't already up before this test.
        startedGraphics = !Graphics::IsInitialised();
        ASSERT_TRUE(RenderSystem::Install());
        UiSystem::Install();
    }
    void TearDown() override {
        RenderSystem::Uninstall();
        if (startedGraphics) Graphics::Shutdown();
        UiFixture::TearDown();
    }
    // Screen y counts up and bitmap rows count down from the top, so y = 500 in a frame 720 high
    // is row 219.
    static Color PixelAt(const Bitmap& frame, Vec2 screen) {
        return UnpackColor(
            frame.At(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y)));
    }
};

TEST_F(CanvasDrawTest, DrawsImagesFillsMasksAndGroupsWhereTheLayoutSays) {
    // The probes assume one design unit to a pixel, so both this width and the frame's must be
    // 1280.
    ASSERT_EQ(Graphics::DesignWidth(), 1280);
    Image* plain = AddImage("plain", canvas->transform(), {0, 0}, {100, 100});
    plain->color = {1, 0, 0, 1};
    Image* half = AddImage("half", canvas->transform(), {300, 0}, {100, 100});
    half->color = {0, 1, 0, 1};
    half->type = Image::Type::Filled;
    half->fillAmount = 0.5f;
    Image* window = AddImage("window", canvas->transform(), {-300, 0}, {100, 100});
    // The mask's own image isn't drawn but still clips, so the blue seen inside it comes from the
    // child.
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* big = AddImage("big", window->transform(), {0, 0}, {400, 400});
    big->color = {0, 0, 1, 1};
    RectTransform* faded = CreateUIObject("faded", canvas->transform());
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    AddImage("hidden", faded->transform(), {0, 200}, {100, 100})->color = {1, 1, 0, 1};
    RenderSystem::RenderFrame();
    Bitmap frame = Graphics::ReadPixels();
    ASSERT_EQ(frame.width(), 1280);
    struct Probe {
        Vec2 at;
        Color expected;
        // False means only that the pixel differs from the given colour, so the probes don't
        // depend on the background.
        bool same;
    } probes[] = {
        {kCentre, {1, 0, 0, 1}, true},
        {kCentre + Vec2{60, 0}, {1, 0, 0, 1}, false},
        {kCentre + Vec2{280, 0}, {0, 1, 0, 1}, true},   // the filled left half
        {kCentre + Vec2{320, 0}, {0, 1, 0, 1}, false},  // the empty right half
        {kCentre + Vec2{-300, 40}, {0, 0, 1, 1}, true},
        {kCentre + Vec2{-300, 80}, {0, 0, 1, 1}, false},  // clipped by the mask
        {kCentre + Vec2{0, 200}, {1, 1, 0, 1}, false},    // faded out by its group
    };
    // The images are 100 square, so each reaches 50 from its centre: a probe 60 from the middle is
    // outside the red one, and the half-filled image covers x from 250 to 300 only. The blue child
    // would reach 200 up, but the mask ends at 50.
    for (const Probe& probe : probes) {
        Color c = PixelAt(frame, probe.at);
        // Alpha is left out of the comparison, and one colour channel off by 0.05 or more is
        // enough to count as different.
        bool same = std::fabs(c.r - probe.expected.r) < 0.05f && std::fabs(c.g - probe.expected.g) < 0.05f &&
                    std::fabs(c.b - probe.expected.b) < 0.05f;
        EXPECT_EQ(same, probe.same) << "at " << probe.at.x << ", " << probe.at.y << ": " << c.r << " " << c.g
                                    << " " << c.b;
    }
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST_F(CanvasDrawTest, TextDrawsGlyphsInItsRectAndFreezesItsFittedSize) {
    RectTransform* rect = CreateUIObject("label", canvas->transform());
    rect->SetSizeDelta({400, 100});
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = "HELLO";
    label->fontSize = 60;
    label->color = Color::White();
    label->alignment = TextAnchor::MiddleCenter;
    RenderSystem::RenderFrame();
    Bitmap frame = Graphics::ReadPixels();
    int lit = 0;
    // Scans the middle row across the whole rectangle, 640 plus or minus 200. Counting bright
    // pixels shows that glyphs were drawn without tying the test to their shapes.
    for (int x = 440; x < 840; ++x) {
        if (PixelAt(frame, {static_cast<float>(x), 360}).r > 0.8f) ++lit;
    }
    EXPECT_GT(lit, 20);
    // The rectangle is 100 high and ends at y = 410, so this point is well above it.
    EXPECT_LT(PixelAt(frame, {640, 500}).r, 0.2f);  // nothing above the rectangle

    label->text = "A much longer line that cannot fit at sixty units";
    label->enableAutoSizing = true;
    label->fontSizeMin = 8;
    label->fontSizeMax = 60;
    // Without wrapping the line can't break to fit, so only a smaller font can bring it within 400
    // units.
    label->wordWrap = false;
    // Works out the fitted size now, stores it in fontSize and switches automatic sizing off.
    label->FreezeAutoSize();
    EXPECT_FALSE(label->enableAutoSizing);
    EXPECT_LT(label->fontSize, 60);
    EXPECT_GE(label->fontSize, 8);
    EXPECT_LE(label->preferredSize().x, 400.0f);
    int frozen = label->fontSize;
    // The short text would fit at a larger size, so an unchanged rendered size shows that the
    // frozen one is in force.
    label->text = "short";
    RenderSystem::RenderFrame();
    EXPECT_EQ(label->renderedFontSize(), frozen);
}

// A long text sized by its fitter, as a scrolling panel holds it: shown once, then each frame
// only draws what was laid out, until the text or its box changes.
TEST_F(CanvasDrawTest, ALongTextShownUnchangedIsLaidOutOnce) {
    RectTransform* rect = CreateUIObject("rules", canvas->transform());
    rect->SetSizeDelta({900, 100});
    rect->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto* label = rect->gameObject()->AddComponent<Text>();
    std::string text;
    while (text.size() < 20'000) text += "Walls crumble under rockets. ";
    label->text = text;
    label->fontSize = 24;
    // Lets text and fitter settle first, since the height set by the fitter changes the text's own
    // box. The count is read only after that.
    Engine::RunFrames(2);
    const uint64_t shown = TextRenderer::LayoutCount();
    Engine::RunFrames(10);
    EXPECT_EQ(TextRenderer::LayoutCount(), shown);
    EXPECT_GT(rect->rect().height, 1000.0f) << "the fitter took the whole text's height";

    // Changes the width alone and keeps the height the fitter chose, so the new layout is owed to
    // the width.
    rect->SetSizeDelta({600, rect->sizeDelta().y});
    Engine::RunFrames(1);
    EXPECT_GT(TextRenderer::LayoutCount(), shown) << "a new box width lays the text out again";
}

}  // namespace
}  // namespace ff
