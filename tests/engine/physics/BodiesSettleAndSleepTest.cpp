/*
 * Checks how rigid bodies move, rest, change type and own their colliders, by building small
 * scenes and comparing the outcome with values worked out by hand. Ground, Box and Ball set up a
 * scene, and Steps advances it by 0.02 s a step, so 50 steps are one second. The top of the ground
 * lies at y = 0, which puts the centre of a resting unit box at 0.5. Tests read the result through
 * the body or through its transform, and some write the transform to see the body follow.
 */
#include "PhysicsTestScene.h"

#include <algorithm>

namespace ff::test {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, StackOfBoxesSettlesAndSleeps) {
    Ground();
    std::vector<Rigidbody2D*> stack;
    // Boxes start 1.05 apart but are 1 high, so each one drops a little: the sixth goes from 5.80
    // to rest at 5.5.
    for (int i = 0; i < 6; ++i) stack.push_back(Box("box" + std::to_string(i), {0.0f, 0.55f + 1.05f * i}));
    Steps(250);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Rigidbody2D* box = stack[i];
        EXPECT_TRUE(box->IsSleeping());
        // The allowed error grows with height because the gaps add up: 0.02 for the lowest box,
        // 0.12 for the sixth.
        EXPECT_NEAR(box->transform()->position().y, 0.5f + i,
                    0.02f * (i + 1));  // shape skins leave tiny gaps
        EXPECT_NEAR(Mathf::DeltaAngle(box->transform()->rotation(), 0.0f), 0.0f, 1.0f);
        EXPECT_LT(box->velocity().Length(), Physics2D::kLinearSleepTolerance);
    }
    // A sleeping stack no longer writes its transforms: moving one wakes it through the sync.
    stack[5]->transform()->SetPosition({5, 3});
    Steps(1);
    EXPECT_FALSE(stack[5]->IsSleeping());
}

TEST_F(BodiesTest, TransformFollowsTheBodyAndMovesIt) {
    Rigidbody2D* body = Ball("ball", {0, 10});
    body->SetGravityScale(0);
    body->SetVelocity({3, 0});
    Steps(50);
    EXPECT_NEAR(body->transform()->position().x, 3.0f, 0.01f);
    body->transform()->SetPosition({-4, 2});
    Steps(1);
    // The new position is taken over before the step and the velocity survives it, so the body
    // moves on from -4 by 3 * 0.02 to -3.94.
    EXPECT_NEAR(body->position().x, -4.0f + 3 * 0.02f, 1e-3f);
    EXPECT_NEAR(body->position().y, 2.0f, 1e-3f);
}

