// The gunner inside the level flow: the first level's tutorial aiming window, the victory pose of
// a cleared stage, and the jump to the next stand that ends the player's protection on landing.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "src/level/EndGamePanel.h"
#include "src/level/LevelCamera.h"
#include "src/level/LevelEndPanel.h"
#include "src/level/LevelPlayer.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff {
namespace {

// Drives the Level scene through simulated touches and engine frames, then reads the outcome from
// the gunner's gate, aiming, health and animation and from the scene's providers. Each test loads
// its level and waits for the entry to land before it acts, so that the entry's own state doesn't
// mix with what is measured. Drag plays the finger on the screen and KillStage replaces a whole
// fight, which leaves the flow after it to run by itself over the following frames.
class LevelFlowTest : public test::LevelSceneFixture {
protected:
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    // Drags from start along -direction for length units, holds, releases.
    static void Drag(Vec2 start, Vec2 direction, float length) {
        // Normalizing makes length the true drag distance whatever the direction's own length; the
        // minus puts the finger behind the start, so the shot flies along direction.
        const Vec2 end = start - direction.Normalized() * length;
        Input::SimulateTouch(0, TouchPhase::Began, Screen(start));
        Engine::RunFrame();
        // One frame per step lets the aiming see a moving finger, not a jump; i / 8.0f ends at
        // exactly 1, so the last move lands on end.
        for (int i = 1; i <= 8; ++i) {
            Input::SimulateTouch(0, TouchPhase::Moved, Screen(Vec2::Lerp(start, end, i / 8.0f)));
            Engine::RunFrame();
        }
        Engine::RunFrames(15);
        Input::SimulateTouch(0, TouchPhase::Ended, Screen(end));
        Engine::RunFrames(3);
    }
    static void KillStage(LevelProgression& progression, int stage) {
        for (const Ref<EnemyController>& enemy : progression.StageAt(stage).stageEnemies.enemies) {
            // A reference may be empty once its enemy is gone, hence the test before the hit.
            if (enemy) enemy->DamageEnemy(enemy->CenterPoint(), {}, false, false, DamageKind::Regular);
        }
    }
};

TEST_F(LevelFlowTest, TheFirstLevelsTutorialFiresOnlyInsideItsWindowAndWaitsForEachShot) {
    // The fixture starts with five levels passed; going back to none before the scene is built is
    // what brings the tutorial aiming up.
    progress->SetNumberPassedLevels(0);
    LoadLevel(1);
    WaitUntilReady();
    PlayerController* player = Player();
    ASSERT_TRUE(player->Aiming().IsTutorialAiming());
    const float maxForce = player->Aiming().MaxForce();
    const float unitsForMax = maxForce / 3.3f;  // the built-in aim values: 3.3 force per unit of drag
    int shots = 0;
    Subscription counting = player->shotFired.Subscribe([&](const WeaponRef&, Projectile*) { ++shots; });
    struct Row {
        const char* what;
        Vec2 direction;
        float share;  // of the drag that reaches the maximum force
        int shots;
    };
    // The first drag is 20 % longer than the maximum needs, so its steepness alone refuses it. The
    // other two share one direction, y about 0.527, and differ in strength alone. The count runs
    // on across the rows, and the firing row stands last because its shot ends the tutorial mode.
    const Row rows[] = {
        {"too steep (y above 0.54)", {0.82f, 0.572f}, 1.2f, 0},
        {"98 % of the maximum force is too weak", {0.85f, 0.527f}, 0.98f, 0},
        {"inside the window at 99.5 %", {0.85f, 0.527f}, 0.995f, 1},
    };
    const Vec2 start{-26.0f, -2.0f};
    for (const Row& row : rows) {
        Drag(start, row.direction, unitsForMax * row.share);
        EXPECT_EQ(shots, row.shots) << row.what;
    }
    EXPECT_FALSE(player->Aiming().IsTutorialAiming()) << "the tutorial mode ends with its first shot";
    EXPECT_FALSE(player->Gate().IsReady()) << "a tutorial shot waits for its projectile to end";
    for (int frame = 0; frame < 600 && !player->Gate().IsReady(); ++frame) Engine::RunFrame();
    EXPECT_TRUE(player->Gate().IsReady());
}

TEST_F(LevelFlowTest, AClearedStageCheersThenTheNextStageEndsTheProtectionOnLanding) {
    LevelProgression* progression = LoadLevel(2);
    WaitUntilReady();
    PlayerController* player = Player();
    EXPECT_FALSE(player->Health().GodMode());
    int arrivals = 0;
    // Subscribed after the entry has landed, so the count covers just the jump to the next stand.
    Subscription arriving = player->inPosition.Subscribe([&] { ++arrivals; });

    KillStage(*progression, 0);
    Engine::RunFrame();
    EXPECT_TRUE(progression->StageEnded());
    EXPECT_TRUE(player->Health().GodMode()) << "the victory pose protects the player";
    EXPECT_FALSE(player->Gate().IsReady());
    EXPECT_TRUE(player->Animation().State() == PlayerAnimState::victory1 ||
                player->Animation().State() == PlayerAnimState::victory2 ||
                player->Animation().State() == PlayerAnimState::victory3);
    Engine::RunForSeconds(3.5);
    EXPECT_TRUE(player->Gate().IsReady()) << "the pose ends and shooting comes back";
    EXPECT_EQ(player->Animation().State(), PlayerAnimState::idle);

    progression->PassStage(1);
    EXPECT_FALSE(player->Gate().IsReady());
    Engine::RunForSeconds(1.6);
    EXPECT_TRUE(player->Health().GodMode()) << "protected during the jump";
    // Stops on the frame of the arrival, so the checks below see the state the landing itself
    // leaves; 300 frames bound the wait if it never comes.
    for (int frame = 0; frame < 300 && arrivals == 0; ++frame) Engine::RunFrame();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(player->Gate().IsReady());
    EXPECT_FALSE(player->Health().GodMode()) << "the landing on a running stage ends the protection";
    EXPECT_EQ(PlayerDynamicHolder::Instance()->currentPosition, 1);
}

TEST_F(LevelFlowTest, TheScenesOwnPartsAnswerTheLevelFlowUntilEachIsDestroyed) {
    LoadLevel(1);
    WaitUntilReady();
    LevelPlayer* player = Provider<LevelPlayer>::Current();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Exists());
    EXPECT_EQ(player->HealthPoints(), Player()->Health().HealthPoints());
    ASSERT_NE(Provider<LevelCamera>::Current(), nullptr);
    ASSERT_NE(Provider<LevelEndPanel>::Current(), nullptr);
    EXPECT_FALSE(Provider<LevelEndPanel>::Current()->Shown());

    struct Row {
        const char* what;
        GameObject* owner;
        bool (*answers)();
    };
    // The owners are looked up before anything is destroyed. The rows share one scene, so each
    // later row also shows that its part outlived the destruction of the earlier ones.
    const Row rows[] = {
        {"the platform", PlayerDynamicHolder::Instance()->gameObject(),
         [] { return Provider<LevelPlayer>::Current() != nullptr; }},
        {"the camera", CameraController::Instance()->gameObject(),
         [] { return Provider<LevelCamera>::Current() != nullptr; }},
        {"the end panel", EndGamePanel::Instance()->gameObject(),
         [] { return Provider<LevelEndPanel>::Current() != nullptr; }},
    };
    for (const Row& row : rows) {
        // Without this check a part that never answered would pass the one after the destruction.
        ASSERT_TRUE(row.answers()) << row.what;
        Destroy(row.owner);
        Engine::RunFrame();
        EXPECT_FALSE(row.answers()) << row.what << " still answers after its destruction";
    }
}

}  // namespace
}  // namespace ff
