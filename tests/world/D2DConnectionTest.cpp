// The welded joint between destructible sprites: a cut that splits the held body moves the joint
// to the chunk its own side touches, and a cut that leaves its own side touching nothing takes
// the joint away. Triggers and colliders on other layers never hold it.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "src/world/D2DConnection.h"
#include "tests/support/EngineTest.h"

namespace ff::test {
namespace {

class D2DConnectionTest : public EngineTest {
protected:
    // A still, solid, destructible block whose bottom-left corner is at `corner`.
    static DestructibleSprite* Block(const char* name, Vec2 corner, Vec2 size) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(corner + size * 0.5f);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetMass(10.0f);
        auto* sprite = object->AddComponent<DestructibleSprite>();
        const int w = Mathf::RoundToInt(size.x * sprite->def.texelsPerUnit);
        const int h = Mathf::RoundToInt(size.y * sprite->def.texelsPerUnit);
        sprite->SetPicture(Bitmap(w, h, PackColor(Color::FromHex("#a39e93"))));
        return sprite;
    }
    static Ref<FixedJoint2D> Weld(DestructibleSprite& own, DestructibleSprite& held) {
        auto* joint = own.gameObject()->AddComponent<FixedJoint2D>();
        joint->SetConnectedBody(held.GetComponent<Rigidbody2D>());
        own.gameObject()->AddComponent<D2DConnection>()->joint = joint;
        return Ref<FixedJoint2D>(joint);
    }
    static void Cut(Vec2 centre, Vec2 size) {
        StampDef hole;
        hole.shape = &StampShape::Hole();
        hole.centre = centre;
        hole.width = size.x;
        hole.height = size.y;
        ASSERT_GE(DestructibleTerrain::Stamp(hole), 1);
    }
};

TEST_F(D2DConnectionTest, ASplitOfTheHeldBodyMovesTheJointToTheChunkItsSideTouches) {
    DestructibleSprite* own = Block("Own", {-2, 0}, {2, 1});
    DestructibleSprite* held = Block("Held", {0, 0}, {6, 1});
    Ref<FixedJoint2D> joint = Weld(*own, *held);
    Frames(2);
    std::vector<Ref<DestructibleSprite>> chunks;
    Subscription s = held->split.Subscribe([&](const auto& list) { chunks = list; });
    Cut({3, 0.5f}, {1.5f, 3});
    ASSERT_EQ(chunks.size(), 2u);
    Frames(3);
    ASSERT_TRUE(joint);
    Rigidbody2D* near = nullptr;
    for (const auto& chunk : chunks) {
        // Both chunks keep the whole object's place; their colliders tell them apart.
        const PolygonCollider2D* collider =
            chunk ? D2DConnection::PolygonColliderOf(*chunk->gameObject()) : nullptr;
        if (collider && collider->bounds().x < 1.0f) near = chunk->GetComponent<Rigidbody2D>();
    }
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(joint->connectedBody(), near) << "the chunk beside the own block";
    EXPECT_TRUE(joint->enabled());
}

TEST_F(D2DConnectionTest, ACutKeepsTheJointWhileItsSideTouchesAndTakesItAwayOnceNothingDoes) {
    DestructibleSprite* own = Block("Own", {-2, 0}, {2, 1});
    DestructibleSprite* held = Block("Held", {0, 0}, {2, 1});
    Ref<FixedJoint2D> joint = Weld(*own, *held);
    Frames(2);
    Cut({-1.7f, 0.5f}, {0.5f, 0.5f});  // a hole far from the held block
    Frames(3);
    ASSERT_TRUE(joint) << "still touching";
    EXPECT_EQ(joint->connectedBody(), held->GetComponent<Rigidbody2D>());
    Cut({-0.2f, 0.5f}, {1.0f, 3});  // the own block's edge beside the held one
    Frames(3);
    EXPECT_FALSE(joint);
    EXPECT_EQ(own->GetComponent<D2DConnection>(), nullptr);
}

TEST_F(D2DConnectionTest, OnlySolidDefaultCollidersHoldAJoint) {
    GameObject* probe = GameObject::Create("Probe");
    probe->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    auto* collider = probe->AddComponent<BoxCollider2D>();
    collider->SetSize({1, 1});
    struct Row {
        const char* what;
        const char* layer;
        bool trigger;
        bool holds;
    };
    const Row rows[] = {{"solid on Default", "Default", false, true},
                        {"a trigger on Default", "Default", true, false},
                        {"solid on another layer", "Ground", false, false}};
    for (const Row& row : rows) {
        GameObject* other = GameObject::Create(row.what);
        other->layer = LayerMask::NameToLayer(row.layer);
        other->transform()->SetPosition({0.9f, 0});
        other->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        auto* box = other->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(row.trigger);
        Frames(1);
        EXPECT_EQ(D2DConnection::TouchedBody(collider) != nullptr, row.holds) << row.what;
        Destroy(other);
        Frames(1);
    }
}

}  // namespace
}  // namespace ff::test
