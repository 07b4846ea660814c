// End to end: a heavy box dropped on a wooden wall breaks it, and the two ends of the wall that
// no longer touch become separate bodies: the lower one stands, the upper one comes down. Screenshots before
// and after are written beside the test executable (screenshots/wall_before.png, wall_after.png).
#include <algorithm>

#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/world/WoodBarricade.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

class StructureBreakScenario : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        StoneBarricade::ResetLifePoints();
    }

    Bitmap Shot(const std::string& name) {
        std::string path = ScreenshotPath(name);
        RenderSystem::RequestScreenshot(path);
        Frames(1);
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
        return Bitmap::Load(path);
    }
};

TEST_F(StructureBreakScenario, AHeavyBoxBreaksAWoodenWallWhoseLooseEndsFallAsSeparateBodies) {
    Camera* camera = MakeCamera({0, 4});
    camera->orthographicSize = 6;
    Ground(0);
    BuildParticleEmitter();
    // A wall of one plank standing on its end, a stone block beside it for scale and colour.
    Ref<GameObject> wall = Structure(StructureMaterial::Wood, StructureShape::Plank, {0, 1.5f}, 90, 7);
    Ref<GameObject> stone = Structure(StructureMaterial::Stone, StructureShape::Block, {-3, 0.5f}, 0, 3);
    Ref<GameObject> metal = Structure(StructureMaterial::Metal, StructureShape::Slab, {4, 0.375f}, 0, 5);
    Run(0.5);  // settle
    int wallPieces = wall->GetComponent<Explodable>()->pieceMapSize();
    ASSERT_GE(wallPieces, 6);

    Bitmap before = Shot("wall_before.png");
    auto at = [&](const Bitmap& shot, Vec2 world) {
        return PixelAt(shot, camera->WorldToScreenPoint(world));
    };
    EXPECT_TRUE(Near(at(before, {0, 2.2f}), Color::FromHex("#b5773f"), 60.0f / 255.0f))
        << "the standing wall";
    EXPECT_FALSE(Near(at(before, {-3, 0.5f}), Color::FromHex(kBackground))) << "the stone block";
    EXPECT_FALSE(Near(at(before, {4, 0.375f}), Color::FromHex(kBackground))) << "the metal slab";

    Rigidbody2D* box = HeavyBox({0, 7.5f}, 200.0f);
    // The split as it happens: the remainders exist when the wall reports its break.
    std::vector<std::vector<Ref<Transform>>> islands;
    Subscription broke = wall->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) {
        for (GameObject* end : Remainders()) {
            auto& pieces = islands.emplace_back();
            for (Transform* piece : end->transform()->children()) pieces.push_back(piece);
            EXPECT_EQ(end->tag, "Wood");
            EXPECT_NE(end->GetComponent<WoodBarricade>(), nullptr);
        }
    });
    Run(1.0);
    EXPECT_FALSE(wall) << "the wall broke";
    // The middle pieces flew off on their own; the two ends no longer touch and became bodies of
    // their own.
    ASSERT_EQ(islands.size(), 2u);
    int kept = 0;
    for (auto& pieces : islands) kept += static_cast<int>(pieces.size());
    EXPECT_LT(kept, wallPieces);
    EXPECT_GE(kept, 2);

    // The lower end still stands on the ground as one body; the upper end, hit by the box, has
    // come down (the wall's top stood at 3).
    auto lowest = [](const std::vector<Ref<Transform>>& pieces) {
        float y = 100;
        for (const auto& piece : pieces) y = std::min(y, piece ? piece->position().y : 100.0f);
        return y;
    };
    auto& lower = lowest(islands[0]) < lowest(islands[1]) ? islands[0] : islands[1];
    auto& upper = &lower == &islands[0] ? islands[1] : islands[0];
    Transform* lowerBody = lower[0] ? lower[0]->parent() : nullptr;
    ASSERT_NE(lowerBody, nullptr);
    EXPECT_EQ(lowerBody->gameObject()->name, "Parent");
    for (const auto& piece : lower) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->parent(), lowerBody) << "the lower end is still one body";
        EXPECT_GT(piece->position().y, -0.1f);
    }
    for (const auto& piece : upper) {
        ASSERT_TRUE(piece);
        EXPECT_NE(piece->parent(), lowerBody);
        EXPECT_LT(piece->position().y, 2.9f);
    }
    EXPECT_LT(box->position().y, 3.0f);
    EXPECT_TRUE(stone);
    EXPECT_TRUE(metal);

    Run(0.8);  // the smoke of the break clears; the loose pieces have not crumbled yet
    Bitmap after = Shot("wall_after.png");
    // Where the upper half of the wall stood, little wood is left to see.
    Vec2 low = camera->WorldToScreenPoint({-0.19f, 2.0f}), high = camera->WorldToScreenPoint({0.19f, 2.9f});
    Rect upperWall{low.x, low.y, high.x - low.x, high.y - low.y};
    Color wood = Color::FromHex("#b5773f");
    int woodBefore = CountLike(before, upperWall, wood), woodAfter = CountLike(after, upperWall, wood);
    EXPECT_GT(woodBefore, upperWall.width * upperWall.height / 3);
    EXPECT_LT(woodAfter, woodBefore / 4);
}

}  // namespace
}  // namespace ff
