/*
 * Builds polygon, edge, box and circle colliders from awkward input and checks the shapes they
 * produce, by shape count, by point queries and by letting bodies come to rest on them. The input
 * covers concave outlines, more corners than go into one piece, degenerate paths, zero and
 * negative scales, and nearly coincident points. Resting heights are worked out from the geometry,
 * so an outline in the wrong place shows up as a wrong y.
 */
#include <cmath>

#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace ff::test {
namespace {

using PolygonCollidersTest = PhysicsTest;

// Returns n corners counterclockwise from (radius, 0), without repeating the first at the end.
// With n = 12 they lie 30 degrees apart.
std::vector<Vec2> Circle(int n, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

TEST_F(PolygonCollidersTest, ConcaveOutlineCatchesABallInsideItsNotch) {
    // A cup: the ball comes to rest on the notch's floor at y = 1, not on the rim at y = 4
    // where a convex hull would hold it.
    GameObject* cup = GameObject::Create("cup");
    auto* polygon = cup->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{-3, 0}, {3, 0}, {3, 4}, {1, 4}, {1, 1}, {-1, 1}, {-1, 4}, {-3, 4}});
    // The base and the two arms cannot share a convex piece without filling the notch, so three is
    // the least possible.
    EXPECT_GE(polygon->shapeCount(), 3);
    Rigidbody2D* ball = Ball("ball", {0, 6}, 0.4f);
    Steps(150);
    // The notch is 2 wide and the ball 0.8, so it fits and rests at 1 + 0.4. On the rim it would
    // stop at 4.4.
    EXPECT_NEAR(ball->transform()->position().y, 1.4f, 0.05f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 0.1f);
}

TEST_F(PolygonCollidersTest, TwelveSidedBodyLandsOnItsOutline) {
    Ground();
    GameObject* wheel = GameObject::Create("wheel");
    wheel->transform()->SetPosition({0, 5});
    auto* body = wheel->AddComponent<Rigidbody2D>();
    // Without this the wheel could roll onto another side or a corner, and the height and the two
    // probe points below would no longer fit.
    body->SetFreezeRotation(true);
    auto* polygon = wheel->AddComponent<PolygonCollider2D>();
    auto outline = Circle(12, 2);
    // Circle(12) puts a corner at 270 degrees, straight down. Turned by 15, the nearest corners
    // are at 255 and 285 with a side between them.
    for (Vec2& p : outline) p = Vec2::Rotate(p, 15);  // a flat side at the bottom
    polygon->SetPoints(outline);
    EXPECT_EQ(polygon->shapeCount(), 2);
    Steps(150);
    // The distance from the centre to the middle of a side, about 1.93, against 2 to a corner; the
    // wheel rests on a side.
    float apothem = 2 * std::cos(kPi / 12);
    EXPECT_NEAR(wheel->transform()->position().y, apothem, 0.03f);
    // The outline, not its pieces' box: a point just outside a slanted side is free.
    EXPECT_EQ(Physics2D::OverlapPoint({1.85f, apothem + 1.85f}), nullptr);
    // This point is about 1.70 from the centre and so inside. The one before is about 2.62 away,
    // beyond even the corners, though still within the 1.93 half-width of the bounding box.
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, apothem + 1.2f}), polygon);
}

