// The level camera: the fit of every stage of the test levels with the platform on each stand,
// the follow zoom of a high shot, skill zoom-outs one after the other (none left waiting for
// good), stage moves that keep the size, shakes, and the camera the sound service measures from.
#include <gtest/gtest.h>

#include <vector>

#include "src/frame/SoundManager.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff {
namespace {

// Drives the level camera through stage moves, shot following, skill zooms and shakes, running the
// engine for set times and reading size and position in between. Sizes are compared with a fit
// computed here from the stage size and the aspect ratio. The camera rests at baseSize: zooms
// leave it and return to it, and a stage move replaces it. Moves and zooms exclude each other, so
// several tests check what happens when one is asked for during the other.
class CameraControllerTest : public test::LevelSceneFixture {
protected:
    // The orthographic size is half the view's height, so the stage size acts as half of a width
    // of four times that value. At an aspect of 16:9, a stage size of 18 gives 36 / 1.778 = 20.25.
    static float Fit(float stageSize) { return 2.0f * stageSize / Camera::main()->aspect(); }
    static CameraController* CameraOf() { return CameraController::Instance(); }
};

TEST_F(CameraControllerTest, FitsEveryStageOfTheTestLevelsAndThePlatformTakesEachStand) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The framework has already run SetUp once, so each level first tears that scene down and
        // builds a new one. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        LevelProgression* progression = LoadLevel(level);
        ASSERT_NE(progression, nullptr);
        CameraController* camera = CameraOf();
        ASSERT_NE(camera, nullptr);
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        for (int stage = 0; stage < progression->StageCount(); ++stage) {
            SCOPED_TRACE(testing::Message() << "stage " << stage);
            const Stage& expected = progression->StageAt(stage);
            // Stage 0 is where the level starts, without a move. Later stages are reached one by
            // one through PassStage, each with a move that must be over within 2.1 seconds.
            if (stage > 0) {
                progression->PassStage(stage);
                EXPECT_TRUE(camera->isCameraMoving);
                Engine::RunForSeconds(2.1);
                EXPECT_FALSE(camera->isCameraMoving);
            }
            EXPECT_NEAR(camera->transform()->position().x, expected.cameraXPosition, 1e-3f);
            EXPECT_NEAR(camera->camera()->orthographicSize, Fit(expected.cameraSize), 1e-3f);
            EXPECT_NEAR(camera->currentStageCameraSize, Fit(expected.cameraSize), 1e-3f);
            EXPECT_EQ(holder->currentPosition, stage);
            EXPECT_NEAR(holder->transform()->position().x, expected.standPosition.x, 0.05f);
            Rect view = camera->camera()->View().WorldBounds();
            EXPECT_TRUE(view.Contains(holder->transform()->position())) << "the player stands in view";
        }
    }
}

TEST_F(CameraControllerTest, AStageOfSizeZeroStartsAtTheDefaultEighteen) {
    // Built by hand without a level, so no stage supplies a size and the default applies.
    GameObject* object = GameObject::Create("Camera");
    object->AddComponent<Camera>();
    auto* camera = object->AddComponent<CameraController>();
    // One frame lets the new components start before baseSize is read.
    Engine::RunFrame();
    EXPECT_NEAR(camera->baseSize, 2.0f * 18.0f / camera->camera()->aspect(), 1e-4f);
    EXPECT_EQ(SoundManager::levelCamera.Get(), object->transform())
        << "the sound service's distance cut uses it";
    // The object is gone after the next frame, and the sound service's reference must then read as
    // empty instead of pointing at a dead transform.
    Destroy(object);
    Engine::RunFrame();
    EXPECT_FALSE(SoundManager::levelCamera);
}

TEST_F(CameraControllerTest, AHighShotWidensTheViewUpToTenUnitsAndTheViewComesBack) {
    LoadLevel(1);
    CameraController* camera = CameraOf();
    const float base = camera->baseSize;
    struct Row {
        float peakAboveBase;
        float expectedSize;
    };
    // The size leaves one unit above the peak and grows by ten at most: a peak 4 above base gives
    // base + 5, a peak 30 above stops at base + 10, and a peak under the top edge changes nothing.
    for (Row row : {Row{4, base + 5}, Row{30, base + 10}, Row{-2, base}}) {
        EXPECT_NEAR(camera->SizeForHeight(base + row.peakAboveBase), row.expectedSize, 1e-4f);
    }

    // A projectile high above the view that then falls out of it.
    GameObject* shot = GameObject::Create("Shot");
    shot->transform()->SetPosition({0, base + 2});
    camera->FollowProjectile(base + 4, shot);
    Engine::RunForSeconds(1.1);
    EXPECT_NEAR(camera->camera()->orthographicSize, base + 5, 0.05f);
    // The camera rises by as much as the size grows. The bottom edge is position minus size: 5 -
    // (base + 5) = -base, the same as 0 - base before.
    EXPECT_NEAR(camera->transform()->position().y, 5.0f, 0.05f) << "the bottom edge stays where it was";
    // With the projectile gone there is nothing left to follow, so the view has to return by
    // itself.
    Destroy(shot);
    Engine::RunForSeconds(2.2);
    EXPECT_NEAR(camera->camera()->orthographicSize, base, 0.05f);

    // A preview that stays below the view starts no zoom.
    GameObject* low = GameObject::Create("Low");
    camera->FollowProjectile(base - 1, low);
    Engine::RunForSeconds(1.1);
    EXPECT_NEAR(camera->camera()->orthographicSize, base, 1e-3f);
}

