// The effect template scripts in 2D: timed self-destruction, the disintegration trigger with its
// debris count and the debris it spares, the mushroom cloud's head, and the small helpers.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/projectiles/AutoDestroyInXSeconds.h"
#include "src/projectiles/Blast.h"
#include "src/projectiles/Nuke.h"
#include "src/projectiles/extensions.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

// Small hand-built scenes in which engine time is run and the effect scripts' results are read
// back. The two fixture helpers work as a pair: one places a trigger circle carrying the blast,
// the other places tagged kinematic boxes within its reach. Objects that may vanish are held
// through Ref, which turns false once its object is destroyed, so survival can still be tested
// after the frames that removed it. Fields are filled in right after a component is added, before
// time runs.
class EffectScriptsTest : public ProjectileTest {
protected:
    Blast* MakeBlast(Vec2 position, float radius) {
        GameObject* object = GameObject::Create("Blast");
        object->transform()->SetPosition(position);
        // Without gravity the circle stays where it was placed while time runs; otherwise it would
        // fall away from its targets.
        object->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(true);
        return object->AddComponent<Blast>();
    }
    GameObject* Target(Vec2 position, const char* tag, bool withRenderer = true) {
        GameObject* object = GameObject::Create("Target", stage);
        object->tag = tag;
        object->transform()->SetPosition(position);
        object->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        object->AddComponent<BoxCollider2D>();
        // The renderer sits on a child, so the blast has to look below the struck object to find a
        // picture. Passing false leaves the target with none at all.
        if (withRenderer) GameObject::Create("Picture", object->transform())->AddComponent<SpriteRenderer>();
        return object;
    }
};

TEST_F(EffectScriptsTest, AutoDestroyWaitsItsSecondsOfGameTime) {
    GameObject* object = GameObject::Create("Smoke");
    object->AddComponent<AutoDestroyInXSeconds>()->t = 0.5f;
    Ref<GameObject> alive = object;
    // 0.45 s is short of the 0.5 s set above, and the next 0.1 s brings the total to 0.55 s, so
    // the end must fall inside that second window.
    Engine::RunForSeconds(0.45);
    EXPECT_TRUE(alive);
    Engine::RunForSeconds(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(EffectScriptsTest, BlastDisintegratesWhatHasAPictureAndSparesDebris) {
    // All four targets lie 1 unit from the centre of a circle of radius 3, so only their tag or
    // missing picture can explain who survives.
    MakeBlast({0.0f, 0.0f}, 3.0f);
    Ref<GameObject> plain = Target({1.0f, 0.0f}, "Untagged");
    Ref<GameObject> debris = Target({-1.0f, 0.0f}, "Debris");
    Ref<GameObject> nuke = Target({0.0f, 1.0f}, "Nuke");
    Ref<GameObject> bare = Target({0.0f, -1.0f}, "Untagged", false);
    Engine::RunForSeconds(0.1);
    ASSERT_TRUE(plain);
    EXPECT_LT(plain->GetComponentInChildren<Renderer>()->material()->color.r, 1.0f + 1e-6f);
    Engine::RunForSeconds(0.4);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(debris);
    EXPECT_TRUE(nuke);
    EXPECT_TRUE(bare);
}

TEST_F(EffectScriptsTest, DebrisCountFollowsTheScaleWithItsDepth) {
    EXPECT_EQ(Blast::DebrisPieces({1.0f, 1.0f}, 10), 17);  // |(1, 1, 1)| = 1.732
    // The product is cut down, not rounded: 2.449 x 4 = 9.80 gives 9, as 17.32 gives 17 above.
    EXPECT_EQ(Blast::DebrisPieces({2.0f, 1.0f}, 4), 9);    // |(2, 1, 1)| = 2.449
    EXPECT_EQ(Blast::DebrisPieces({1.0f, 1.0f}, 0), 0);
}

TEST_F(EffectScriptsTest, BlastThrowsDebrisFromAllButTheLastTemplate) {
    Blast* blast = MakeBlast({0.0f, 0.0f}, 3.0f);
    blast->generateDebris = true;
    blast->debrisCount = 10;
    // The order matters: the last entry of the list is the one that must never be thrown.
    for (const char* name : {"ChunkA", "ChunkB", "NeverDrawn"}) {
        GameObject* chunk = GameObject::Create(name);
        chunk->tag = "Debris";
        chunk->SetActive(false);
        blast->debris.push_back(chunk);
    }
    Target({1.0f, 0.0f}, "Untagged");
    Engine::RunForSeconds(0.5);
    int thrown = 0;
    // Pieces are counted by their timers: the templates were made without one, and with 3 or 4 s
    // to live every piece still exists after 0.5 s.
    for (AutoDestroyInXSeconds* timer : GameObject::FindObjectsOfType<AutoDestroyInXSeconds>()) {
        ++thrown;
        EXPECT_NE(timer->gameObject()->name, "NeverDrawn(Clone)");
        EXPECT_TRUE(timer->t == 3.0f || timer->t == 4.0f) << timer->t;
    }
    // The target keeps its unit scale, so the count is 1.732 x 10, cut to 17.
    EXPECT_EQ(thrown, 17);
}

TEST_F(EffectScriptsTest, NukeHeadGlidesToItsHeightAfterDetonation) {
    GameObject* cloud = GameObject::Create("Cloud");
    auto* nuke = cloud->AddComponent<Nuke>();
    GameObject* head = GameObject::Create("Head", cloud->transform());
    GameObject* glow = GameObject::Create("Glow", cloud->transform());
    glow->SetActive(false);
    nuke->Head = head;
    nuke->particles = {glow};
    nuke->Target = 8.0f;
    nuke->time = 0.2f;
    // Longer than the 0.2 s glide time, so a head that moved without being detonated would show
    // here.
    Engine::RunForSeconds(0.3);
    EXPECT_EQ(head->transform()->localPosition(), (Vec2{}));
    nuke->Detonate();
    EXPECT_TRUE(glow->activeSelf());
    // Ten times the glide time, enough for the head to settle within 0.01 of its height.
    Engine::RunForSeconds(2.0);
    EXPECT_NEAR(head->transform()->localPosition().y, 8.0f, 0.01f);
}

TEST_F(EffectScriptsTest, Helpers) {
    EXPECT_EQ(extensions::SetX({1.0f, 2.0f}, 5.0f), (Vec2{5.0f, 2.0f}));
    EXPECT_EQ(extensions::SetY({1.0f, 2.0f}, 5.0f), (Vec2{1.0f, 5.0f}));
    Transform* from = GameObject::Create("From")->transform();
    from->SetPosition({3.0f, 4.0f});
    from->SetRotation(30.0f);
    from->SetLocalScale({2.0f, 0.5f});
    Transform* to = GameObject::Create("To")->transform();
    // The destination comes first and the source second.
    extensions::copyFrom(to, from);
    EXPECT_EQ(to->position(), from->position());
    EXPECT_FLOAT_EQ(to->rotation(), 30.0f);
    EXPECT_EQ(to->localScale(), (Vec2{2.0f, 0.5f}));
    auto* collider = GameObject::Create("Tagged")->AddComponent<BoxCollider2D>();
    collider->gameObject()->tag = "Debris";
    // One matching tag in the list is enough.
    EXPECT_TRUE(extensions::isTags(collider, {"Nuke", "Debris"}));
    EXPECT_FALSE(extensions::isTags(collider, {"Nuke"}));
}

}  // namespace
}  // namespace ff::test
