// Exit callbacks run while a body or collider is leaving the world, and game code may make new
// bodies there (debris, pickups). The world must come out of it whole, however much it grew.
#include <functional>

#include "PhysicsTestScene.h"

namespace ff::test {
namespace {

using ProxyLifetimesTest = PhysicsTest;

// On the first collision exit, drops a crowd of boxes far off, enough to grow every pool.
class SpawnOnExit : public Component {
public:
    void OnCollisionExit2D(const Collision2D&) override {
        ++exits;
        if (exits > 1) return;
        for (int i = 0; i < kCrowd; ++i) {
            GameObject* object = GameObject::Create("crowd");
            object->transform()->SetPosition(
                {100.0f + 1.5f * static_cast<float>(i % 20), 10.0f + 1.5f * static_cast<float>(i / 20)});
            crowd.push_back(object->AddComponent<Rigidbody2D>());
            object->AddComponent<BoxCollider2D>();
        }
    }

    static constexpr int kCrowd = 200;
    int exits = 0;
    std::vector<Rigidbody2D*> crowd;
};

TEST_F(ProxyLifetimesTest, ExitCallbacksThatMakeBodiesLeaveTheWorldWhole) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D*, BoxCollider2D*)> act;
        bool shapeStays;  // the box's collider still has its shape afterwards
        bool keepsBody;   // ...on its own body (otherwise as a static shape)
    };
    const std::vector<Case> cases = {
        {"body disabled", [](Rigidbody2D* body, BoxCollider2D*) { body->SetEnabled(false); }, true, false},
        {"collider disabled", [](Rigidbody2D*, BoxCollider2D* box) { box->SetEnabled(false); }, false, false},
        {"collider turned into a trigger", [](Rigidbody2D*, BoxCollider2D* box) { box->SetIsTrigger(true); },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D* ground = Ground();
        Rigidbody2D* body = Box("box", {0, 0.5f});
        auto* box = body->GetComponent<BoxCollider2D>();
        auto* spawner = body->gameObject()->AddComponent<SpawnOnExit>();
        Steps(5);
        ASSERT_TRUE(box->IsTouching(ground));

        c.act(body, box);
        EXPECT_EQ(spawner->exits, 1);
        ASSERT_EQ(spawner->crowd.size(), static_cast<size_t>(SpawnOnExit::kCrowd));
        EXPECT_EQ(box->shapeCount(), c.shapeStays ? 1 : 0);
        EXPECT_EQ(box->attachedRigidbody(), c.keepsBody ? body : nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), c.shapeStays ? box : nullptr);

        Steps(10);
        EXPECT_EQ(spawner->exits, 1);
        for (Rigidbody2D* member : spawner->crowd) {
            ASSERT_LT(member->velocity().y, 0.0f) << "every box made in the callback falls";
            ASSERT_EQ(member->GetComponent<BoxCollider2D>()->attachedRigidbody(), member);
        }
        for (Rigidbody2D* member : spawner->crowd) Destroy(member->gameObject());
        Destroy(body->gameObject());
        Destroy(ground->gameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace ff::test
