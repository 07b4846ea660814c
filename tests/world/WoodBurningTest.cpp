// Fire particles set a wooden structure burning once: it blackens, dissolves, loses its collider
// and is switched off after 7 s.
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/world/WoodBarricade.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

class WoodBurningTest : public StructureTest {};

// Follows one burn along its 7 s: the checks fall at 3.5, 4.5 and 7.1 s after the hit, and each
// Run adds to the time already passed.
TEST_F(WoodBurningTest, AWoodenStructureHitByFireBurnsDownOnce) {
    ParticleEmitter* effects = BuildParticleEmitter();
    GameObject* wall = Structure(StructureMaterial::Wood, StructureShape::Slab, {0, 0});
    auto* wood = wall->GetComponent<WoodBarricade>();
    auto* renderer = wall->GetComponent<SpriteRenderer>();
    auto* collider = wall->GetComponent<PolygonCollider2D>();
    Frames(1);

    wood->OnParticleCollision(effects->woodBurn->gameObject());
    wood->OnParticleCollision(effects->woodBurn->gameObject());  // a second hit changes nothing
    EXPECT_TRUE(wood->isBurning());
    // Right after the hit the pieces are already parked far away, and the renderer has the
    // dissolve shader.
    for (Transform* piece : wall->transform()->children()) EXPECT_EQ(piece->position(), (Vec2{-1500, 200}));
    EXPECT_EQ(renderer->activeMaterial().shader, Material::kDissolveShader);

    Run(3.5);
    EXPECT_LT(renderer->color.r, 0.6f) << "half way to black";
    EXPECT_GT(effects->woodBurn->particleCount(), 0) << "flames from the sprite";
    // The dissolve amount falls from 1 to 0 and stands at about 0.5 here, still above the 0.4 at
    // which the collider goes.
    EXPECT_TRUE(collider->enabled());
    Run(1.0);
    // 1 - 4.5 / 7 is about 0.36; the 0.4 mark was passed at 4.2 s.
    EXPECT_NEAR(renderer->activeMaterial().GetFloat(Material::kDissolveAmount), 1.0f - 4.5f / 7.0f, 0.05f);
    EXPECT_FALSE(collider->enabled()) << "gone once the dissolve passes 0.4";
    EXPECT_TRUE(wall->activeSelf());
    Run(2.6);
    EXPECT_FALSE(wall->activeSelf());
    // The burnt structure is only deactivated, so pointers to it stay usable.
    EXPECT_FALSE(wall->IsDestroyed());
}

TEST_F(WoodBurningTest, ARemainderBodyHasNothingToBurn) {
    GameObject* wall = Structure(StructureMaterial::Wood, StructureShape::Slab, {0, 0});
    wall->GetComponent<Explodable>()->ExplodeAtPosition({30, 30}, 0.2f, false, ScorchType::Fire);
    // at() throws when the explosion left no remainder, which fails the test instead of reading
    // past the end.
    GameObject* remainder = Remainders().at(0);
    auto* wood = remainder->GetComponent<WoodBarricade>();
    wood->OnParticleCollision(nullptr);
    // Longer than the 7 s a whole structure takes, so a burn started by the hit would have
    // switched the body off by now.
    Run(8.0);
    EXPECT_TRUE(remainder->activeSelf());
    EXPECT_GT(remainder->transform()->childCount(), 0);
}

}  // namespace
}  // namespace ff
