/*
 * Checks that joints hold, break, drive and limit bodies and that a point effector pushes them
 * outwards. The tests build their bodies, set up the joint or effector, let Steps run at 0.02 s a
 * step and compare positions, angles or velocities with values worked out by hand. Gravity is the
 * load in the fixed joint and rebuild tests and is switched off where only a motor or an effector
 * should act.
 */
#include <cmath>

#include "PhysicsTestScene.h"

#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"

namespace ff::test {
namespace {

using JointsAndEffectorsTest = PhysicsTest;

class BreakLog : public Component, public JointBreakListener {
public:
    void OnJointBreak2D(Joint2D* joint) override { broken.push_back(joint); }
    // Entries serve for counting only: a broken joint is removed, so the pointers must not be
    // followed afterwards.
    std::vector<Joint2D*> broken;
};

TEST_F(JointsAndEffectorsTest, FixedJointHoldsAndBreaksAboveItsForce) {
    struct Case {
        const char* name;
        float breakForce;
        bool holds;
    };
    // The hanging box weighs 2 kg: about 19.6 N on the joint.
    for (const Case& c : std::vector<Case>{
             {"unbreakable", INFINITY, true}, {"strong enough", 40, true}, {"too weak", 10, false}}) {
        SCOPED_TRACE(c.name);
        Rigidbody2D* hook = Box("hook", {0, 10});
        hook->SetBodyType(RigidbodyType2D::Static);
        // Leaves 0.1 between the two boxes, so the joint alone carries the load.
        Rigidbody2D* load = Box("load", {0, 8.9f});
        load->SetMass(2);
        auto* joint = load->gameObject()->AddComponent<FixedJoint2D>();
        joint->SetConnectedBody(hook);
        joint->SetBreakForce(c.breakForce);
        auto* log = load->gameObject()->AddComponent<BreakLog>();
        // The raw joint pointer is usable only while the joint holds; the handle tells whether it
        // was removed.
        Ref<FixedJoint2D> handle = joint;
        Steps(50);
        if (c.holds) {
            EXPECT_NEAR(load->transform()->position().y, 8.9f, 0.02f);
            EXPECT_TRUE(log->broken.empty());
            EXPECT_NEAR(joint->reactionForce().Length(), 2 * 9.81f, 0.5f);
        } else {
            // Free fall would cover about 4.9 units in the 50 steps; a drop of 0.9 is enough to
            // show the break.
            EXPECT_LT(load->transform()->position().y, 8.0f);  // fell once the joint gave
            EXPECT_EQ(log->broken.size(), 1u);
            EXPECT_FALSE(handle);  // removed once broken
        }
        Destroy(hook->gameObject());
        Destroy(load->gameObject());
        Steps(1);
    }
}

TEST_F(JointsAndEffectorsTest, HingeTurnsWithItsMotorWithinItsLimits) {
    Rigidbody2D* door = Box("door", {0, 0}, {2, 0.2f});
    door->SetGravityScale(0);
    auto* hinge = door->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});  // turns about its left end, held to the world
    hinge->SetUseMotor(true);
    hinge->SetMotor({90, 1000});
    Steps(50);  // one second at 90 degrees per second
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 3.0f);
    // The centre sits 1 from the hinge at (-1, 0), so a quarter turn brings it to (-1, 1).
    EXPECT_NEAR(door->transform()->position().x, -1.0f, 0.02f);
    EXPECT_NEAR(door->transform()->position().y, 1.0f, 0.02f);
    hinge->SetUseLimits(true);
    hinge->SetLimits({0, 120});
    // Two more seconds of motor would turn the door to 270 degrees; the limit has to stop it at
    // 120.
    Steps(100);
    EXPECT_NEAR(hinge->jointAngle(), 120.0f, 2.0f);
}

TEST_F(JointsAndEffectorsTest, JointIsRebuiltWhenItsBodyChangesType) {
    Rigidbody2D* anchor = Box("anchor", {0, 10});
    anchor->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* load = Box("load", {2, 10});
    auto* hinge = load->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(anchor);
    hinge->SetAnchor({-1, 0});
    Steps(50);  // swings down about (1, 10)
    // The anchor is 1 from the centre of the box, so this distance is the same at every angle of
    // the swing as long as the joint holds.
    EXPECT_NEAR(Vec2::Distance(load->transform()->position(), {1, 10}), 1.0f, 0.05f);
    anchor->SetBodyType(RigidbodyType2D::Static);
    anchor->gameObject()->SetActive(false);
    anchor->gameObject()->SetActive(true);  // a re-created body
    Steps(50);
    EXPECT_NEAR(Vec2::Distance(load->transform()->position(), {1, 10}), 1.0f, 0.05f);
    EXPECT_NEAR(anchor->transform()->position().y, 10.0f, 1e-4f);
}

TEST_F(JointsAndEffectorsTest, PointEffectorPushesBodiesAwayFromItsCentre) {
    const int shielded = LayerMask::NameToLayer("Shield");
    GameObject* blast = GameObject::Create("blast");
    auto* area = blast->AddComponent<CircleCollider2D>();
    area->SetRadius(5);
    area->SetIsTrigger(true);
    auto* effector = blast->AddComponent<PointEffector2D>();
    effector->forceMagnitude = 100;
    // Inverted, so every layer except Shield is pushed.
    effector->colliderMask = ~LayerMask::GetMask({"Shield"});
    struct Target {
        Vec2 at;
        int layer;
        Vec2 direction;  // of the push; zero for none
    };
    const std::vector<Target> targets = {
        {{3, 0}, 0, {1, 0}},    {{0, -2}, 0, {0, -1}}, {{-2, 2}, 0, Vec2{-1, 1}.Normalized()},
        {{0, 3}, shielded, {}}, {{8, 0}, 0, {}},  // outside the circle
        {{0, 0}, 0, {}},                          // at the centre: no direction
    };
    std::vector<Rigidbody2D*> bodies;
    for (const Target& t : targets) {
        Rigidbody2D* body = Ball("target", t.at, 0.25f);
        body->SetGravityScale(0);
        body->gameObject()->layer = t.layer;
        bodies.push_back(body);
    }
    Steps(2);
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        Vec2 v = bodies[i]->velocity();
        // A zero direction has no unit vector to compare with, so these targets are only checked
        // for staying still.
        if (targets[i].direction == Vec2{}) {
            EXPECT_LT(v.Length(), 1e-4f);
            continue;
        }
        EXPECT_GT(v.Length(), 1.0f);
        // The product of two unit vectors is the cosine of the angle between them; 0.999 allows
        // about 2.6 degrees.
        EXPECT_NEAR(Vec2::Dot(v.Normalized(), targets[i].direction), 1.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace ff::test
