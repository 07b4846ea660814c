// Destructible sprites in the running engine: stamps by layer mask, colliders the physics accepts
// and sees at once, heals, splits of dynamic bodies into chunks with their own mass.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/terrain/IslandLabeler.h"
#include "engine/terrain/MaskStamp.h"
#include "engine/terrain/OutlineSimplifier.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

constexpr int kGroundLayer = 12;   // mask 4096
constexpr int kConcreteLayer = 3;  // mask 8

// A plain rectangle of picture at the sprite's density.
DestructibleSprite* MakeSprite(const char* name, int layer, Vec2 position, Vec2 size, bool dynamic,
                               bool autoMass = false) {
    // Makes the object, its optional body and then the picture, in that order: colliders are made
    // when the picture is set, and the body must be there by then, because a sprite with a body
    // gets polygons where static ground gets edge chains.
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->transform()->SetPosition(position);
    if (dynamic) {
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetUseAutoMass(autoMass);
        // The fixed mass is set only when auto mass is off, since auto mass takes it from the
        // colliders.
        if (!autoMass) body->SetMass(10.0f);
    }
    auto* sprite = object->AddComponent<DestructibleSprite>();
    // Units become texels here: at 16 texels per unit, a bar of 8 x 1 units gets a picture of 128
    // x 16.
    int w = Mathf::RoundToInt(size.x * sprite->def.texelsPerUnit),
        h = Mathf::RoundToInt(size.y * sprite->def.texelsPerUnit);
    sprite->SetPicture(Bitmap(w, h, PackColor(Color::FromHex("#8b5a2b"))));
    return sprite;
}

// Builds a square stamp with the default crater shape. Tests that need a slot change the shape and
// height afterwards.
StampDef Crater(Vec2 centre, float size, int layerMask, StampMode mode = StampMode::Cut, float angle = 0) {
    StampDef stamp;
    stamp.centre = centre;
    stamp.width = stamp.height = size;
    stamp.angle = angle;
    stamp.mode = mode;
    stamp.layerMask = layerMask;
    return stamp;
}

// Every collider the sprite made holds shapes the physics took, built from finite, distinct,
// non-crossing points.
void ExpectCollidersValid(const DestructibleSprite& sprite) {
    // Counts the shapes of both collider kinds together, since a static sprite is made of chains
    // and one on a body of polygons.
    int shapes = 0;
    for (EdgeCollider2D* edge : sprite.GetComponents<EdgeCollider2D>()) {
        // Only enabled colliders take part in the physics, so a disabled one may hold any points.
        if (!edge->enabled()) continue;
        const auto& p = edge->points();
        // A closed chain needs three points to enclose anything, an open one only two.
        ASSERT_GE(p.size(), edge->loop() ? 3u : 2u);
        for (size_t i = 0; i < p.size(); ++i) {
            ASSERT_TRUE(std::isfinite(p[i].x) && std::isfinite(p[i].y));
            if (i > 0) {
                // Neighbouring points that nearly coincide are what Box2D can't take in a chain.
                EXPECT_GT(Vec2::Distance(p[i], p[i - 1]), 0.01f);
            }
        }
        EXPECT_GT(edge->shapeCount(), 0);
        shapes += edge->shapeCount();
    }
    for (PolygonCollider2D* polygon : sprite.GetComponents<PolygonCollider2D>()) {
        if (!polygon->enabled()) continue;
        for (int i = 0; i < polygon->pathCount(); ++i) {
            const auto& path = polygon->GetPath(i);
            ASSERT_GE(path.size(), 3u);
            for (Vec2 v : path) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
            // Exact simplicity on the lattice the outline came from.
            Contour ring{{}, true};
            for (Vec2 v : path) {
                // Outline points lie on half texels, so doubling makes them whole: 3.5 becomes 7.
                // Rounding then removes the float error of the trip through local space, and the
                // crossing test can work on exact integers.
                Vec2 t = sprite.LocalToTexel(v) * 2.0f;
                ring.points.push_back({Mathf::RoundToInt(t.x), Mathf::RoundToInt(t.y)});
            }
            EXPECT_TRUE(ContoursAreValid({ring}));
            // Positive area means the path runs counter-clockwise and is not collapsed to a line.
            EXPECT_GT(OutlineMath::RingArea2(ring.points), 0);
        }
        EXPECT_GT(polygon->shapeCount(), 0);
        shapes += polygon->shapeCount();
    }
    // A sprite worn down to a few texels may rightly have no shape at all, so shapes are demanded
    // only above 100 solid texels.
    if (sprite.solidTexelCount() > 100) {
        EXPECT_GT(shapes, 0);
    }
}

