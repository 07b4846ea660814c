// The island split: which pieces still hang together, and how a remainder body is divided.
#include <algorithm>
#include <cmath>

#include "engine/physics/PolygonCollider2D.h"
#include "src/world/IslandGroups.h"
#include "src/world/MetalBarricade.h"
#include "src/world/WoodBarricade.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

using Ring = std::vector<Vec2>;
using Groups = std::vector<std::vector<int>>;

// The vertices run counter-clockwise from the lower left corner: Square({1, 0}) gives (1, 0), (2,
// 0), (2, 1), (1, 1).
Ring Square(Vec2 corner, float size = 1.0f) {
    return {corner, corner + Vec2{size, 0}, corner + Vec2{size, size}, corner + Vec2{0, size}};
}

// Groups compared as sets: the order among and inside islands is not part of the rule.
Groups Normalised(Groups groups) {
    // The members are sorted before the groups, because groups are compared by their contents from
    // the front. {{3, 1}, {2, 0}} becomes {{1, 3}, {0, 2}} and then {{0, 2}, {1, 3}}.
    for (auto& group : groups) std::sort(group.begin(), group.end());
    std::sort(groups.begin(), groups.end());
    return groups;
}

TEST(IslandGroupsTest, OutlinesSharingARoundedVertexHangTogether) {
    struct Case {
        const char* name;
        std::vector<Ring> outlines;
        Groups expected;
    };
    // Vertices are compared after rounding to hundredths: 1.004 becomes 100 and matches 1.0, while
    // 1.006 becomes 101 and does not. Only shared vertices count, so two squares that overlap
    // without one stay apart. The numbers in the expected groups are indices into the outlines.
    const Case cases[] = {
        {"one outline", {Square({0, 0})}, {{0}}},
        {"side by side", {Square({0, 0}), Square({1, 0})}, {{0, 1}}},
        {"touching at one corner only", {Square({0, 0}), Square({1, 1})}, {{0, 1}}},
        {"apart", {Square({0, 0}), Square({3, 0})}, {{0}, {1}}},
        {"overlapping without a shared vertex", {Square({0, 0}), Square({0.5f, 0.25f})}, {{0}, {1}}},
        {"vertices 0.004 apart round together", {Square({0, 0}), Square({1.004f, 0})}, {{0, 1}}},
        {"vertices 0.006 apart round apart", {Square({0, 0}), Square({1.006f, 0})}, {{0}, {1}}},
        // The first and third touch only through the second, which comes last: the first pass
        // makes two islands and the merge joins them.
        {"joined through a later outline", {Square({0, 0}), Square({2, 0}), Square({1, 0})}, {{0, 1, 2}}},
        {"two pairs", {Square({0, 0}), Square({5, 0}), Square({1, 0}), Square({6, 0})}, {{0, 2}, {1, 3}}},
        {"a vertex that is not finite joins nothing",
         {Ring{{NAN, 0}, {1, 0}, {1, 1}}, Square({5, 5})},
         {{0}, {1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Normalised(IslandGroups::Find(c.outlines)), Normalised(c.expected));
    }
}

TEST(IslandGroupsTest, RoundsExactHalvesToEven) {
    // 0.125 and -0.375 are exact in binary, so scaling gives true ties at 12.5 and -37.5, and the
    // even neighbours are 12 and -38. Rounding halves away from zero would give 13 for the first.
    EXPECT_EQ(IslandGroups::Round({0.125f, -0.375f}), (IslandGroups::Key{12, -38}));
    EXPECT_EQ(IslandGroups::Round({1.0049f, 2.0051f}), (IslandGroups::Key{100, 201}));
}

// Remainder builds one body whose pieces are child objects with colliders but no bodies of their
// own. Each test then adds a material component and calls FindIslands itself, so the split happens
// at a known moment.
class IslandSplitTest : public test::StructureTest {
protected:
    // A remainder body holding unit-square pieces at the given corners.
    static GameObject* Remainder(const std::vector<Vec2>& corners, float mass = 12.0f) {
        GameObject* parent = GameObject::Create("Parent");
        parent->tag = "Wood";
        auto* body = parent->AddComponent<Rigidbody2D>();
        body->SetMass(mass);
        // The split test looks for this drag, this gravity scale and the mass on each island, so
        // they have to be set before FindIslands runs.
        body->SetDrag(0.3f);
        body->SetGravityScale(2.0f);
        for (Vec2 corner : corners) {
            GameObject* piece = GameObject::Create("piece", parent->transform());
            // The outline is centred on the piece, so the object sits half a unit in from the
            // corner: corner (4, 0) puts it at (4.5, 0.5), covering x from 4 to 5. The parent is
            // not moved, so these local places are the ones the test reads as corners.
            piece->transform()->SetLocalPosition(corner + Vec2{0.5f, 0.5f});
            piece->AddComponent<PolygonCollider2D>()->SetPoints(Square({-0.5f, -0.5f}));
        }
        return parent;
    }
};

TEST_F(IslandSplitTest, PiecesThatNoLongerTouchBecomeSeparateBodiesOfTheSameMaterial) {
    // The squares from x = 0 to 2 share an edge, and so do the three from x = 4 to 6. The gap from
    // 2 to 4 separates them, which gives islands of two and three pieces.
    GameObject* remainder = Remainder({{0, 0}, {1, 0}, {4, 0}, {5, 0}, {5, 1}});
    auto* wood = remainder->AddComponent<WoodBarricade>();
    // The damage is set before the split so that the zero checked on each island shows that it is
    // not carried over.
    wood->SetDamage(300);
    wood->FindIslands();

    EXPECT_EQ(remainder->transform()->childCount(), 0) << "the splitting body keeps no pieces";
    std::vector<GameObject*> islands = Remainders();
    // The count of two also shows that the emptied body is not listed among the remainders.
    ASSERT_EQ(islands.size(), 2u);
    std::vector<int> sizes;
    for (GameObject* island : islands) {
        sizes.push_back(island->transform()->childCount());
        EXPECT_EQ(island->tag, "Wood");
        auto* body = island->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->mass(), 12.0f) << "every island gets the full mass";
        EXPECT_FLOAT_EQ(body->drag(), 0.3f);
        EXPECT_FLOAT_EQ(body->gravityScale(), 2.0f);
        auto* material = island->GetComponent<WoodBarricade>();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->damageReceived, 0.0f);
    }
    // The islands may come in either order, so the sizes are sorted before they are compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{2, 3}));

    // They fall as bodies of their own: one piece of each moves with its island.
    Run(0.5);
    for (GameObject* island : islands) EXPECT_LT(island->transform()->position().y, -0.5f);
}

