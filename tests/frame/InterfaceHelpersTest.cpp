/*
 * Checks the geometry and input helpers behind the interface: which points lie in a triangle, how
 * far a finger may move before a tap becomes a drag, which parts of a picture take touches, and
 * which drags count as swipes. The first two are tested as pure functions. The rest run on the
 * fixture's canvas and event system, where layout has to be brought up to date before a point is
 * tested, and simulated touches take effect when a frame runs.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/frame/NonDrawableGraphic.h"
#include "src/frame/PhysicalDragThreshold.h"
#include "src/frame/SpriteMeshRaycastFilter.h"
#include "src/frame/SwipeManager.h"
#include "src/frame/TriangleMath.h"
#include "tests/engine/ui/UiFixture.h"

namespace ff {
namespace {

TEST(TriangleMathTest, InsideAndEdgesCountForEitherWindingDegenerateHoldsNothing) {
    // A right triangle whose long side is the line x + y = 4: (2, 2) lies on it and counts as
    // inside, (3, 3) is beyond it. (5, 0) lies on the line through a and b but past b, so it is
    // outside.
    const Vec2 a{0, 0}, b{4, 0}, c{0, 4};
    const struct {
        Vec2 p;
        bool inside;
    } points[] = {
        {{1, 1}, true},  {{0, 0}, true},       {{2, 0}, true},
        {{0, 2}, true},  {{2, 2}, true},  // hypotenuse
        {{3, 3}, false}, {{-0.01f, 1}, false}, {{1, -0.01f}, false},
        {{5, 0}, false}, {{-1, -1}, false},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(std::to_string(point.p.x) + ", " + std::to_string(point.p.y));
        EXPECT_EQ(TriangleMath::PointInTriangle(point.p, a, b, c), point.inside) << "counter-clockwise";
        EXPECT_EQ(TriangleMath::PointInTriangle(point.p, a, c, b), point.inside) << "clockwise";
        EXPECT_EQ(TriangleMath::PointInTriangle(point.p, b, c, a), point.inside) << "rotated corners";
    }
    // With corners on one line the triangle has no area, and points on that line are on no
    // particular side of any edge. A plain side test would accept them, even (5, 5) beyond the
    // last corner.
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 1}, Vec2{2, 2}, Vec2{5, 5}}) {
        EXPECT_FALSE(TriangleMath::PointInTriangle(p, {0, 0}, {2, 2}, {4, 4})) << "collinear corners";
        EXPECT_FALSE(TriangleMath::PointInTriangle(p, {2, 2}, {2, 2}, {2, 2})) << "one point";
    }
}

TEST(PhysicalDragThresholdTest, PixelsFollowTheDensityAndUnknownDensitiesGiveNothing) {
    // The distance is in centimetres and the result is cut to whole pixels: 0.5 * 320 / 2.54 =
    // 62.99 gives 62, and 1.0 * 96 / 2.54 = 37.8 gives 37. At a density of 2 the result would be
    // 0.39, which is raised to 1.
    EXPECT_EQ(PhysicalDragThreshold::ThresholdPixels(0.5f, 320.0f), 62);
    EXPECT_EQ(PhysicalDragThreshold::ThresholdPixels(0.5f, 160.0f), 31);
    EXPECT_EQ(PhysicalDragThreshold::ThresholdPixels(1.0f, 96.0f), 37);
    EXPECT_EQ(PhysicalDragThreshold::ThresholdPixels(0.5f, 2.0f), 1) << "never 0: taps must stay taps";
    for (float unknown :
         {0.0f, -160.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(PhysicalDragThreshold::ThresholdPixels(0.5f, unknown).has_value()) << unknown;
}

class InterfaceHelpersTest : public UiFixture {
protected:
    void TearDown() override {
        // The density is static, so a value left here would reach the next test. 0 stands for
        // unknown.
        PhysicalDragThreshold::screenDpi = 0.0f;
        UiFixture::TearDown();
    }

    // A picture of w x h pixels, opaque where `opaque` says so (x, y from the bottom-left).
    template <class Opaque>
    static std::shared_ptr<Sprite> MakeSprite(int w, int h, Opaque opaque) {
        Bitmap pixels(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Bitmap rows count from the top while the shape function counts from the bottom,
                // so y = 0 goes to row h - 1. Without the flip, the L below would have its gap at
                // the bottom right.
                if (opaque(x, y)) pixels.At(x, h - 1 - y) = PackColor(Color::White());
            }
        }
        auto texture = std::make_shared<Texture>(std::move(pixels));
        return Sprite::Create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 64.0f);
    }
    Image* ShapedImage(std::shared_ptr<Sprite> sprite, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        Image* image = AddImage("Shaped", canvas->transform(), {0, 0}, size);
        image->rectTransform()->SetPivot(pivot);
        image->sprite = std::move(sprite);
        image->gameObject()->AddComponent<SpriteMeshRaycastFilter>();
        // Brings the layout up to date with the new size and pivot, so that hit tests right after
        // this call see the final rectangle.
        Canvas::ForceUpdateCanvases();
        return image;
    }
    bool Hits(Image* image, Vec2 canvasPoint) {
        // Points are given relative to the canvas centre. The comparison is by object, so another
        // graphic lying on top makes this false.
        return EventSystem::ObjectAt(kCentre + canvasPoint) == image->gameObject();
    }
};

TEST_F(InterfaceHelpersTest, ShapedImagesTakeTouchesOnlyWhereTheirSpriteIsVisible) {
    // An L: everything but the top-right quadrant.
    auto sprite = MakeSprite(64, 64, [](int x, int y) { return x < 32 || y < 32; });
    // 64 pixels are stretched over 200 units, with the centre at pixel 32. The point (50, 50)
    // falls on pixel 150 * 64 / 200 = 48 both ways, inside the gap; (0, 50) falls on pixel 32
    // exactly, the edge of the upper arm, and (1, 50) just past it.
    Image* image = ShapedImage(sprite, {200, 200});
    const struct {
        Vec2 point;
        bool hit;
    } cases[] = {
        {{-90, 90}, true},                     // top-left arm
        {{90, -90}, true},                     // bottom-right arm
        {{50, 50}, false},                     // the transparent quadrant
        {{95, 95}, false},                     // its corner
        {{0, 50}, true},                       // exactly on the edge of the shape
        {{1, 50}, false},  {{110, 0}, false},  // outside the rectangle
    };
    for (const auto& c : cases) EXPECT_EQ(Hits(image, c.point), c.hit) << c.point.x << ", " << c.point.y;

    // A second filter on the same sprite reuses its shape.
    Image* twin = ShapedImage(sprite, {100, 100});
    // Moved aside so that the two images do not overlap. The point tested is (-40, 40) from the
    // twin's own centre, in its top-left arm.
    twin->rectTransform()->SetAnchoredPosition({-400, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Hits(twin, {-400 - 40, 40}));
    EXPECT_EQ(twin->GetComponent<SpriteMeshRaycastFilter>()->cachedShape,
              image->GetComponent<SpriteMeshRaycastFilter>()->cachedShape);
}

TEST_F(InterfaceHelpersTest, AWideSpriteWithACornerPivotIsHitWhereItIsDrawn) {
    // Twice as wide as high, its left half visible; the rectangle hangs from its bottom-left corner
    // at the canvas centre, so the picture covers x 0..200 and y 0..100 there.
    auto sprite = MakeSprite(128, 64, [](int x, int) { return x < 64; });
    Image* image = ShapedImage(sprite, {200, 100}, {0, 0});
    // The visible half of the picture ends at x = 100, so 90 hits and 110 misses. A filter that
    // ignored the pivot would take the picture to be centred on the origin and get these wrong.
    EXPECT_TRUE(Hits(image, {10, 50}));
    EXPECT_TRUE(Hits(image, {90, 50})) << "still on the visible half";
    EXPECT_FALSE(Hits(image, {110, 50}));
    EXPECT_FALSE(Hits(image, {190, 50}));

    image->preserveProportions = true;  // in a square rectangle the picture is drawn 200 x 100, centred
    image->rectTransform()->SetSizeDelta({200, 200});
    Canvas::ForceUpdateCanvases();
    // Centred in the 200 x 200 square, the picture covers y 50..150, and its visible half is still
    // x 0..100.
    EXPECT_TRUE(Hits(image, {50, 100}));
    EXPECT_FALSE(Hits(image, {50, 20})) << "below the drawn picture";
    EXPECT_FALSE(Hits(image, {150, 100}));
}

TEST_F(InterfaceHelpersTest, AnInvisibleGraphicStillCatchesTouches) {
    RectTransform* rect = CreateUIObject("Catcher", canvas->transform());
    rect->SetSizeDelta({100, 100});
    rect->gameObject()->AddComponent<NonDrawableGraphic>();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(EventSystem::ObjectAt(kCentre + Vec2{40, 40}), rect->gameObject());
    EXPECT_EQ(EventSystem::ObjectAt(kCentre + Vec2{60, 0}), nullptr);
}

TEST_F(InterfaceHelpersTest, DragThresholdIsSetOnceFromTheScreenDensity) {
    PhysicalDragThreshold::screenDpi = 320.0f;
    // Sits on the event system's own object and is given no reference to it; the second half of
    // the test puts the component on another object and sets eventSystem by hand.
    events->gameObject()->AddComponent<PhysicalDragThreshold>();
    Engine::RunFrame();
    EXPECT_EQ(events->pixelDragThreshold, 62);

    PhysicalDragThreshold::screenDpi = 0.0f;  // unknown: the event system keeps its own threshold
    // Set to something other than 62, so that a leftover from the first half cannot pass for a
    // threshold that was kept.
    events->pixelDragThreshold = 10;
    GameObject::Create("Threshold")->AddComponent<PhysicalDragThreshold>()->eventSystem = events;
    Engine::RunFrame();
    EXPECT_EQ(events->pixelDragThreshold, 10);
}

TEST_F(InterfaceHelpersTest, ShortFastDragsRaiseTheirSwipes) {
    auto* swipes = GameObject::Create("Swipes")->AddComponent<SwipeManager>();
    std::string raised;
    // Held in an array until the test ends. The handlers write to raised by reference, and it is
    // declared before them, so it outlives them.
    Subscription subscriptions[] = {
        swipes->OnSwipeLeft.Subscribe([&] { raised += "L"; }),
        swipes->OnSwipeRight.Subscribe([&] { raised += "R"; }),
        swipes->OnSwipeUp.Subscribe([&] { raised += "U"; }),
        swipes->OnSwipeDown.Subscribe([&] { raised += "D"; }),
    };
    // A swipe needs more than 50 units along an axis, and each axis is judged alone: (60, 60)
    // raises right and then up, (40, 10) nothing. At 60 frames a second 17 frames are 0.28 s and
    // still in time, while 24 frames are 0.4 s and too slow.
    const struct {
        Vec2 movement;
        int frames;  // press to release, at 60 frames a second
        const char* raised;
        bool inTime;
    } cases[] = {
        {{60, 0}, 12, "R", true},   {{-60, 0}, 12, "L", true},   {{0, -60}, 12, "D", true},
        {{60, 60}, 12, "RU", true}, {{-70, -55}, 6, "LD", true}, {{50, 0}, 12, "", true},  // not past 50
        {{40, 10}, 12, "", true},   {{60, 0}, 24, "", false},    {{0, 300}, 17, "U", true},
    };
    const Vec2 start{300, 300};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.movement.x) + ", " + std::to_string(c.movement.y) + " in " +
                     std::to_string(c.frames) + " frames");
        raised.clear();
        Input::SimulateTouch(0, TouchPhase::Began, start);
        Engine::RunFrame();
        Input::SimulateTouch(0, TouchPhase::Moved, start + c.movement * 0.5f);
        // Together with the press frame above, this puts the release exactly c.frames frames after
        // the press.
        Engine::RunFrames(c.frames - 1);
        Input::SimulateTouch(0, TouchPhase::Ended, start + c.movement);
        Engine::RunFrame();
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(swipes->isInTimeThreshold, c.inTime);
        if (!c.inTime) {
            EXPECT_EQ(swipes->swipeStartPosition.x, start.x) << "a slow swipe keeps its start";
        }
        // A further frame without a new touch must not judge the same release again.
        Engine::RunFrame();
        EXPECT_EQ(raised, c.raised) << "one release, one evaluation";
    }
}

}  // namespace
}  // namespace ff