using DestructibleSpriteTest = test::EngineTest;

TEST_F(DestructibleSpriteTest, PictureFilesAreRasterisedAtTheMaskDensity) {
    auto* sprite = GameObject::Create("Marker")->AddComponent<DestructibleSprite>();
    ASSERT_TRUE(sprite->LoadPicture("assets/art/test/marker.svg"));  // 2 x 1 units of art
    // 2 x 1 units at 16 texels per unit give 32 x 16.
    EXPECT_EQ(sprite->alpha().width(), 32);
    EXPECT_EQ(sprite->alpha().height(), 16);
    EXPECT_GT(sprite->solidTexelCount(), 0);
    Log::Capture log;
    EXPECT_FALSE(sprite->LoadPicture("assets/art/test/no-such-picture.svg"));
    EXPECT_TRUE(log.Contains("no-such-picture"));
    EXPECT_EQ(sprite->alpha().width(), 32) << "a failed load keeps the picture";
}

TEST_F(DestructibleSpriteTest, NextQueryInTheSameFrameSeesTheCrater) {
    MakeSprite("Ground", kGroundLayer, {0, -5}, {40, 10}, false);
    // A probe circle across the surface at the crater's centre.
    ASSERT_NE(Physics2D::OverlapCircle({0, 0}, 0.5f), nullptr);
    // Stamp returns how many sprites it changed. No frame runs between this call and the queries
    // below, so the colliders must be up to date at once.
    ASSERT_EQ(DestructibleTerrain::Stamp(Crater({0, 0}, 13, 1 << kGroundLayer)), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, -2}, 0.5f), nullptr);
    // The ground's top is at y = 0 and the crater is 13 across, so its floor is near -6.5. A
    // circle of radius 0.5 at -6.3 reaches down to -6.8 and must touch it.
    EXPECT_NE(Physics2D::OverlapCircle({0, -6.3f}, 0.5f), nullptr) << "the crater's floor";
    EXPECT_NE(Physics2D::OverlapCircle({10, 0}, 0.5f), nullptr) << "ground beside the crater";
}

TEST_F(DestructibleSpriteTest, BallDroppedIntoAFreshCraterComesToRestInsideIt) {
    MakeSprite("Ground", kGroundLayer, {0, -5}, {40, 10}, false);
    DestructibleTerrain::Stamp(Crater({0, 0}, 13, 1 << kGroundLayer));
    GameObject* ball = GameObject::Create("Ball");
    // Dropped 1.5 units off the centre, the ball meets a slope and has to roll before it rests.
    ball->transform()->SetPosition({1.5f, 8});
    auto* body = ball->AddComponent<Rigidbody2D>();
    // Without rolling resistance a ball would rock in the bowl for ever.
    body->SetAngularDrag(2.0f);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    Run(6.0);
    Vec2 at = ball->transform()->position();
    EXPECT_LT(std::fabs(at.x), 3.0f);
    EXPECT_LT(at.y, -4.0f) << "inside the crater, well below the old surface";
    // With the floor near -6.5 and a radius of 0.5, the ball's centre should settle around -6.
    // Falling through would take it far below this bound.
    EXPECT_GT(at.y, -6.6f) << "on the crater's floor, not through it";
    EXPECT_LT(body->velocity().Length(), 0.05f);
}

