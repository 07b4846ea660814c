// What the gunner looks like while aiming in the one-stage test level: the drag line, the dotted
// trajectory and the previous shot's markers. The screenshots are written next to the test
// executable (screenshots/player_aiming*.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "tests/player/LevelSceneFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff {
namespace {

class PlayerAimingScreenshot : public test::LevelSceneFixture {
protected:
    void SetUp() override {
        test::LevelSceneFixture::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
    }
    void TearDown() override {
        test::LevelSceneFixture::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    static int VisibleDots(const PlayerController& player) {
        int shown = 0;
        for (const Ref<SpriteRenderer>& dot : player.Preview().GetDots().trajectoryPoints)
            shown += dot && dot->color.a > 0.0f;
        return shown;
    }
};

TEST_F(PlayerAimingScreenshot, TheGunnerAimsWithTheDottedTrajectory) {
    LoadLevel(1);
    WaitUntilReady();
    PlayerController* player = Player();

    // A first shot leaves its path's markers behind.
    const Vec2 start{-26.0f, -2.0f};
    auto pull = [&](Vec2 end, bool release) {
        Input::SimulateTouch(0, TouchPhase::Began, Screen(start));
        Engine::RunFrame();
        for (int i = 1; i <= 8; ++i) {
            Input::SimulateTouch(0, TouchPhase::Moved, Screen(Vec2::Lerp(start, end, i / 8.0f)));
            Engine::RunFrame();
        }
        Engine::RunFrames(20);
        if (!release) return;
        Input::SimulateTouch(0, TouchPhase::Ended, Screen(end));
        Engine::RunForSeconds(2.5);
    };
    pull(start - Vec2{7.0f, 3.0f}, true);
    // Then the next aim is held: the dots show the coming shot.
    pull(start - Vec2{6.5f, 4.5f}, false);
    ASSERT_TRUE(PlayerDynamicHolder::Instance()->trajectoryParent->activeSelf());
    EXPECT_EQ(VisibleDots(*player), static_cast<int>(player->Preview().GetDots().trajectoryPoints.size()));
    std::string wide = test::ScreenshotPath("player_aiming_level.png");
    RenderSystem::RequestScreenshot(wide);
    Engine::RunFrame();
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved());
    // Back to the start cancels that aim.
    Input::SimulateTouch(0, TouchPhase::Moved, Screen(start));
    Engine::RunFrame();
    Input::SimulateTouch(0, TouchPhase::Ended, Screen(start));
    Engine::RunFrame();

    // A close view of the gunner and the arc in front of it, aimed again with the camera there
    // (the pointer's world point depends on the camera).
    Camera* camera = Camera::main();
    camera->transform()->SetPosition({-21.0f, -3.8f});
    camera->orthographicSize = 7.5f;
    Engine::RunForSeconds(0.5);
    pull(start - Vec2{6.0f, 2.6f}, false);
    EXPECT_EQ(VisibleDots(*player), static_cast<int>(player->Preview().GetDots().trajectoryPoints.size()));
    std::string close = test::ScreenshotPath("player_aiming.png");
    RenderSystem::RequestScreenshot(close);
    Engine::RunFrame();
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved());
    Input::SimulateTouch(0, TouchPhase::Ended, Screen(start));
    Engine::RunFrame();
}

}  // namespace
}  // namespace ff
