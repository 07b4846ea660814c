// Structures as the level loader builds them: every material and shape, cut the same way from
// the same seed, pieces that cover the structure and all hang together, and joints.
#include <set>

#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "src/world/IslandGroups.h"
#include "src/world/MetalBarricade.h"
#include "src/world/SimplePolygon.h"
#include "src/world/StructureArt.h"
#include "src/world/WoodBarricade.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

// The order matters: the art sheet test pairs kMaterials[m] with base[m], so wood, stone and metal
// must stay in step with the three colours listed there.
const StructureMaterial kMaterials[] = {StructureMaterial::Wood, StructureMaterial::Stone,
                                        StructureMaterial::Metal};
const StructureShape kShapes[] = {StructureShape::Beam, StructureShape::Plank,  StructureShape::Block,
                                  StructureShape::Slab, StructureShape::Pillar, StructureShape::Triangle};

// Every piece collider of a structure (the halves' pieces for metal), in world space.
std::vector<std::vector<Vec2>> PieceOutlines(GameObject* structure) {
    std::vector<std::vector<Vec2>> outlines;
    for (auto* collider : structure->GetComponentsInChildren<PolygonCollider2D>(true)) {
        // The search also returns the structure's own collider. Counting it as a piece would
        // double the covered area and would join loose pieces into one island.
        if (collider->gameObject() == structure) continue;
        auto& world = outlines.emplace_back();
        // Points are local to each collider's own transform, so they go to world space before
        // outlines are summed or tested for touching.
        for (Vec2 p : collider->points()) world.push_back(collider->transform()->TransformPoint(p));
    }
    return outlines;
}

double WorldArea(const std::vector<Vec2>& outline) {
    return SimplePolygon(outline).Area();
}

class StructureFactoryTest : public StructureTest {};

TEST_F(StructureFactoryTest, EveryMaterialAndShapeIsAReadyStructureWhosePiecesCoverItAndHangTogether) {
    for (StructureMaterial material : kMaterials) {
        for (StructureShape shape : kShapes) {
            SCOPED_TRACE(StructureArt::SpritePath(material, shape));
            // A size other than the drawn one puts the scale under test too, along with the 30
            // degree turn and the offset from the origin.
            Vec2 size = StructureArt::DrawnSize(shape) * 1.25f;
            GameObject* structure = Structure(material, shape, {3, 4}, 30, 5, size);
            EXPECT_TRUE(structure->activeInHierarchy());
            EXPECT_EQ(structure->tag, StructureArt::Tag(material));
            EXPECT_EQ(structure->layer, LayerMask::NameToLayer(kStructureLayer));
            auto* renderer = structure->GetComponent<SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            ASSERT_NE(renderer->sprite, nullptr);
            EXPECT_NEAR(renderer->sprite->size().x, StructureArt::DrawnSize(shape).x, 0.02f);
            EXPECT_NE(structure->GetComponent<Rigidbody2D>(), nullptr);
            EXPECT_NE(structure->GetComponent<Explodable>(), nullptr);
            ASSERT_NE(structure->GetComponent<Barricade>(), nullptr);

            auto* own = structure->GetComponent<PolygonCollider2D>();
            ASSERT_NE(own, nullptr);
            std::vector<Vec2> whole;
            for (Vec2 p : own->points()) whole.push_back(structure->transform()->TransformPoint(p));
            std::vector<std::vector<Vec2>> pieces = PieceOutlines(structure);
            ASSERT_GE(pieces.size(), 4u);
            double covered = 0;
            for (const auto& piece : pieces) covered += WorldArea(piece);
            // Both areas are measured in world space, so the scale cancels out: for a whole of 2
            // square units the pieces may sum to between 1.98 and 2.02.
            EXPECT_NEAR(covered, WorldArea(whole), WorldArea(whole) * 0.01)
                << "the pieces cover the structure";

            if (material == StructureMaterial::Metal) {
                auto* mask = structure->GetComponent<DestructibleSprite>();
                ASSERT_NE(mask, nullptr) << "metal takes holes";
                EXPECT_FALSE(mask->splits()) << "metal comes apart through its halves only";
                int colliding = 0;
                for (auto* collider : structure->GetComponents<Collider2D>())
                    colliding += collider->enabled();
                EXPECT_EQ(colliding, 1) << "one collider, so each explosion reaches it once";
                // Each half hangs together on its own.
                for (int i = 0; i < 2; ++i) {
                    // PieceOutlines gets a half here, so it skips that half's own collider. Metal
                    // keeps its pieces under two children, so the island test runs once per child
                    // instead of over all pieces together.
                    EXPECT_EQ(
                        IslandGroups::Find(PieceOutlines(structure->transform()->GetChild(i)->gameObject()))
                            .size(),
                        1u);
                }
            } else {
                EXPECT_EQ(IslandGroups::Find(pieces).size(), 1u) << "an unbroken structure is one island";
                for (auto* mesh : structure->GetComponentsInChildren<MeshRenderer2D>(true)) {
                    // Pieces are inactive until the break, which is why the searches for them pass
                    // true: without it they would find nothing to check.
                    EXPECT_FALSE(mesh->gameObject()->activeSelf()) << "pieces wait hidden";
                    ASSERT_NE(mesh->activeMaterial().mainTexture, nullptr);
                    EXPECT_EQ(mesh->activeMaterial().mainTexture, renderer->sprite->texture);
                }
            }
            // All 18 combinations are built at the same spot, so the old structure is destroyed
            // and a frame run before the next one is made.
            Destroy(structure);
            Frames(1);
        }
    }
}