TEST_F(DestructibleSpriteTest, BoxSlidesOverTheTileBordersOfTheGroundWithoutCatching) {
    MakeSprite("Ground", kGroundLayer, {0, -5}, {60, 10}, false);
    GameObject* box = GameObject::Create("Box");
    // The box's centre is half a unit above the surface, so it starts at rest on the ground and
    // not in a fall.
    box->transform()->SetPosition({-25, 0.5f});
    auto* body = box->AddComponent<Rigidbody2D>();
    body->SetAngularDrag(0.0f);
    box->AddComponent<BoxCollider2D>()->SetFriction(0.0f);  // mixed with the ground's: no friction
    body->SetVelocity({12, 0});
    // About 45 units, across some twenty tile borders of the ground's chains.
    Run(3.7);
    // Catching on a border would show as lost speed, a hop or a turn, so each of the three is
    // checked.
    EXPECT_NEAR(body->velocity().x, 12.0f, 0.1f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.1f);
    EXPECT_NEAR(body->rotation(), 0.0f, 0.5f);
    // From -25 at 12 units a second, 3.7 seconds lead to about 19.4.
    EXPECT_GT(box->transform()->position().x, 18.0f);
}

TEST_F(DestructibleSpriteTest, CutThenHealRestoresMaskAndColliders) {
    DestructibleSprite* ground = MakeSprite("Ground", kGroundLayer, {0, -5}, {40, 10}, false);
    // Collects the points of the enabled chains. They are sorted by first point because a rebuild
    // may hand the colliders out in another order, which is no difference in shape.
    auto shapesOf = [&] {
        std::vector<std::vector<Vec2>> lines;
        for (EdgeCollider2D* edge : ground->GetComponents<EdgeCollider2D>()) {
            if (edge->enabled()) lines.push_back(edge->points());
        }
        std::sort(lines.begin(), lines.end(), [](auto& a, auto& b) {
            return std::make_pair(a[0].x, a[0].y) < std::make_pair(b[0].x, b[0].y);
        });
        return lines;
    };
    AlphaMask before = ground->alpha();
    auto linesBefore = shapesOf();
    // The turned stamps matter because their edges fall between texels, where a heal could easily
    // miss what the cut took.
    for (float angle : {0.0f, 33.0f, 71.0f}) {
        DestructibleTerrain::Stamp(
            Crater({-19, 0}, 9, 1 << kGroundLayer, StampMode::Cut, angle));  // over the edge
        DestructibleTerrain::Stamp(Crater({3, -1}, 7, 1 << kGroundLayer, StampMode::Cut, angle));
        EXPECT_NE(ground->alpha(), before);
        ExpectCollidersValid(*ground);
        DestructibleTerrain::Stamp(Crater({3, -1}, 7, 1 << kGroundLayer, StampMode::Heal, angle));
        // The crater at -19 is 9 wide and hangs over the ground's left end at -20, so the part
        // outside must be ignored by both cut and heal.
        DestructibleTerrain::Stamp(Crater({-19, 0}, 9, 1 << kGroundLayer, StampMode::Heal, angle));
        // Equality is exact, texel by texel, and the outlines must match too. Repeating this for
        // each angle shows that no damage builds up.
        EXPECT_EQ(ground->alpha(), before);
        EXPECT_EQ(shapesOf(), linesBefore);
    }
    EXPECT_NE(Physics2D::OverlapCircle({3, 0}, 0.5f), nullptr);
}