TEST_F(PolygonCollidersTest, BadPathsAreLeftOutWithALogLine) {
    struct Case {
        const char* name;
        std::vector<std::vector<Vec2>> paths;
        int expectedShapes;
        const char* logged;  // "" when nothing is logged
    };
    // The sliver's last two points are 0.001 apart and count as one, which leaves two. In the
    // mixed case the bad path comes first, and the good one after it must still give its shape.
    const std::vector<Case> cases = {
        {"bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 0, "crosses itself"},
        {"collinear", {{{0, 0}, {1, 0}, {2, 0}}}, 0, "fewer than 3"},
        {"sliver", {{{0, 0}, {10, 0}, {10, 0.001f}}}, 0, "fewer than 3"},
        {"one bad path of two",
         {{{0, 0}, {1, 0}, {0.5f, 0}}, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}},
         1,
         "fewer than 3"},
        {"two good paths", {{{0, 0}, {1, 0}, {1, 1}}, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Capture capture;
        GameObject* object = GameObject::Create(c.name);
        auto* polygon = object->AddComponent<PolygonCollider2D>();
        for (size_t i = 0; i < c.paths.size(); ++i) polygon->SetPath(static_cast<int>(i), c.paths[i]);
        EXPECT_EQ(polygon->shapeCount(), c.expectedShapes);
        if (*c.logged) {
            EXPECT_TRUE(capture.Contains(c.logged));
            EXPECT_TRUE(capture.Contains(c.name));  // names the object
        } else {
            EXPECT_TRUE(capture.Lines().empty());
        }
        Destroy(object);
    }
    // A scale that flattens a shape turns it degenerate too, without asserting anywhere.
    Log::Capture capture;
    GameObject* flat = GameObject::Create("flat");
    // Set before the collider is added, so its very first build already has no height.
    flat->transform()->SetLocalScale({1, 0});
    auto* box = flat->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->shapeCount(), 0);
    EXPECT_TRUE(capture.Contains("flat"));
    flat->transform()->SetLocalScale({1, 1});
    // Nothing is called on the collider itself; restoring the scale and running a step must bring
    // the shape back.
    Steps(1);
    EXPECT_EQ(box->shapeCount(), 1);
}

TEST_F(PolygonCollidersTest, NegativeScaleMirrorsShapesAndOffsets) {
    // An L whose foot points right; mirrored, the foot points left.
    const std::vector<Vec2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    struct Case {
        const char* name;
        Vec2 scale;
        Vec2 solid, empty;
    };
    // The solid point is (2.5, 0.5) in the foot of the L, multiplied by the scale: with (-2, 2) it
    // becomes (-5, 1). A negative x scale also turns the counterclockwise outline clockwise, which
    // must not cost it its shape.
    for (const Case& c : std::vector<Case>{{"plain", {1, 1}, {2.5f, 0.5f}, {-2.5f, 0.5f}},
                                           {"mirrored", {-1, 1}, {-2.5f, 0.5f}, {2.5f, 0.5f}},
                                           {"mirrored and doubled", {-2, 2}, {-5, 1}, {5, 1}}}) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("ell");
        object->transform()->SetLocalScale(c.scale);
        auto* polygon = object->AddComponent<PolygonCollider2D>();
        polygon->SetPoints(ell);
        GameObject* marker = GameObject::Create("marker", object->transform());
        auto* circle = marker->AddComponent<CircleCollider2D>();
        circle->SetOffset({0.5f, 5});
        circle->SetRadius(0.25f);
        EXPECT_EQ(Physics2D::OverlapPoint(c.solid), polygon);
        EXPECT_EQ(Physics2D::OverlapPoint(c.empty), nullptr);
        // The marker has no scale of its own and takes its parent's, so at (-2, 2) its circle sits
        // at (-1, 10), clear of the L.
        Vec2 markerAt{0.5f * c.scale.x, 5 * c.scale.y};
        EXPECT_EQ(Physics2D::OverlapPoint(markerAt), circle);
        // A width stays positive under mirroring, hence fabs: the diameter is 0.5, or 1 when
        // doubled.
        EXPECT_NEAR(circle->bounds().width, 0.5f * std::fabs(c.scale.x), 0.02f);
        Destroy(object);
        Steps(1);
    }
}

TEST_F(PolygonCollidersTest, EdgesAndChainsHoldBodies) {
    struct Case {
        const char* name;
        bool chain;
        std::vector<Vec2> points;
    };
    const std::vector<Case> cases = {
        {"two-sided edges", false, {{-10, 0}, {0, 0}, {0.001f, 0}, {10, 0}}},
        // Running right to left, the right-hand side is above: solid for bodies coming from above.
        {"smooth chain", true, {{10, 0}, {0, 0}, {-5, 0.002f}, {-5, 0}, {-10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = GameObject::Create("floor");
        auto* edge = floor->AddComponent<EdgeCollider2D>();
        edge->SetSmoothChain(c.chain);
        edge->SetPoints(c.points);
        // Separate edges give one shape per segment, so three remaining points make two, while a
        // chain is a single shape however many points it has.
        EXPECT_EQ(edge->shapeCount(), c.chain ? 1 : 2);  // the near-duplicate point was merged
        Rigidbody2D* box = Box("box", {0, 2});
        box->SetVelocity({4, 0});
        Steps(60);
        // The line has no thickness, so a unit box on it has its centre at 0.5.
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
        Destroy(floor);
        Destroy(box->gameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace ff::test
