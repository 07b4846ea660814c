// End to end: the game's rocket flies into a metal structure and cuts its metal hole there. The
// metal's cut mask and colliders lose what the hole covers at the impact, the rest of it stays
// solid, and the structure stays one piece. A picture of the holed static pillar is written beside
// the test executable (screenshots/metal_hole.png).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/terrain/DestructibleSprite.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/world/MetalBarricade.h"
#include "src/world/StructureFactory.h"
#include "tests/projectiles/ProjectileTestScene.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

class MetalHoleTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
    }
    void TearDown() override {
        ProjectileTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    // Whether the point, in the structure's own frame, lies inside one of its colliders.
    static bool Solid(const GameObject& metal, Vec2 local) {
        const Vec2 point = metal.transform()->TransformPoint(local);
        const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(point);
        return std::any_of(hits.begin(), hits.end(),
                           [&](const Collider2D* hit) { return hit->gameObject() == &metal; });
    }
};

TEST_F(MetalHoleTest, ARocketCutsAHoleWhereItHitsTheMetal) {
    Ground(0.0f, 400.0f);
    const struct {
        const char* name;
        bool isStatic;
        float x;  // where the pillar stands; each row fires along its own lane
    } cases[] = {{"static pillar", true, 20.0f}, {"free-standing pillar", false, 120.0f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        GameObject* metal = BuildStructure(
            {StructureMaterial::Metal, StructureShape::Pillar, {}, {row.x, 1.5f}, 0.0f, row.isStatic, 5},
            stage);
        Engine::RunForSeconds(0.2);  // settles on the ground
        // In the pillar's frame: just behind the face the rocket hits, and high above the impact.
        const Vec2 behindTheFace{-0.2f, 0.0f}, farAbove{0.0f, 1.3f};
        ASSERT_TRUE(Solid(*metal, behindTheFace));
        ASSERT_TRUE(Solid(*metal, farAbove));

        Fire(PooledObjectType::RegularRocket, {row.x - 12.0f, 1.5f}, {40.0f, 0.0f}, 0.0f);
        Engine::RunForSeconds(1.0);

        ASSERT_FALSE(metal->IsDestroyed());
        EXPECT_FALSE(Solid(*metal, behindTheFace)) << "the hole goes through the collider";
        EXPECT_TRUE(Solid(*metal, farAbove)) << "the rest of the metal stays";
        auto* mask = metal->GetComponent<DestructibleSprite>();
        ASSERT_NE(mask, nullptr) << "metal is cut through its mask";
        EXPECT_LT(mask->solidTexelCount(), mask->originalAlpha().CountSolid());
        EXPECT_FLOAT_EQ(metal->GetComponent<MetalBarricade>()->damageReceived,
                        DestructionRadius::kDefaultMetalDamage)
            << "the destruction radius hit it once";
    }
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    camera->transform()->SetPosition({cases[0].x, 1.5f});
    camera->AddComponent<Camera>()->orthographicSize = 3.0f;
    RenderSystem::RequestScreenshot(ScreenshotPath("metal_hole.png"));
    Engine::RunFrame();
    EXPECT_TRUE(RenderSystem::LastScreenshotSaved());
    int wholes = 0;
    for (auto* barricade : GameObject::FindObjectsOfType<MetalBarricade>())
        wholes += barricade->hasSubshatterStep ? 1 : 0;
    EXPECT_EQ(wholes, 2) << "a hole never copies a structure";
}

}  // namespace
}  // namespace ff::test