TEST_F(DestructibleSpriteTest, LayerMaskSelectsTheSpritesAndStampsOutsideChangeNothing) {
    DestructibleSprite* ground = MakeSprite("Ground", kGroundLayer, {0, -5}, {20, 10}, false);
    DestructibleSprite* concrete = MakeSprite("Concrete", kConcreteLayer, {0, -15}, {20, 10}, false);
    int groundEvents = 0, concreteEvents = 0;
    Subscription a = ground->modified.Subscribe([&](const Rect&) { ++groundEvents; });
    Subscription b = concrete->modified.Subscribe([&](const Rect&) { ++concreteEvents; });
    AlphaMask groundBefore = ground->alpha(), concreteBefore = concrete->alpha();

    // The ground spans y from 0 to -10 and the concrete from -10 to -20, so a stamp at -10
    // overlaps both and only the layer mask decides.
    EXPECT_EQ(DestructibleTerrain::Stamp(Crater({0, -10}, 6, 8)), 1);  // concrete only
    EXPECT_EQ(ground->alpha(), groundBefore);
    EXPECT_NE(concrete->alpha(), concreteBefore);
    EXPECT_EQ(DestructibleTerrain::Stamp(Crater({0, -10}, 6, 4096 | 8)), 2);
    EXPECT_EQ(DestructibleTerrain::Stamp(Crater({0, -10}, 6, 1)), 0);  // the metal layer holds neither
    // A mask of -1 has all bits set, so only the position can keep these stamps from changing
    // something.
    EXPECT_EQ(DestructibleTerrain::Stamp(Crater({60, 0}, 6, -1)), 0);  // beside both
    EXPECT_EQ(DestructibleTerrain::Stamp(Crater({0, 40}, 6, -1)), 0);  // above both
    // The ground was changed by the second stamp alone, the concrete by the first two. Stamps that
    // changed nothing raise no event.
    EXPECT_EQ(groundEvents, 1);
    EXPECT_EQ(concreteEvents, 2);

    // The changed rectangle, in local space, covers the cut's texels.
    Rect changed;
    Subscription c = ground->modified.Subscribe([&](const Rect& r) { changed = r; });
    DestructibleTerrain::Stamp(Crater({4, 0}, 2, 4096));
    // The stamp covers x from 3 to 5, so the middle is 4. World y = 0 is local y = 5, the sprite's
    // top, and the half of the stamp above it is cut off the rectangle.
    EXPECT_NEAR(changed.x + changed.width * 0.5f, 4.0f, 0.1f);
    EXPECT_NEAR(changed.y + changed.height, 5.0f, 0.01f) << "clipped to the sprite's top";
    EXPECT_LE(changed.width, 2.0f);
}

TEST_F(DestructibleSpriteTest, StampsFollowTheObjectsRotationAndScale) {
    DestructibleSprite* wall = MakeSprite("Ground", kGroundLayer, {5, 5}, {10, 4}, false);
    wall->transform()->SetRotation(90);
    wall->transform()->SetLocalScale({2, 1});
    // World (5, 12) lies on the wall's local x axis at 3.5 units (scaled by 2, turned up).
    DestructibleTerrain::Stamp(Crater({5, 12}, 1.5f, 4096));
    // The wall's own transform takes the world point back to its texel: 7 units above the centre,
    // divided by the scale of 2, is local x = 3.5.
    Vec2 texel = wall->LocalToTexel(wall->transform()->InverseTransformPoint({5, 12}));
    EXPECT_EQ(wall->alpha().At(Mathf::FloorToInt(texel.x), Mathf::FloorToInt(texel.y)), 0);
    // World (5, 7) is local x = 1, well away from the stamp, which reaches down only to y = 11.25.
    Vec2 spared = wall->LocalToTexel(wall->transform()->InverseTransformPoint({5, 7}));
    EXPECT_EQ(wall->alpha().At(Mathf::FloorToInt(spared.x), Mathf::FloorToInt(spared.y)), 255);
    ExpectCollidersValid(*wall);
}

// The same split is run with a mass set by hand and with one worked out from the colliders. The
// name becomes the ending of the test's name.
struct SplitCase {
    const char* name;
    bool autoMass;
};

