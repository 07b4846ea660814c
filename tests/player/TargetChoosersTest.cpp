// The nuke and meteor target choosers in the one-stage test level, dragged and released as the
// skills bar does it: the marker stands where the strike really lands, the strike does its damage,
// shooting comes back at the launch (meteors) or at the bomb (nuke) and again when the chooser
// goes, and the meteor comes even when the camera's zoom-out it waits on is cut short.
#include <gtest/gtest.h>

#include "src/player/CameraController.h"
#include "src/player/ChooseMeteorLocation.h"
#include "src/player/ChooseNukeLocation.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/MeteorController.h"
#include "src/projectiles/MeteoriteController.h"
#include "src/projectiles/NukeController.h"
#include "tests/player/StrikeFixture.h"

namespace ff {
namespace {

class TargetChoosersTest : public test::StrikeFixture {
protected:
    // Runs until the strike has gone off; where it was then.
    template <class Rock>
    static std::optional<Vec2> ImpactOf(Ref<GameObject> rock, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (!rock) return std::nullopt;
            const auto* strike = rock->GetComponent<Rock>();
            if (strike && strike->hasExplodedFlag()) return rock->transform()->position();
            Engine::RunFrame();
        }
        return std::nullopt;
    }
};

struct MeteorRow {
    MeteorType type;
    const char* name;
};

class MeteorChooser : public TargetChoosersTest, public ::testing::WithParamInterface<MeteorRow> {};

TEST_P(MeteorChooser, TheAimPointIsWhereTheRockLandsAndShootingComesBackAtTheLaunch) {
    Enter();
    GameObject* object = Activate(StrikeTemplates::kChooseMeteorLocation);
    auto* chooser = object->GetComponent<ChooseMeteorLocation>();
    chooser->meteorType = GetParam().type;
    DragTo(object, {-10.0f, 0.0f});
    DragTo(object, {-1.0f, 0.0f});
    EXPECT_NEAR(chooser->startPoint.x, -21.0f, 0.05f) << "the line starts 20 units left of the finger";
    const Vec2 predicted = chooser->PredictedPoint();
    EXPECT_LT(predicted.y, -5.0f) << "the prediction reaches the ground";
    EXPECT_FALSE(CanShoot());

    Release(object, {-1.0f, 0.0f});
    EXPECT_TRUE(CanShoot()) << "shooting comes back at the launch";
    EXPECT_FALSE(chooser->aimParentObject()->activeSelf()) << "the marks go at the launch";
    const Vec2 launchedFrom = chooser->startPoint;
    DragTo(object, {20.0f, 0.0f});
    EXPECT_EQ(chooser->startPoint, launchedFrom) << "a drag after the launch changes nothing";

    Ref<GameObject> rock;
    for (int frame = 0; frame < 240 && !rock; ++frame) {
        Engine::RunFrame();
        if (chooser) rock = chooser->strikeObject();
    }
    ASSERT_TRUE(rock) << "the strike came after the zoom-out";
    const std::optional<Vec2> impact = GetParam().type == MeteorType::Meteor
                                           ? ImpactOf<MeteorController>(rock, 6.0f)
                                           : ImpactOf<MeteoriteController>(rock, 6.0f);
    ASSERT_TRUE(impact) << GetParam().name << " went off";
    EXPECT_NEAR(impact->x, predicted.x, 1.5f);
    EXPECT_NEAR(impact->y, predicted.y, 1.5f);
    Engine::RunForSeconds(4.5);
    EXPECT_TRUE(GameObject::FindObjectsOfType<ChooseMeteorLocation>().empty())
        << "the chooser removed itself";
    EXPECT_TRUE(CanShoot());
}

INSTANTIATE_TEST_SUITE_P(BothRocks, MeteorChooser,
                         ::testing::Values(MeteorRow{MeteorType::Meteor, "meteor"},
                                           MeteorRow{MeteorType::Meteorite, "meteorite"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetChoosersTest, AMeteorAimedAtTheFortKillsItsGuardsAndBreaksItsWood) {
    Enter();
    WatchWood();
    GameObject* object = Activate(StrikeTemplates::kChooseMeteorLocation);
    // The line from 20 units left of the finger comes down on the fort.
    DragTo(object, {0.0f, 0.0f});
    const float landing = object->GetComponent<ChooseMeteorLocation>()->PredictedPoint().x;
    Release(object, {17.0f - landing, 0.0f});
    Engine::RunForSeconds(6.0);
    EXPECT_EQ(DeadEnemies(), 2);
    EXPECT_GT(woodBreaks, 0);
}

// The zoom-out the meteor waits on is cut short by a second request or by a stage move; the strike
// still comes and shooting stays on.
enum class CutShort { SecondRequest, StageMove };

class MeteorZoomCutShort : public TargetChoosersTest, public ::testing::WithParamInterface<CutShort> {};

TEST_P(MeteorZoomCutShort, TheStrikeStillComes) {
    Enter(2);
    GameObject* object = Activate(StrikeTemplates::kChooseMeteorLocation);
    auto* chooser = object->GetComponent<ChooseMeteorLocation>();
    DragTo(object, {-1.0f, 0.0f});
    if (GetParam() == CutShort::SecondRequest)
        CameraController::Instance()->ZoomOutForSkill(3.0f, 10.0f, {}, {});
    Release(object, {-1.0f, 0.0f});
    if (GetParam() == CutShort::StageMove) {
        Engine::RunForSeconds(0.3);
        progression->PassStage(1);
    }
    // A stage move takes the gunner's shooting while it walks to the next stand.
    bool came = false;
    for (int frame = 0; frame < 60 * 12 && chooser && !came; ++frame) {
        Engine::RunFrame();
        came = chooser && chooser->strikeObject();
    }
    EXPECT_TRUE(came);
    Engine::RunForSeconds(4.0);
    EXPECT_TRUE(CanShoot());
}

INSTANTIATE_TEST_SUITE_P(BothWays, MeteorZoomCutShort,
                         ::testing::Values(CutShort::SecondRequest, CutShort::StageMove),
                         [](const auto& info) {
                             return std::string(info.param == CutShort::SecondRequest ? "SecondRequest"
                                                                                      : "StageMove");
                         });

TEST_F(TargetChoosersTest, TheNukeLandsOnTheCrosshairHitsEveryEnemyOfTheStageAndBreaksTheFort) {
    Enter();
    WatchWood();
    GameObject* object = Activate(StrikeTemplates::kChooseNukeLocation);
    auto* chooser = object->GetComponent<ChooseNukeLocation>();
    DragTo(object, {0.0f, 0.0f});
    DragTo(object, {2.0f, 0.0f});
    EXPECT_NEAR(chooser->startPoint.x, 2.0f, 0.05f);
    const Vec2 predicted = chooser->PredictedPoint();
    EXPECT_NEAR(predicted.x, 2.0f, 1e-3f) << "straight down";
    EXPECT_NEAR(chooser->crosshair->transform()->position().y, predicted.y, 1e-3f);

    Release(object, {2.0f, 0.0f});
    EXPECT_FALSE(CanShoot()) << "shooting waits for the bomb";
    Engine::RunForSeconds(0.9);
    EXPECT_FALSE(chooser->isBombSpawnedFlag());
    Engine::RunForSeconds(0.2);
    ASSERT_TRUE(chooser->isBombSpawnedFlag());
    EXPECT_TRUE(CanShoot());
    Ref<GameObject> bomb = chooser->bombObject();
    const std::optional<Vec2> impact = ImpactOf<NukeController>(bomb, 4.0f);
    ASSERT_TRUE(impact);
    EXPECT_NEAR(impact->x, predicted.x, 0.5f);
    EXPECT_NEAR(impact->y, predicted.y, 1.5f);
    Engine::RunForSeconds(3.0);
    EXPECT_EQ(DeadEnemies(), 2) << "every enemy of the stage, wherever it stands";
    EXPECT_GT(woodBreaks, 0) << "the fort 15 units off is within the reach";
    EXPECT_TRUE(GameObject::FindObjectsOfType<ChooseNukeLocation>().empty());
}

TEST_F(TargetChoosersTest, TheNukeSparesWhatAShieldHolds) {
    Enter();
    WatchWood();
    // A shield over the fort, as the level's active shields report it.
    ImpactHooks::Get().activeShields = [] {
        return std::vector<ImpactHooks::ShieldTest>{[](Vec2 point, float margin) {
            return (point - Vec2{17.0f, -6.0f}).Length() < 7.0f + margin;
        }};
    };
    GameObject* object = Activate(StrikeTemplates::kChooseNukeLocation);
    Release(object, {0.0f, 0.0f});
    Engine::RunForSeconds(5.0);
    EXPECT_EQ(DeadEnemies(), 0);
    EXPECT_EQ(woodBreaks, 0);
    ImpactHooks::Reset();
}

// A chooser or plane dropped before its launch (the icon dragged back) releases nothing and gives
// shooting back.
class StrikeDroppedWhileAiming : public test::StrikeFixture,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(StrikeDroppedWhileAiming, ShootingComesBackAndNothingIsLeft) {
    Enter();
    GameObject* strike = Activate(GetParam());
    DragTo(strike, {0.0f, 0.0f});
    DragTo(strike, {4.0f, 0.0f});
    EXPECT_FALSE(CanShoot());
    EXPECT_TRUE(GameObject::Find("ParentAim") ||
                std::string(GetParam()) == StrikeTemplates::kChooseNukeLocation);
    Destroy(strike);
    Engine::RunForSeconds(3.0);
    EXPECT_TRUE(CanShoot());
    EXPECT_FALSE(GameObject::Find("ParentAim")) << "the marks went with it";
    EXPECT_EQ(DeadEnemies(), 0) << "nothing was launched";
}

INSTANTIATE_TEST_SUITE_P(EveryAimedStrike, StrikeDroppedWhileAiming,
                         ::testing::Values(StrikeTemplates::kChooseNukeLocation,
                                           StrikeTemplates::kChooseMeteorLocation,
                                           StrikeTemplates::kBomberPlane, StrikeTemplates::kBunkerBombPlane,
                                           StrikeTemplates::kNapalmPlane),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ff