TEST_F(StructureFactoryTest, TheSameSeedBreaksTheSameWayAndAnotherSeedDifferently) {
    auto cut = [](uint32_t seed) {
        GameObject* structure = Structure(StructureMaterial::Stone, StructureShape::Slab, {0, 0}, 0, seed);
        std::vector<std::vector<Vec2>> pieces = PieceOutlines(structure);
        Destroy(structure);
        return pieces;
    };
    // An exact comparison, piece order and float values included. It can be exact because the
    // structures share place, rotation and size, and differ in nothing but the seed.
    EXPECT_EQ(cut(42), cut(42));
    EXPECT_NE(cut(42), cut(43));
}

TEST_F(StructureFactoryTest, StaticStructuresAndUnusableSizes) {
    // The width is not a number while the height is a valid 2. One bad component is enough to
    // discard the pair: the scale ends at 1 by 1.
    StructureDef def{StructureMaterial::Wood, StructureShape::Beam, {NAN, 2}, {0, 0}, 0, true, 1};
    Log::Capture log;
    GameObject* beam = BuildStructure(def, nullptr);
    EXPECT_TRUE(log.Contains("not usable"));
    EXPECT_EQ(beam->transform()->localScale(), (Vec2{1, 1}));
    EXPECT_EQ(beam->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    GameObject* stage = GameObject::Create("Stage");
    stage->transform()->SetPosition({100, 0});
    def.size = {};
    GameObject* child = BuildStructure(def, stage->transform());
    EXPECT_EQ(child->transform()->parent(), stage->transform());
    // The def's position {0, 0} is relative to the parent, so under a stage at x = 100 the
    // structure lands at world {100, 0}.
    EXPECT_EQ(child->transform()->position(), (Vec2{100, 0}));
}

TEST_F(StructureFactoryTest, JointsHoldStructuresTogetherUntilOneSideBreaks) {
    Ground(0);
    GameObject* post = Structure(StructureMaterial::Stone, StructureShape::Pillar, {0, 1.5f});
    // A block held out on each side of a pillar: one rigidly, one on a hinge at its top corner.
    GameObject* arm = Structure(StructureMaterial::Wood, StructureShape::Block, {0.875f, 2.5f});
    GameObject* flap = Structure(StructureMaterial::Wood, StructureShape::Block, {-0.875f, 2.5f});
    Log::Capture log;
    // The two leading numbers of each joint index the list, so 1 and 0 tie the arm to the post.
    // The last two entries must be refused: index 7 is past the three structures, and 1 with 1
    // ties the arm to itself. Those are the two log messages counted below.
    ConnectStructures({post, arm, flap}, {{1, 0, false, {0.375f, 2.5f}, 0},
                                          {2, 0, true, {-0.375f, 3.0f}, 0},
                                          {0, 7, false, {0, 0}, 0},
                                          {1, 1, false, {0, 0}, 0}});
    EXPECT_EQ(log.Count("names no pair of structures"), 2);
    EXPECT_NE(flap->GetComponent<HingeJoint2D>(), nullptr);
    Run(1.0);
    // Nothing stands under the arm: its centre is at 2.5 and the ground at 0, so staying within
    // 0.15 of that height after a second means the joint carries it.
    EXPECT_NEAR(arm->transform()->position().y, 2.5f, 0.15f) << "the block is held out from the pillar";

    // The pillar breaks: the block's joint goes with it and the block falls.
    post->GetComponent<Explodable>()->Explode();
    Run(1.0);
    EXPECT_EQ(arm->GetComponent<Joint2D>(), nullptr);
    EXPECT_LT(arm->transform()->position().y, 1.5f);
}

class StructureArtSheet : public RenderFixture {};

TEST_F(StructureArtSheet, EveryStructurePictureDrawsItsMaterial) {
    // The sheet is written beside the test executable: screenshots/structure_art.png.
    Camera* camera = MakeCamera({0, 0});
    camera->orthographicSize = 9;
    const Color base[] = {Color::FromHex("#b5773f"), Color::FromHex("#9aa0a6"), Color::FromHex("#6d7f8f")};
    std::vector<std::pair<Vec2, Color>> probes;
    for (int m = 0; m < 3; ++m) {
        float x = -13;
        for (StructureShape shape : kShapes) {
            Vec2 size = StructureArt::DrawnSize(shape);
            // x is the left edge of the next picture, so half the width is added to get the
            // centre; then x moves on by the width and a gap of 0.6. Rows sit at y = 5, 0 and -5.
            // Static bodies keep the pictures where the probes look.
            StructureDef def{kMaterials[m], shape, {}, {x + size.x / 2, 5.0f - 5.0f * m}, 0, true, 1};
            BuildStructure(def, nullptr);
            probes.push_back({def.position, base[m]});
            x += size.x + 0.6f;
        }
    }
    std::string path = ScreenshotPath("structure_art.png");
    RenderSystem::RequestScreenshot(path);
    Frames(1);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved());
    Bitmap shot = Bitmap::Load(path);
    for (auto [where, colour] : probes) {
        // Somewhere near the middle of each picture the material's colours show.
        int like = 0;
        // Nine samples are taken around the centre and three must match, so a single pixel of
        // another shade does not decide the result.
        for (float dx : {-0.3f, 0.0f, 0.3f}) {
            for (float dy : {-0.15f, 0.0f, 0.1f}) {
                if (Near(PixelAt(shot, camera->WorldToScreenPoint(where + Vec2{dx, dy})), colour,
                         60.0f / 255.0f))
                    ++like;
            }
        }
        EXPECT_GE(like, 3) << where.x << ", " << where.y;
    }
}

}  // namespace
}  // namespace ff