class DestructibleSplit : public test::EngineTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DestructibleSplit, BarCutThroughItsMiddleSplitsIntoTwoBodiesWithTheRightMasses) {
    DestructibleSprite* bar = MakeSprite("Bar", 0, {0, 20}, {8, 1}, true, GetParam().autoMass);
    Rigidbody2D* body = bar->GetComponent<Rigidbody2D>();
    // The bar is given a speed before the cut so that the new body can be seen to take it over.
    body->SetVelocity({3, 0});
    float massBefore = body->mass();
    int64_t texelsBefore = bar->solidTexelCount();
    std::vector<Ref<DestructibleSprite>> chunks;
    int splits = 0;
    // Copies the list out of the event, so the pieces can still be looked at after Stamp returns.
    // The Ref handles are tested before they are used.
    Subscription s = bar->split.Subscribe([&](const std::vector<Ref<DestructibleSprite>>& list) {
        chunks = list;
        ++splits;
    });
    StampDef hole = Crater({0, 20}, 1.5f, 1);
    hole.shape = &StampShape::Hole();
    // Three units high against a bar one unit thick, the hole goes right through.
    hole.height = 3;
    ASSERT_EQ(DestructibleTerrain::Stamp(hole), 1);
    ASSERT_EQ(splits, 1);
    ASSERT_EQ(chunks.size(), 2u);
    Physics2D::SyncTransforms();  // auto mass comes from the rebuilt colliders
    // The first entry is the bar itself, which goes on with its own object and body; only the
    // other piece is new.
    EXPECT_EQ(chunks[0].Get(), bar);
    ASSERT_TRUE(chunks[1]);
    DestructibleSprite* other = chunks[1].Get();
    EXPECT_NE(other->gameObject(), bar->gameObject());
    auto* otherBody = other->GetComponent<Rigidbody2D>();
    ASSERT_NE(otherBody, nullptr);
    EXPECT_NE(otherBody, body);
    EXPECT_EQ(bar->solidTexelCount(), other->solidTexelCount()) << "a symmetric cut";
    // Auto mass follows the simplified outlines, which may differ by a fraction of a texel.
    EXPECT_NEAR(body->mass(), otherBody->mass(), (GetParam().autoMass ? 0.03f : 1e-4f) * body->mass());
    if (GetParam().autoMass) {
        // Density 1: each half weighs its area, about (8 - 1.5) / 2 units by 1.
        EXPECT_NEAR(body->mass(), 3.25f, 0.15f);
    } else {
        // A set mass is shared out by solid texels. With a straight gap of 1.5 in 8 units, each
        // half would keep 3.25 / 8 of the 10, about 4.06. What the cut removed is lost to both.
        float share = massBefore * bar->solidTexelCount() / static_cast<float>(texelsBefore);
        EXPECT_NEAR(body->mass(), share, 1e-3f);
    }
    // Each keeps only its own side, and moves on as the bar moved.
    EXPECT_LT(bar->alpha().At(bar->alpha().width() - 1, 8), AlphaMask::kSolidAlpha);
    // Row 8 is in the middle of the 16 rows. The bar keeps the left side, so the new piece must be
    // empty at the left end.
    EXPECT_EQ(other->alpha().At(0, 8), 0);
    EXPECT_NEAR(otherBody->velocity().x, 3.0f, 1e-3f);
    ExpectCollidersValid(*bar);
    ExpectCollidersValid(*other);

    Run(0.5);
    // Two free bodies falling side by side, still apart.
    float gap =
        Vec2::Distance(bar->transform()->TransformPoint({-2, 0}), other->transform()->TransformPoint({2, 0}));
    // The two points measured were 4 units apart at the cut. The limit leaves room for drift but
    // not for the halves closing up.
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(body->position().y, 19.0f);
    EXPECT_LT(otherBody->position().y, 19.0f);
}

