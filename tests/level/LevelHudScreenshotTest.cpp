// A screenshot of the HUD in a running level: a two-stage level with its first stage cleared, so
// the stage bar, the star count, the weapon bar, the currency display and the next-stage button
// with its hand are on screen. The picture is written beside the test executable.
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderFixture.h"
#include "src/vehicles/BossHealthUI.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff {
namespace {

class LevelHudScreenshotTest : public test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
        UiSystem::Install();
    }
    void TearDown() override {
        LevelFixture::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
};

TEST_F(LevelHudScreenshotTest, TheHudOfAClearedStage) {
    for (const WeaponRef& weapon : progress->WeaponsManager().items) {
        if (weapon->id == 1) {
            progress->AddWeapon(weapon->id, 2, PlayerProgress::kOwned);
            progress->EquipWeapon(weapon);
        }
    }
    progress->SetGold(12500);
    progress->SetGems(48);
    LevelProgression* progression = LoadLevel(2);
    ASSERT_NE(progression, nullptr);
    progression->TakeStar();
    KillStage(*progression, 0);
    Run(4.5);  // the button after 3 s, its hand 1 s later for a new player

    const std::string path = test::ScreenshotPath("level_hud.png");
    RenderSystem::RequestScreenshot(path);
    Engine::RunFrames(2);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    Bitmap shot = Bitmap::Load(path);
    ASSERT_EQ(shot.width(), 1280);
    auto pixel = [&](Vec2 at) {
        return UnpackColor(shot.At(Mathf::FloorToInt(at.x), shot.height() - 1 - Mathf::FloorToInt(at.y)));
    };
    auto near = [](Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    };
    EXPECT_TRUE(near(pixel({1030, 410}), Color::FromHex("#f0a830")));          // the next-stage button
    EXPECT_TRUE(near(pixel({24 + 60, 24 + 100}), Color::FromHex("#f0a830")));  // the selected slot
    EXPECT_EQ(LevelUI::Instance()->starCounter->text, "x1");
}

TEST_F(LevelHudScreenshotTest, TheStageBarHalfWayThroughFourStages) {
    // The main camera follows the stages so the shot shows the stage being played.
    struct FollowingCamera final : LevelCamera {
        void MoveCamera(float x, float, int, std::function<void()> done) override {
            Camera* camera = Camera::main();
            if (camera) camera->transform()->SetPosition({x, camera->transform()->position().y});
            done();
        }
    } following;
    player.cameraLink.Reset();
    ProviderToken followingLink = Provider<LevelCamera>::Register(following);
    LevelProgression* progression = LoadLevel(3);
    ASSERT_NE(progression, nullptr);
    for (int stage = 0; stage < 2; ++stage) {
        KillStage(*progression, stage);
        Run(3.1);
        progression->PassStage(progression->CurrentStage() + 1);
        Run(2.5);
    }
    const std::string path = test::ScreenshotPath("level_hud_stage_bar.png");
    RenderSystem::RequestScreenshot(path);
    Engine::RunFrames(2);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    EXPECT_NEAR(LevelUI::Instance()->stageFills[2]->fillAmount, 0.702f, 1e-4f);
}

// A boss of 8 points that has lost 3: four hearts, the third half gone and the fourth whole gone.
TEST_F(LevelHudScreenshotTest, TheBossHeartBarUnderTheStageBar) {
    ASSERT_NE(LoadLevel(2), nullptr);
    BossHealthUI* bar = BossHealthUI::Instance();
    ASSERT_NE(bar, nullptr);
    bar->Setup(8);
    Run(2.0);
    bar->ReduceHp(3);
    Run(1.0);
    const std::string path = test::ScreenshotPath("level_hud_boss_bar.png");
    RenderSystem::RequestScreenshot(path);
    Engine::RunFrames(2);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    ASSERT_EQ(bar->HeartCount(), 4);
    const std::vector<BossHeart>& hearts = bar->Hearts();
    EXPECT_TRUE(hearts[1].hasLeftHalf && hearts[1].hasRightHalf);
    EXPECT_TRUE(hearts[2].hasLeftHalf && !hearts[2].hasRightHalf);
    EXPECT_FALSE(hearts[3].hasLeftHalf || hearts[3].hasRightHalf);
}

}  // namespace
}  // namespace ff
