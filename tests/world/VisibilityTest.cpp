// What counts as on screen for an interface rectangle, and the controller that shows its image
// only while it is: the corner count with its overlap rule for rectangles larger than the screen,
// both cameras, and a graphic touched only when the answer changes.
#include <gtest/gtest.h>

#include "src/world/RectTransformVisibility.h"
#include "src/world/VisibilityController.h"
#include "tests/engine/render/RenderFixture.h"

namespace ff::test {
namespace {

TEST(RectTransformVisibilityTest, CornersOnScreenAndTheOverlapRule) {
    const Rect screen{0, 0, 105, 105};  // a 100 pixel screen and its margin
    struct Row {
        const char* what;
        std::array<Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
        int count;
    };
    const Row rows[] = {
        {"inside", {{{10, 10}, {50, 10}, {50, 50}, {10, 50}}}, 4},
        {"partly off, one corner inside", {{{90, 90}, {150, 90}, {150, 150}, {90, 150}}}, 1},
        {"within the margin", {{{101, 101}, {140, 101}, {140, 140}, {101, 140}}}, 1},
        {"larger than the screen, no corner inside", {{{-50, -50}, {200, -50}, {200, 200}, {-50, 200}}}, 1},
        {"larger and running clockwise", {{{-50, 200}, {200, 200}, {200, -50}, {-50, -50}}}, 1},
        {"a band across the screen", {{{-50, 40}, {200, 40}, {200, 60}, {-50, 60}}}, 1},
        {"off to the right", {{{120, 10}, {160, 10}, {160, 50}, {120, 50}}}, 0},
        {"off below", {{{10, -80}, {50, -80}, {50, -20}, {10, -20}}}, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RectTransformVisibility::VisibleCornerCount(row.corners, screen), row.count) << row.what;
}

class VisibilityControllerTest : public RenderFixture {
protected:
    // A 2 by 2 unit world-space interface rectangle with an image, centred at `position`.
    static GameObject* Badge(Vec2 position) {
        GameObject* badge = GameObject::Create("Badge");
        badge->transform()->SetPosition(position);
        badge->AddComponent<RectTransform>()->SetRootRect({-1, -1, 2, 2});
        badge->AddComponent<Image>();
        badge->AddComponent<VisibilityController>();
        return badge;
    }
};

TEST_F(VisibilityControllerTest, TheImageShowsOnlyWhileEitherCameraSeesItsRectangle) {
    Camera* main = MakeCamera({0, 0});
    main->orthographicSize = 5;
    GameObject* playerView = GameObject::Create(VisibilityController::kPlayerViewCamera);
    playerView->transform()->SetPosition({100, 0});
    playerView->AddComponent<Camera>()->orthographicSize = 5;
    GameObject* badge = Badge({0, 0});
    auto* image = badge->GetComponent<Image>();
    auto* controller = badge->GetComponent<VisibilityController>();
    Frames(2);
    EXPECT_TRUE(controller->isVisible());
    EXPECT_TRUE(image->enabled());

    badge->transform()->SetPosition({50, 0});  // out of both views
    Frames(1);
    EXPECT_FALSE(controller->isVisible());
    EXPECT_FALSE(image->enabled());

    image->SetEnabled(true);  // someone else's change is left alone while the answer holds
    Frames(2);
    EXPECT_TRUE(image->enabled());

    badge->transform()->SetPosition({100, 3});  // the player-view camera sees it
    Frames(1);
    EXPECT_TRUE(controller->isVisible());
}

}  // namespace
}  // namespace ff::test
