// A body's mass follows its colliders when many are rebuilt at once, spinning or not.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace ff::test {
namespace {

class MassRebuildTest : public PhysicsTest {};

TEST_F(MassRebuildTest, ManyCollidersRebuiltTogetherGiveTheMassAndCentreOfTheirAreas) {
    Physics2D::settings().gravity = {0, 0};
    for (float spin : {0.0f, 90.0f}) {
        SCOPED_TRACE(spin);
        GameObject* object = GameObject::Create("raft");
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetUseAutoMass(true);
        std::vector<BoxCollider2D*> boxes;
        // Unit boxes along x = 0..9 with density 1..10: mass 55, centre at sum(i * (i + 1)) / 55.
        for (int i = 0; i < 10; ++i) {
            auto* box = object->AddComponent<BoxCollider2D>();
            box->SetOffset({static_cast<float>(i), 0});
            box->SetDensity(static_cast<float>(i + 1));
            boxes.push_back(box);
        }
        body->SetAngularVelocity(spin);
        EXPECT_NEAR(body->mass(), 55.0f, 1e-3f);
        EXPECT_NEAR(body->worldCenterOfMass().x, 330.0f / 55.0f, 1e-4f);
        // Every box twice as tall, all rebuilt in the same pass: twice the mass, same centre.
        for (BoxCollider2D* box : boxes) box->SetSize({1, 2});
        Physics2D::SyncTransforms();
        EXPECT_NEAR(body->mass(), 110.0f, 1e-3f);
        EXPECT_NEAR(body->worldCenterOfMass().x, 330.0f / 55.0f, 1e-4f);
        // The densities are back on the fixtures: a later change of one box counts the others.
        boxes[0]->SetDensity(12);
        EXPECT_NEAR(body->mass(), 132.0f, 1e-3f);
        Destroy(object);
        Steps(1);
    }
}

}  // namespace
}  // namespace ff::test