INSTANTIATE_TEST_SUITE_P(Mass, DestructibleSplit,
                         ::testing::Values(SplitCase{"SetMass", false}, SplitCase{"AutoMass", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DestructibleSpriteTest, ABarThatHoldsTogetherKeepsBothSidesOfACutOnItsOwnBody) {
    DestructibleSprite* bar = MakeSprite("Bar", 0, {0, 20}, {8, 1}, true);
    // With splitting turned off, a cut may leave two separate islands in one mask, both carried by
    // the same body.
    bar->def.splitsIntoChunks = false;
    Rigidbody2D* body = bar->GetComponent<Rigidbody2D>();
    const float massBefore = body->mass();
    const int64_t texelsBefore = bar->solidTexelCount();
    int splits = 0;
    Subscription s = bar->split.Subscribe([&](const auto&) { ++splits; });
    StampDef hole = Crater({0, 20}, 1.5f, 1);
    hole.shape = &StampShape::Hole();
    hole.height = 3;
    ASSERT_EQ(DestructibleTerrain::Stamp(hole), 1);
    EXPECT_EQ(splits, 0);
    EXPECT_FALSE(bar->splits());
    EXPECT_EQ(GameObject::FindObjectsOfType<DestructibleSprite>().size(), 1u) << "no chunk copy";
    const AlphaMask& mask = bar->alpha();
    EXPECT_EQ(mask.At(0, 8), 255);
    EXPECT_EQ(mask.At(mask.width() - 1, 8), 255) << "both sides stay";
    // No piece leaves, so the body loses only the mass of the texels the cut removed.
    EXPECT_NEAR(body->mass(), massBefore * bar->solidTexelCount() / static_cast<float>(texelsBefore), 1e-3f);
    ExpectCollidersValid(*bar);
}

TEST_F(DestructibleSpriteTest, StaticGroundIsNeverSplitAndCrumbsAreNotMadeIntoBodies) {
    DestructibleSprite* ground = MakeSprite("Ground", kGroundLayer, {0, -5}, {20, 10}, false);
    int splits = 0;
    Subscription s = ground->split.Subscribe([&](const auto&) { ++splits; });
    StampDef slot = Crater({0, -5}, 1.5f, 4096);
    slot.shape = &StampShape::Hole();
    // Higher than the 10 units of ground, the slot parts it completely. It still stays one sprite,
    // because without a body there is nothing to split.
    slot.height = 12;
    DestructibleTerrain::Stamp(slot);
    EXPECT_EQ(splits, 0);
    EXPECT_FALSE(ground->splits());
    EXPECT_EQ(DestructibleSprite::All().size(), 1u);

    // A plate cut so that only a crumb of two or three columns is left over: no chunk for it.
    DestructibleSprite* plate = MakeSprite("Plate", 0, {0, 20}, {4, 1}, true);
    // The plate is 64 x 16 texels and the cut below spans x from 1.375 to 1.875, which leaves
    // 0.125 units at the end: 2 columns of 16, or 32 texels, under the limit of 64.
    plate->def.minChunkTexels = 64;
    int plateSplits = 0;
    Subscription p = plate->split.Subscribe([&](const auto&) { ++plateSplits; });
    StampDef cut = Crater({1.625f, 20}, 0.5f, 1);
    cut.shape = &StampShape::Hole();
    cut.height = 3;
    DestructibleTerrain::Stamp(cut);
    EXPECT_EQ(plateSplits, 0);
    EXPECT_EQ(plate->alpha().At(plate->alpha().width() - 1, 8), 0) << "the crumb is gone";
    // A cut through everything leaves nothing worth a body.
    DestructibleTerrain::Stamp(Crater({0, 20}, 30, 1));
    // When no piece is large enough to keep, the sprite's whole object goes, not just its picture.
    EXPECT_TRUE(plate->gameObject()->IsDestroyed());
}

// What dropping crumbs must leave of a mask: its largest island and the faint texels touching it.
void KeepLargestIsland(AlphaMask& mask) {
    // Label 0 is the largest island, higher labels are the smaller ones, and a negative label is a
    // texel in no island. The labels are taken once, before anything is cleared, so the sweep
    // can't affect its own decisions.
    const IslandMap islands = LabelIslands(mask);
    auto touchesLargest = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Diagonal neighbours count as touching. At the mask's border this asks for labels
                // one texel outside it, so LabelAt has to accept such coordinates.
                if (islands.LabelAt(x + dx, y + dy) == 0) return true;
            }
        }
        return false;
    };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const int32_t label = islands.LabelAt(x, y);
            // Smaller islands always go; a texel in no island goes only when the largest doesn't
            // touch it.
            if (label > 0 || (label < 0 && !touchesLargest(x, y))) mask.Set(x, y, 0);
        }
    }
}