TEST_F(CameraControllerTest, SkillZoomOutsRunOneAfterAnotherAndNoneIsLeftWaiting) {
    LoadLevel(1);
    CameraController* camera = CameraOf();
    const float base = camera->baseSize;
    std::vector<int> started, completed;
    int cycles = 0;
    Subscription counting = camera->zoomOutCompleted.Subscribe([&] { ++cycles; });
    // All three requests arrive in the same frame. The first starts inside its call, before any
    // frame has run, and the other two have to wait.
    for (int skill = 0; skill < 3; ++skill) {
        camera->ZoomOutForSkill(
            0.5f, 10.0f, [&started, skill] { started.push_back(skill); },
            [&completed, skill] { completed.push_back(skill); });
    }
    EXPECT_EQ(started, std::vector<int>{0});
    Engine::RunForSeconds(1.05);
    EXPECT_NEAR(camera->camera()->orthographicSize, base + 10, 0.05f);
    // The completed callback comes when the view is fully widened, while zoomOutCompleted counts a
    // cycle only after the view has come back.
    EXPECT_EQ(completed, std::vector<int>{0});
    Engine::RunForSeconds(1.6);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(started, (std::vector<int>{0, 1})) << "the second skill's zoom-out starts when the first ends";
    // By now 7.85 seconds have passed in total, enough for three full cycles in a row. Run side by
    // side, they would have ended long before and failed the check on the second start above.
    Engine::RunForSeconds(5.2);
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2})) << "and the third after it, not dropped";
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cycles, 3);
    EXPECT_FALSE(camera->isZoomedOut);
    EXPECT_NEAR(camera->camera()->orthographicSize, base, 0.05f);
}

TEST_F(CameraControllerTest, AStageMoveCutsAZoomOutShortAndTheWaitingSkillGoesOnAfterIt) {
    LevelProgression* progression = LoadLevel(2);
    CameraController* camera = CameraOf();
    int cycles = 0, secondStarted = 0;
    Subscription counting = camera->zoomOutCompleted.Subscribe([&] { ++cycles; });
    camera->ZoomOutForSkill(2.0f, 10.0f, {}, {});
    // Half a second leaves the first zoom-out unfinished, so the stage move interrupts it midway.
    Engine::RunForSeconds(0.5);
    progression->PassStage(1);
    // Requested while the camera is already moving, so it must wait for the end of the move and
    // not be lost.
    camera->ZoomOutForSkill(2.0f, 10.0f, [&] { ++secondStarted; }, {});
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(camera->isZoomedOut) << "the move cancelled it";
    EXPECT_EQ(secondStarted, 0) << "no zoom-out during the move";
    Engine::RunForSeconds(1.2);
    EXPECT_FALSE(camera->isCameraMoving);
    // Only the interrupted cycle has been counted; the second has just started and is still
    // running. A cycle that never reported its end would leave the waiting skill stuck.
    EXPECT_EQ(cycles, 1) << "the cut-short cycle ends with the move";
    EXPECT_EQ(secondStarted, 1);
    // The base is already that of the new stage, so the second zoom-out returns to the new size
    // and not to the old one.
    EXPECT_NEAR(camera->baseSize, 2.0f * progression->StageAt(1).cameraSize / camera->camera()->aspect(),
                1e-3f);
}

TEST_F(CameraControllerTest, AMoveToAStageOfTheSameSizeKeepsTheSize) {
    LoadLevel(2);
    CameraController* camera = CameraOf();
    const float size = camera->camera()->orthographicSize;
    int moves = 0;
    Subscription counting = camera->movingCompleted.Subscribe([&] { ++moves; });
    // The 18 has to match the size of the level's opening stage, or this would be an ordinary move
    // with a resize.
    camera->MoveCamera(40.0f, 18.0f, 0, {});
    Engine::RunForSeconds(2.1);
    EXPECT_EQ(moves, 1);
    EXPECT_NEAR(camera->transform()->position().x, 40.0f, 1e-3f);
    // Compared exactly, without a tolerance: a move between equal sizes must not shift the value
    // even by rounding.
    EXPECT_EQ(camera->camera()->orthographicSize, size);
    EXPECT_EQ(camera->baseSize, size);
}

TEST_F(CameraControllerTest, AShakeComesBackToWhereItStarted) {
    LoadLevel(1);
    CameraController* camera = CameraOf();
    const Vec2 at = camera->transform()->position();
    camera->ShakeCamera();
    // A few frames are enough to catch the camera off its place; without this check a shake that
    // did nothing would also pass.
    Engine::RunFrames(3);
    EXPECT_GT(Vec2::Distance(camera->transform()->position(), at), 0.0f);
    Engine::RunForSeconds(0.3);
    EXPECT_NEAR(Vec2::Distance(camera->transform()->position(), at), 0.0f, 1e-3f);
    // The tilt has to be undone as well as the offset, or repeated shakes could leave the view
    // slanted.
    EXPECT_NEAR(camera->transform()->rotation(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace ff