TEST_F(IslandSplitTest, ARemainderWhosePiecesAllTouchStaysOneBodyWithItsDamage) {
    // The square at (1, 1) rests on the one at (1, 0) and shares its two upper vertices, so all
    // four pieces form a single island.
    GameObject* remainder = Remainder({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
    auto* metal = remainder->AddComponent<MetalBarricade>();
    metal->SetDamage(760);
    metal->FindIslands();
    // The same object has to remain, not an equal copy: a new body would start with its damage at
    // zero, as the islands in the test above do.
    EXPECT_EQ(Remainders(), std::vector<GameObject*>{remainder});
    EXPECT_EQ(remainder->transform()->childCount(), 4);
    EXPECT_EQ(metal->damageReceived, 760.0f);
    EXPECT_EQ(metal->childColliders.size(), 4u);
}

TEST_F(IslandSplitTest, AMaterialWithNoPiecesToSplitRemovesItself) {
    GameObject* empty = GameObject::Create("Parent");
    empty->AddComponent<Rigidbody2D>();
    auto* wood = empty->AddComponent<WoodBarricade>();
    wood->FindIslands();
    EXPECT_TRUE(wood->IsDestroyed());
    // Only the material component goes. The object that carried it stays, along with its
    // Rigidbody2D.
    EXPECT_FALSE(empty->IsDestroyed());
}

}  // namespace
}  // namespace ff