TEST_F(BodiesTest, TypeSwitchKeepsSettingsAndCanBeRestored) {
    Ground();
    Rigidbody2D* body = Box("crate", {0, 5});
    body->SetMass(7);
    body->SetDrag(0.5f);
    Steps(10);
    RigidbodyType2D recorded = body->bodyType();
    body->SetBodyType(RigidbodyType2D::Static);
    // Read after the switch, since ten steps of falling came before it; from here a static body
    // must match exactly.
    Vec2 frozenAt = body->transform()->position();
    Steps(20);
    EXPECT_EQ(body->transform()->position(), frozenAt);
    body->SetBodyType(recorded);
    EXPECT_FLOAT_EQ(body->mass(), 7);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    Steps(150);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(BodiesTest, ForcesImpulsesAndTorqueFollowMass) {
    struct Case {
        const char* name;
        ForceMode2D mode;
        Vec2 push;
        float mass;
        Vec2 expectedVelocity;  // after one step
    };
    // A force acts for the 0.02 s of a step, 100 / 2 * 0.02 = 1, while an impulse changes the
    // velocity at once, 10 / 2 = 5.
    const std::vector<Case> cases = {
        {"force", ForceMode2D::Force, {100, 0}, 2, {100.0f / 2 * 0.02f, 0}},
        {"impulse", ForceMode2D::Impulse, {10, 0}, 2, {5, 0}},
        {"impulse on heavy body", ForceMode2D::Impulse, {0, 10}, 10, {0, 1}},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The balls go to x = 10, 20 and 30, because earlier ones stay in the world and must not
        // be hit.
        Rigidbody2D* body = Ball(c.name, {x += 10, 0});
        body->SetGravityScale(0);
        body->SetMass(c.mass);
        body->AddForce(c.push, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity.x, 1e-3f);
        EXPECT_NEAR(body->velocity().y, c.expectedVelocity.y, 1e-3f);
    }
    Rigidbody2D* spinner = Box("spinner", {-10, 0});
    spinner->SetGravityScale(0);
    spinner->AddTorque(1, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_GT(spinner->angularVelocity(), 0);  // counter-clockwise
    Rigidbody2D* pushedOffCentre = Box("offCentre", {-20, 0});
    pushedOffCentre->SetGravityScale(0);
    // The push acts half a unit right of the centre, giving a torque of 0.5 * 1 counter-clockwise;
    // the linear velocity is the same as for a central push.
    pushedOffCentre->AddForceAtPosition({0, 1}, {-19.5f, 0}, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_GT(pushedOffCentre->angularVelocity(), 0);
    EXPECT_NEAR(pushedOffCentre->velocity().y, 1.0f, 1e-3f);
}

TEST_F(BodiesTest, BouncinessAndFrictionShapeTheMotion) {
    Ground(0, 100);
    struct Case {
        const char* name;
        float bounciness, friction;
        float minRebound, maxRebound;  // highest bottom after the first touch, dropped from 5
        float minSlide, maxSlide;      // distance slid from 5 units/s over 3 s
    };
    // Ideal values behind the ranges: a rebound keeps 0.8 squared of the height, 0.64 * 5 = 3.2; a
    // combined friction of 1 stops 5 units/s after 25 / (2 * 9.81) = 1.27 units; without friction
    // the box covers 5 * 3 = 15.
    const std::vector<Case> cases = {
        {"dead and rough", 0.0f, 1.0f, 0.0f, 0.05f, 1.0f, 2.5f},
        {"bouncy", 0.8f, 1.0f, 2.5f, 3.5f, 1.0f, 2.5f},
        {"frictionless", 0.0f, 0.0f, 0.0f, 0.05f, 14.9f, 15.1f},
    };
    auto makeBox = [](const char* name, Vec2 at, const Case& c) {
        Rigidbody2D* box = Box(name, at);
        // Without this a box could tip, and its centre minus 0.5 would no longer be its bottom.
        box->SetFreezeRotation(true);
        auto* collider = box->GetComponent<Collider2D>();
        collider->SetBounciness(c.bounciness);
        collider->SetFriction(c.friction);
        return box;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D* dropped = makeBox("dropped", {0, 5.5f}, c);
        float highest = 0;
        bool touched = false;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            // Stays set once true, so the start height of 5 is left out but the whole bounce
            // counts.
            touched = touched || dropped->GetComponent<Collider2D>()->IsTouchingLayers();
            if (touched) highest = std::max(highest, dropped->transform()->position().y - 0.5f);
        }
        EXPECT_GE(highest, c.minRebound);
        EXPECT_LE(highest, c.maxRebound);
        Destroy(dropped->gameObject());
        Rigidbody2D* slider = makeBox("slider", {-30, 0.5f}, c);
        slider->SetVelocity({5, 0});
        Steps(150);
        float slid = slider->transform()->position().x + 30;
        EXPECT_GE(slid, c.minSlide);
        EXPECT_LE(slid, c.maxSlide);
        Destroy(slider->gameObject());
        Steps(1);
    }
}

TEST_F(BodiesTest, AutoMassComesFromDensityAndArea) {
    Rigidbody2D* body = Box("plank", {0, 0}, {2, 1});
    body->GetComponent<Collider2D>()->SetDensity(3);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);  // the set mass, whatever the density
    body->SetUseAutoMass(true);
    // Density 3 times area 2 * 1. After the resize it is 3 * 4 = 12, without another call to
    // SetUseAutoMass.
    EXPECT_NEAR(body->mass(), 6.0f, 1e-4f);
    body->GetComponent<BoxCollider2D>()->SetSize({4, 1});
    EXPECT_NEAR(body->mass(), 12.0f, 1e-4f);
}

TEST_F(BodiesTest, InstantiatedCopiesGetBodiesOfTheirOwn) {
    Rigidbody2D* original = Box("template", {0, 5});
    original->SetGravityScale(0);
    original->SetMass(3);
    GameObject* copy = Instantiate(original->gameObject(), Vec2{4, 5}, 0);
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    ASSERT_NE(copyBody, original);
    EXPECT_EQ(copy->GetComponent<Collider2D>()->attachedRigidbody(), copyBody);
    EXPECT_FLOAT_EQ(copyBody->mass(), 3.0f);
    // Moves the copy only: 25 steps at -2 take it from 5 to 4, while the original must stay put.
    copyBody->SetVelocity({0, -2});
    Steps(25);
    EXPECT_NEAR(copy->transform()->position().y, 4.0f, 0.01f);
    EXPECT_NEAR(original->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), copy->GetComponent<Collider2D>());
}