// A comb whose teeth cuts knock off as crumbs, with faint texels on their own between the teeth
// and in a window of the body: after every cut and heal the sprite's mask and heal source are
// what sweeping the whole mask gives.
TEST_F(DestructibleSpriteTest, CrumbsGoAsIfTheWholeMaskWereSwept) {
    constexpr int kWidth = 128, kHeight = 64;
    // The fixed seed makes the picture and the stamps repeat from run to run.
    std::mt19937 random(5);
    Bitmap picture(kWidth, kHeight, 0u);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool window = x >= 40 && x < 60 && y >= 10 && y < 25;
            // Rows below 44 are the body with its window. Rows 44 to 59 are the teeth, 3 columns
            // wide in every 8, and the top four rows hold no solid texels.
            const bool solid = y < 44 ? !window : y < 60 && x % 8 < 3;
            const bool faint = !solid && random() % 3 == 0;
            // Faint texels get an alpha from 40 to 119, visible but too weak to belong to an
            // island.
            const uint32_t alpha = solid ? 255 : faint ? 40 + random() % 80 : 0;
            // Picture rows count from the top and mask rows from the bottom, hence the flip.
            picture.At(x, kHeight - 1 - y) = (alpha << 24) | 0x8b5a2bu;
        }
    }
    GameObject* object = GameObject::Create("Comb");
    object->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* comb = object->AddComponent<DestructibleSprite>();
    comb->def.minChunkTexels = 2000;  // every piece a cut takes off is a crumb
    comb->SetPicture(picture);
    // A second model is kept beside the sprite: the mask as it should be, and the source that
    // heals restore from.
    AlphaMask expected = comb->alpha(), expectedOriginal = expected;

    int drops = 0;
    // Stamps start at row 30, so they land on the teeth and the upper body, where pieces can come
    // loose.
    std::uniform_real_distribution<float> x(0, kWidth), y(30, kHeight), size(0.25f, 1.0f), angle(0, 90);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const StampMode mode = i % 4 == 3 ? StampMode::Heal : StampMode::Cut;
        // Texel centres and sizes in sixteenths of a unit keep the texel placement exact.
        const Vec2 texel{std::floor(x(random)) + 0.5f, std::floor(y(random)) + 0.5f};
        const float width = std::round(size(random) * 16) / 16, height = std::round(size(random) * 16) / 16;
        const float turn = angle(random);
        StampDef stamp = Crater(comb->TexelToLocal(texel), width, -1, mode, turn);
        stamp.height = height;
        // A stamp that changes nothing must leave the model alone as well.
        if (!comb->Stamp(stamp)) continue;
        // Applies the same stamp straight to the model's masks, with sizes turned into texels at
        // 16 per unit.
        ApplyStamp(expected, expectedOriginal, StampShape::Crater(),
                   StampPlacement::Rotated(texel, width * 16, height * 16, turn), mode);
        // Only a cut can separate pieces, so a heal never starts a sweep.
        if (mode == StampMode::Cut && LabelIslands(expected).islands.size() > 1) {
            ++drops;
            KeepLargestIsland(expected);
            // The heal source is swept too. Otherwise a later heal would bring back parts of
            // crumbs already dropped.
            expectedOriginal = expected;
        }
        ASSERT_FALSE(comb->gameObject()->IsDestroyed());
        EXPECT_TRUE(comb->alpha() == expected);
        EXPECT_TRUE(comb->originalAlpha() == expectedOriginal);
        EXPECT_EQ(comb->solidTexelCount(), expected.CountSolid());
        // The masks build on one another, so after a first mismatch the later ones would only
        // repeat it.
        if (HasFailure()) return;
    }
    // Makes sure the stamps really did knock crumbs off, since without that the comparison would
    // prove little.
    EXPECT_GE(drops, 3);
    EXPECT_EQ(GameObject::FindObjectsOfType<DestructibleSprite>().size(), 1u) << "crumbs make no chunks";
}

