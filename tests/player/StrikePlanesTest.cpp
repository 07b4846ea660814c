// The strike planes in the one-stage test level, dragged and released as the skills bar does it:
// the bombs fall on their marks, one by one as the plane passes each drop point, and do their
// damage; the napalm plane lays its fire over its marks; a plane that meets the ground crashes and
// is removed in the end; shooting is on again after every flight.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "src/player/BomberPlaneController.h"
#include "src/player/NapalmPlaneController.h"
#include "src/projectiles/BasicRocketController.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/WoodBarricade.h"
#include "tests/player/StrikeFixture.h"

namespace ff {
namespace {

class StrikePlanesTest : public test::StrikeFixture {};

struct BomberRow {
    const char* key;
    bool landsOnMarks;  // a bunker bomb drills on below its mark before it explodes
};

class BomberFlight : public StrikePlanesTest, public ::testing::WithParamInterface<BomberRow> {};

TEST_P(BomberFlight, TheBombsFallOnTheirMarksOneByOneAndBreakTheFort) {
    Enter();
    WatchWood();
    GameObject* object = Activate(GetParam().key);
    auto* plane = object->GetComponent<BomberPlaneController>();
    // Bombs dropped from the top of the view come down about 16 units on: the row covers the fort.
    DragTo(object, {8.0f, 0.0f});
    DragTo(object, {1.0f, 0.0f});
    EXPECT_NEAR(plane->DropPoints().front().x, 1.0f, 1e-3f);
    const std::vector<Vec2> marks = plane->LandingMarks();
    ASSERT_EQ(marks.size(), static_cast<size_t>(plane->bombCount));
    Release(object, {1.0f, 0.0f});
    const std::vector<Vec2> dropPoints = plane->DropPoints();
    EXPECT_TRUE(CanShoot()) << "shooting comes back at the launch";
    EXPECT_FALSE(plane->aimRootObject()->activeSelf());

    // Each bomb leaves when the plane is within 1.5 units of its drop point, in order. A bomb rests
    // where it struck while its explosion loads: its last place is where it landed.
    Ref<BomberPlaneController> flying = plane;
    std::vector<float> releasedAt;
    std::vector<Ref<GameObject>> bombs;
    std::vector<Vec2> lastPlaces;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        Engine::RunFrame();
        if (flying && static_cast<int>(releasedAt.size()) < flying->DroppedCount())
            releasedAt.push_back(flying->transform()->position().x);
        if (flying) {
            for (size_t j = bombs.size(); j < flying->ReleasedBombs().size(); ++j) {
                bombs.push_back(flying->ReleasedBombs()[j]);
                lastPlaces.emplace_back();
            }
        }
        for (size_t j = 0; j < bombs.size(); ++j) {
            if (bombs[j]) lastPlaces[j] = bombs[j]->transform()->position();
        }
    }
    ASSERT_EQ(releasedAt.size(), marks.size()) << "every bomb was released";
    for (size_t j = 0; j < releasedAt.size(); ++j) {
        const float dropX = dropPoints[j].x;
        EXPECT_GT(releasedAt[j], dropX - SkillPlane::kReleaseLead - 1e-3f) << "bomb " << j;
        // Within one frame of the plane's flight at its fastest.
        EXPECT_LT(releasedAt[j], dropX - SkillPlane::kReleaseLead + 2.0f) << "bomb " << j << " left at once";
    }
    if (GetParam().landsOnMarks) {
        // The first bomb falls through no other's blast. The marks follow bombs let go at the top
        // of the unwidened view; the plane lets go a little higher, on its dive.
        EXPECT_FALSE(bombs[0]) << "the first bomb exploded";
        EXPECT_NEAR(lastPlaces[0].x, marks[0].x, 2.5f);
        EXPECT_NEAR(lastPlaces[0].y, marks[0].y, 1.5f);
    }
    EXPECT_FALSE(flying) << "the plane is removed at the far side";
    EXPECT_TRUE(CanShoot());
    EXPECT_GT(woodBreaks, 0);
    EXPECT_GE(DeadEnemies(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothBombers, BomberFlight,
                         ::testing::Values(BomberRow{StrikeTemplates::kBomberPlane, true},
                                           BomberRow{StrikeTemplates::kBunkerBombPlane, false}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(StrikePlanesTest, TheNapalmPlaneBurnsTheFortFromItsFirstMarkToItsLast) {
    Enter();
    GameObject* object = Activate(StrikeTemplates::kNapalmPlane);
    auto* plane = object->GetComponent<NapalmPlaneController>();
    DragTo(object, {8.0f, 0.0f});
    DragTo(object, {10.0f, 0.0f});
    Release(object, {10.0f, 0.0f});
    Ref<NapalmPlaneController> flying = plane;
    bool fireWhileOverMarks = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Engine::RunFrame();
        if (!flying || !flying->isFlying()) continue;
        const float x = flying->transform()->position().x;
        const auto& drops = flying->DropPoints();
        if (x > drops.front().x + 0.8f && x < drops.back().x - 0.8f)
            fireWhileOverMarks = flying->isFireStarted() && !flying->isFireStopped();
        if (x < drops.front().x) {
            EXPECT_FALSE(flying->isFireStarted()) << "no fire before the first mark";
        }
    }
    EXPECT_TRUE(fireWhileOverMarks);
    EXPECT_FALSE(flying) << "the plane is removed at the far side";
    int burning = 0;
    for (WoodBarricade* wood : GameObject::FindObjectsOfType<WoodBarricade>())
        burning += wood->isBurning() ? 1 : 0;
    EXPECT_GT(burning, 0) << "the fire set the fort's wood alight";
    EXPECT_TRUE(CanShoot());
}

TEST_F(StrikePlanesTest, APlaneThatMeetsTheGroundCrashesExplodesAndIsRemoved) {
    Enter();
    // A cliff across the dive, where the plane flies low.
    GameObject* stage = GameObject::Create("Cliffs");
    GameObject* cliff = GameObject::Create("Ground", stage->transform());
    cliff->tag = "Ground";
    cliff->layer = LayerMask::NameToLayer("Ground");
    cliff->transform()->SetPosition({-5.0f, 10.0f});
    cliff->AddComponent<BoxCollider2D>()->SetSize({4.0f, 60.0f});
    GameObject* object = Activate(StrikeTemplates::kBomberPlane);
    DragTo(object, {30.0f, 0.0f});
    Release(object, {30.0f, 0.0f});
    Ref<BomberPlaneController> plane = object->GetComponent<BomberPlaneController>();
    bool crashed = false;
    bool exploded = false;
    for (int frame = 0; frame < 60 * 4 && plane; ++frame) {
        Engine::RunFrame();
        crashed = crashed || (plane && plane->isCrashed());
        exploded = exploded || (crashed && !GameObject::FindObjectsOfType<KillerRadius>().empty());
    }
    ASSERT_TRUE(crashed);
    EXPECT_TRUE(exploded) << "the crash explodes with the damage kit";
    EXPECT_TRUE(plane) << "the wreck stays a while";
    EXPECT_TRUE(CanShoot());
    Engine::RunForSeconds(SkillPlane::kRemoveAfterCrash + 0.5f);
    EXPECT_FALSE(plane) << "the crashed plane is removed in the end";
}

}  // namespace
}  // namespace ff