TEST_F(BodiesTest, ConstraintsFreezeAxesAndRotation) {
    Ground();
    Rigidbody2D* slider = Box("slider", {0, 3});
    slider->SetConstraints(kFreezePositionX);
    slider->SetVelocity({5, 0});
    Rigidbody2D* spinner = Box("spinner", {5, 3});
    spinner->SetFreezeRotation(true);
    // Over the 100 steps this spin would amount to 180 degrees if rotation were not frozen.
    spinner->SetAngularVelocity(90);
    Rigidbody2D* pinned = Box("pinned", {-5, 3});
    pinned->SetConstraints(kFreezePosition);
    Steps(100);
    EXPECT_NEAR(slider->transform()->position().x, 0.0f, 0.02f);
    EXPECT_NEAR(slider->transform()->position().y, 0.5f, 0.05f);  // still falls
    EXPECT_NEAR(Mathf::DeltaAngle(spinner->transform()->rotation(), 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(pinned->transform()->position().y, 3.0f, 0.02f);
    // Lifting the constraint must set the hanging body falling again without any push.
    pinned->SetConstraints(kConstraintsNone);
    Steps(100);
    EXPECT_NEAR(pinned->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(BodiesTest, BodyThatIsNotSimulatedTakesNoPart) {
    Ground();
    Rigidbody2D* body = Box("ghost", {0, 3});
    body->SetSimulated(false);
    Steps(50);
    EXPECT_NEAR(body->transform()->position().y, 3.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    body->SetSimulated(true);
    Steps(100);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(BodiesTest, FastBodiesDoNotTunnelThroughThinFloors) {
    // Faster than Box2D's 2 units per step: the world substeps.
    Ground(0, 40);
    Rigidbody2D* shot = Ball("shot", {0, 20}, 0.1f);
    shot->SetGravityScale(0);
    // This is 6 units per step against a ball only 0.2 across, so one undivided step could jump
    // past the floor.
    shot->SetVelocity({0, -300});
    Steps(20);
    EXPECT_GT(shot->transform()->position().y, 0.0f);
}

TEST_F(BodiesTest, ChildCollidersBelongToTheNearestBodyAndFollowReparenting) {
    GameObject* holder = GameObject::Create("holder");
    auto* body = holder->AddComponent<Rigidbody2D>();
    GameObject* part = GameObject::Create("part", holder->transform());
    part->transform()->SetLocalPosition({2, 0});
    auto* box = part->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetPosition({20, 0});
    auto* other = loose->AddComponent<Rigidbody2D>();
    // A collider has no fixed owner: its body is looked up again after the parent changes, by the
    // next step at the latest.
    part->transform()->SetParent(loose->transform());
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), other);
    part->transform()->SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // Without a body above it the collider still stands in the world and is found by queries.
    EXPECT_EQ(Physics2D::OverlapPoint(part->transform()->position()), box);
}

}  // namespace
}  // namespace ff::test