TEST_F(DestructibleSpriteTest, SpriteUnderAParentsBodyGetsPolygonsAndLandsOnTheGround) {
    MakeSprite("Ground", kGroundLayer, {0, -5}, {40, 10}, false);
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 5});
    // The body sits on the crate while the sprite is on its child, so the sprite has to look up
    // its parents to learn that it moves.
    crate->AddComponent<Rigidbody2D>();
    GameObject* panel = GameObject::Create("Panel", crate->transform());
    auto* sprite = panel->AddComponent<DestructibleSprite>();
    sprite->SetPicture(Bitmap(32, 32, PackColor(Color::White())));  // 2 x 2 units
    // Chains never collide with the ground's chains: a body's sprite must not be made of them.
    EXPECT_TRUE(panel->GetComponents<EdgeCollider2D>().empty());
    EXPECT_FALSE(panel->GetComponents<PolygonCollider2D>().empty());
    EXPECT_FALSE(sprite->splits()) << "the body belongs to the parent";
    Run(3.0);
    // The panel is 2 units high and centred on the crate, so on ground with its top at 0 it rests
    // at y = 1.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.1f);
}

TEST_F(DestructibleSpriteTest, RandomStampsNeverLeaveAColliderThePhysicsRefuses) {
    // The capture starts before the sprites are made, so a shape refused while building them
    // counts too.
    Log::Capture log;
    MakeSprite("Ground", kGroundLayer, {0, -10}, {60, 20}, false);
    MakeSprite("Plate", 0, {0, 15}, {12, 6}, true);
    std::mt19937 random(17);
    std::uniform_real_distribution<float> x(-35, 35), y(-25, 22), size(0.3f, 9), angle(0, 360), unit(0, 1);
    // All three shapes are mixed with random sizes, angles and heals, to reach outlines that
    // nobody would think to draw by hand.
    const StampShape* shapes[] = {&StampShape::Crater(), &StampShape::Hole(), &StampShape::DigStep()};
    for (int i = 0; i < 120; ++i) {
        StampDef stamp = Crater({x(random), y(random)}, size(random), -1,
                                unit(random) < 0.3f ? StampMode::Heal : StampMode::Cut, angle(random));
        stamp.height = unit(random) < 0.5f ? stamp.width : size(random);
        stamp.shape = shapes[random() % 3];
        DestructibleTerrain::Stamp(stamp);
        // The list is asked for anew after each stamp, because a cut can split the plate into more
        // sprites or destroy one.
        for (DestructibleSprite* sprite : DestructibleSprite::All()) ExpectCollidersValid(*sprite);
        // Stops at the first bad stamp and names its number, which the fixed seed makes
        // repeatable.
        if (HasFailure()) FAIL() << "after stamp " << i;
        // A frame runs after every twentieth stamp, so bodies also move between cuts while most
        // stamps follow one another within a frame.
        if (i % 20 == 19) Frames(1);
    }
    EXPECT_EQ(log.Count("left out"), 0) << "the physics refused a shape";
}

}  // namespace
}  // namespace ff
