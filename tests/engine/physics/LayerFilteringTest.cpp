/*
 * Drops boxes onto a floor, then reads how far they fell and whether they touch it, to show which
 * layers and collider pairs the physics world lets meet. PhysicsTest supplies the engine, the
 * builders and Steps, and puts the layer matrix back after a test. The table test builds a new
 * floor and box per case and applies the change either before the first step or once the box
 * rests.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/LayerMask.h"

namespace ff::test {
namespace {

using LayerFilteringTest = PhysicsTest;

TEST_F(LayerFilteringTest, MatrixAndPairIgnoresDecideWhatCollides) {
    const int ground = LayerMask::NameToLayer("Ground");
    const int player = LayerMask::NameToLayer("player");
    const int shot = LayerMask::NameToLayer("playerProjectile");
    const int spare = LayerMask::NameToLayer("Triggers");
    enum class Change {
        None,
        IgnoreLayers,
        IgnorePair,
        IgnorePairThenRestore,
        IgnorePairWhileResting,
        MoveLayerWhileResting
    };
    struct Case {
        const char* name;
        int floorLayer, boxLayer;
        Change change;
        bool rests;
    };
    const std::vector<Case> cases = {
        {"default layers collide", 0, 0, Change::None, true},
        {"ground meets the player", ground, player, Change::None, true},
        {"project table keeps the player's own shots off him", player, shot, Change::None, false},
        {"layer pair ignored at run time", ground, spare, Change::IgnoreLayers, false},
        {"collider pair ignored", 0, 0, Change::IgnorePair, false},
        {"collider pair ignored and restored", 0, 0, Change::IgnorePairThenRestore, true},
        {"pair ignored while resting falls through", 0, 0, Change::IgnorePairWhileResting, false},
        {"moved to a non-colliding layer while resting", player, player, Change::MoveLayerWhileResting,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D* floor = Ground();
        floor->gameObject()->layer = c.floorLayer;
        Rigidbody2D* box = Box("box", {0, 1});
        box->gameObject()->layer = c.boxLayer;
        auto* boxCollider = box->GetComponent<Collider2D>();
        if (c.change == Change::IgnoreLayers) Physics2D::IgnoreLayerCollision(c.floorLayer, c.boxLayer);
        if (c.change == Change::IgnorePair || c.change == Change::IgnorePairThenRestore) {
            Physics2D::IgnoreCollision(floor, boxCollider);
            // Set as (floor, box) and asked for as (box, floor): the ignore has to hold in both
            // orders.
            EXPECT_TRUE(Physics2D::GetIgnoreCollision(boxCollider, floor));
        }
        if (c.change == Change::IgnorePairThenRestore) Physics2D::IgnoreCollision(floor, boxCollider, false);
        // The box starts with its underside at 0.5, so these steps let it land and give the
        // WhileResting cases a live contact to break.
        Steps(30);
        if (c.change == Change::IgnorePairWhileResting) {
            ASSERT_TRUE(boxCollider->IsTouching(floor));
            Physics2D::IgnoreCollision(boxCollider, floor);
        }
        if (c.change == Change::MoveLayerWhileResting) {
            ASSERT_TRUE(boxCollider->IsTouching(floor));
            // Two player objects collide, but player and playerProjectile do not, so the layer
            // change alone must end a contact that already exists.
            box->gameObject()->layer = shot;
        }
        Steps(60);
        float y = box->transform()->position().y;
        if (c.rests) {
            EXPECT_NEAR(y, 0.5f, 0.05f);
            EXPECT_TRUE(boxCollider->IsTouching(floor));
        } else {
            // The floor spans y -1 to 0, so a unit box centred below -2 has passed right through
            // it.
            EXPECT_LT(y, -2.0f);
            EXPECT_FALSE(boxCollider->IsTouching(floor));
        }
        Destroy(floor->gameObject());
        Destroy(box->gameObject());
        Steps(1);
        // A layer ignore belongs to the layer numbers and outlives both objects. It is undone here
        // because TearDown restores the matrix only after the last case.
        if (c.change == Change::IgnoreLayers) {
            EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(c.floorLayer, c.boxLayer));
            Physics2D::IgnoreLayerCollision(c.floorLayer, c.boxLayer, false);
        }
    }
}

TEST_F(LayerFilteringTest, PairIgnoresSurviveDisablingAndEndWithTheCollider) {
    BoxCollider2D* floor = Ground();
    Rigidbody2D* box = Box("box", {0, 3});
    auto* boxCollider = box->GetComponent<Collider2D>();
    Physics2D::IgnoreCollision(floor, boxCollider);
    boxCollider->SetEnabled(false);
    boxCollider->SetEnabled(true);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, boxCollider));
    Steps(60);
    EXPECT_LT(box->transform()->position().y, -2.0f);
    Destroy(box->gameObject());
    Steps(1);
    // The ignore was tied to the destroyed collider, so a new one in the same place must start
    // without it.
    Rigidbody2D* next = Box("next", {0, 3});
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(floor, next->GetComponent<Collider2D>()));
}

TEST_F(LayerFilteringTest, IgnoredLayersMakeNoTriggerContactsEither) {
    std::vector<std::string> lines;
    const int shot = LayerMask::NameToLayer("playerProjectile");
    const int player = LayerMask::NameToLayer("player");
    GameObject* zone = GameObject::Create("zone");
    zone->layer = player;
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone->AddComponent<ContactLog>(&lines);
    Rigidbody2D* ball = Ball("ball", {0, 3}, 0.2f);
    ball->gameObject()->layer = shot;
    // In the test above a box falls from this height to below -2 in 60 steps, so the ball crosses
    // the zone around the origin; any callback there would add a line.
    Steps(60);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace ff::test
