// The props that answer explosions: the chest that flies to the player, the bone that turns
// solid once an explosion has passed it (unless something solid still lies in it), and the
// hanging lantern that drops, flickers out and dissolves when hit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/PolygonCollider2D.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/Bone.h"
#include "src/world/Chest.h"
#include "src/world/HangingLantern.h"
#include "src/world/LanternController.h"
#include "src/world/MechanismKinds.h"
#include "tests/projectiles/ProjectileTestScene.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

class LevelPropsTest : public ProjectileTest {
protected:
    static PlacedObjectDef At(Vec2 position) {
        PlacedObjectDef placement;
        placement.position = position;
        return placement;
    }
    // Radius, damage kind and position are all set before SetActive(true), so the killer is in
    // place when it starts to act. The 0.15 seconds that follow let the overlap be found and
    // answered before the caller checks anything.
    void KillerAt(Vec2 position) {
        GameObject* killer = Instantiate(Templates::Acquire(ToString(PooledObjectType::KillerRadius)));
        Templates::Release(ToString(PooledObjectType::KillerRadius));
        killer->GetComponent<KillerRadius>()->Setup(0.5f, DamageKind::Regular, 0);
        killer->transform()->SetPosition(position);
        killer->SetActive(true);
        Engine::RunForSeconds(0.15);
    }
};

TEST_F(LevelPropsTest, AnExplosionSendsTheChestUpAndThenIntoThePlayer) {
    PlayerController* player = MakePlayer({-10, 0});
    GameObject* chest = MechanismKinds::BuildChest(At({0, 0}), stage);
    Engine::RunFrame();
    // The reward hook is called by hand with the chest's collider, so this test needs no
    // explosion. The frame after it lets the removal of body and collider take effect before they
    // are looked up.
    ImpactHooks::Call(ImpactHooks::Get().chestReward, chest->GetComponent<PolygonCollider2D>());
    Engine::RunFrame();
    EXPECT_EQ(chest->GetComponent<Rigidbody2D>(), nullptr) << "it no longer falls or collides";
    EXPECT_EQ(chest->GetComponent<PolygonCollider2D>(), nullptr);
    Engine::RunForSeconds(Chest::kRiseSeconds);
    EXPECT_NEAR(chest->transform()->position().y, Chest::kRise, 0.35f) << "risen (and shaking)";
    // std::remainder folds the difference into -180 to 180 degrees, so the same pose passes
    // whichever full turn it is reported in: a difference of 359.8 becomes -0.2, within the 0.5
    // allowed.
    EXPECT_NEAR(std::remainder(chest->transform()->rotation() - Chest::kTip, 360.0f), 0.0f, 0.5f)
        << "tipped over";
    // The extra 0.1 seconds make sure the last step of the flight has run.
    Engine::RunForSeconds(Chest::kSwellSeconds + Chest::kFlySeconds + 0.1);
    EXPECT_LT(Vec2::Distance(chest->transform()->position(), player->transform()->position()), 0.1f);
    EXPECT_NEAR(chest->transform()->localScale().x, 0.0f, 0.01f) << "gone into the player; the object stays";
}

TEST_F(LevelPropsTest, ABoneTurnsSolidAfterAnImpactUnlessSomethingSolidLiesInIt) {
    Ref<Bone> bone(MechanismKinds::BuildBone(At({0, 0}), stage)->GetComponent<Bone>());
    Rigidbody2D* rock = HeavyBox({0.3f, 0}, 50.0f, {0.5f, 0.5f});
    // A kinematic rock is not moved by gravity, so it still lies in the bone when the impact
    // comes.
    rock->SetBodyType(RigidbodyType2D::Kinematic);
    Engine::RunFrame();
    KillerAt({0, 0.2f});
    EXPECT_TRUE(bone->isTrigger()) << "the rock lies in it";
    EXPECT_FALSE(bone->isCheckPending()) << "the check ended; the next impact tries again";

    Destroy(rock->gameObject());
    // The frame lets the rock's destruction go through first; a rock still present would block the
    // second check as well.
    Engine::RunFrame();
    KillerAt({0, 0.2f});
    EXPECT_FALSE(bone->isTrigger());
    EXPECT_FALSE(bone->GetComponent<PolygonCollider2D>()->isTrigger());
    EXPECT_EQ(bone->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(LevelPropsTest, AHitLanternDropsFlickersOutOnceAndDissolves) {
    struct Row {
        const char* what;
        bool byBracket;
        std::function<void(LanternController&)> hit;
    };
    GameObject* impact = GameObject::Create("Impact");
    // The tag marks this plain box as a killer radius. Its collider is handed straight to
    // OnTriggerEnter2D, so it never has to overlap a lantern.
    impact->tag = KillerRadius::kTag;
    Collider2D* impactCollider = impact->AddComponent<BoxCollider2D>();
    const Row rows[] = {
        {"two impacts in one frame, on the chain", false,
         [impactCollider](LanternController& lantern) {
             // Both calls come before any frame runs. The second must not start another flicker
             // sequence, which the exact flicker count below would show.
             lantern.OnTriggerEnter2D(impactCollider);
             lantern.OnTriggerEnter2D(impactCollider);
         }},
        {"a fast swing, on the bracket", true,
         [](LanternController& lantern) {
             // No callback is made here: the lantern has to notice the speed of its own body while
             // the engine runs.
             lantern.GetComponent<Rigidbody2D>()->SetVelocity({16.0f, 0.0f});
         }},
    };
    float x = 0.0f;
    for (const Row& row : rows) {
        // x grows before it is used, so the lanterns hang at 10 and 20, apart from each other.
        PlacedObjectDef placement = At({x += 10.0f, 5.0f});
        if (row.byBracket) placement.tuning["bracket"] = 1.0f;
        GameObject* holder = HangingLantern::Build(placement, stage);
        // The Ref turns false once the lantern is destroyed, which the last check of the row
        // relies on.
        Ref<LanternController> lantern(holder->GetComponentInChildren<LanternController>());
        ASSERT_TRUE(lantern);
        Engine::RunForSeconds(1.0);
        EXPECT_FALSE(lantern->isBroken()) << row.what << ": it hangs still";
        const float hangingY = lantern->transform()->position().y;
        EXPECT_NEAR(hangingY, 5.0f - HangingLantern::kHangerLength - 0.45f, 0.1f) << row.what;

        row.hit(*lantern);
        // 0.4 seconds must cover the whole flicker sequence, since the count is compared for
        // equality.
        Engine::RunForSeconds(0.4);
        ASSERT_TRUE(lantern->isBroken()) << row.what;
        EXPECT_EQ(lantern->flickers(), LanternController::kFlickers) << row.what << ": one flicker sequence";
        // Both hinges must be off in either variant, or the lantern would stay hanging by the
        // other one.
        EXPECT_FALSE(lantern->chainHinge->enabled());
        EXPECT_FALSE(lantern->woodHinge->enabled());
        EXPECT_FLOAT_EQ(lantern->GetComponent<Rigidbody2D>()->mass(), LanternController::kBrokenMass);
        Engine::RunForSeconds(1.0);
        EXPECT_LT(lantern->transform()->position().y, hangingY - 1.0f) << row.what << ": it drops";
        // By now 6.9 seconds have passed since the hit (0.4 + 1.0 + 5.5).
        Engine::RunForSeconds(5.5);
        EXPECT_FALSE(lantern) << row.what << ": dissolved";
    }
}

}  // namespace
}  // namespace ff::test
