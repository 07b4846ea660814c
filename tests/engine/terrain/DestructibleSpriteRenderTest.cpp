// What a destructible sprite looks like on screen after cuts and heals. The screenshot of ground
// with several craters and a healed patch is written next to the test executable.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleSpriteRenderer.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff {
namespace {

// 60 x 14 units of soil under a band of grass, its top edge at y = -1.
DestructibleSprite* MakeGround() {
    GameObject* object = GameObject::Create("Ground");
    object->layer = 12;
    object->transform()->SetPosition({0, -8});
    auto* sprite = object->AddComponent<DestructibleSprite>();
    int w = 60 * 16, h = 14 * 16;
    Bitmap picture(w, h, PackColor(Color::FromHex("#8b5a2b")));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < w; ++x) picture.At(x, y) = PackColor(Color::FromHex("#6dbb45"));
    }
    sprite->SetPicture(std::move(picture));
    object->AddComponent<DestructibleSpriteRenderer>();
    return sprite;
}

void Stamp(Vec2 centre, float size, StampMode mode) {
    StampDef stamp;
    stamp.centre = centre;
    stamp.width = stamp.height = size;
    stamp.angle = 20;
    stamp.mode = mode;
    stamp.layerMask = 4096;
    DestructibleTerrain::Stamp(stamp);
}

class DestructibleSpriteRender : public test::RenderFixture {};

TEST_F(DestructibleSpriteRender, CratersShowTheSkyAndAHealedPatchShowsTheGroundAgain) {
    Camera* camera = MakeCamera();
    MakeGround();
    Color sky = Color::FromHex(kBackground), soil = Color::FromHex("#8b5a2b");
    Stamp({-20, -1}, 9, StampMode::Cut);
    Stamp({-6, -1}, 13, StampMode::Cut);
    Frames(1);
    // Later stamps reach the screen too: the picture follows each change.
    Stamp({10, -1}, 7, StampMode::Cut);
    Stamp({20, -2}, 11, StampMode::Cut);
    Stamp({20, -4}, 6, StampMode::Heal);
    std::string path = test::ScreenshotPath("terrain_craters.png");
    RenderSystem::RequestScreenshot(path);
    Frames(1);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved());
    Bitmap shot = Bitmap::Load(path);
    auto at = [&](Vec2 world) { return PixelAt(shot, camera->WorldToScreenPoint(world)); };

    EXPECT_TRUE(Near(at({-20, -3}), sky));
    EXPECT_TRUE(Near(at({-6, -5}), sky));
    EXPECT_TRUE(Near(at({10, -3}), sky));
    EXPECT_TRUE(Near(at({20, -4}), soil)) << "the healed patch";
    EXPECT_TRUE(Near(at({24, -3}), sky)) << "the crater beside the patch";
    EXPECT_TRUE(Near(at({0, -8}), soil));
    EXPECT_TRUE(Near(at({28, -1.2f}), Color::FromHex("#6dbb45"))) << "untouched grass";
}

}  // namespace
}  // namespace ff
