// The props that answer explosions: the chest that flies to the player, and the bone that turns
// solid once an explosion has passed it, unless something solid still lies in it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonCollider2D.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/Bone.h"
#include "src/world/Chest.h"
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
    ImpactHooks::Call(ImpactHooks::Get().chestReward, chest->GetComponent<PolygonCollider2D>());
    Engine::RunFrame();
    EXPECT_EQ(chest->GetComponent<Rigidbody2D>(), nullptr) << "it no longer falls or collides";
    EXPECT_EQ(chest->GetComponent<PolygonCollider2D>(), nullptr);
    Engine::RunForSeconds(Chest::kRiseSeconds);
    EXPECT_NEAR(chest->transform()->position().y, Chest::kRise, 0.35f) << "risen (and shaking)";
    EXPECT_NEAR(std::remainder(chest->transform()->rotation() - Chest::kTip, 360.0f), 0.0f, 0.5f) << "tipped over";
    Engine::RunForSeconds(Chest::kSwellSeconds + Chest::kFlySeconds + 0.1);
    EXPECT_LT(Vec2::Distance(chest->transform()->position(), player->transform()->position()), 0.1f);
    EXPECT_NEAR(chest->transform()->localScale().x, 0.0f, 0.01f) << "gone into the player; the object stays";
}

TEST_F(LevelPropsTest, ABoneTurnsSolidAfterAnImpactUnlessSomethingSolidLiesInIt) {
    Ref<Bone> bone(MechanismKinds::BuildBone(At({0, 0}), stage)->GetComponent<Bone>());
    Rigidbody2D* rock = HeavyBox({0.3f, 0}, 50.0f, {0.5f, 0.5f});
    rock->SetBodyType(RigidbodyType2D::Kinematic);
    Engine::RunFrame();
    KillerAt({0, 0.2f});
    EXPECT_TRUE(bone->isTrigger()) << "the rock lies in it";
    EXPECT_FALSE(bone->isCheckPending()) << "the check ended; the next impact tries again";

    Destroy(rock->gameObject());
    Engine::RunFrame();
    KillerAt({0, 0.2f});
    EXPECT_FALSE(bone->isTrigger());
    EXPECT_FALSE(bone->GetComponent<PolygonCollider2D>()->isTrigger());
    EXPECT_EQ(bone->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
}

}  // namespace
}  // namespace ff::test
