// Metal structures split into their two halves first; each half breaks into its pieces later.
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "src/world/MetalBarricade.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

// Every test starts from an undamaged metal beam at (0, 5) and keeps its own references to the two
// halves. These stay usable after the split, when the halves are no longer children of the whole,
// and turn false when an object is destroyed.
class MetalSplitTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        whole = Structure(StructureMaterial::Metal, StructureShape::Beam, {0, 5}, 0, 9);
        // One frame has to pass before the children are read, so that the beam has finished
        // setting up its halves.
        Frames(1);
        for (int i = 0; i < 2; ++i) halves[i] = whole->transform()->GetChild(i)->gameObject();
    }
    MetalBarricade* Whole() const { return whole->GetComponent<MetalBarricade>(); }
    Ref<GameObject> whole;
    Ref<GameObject> halves[2];
};

TEST_F(MetalSplitTest, TheHalvesWaitOnTheWholeWithTheirOwnDamage) {
    ASSERT_EQ(whole->transform()->childCount(), 2);
    for (const Ref<GameObject>& half : halves) {
        auto* metal = half->GetComponent<MetalBarricade>();
        ASSERT_NE(metal, nullptr);
        EXPECT_TRUE(metal->isSubShatterParent);
        EXPECT_FALSE(metal->enabled());
        EXPECT_EQ(metal->damageReceived, MetalBarricade::kHalfDamage);
        // Until the split a half is inert: its body is not simulated and its MetalBarricade is
        // disabled, so only the whole takes part in the physics.
        EXPECT_FALSE(half->GetComponent<Rigidbody2D>()->simulated());
        EXPECT_GE(metal->halfColliders.size(), 2u);
        for (const auto& collider : metal->halfColliders) {
            EXPECT_EQ(collider->GetComponent<Rigidbody2D>(), nullptr) << "pieces ride on the half";
            EXPECT_FALSE(collider->GetComponent<MeshRenderer2D>()->enabled()) << "the whole draws itself";
        }
    }
}

TEST_F(MetalSplitTest, PassingTheLifePointsReleasesExactlyTheTwoHalves) {
    // Half a point above the limit of 1500 is enough. SetDamage only stores the value; the split
    // happens in CheckDamage.
    Whole()->SetDamage(1500.5f);
    Whole()->CheckDamage({0, 5}, 0.2f);
    EXPECT_TRUE(Remainders().empty()) << "no break through the Explodable";
    for (const Ref<GameObject>& half : halves) {
        EXPECT_EQ(half->transform()->parent(), nullptr);
        EXPECT_TRUE(half->GetComponent<Rigidbody2D>()->simulated());
        for (auto* piece : half->GetComponentsInChildren<MeshRenderer2D>(true)) EXPECT_TRUE(piece->enabled());
    }
    for (auto* collider : whole->GetComponents<Collider2D>())
        EXPECT_FALSE(collider->enabled()) << "the whole no longer collides";
    // The handover is delayed. After 0.05 seconds the whole still exists and the halves'
    // MetalBarricade is still off; after 0.15 in total the whole is gone and the halves are
    // enabled.
    Run(0.05);
    EXPECT_TRUE(whole);
    EXPECT_FALSE(halves[0]->GetComponent<MetalBarricade>()->enabled());
    Run(0.1);
    EXPECT_FALSE(whole) << "the halves took over";
    for (const Ref<GameObject>& half : halves) {
        ASSERT_TRUE(half);
        EXPECT_TRUE(half->GetComponent<MetalBarricade>()->enabled());
        EXPECT_LT(half->transform()->position().y, 5.0f) << "the halves fall";
    }
}

TEST_F(MetalSplitTest, AHalfBreaksIntoItsGatheredPiecesOnlyAbove1500) {
    Whole()->SetDamage(1501);
    Whole()->CheckDamage({0, 5}, 0.2f);
    // This wait goes past the handover, so the half is enabled before it gets its own damage.
    Run(0.15);
    auto* half = halves[0]->GetComponent<MetalBarricade>();
    // The list is copied now because breaking destroys the half, and the pieces must be followed
    // beyond that.
    std::vector<Ref<PolygonCollider2D>> pieces = half->halfColliders;

    half->SetDamage(1500);  // 750 more than it started with
    half->CheckDamage(halves[0]->transform()->position(), 1.0f);
    EXPECT_TRUE(halves[0]);
    // The limit is strict: exactly 1500 left the half in one piece just above, and 1500.5 breaks
    // it.
    half->SetDamage(1500.5f);
    half->CheckDamage(halves[0]->transform()->position(), 1.0f);
    EXPECT_TRUE(half->halfBroken());
    EXPECT_FALSE(halves[0]);
    for (const auto& collider : pieces) {
        ASSERT_TRUE(collider);
        EXPECT_EQ(collider->transform()->parent(), nullptr);
        // The pieces had no body while they rode on the half, so each one has to gain its own when
        // it comes loose.
        auto* body = collider->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->gravityScale(), MetalBarricade::kHalfPieceGravity);
        EXPECT_FLOAT_EQ(body->mass(), MetalBarricade::kLooseMass);
    }
    EXPECT_TRUE(halves[1]) << "the other half is untouched";
    // Heights are noted before time runs on, in the same order as the pieces, so each piece is
    // compared with its own start.
    std::vector<float> heights;
    for (const auto& collider : pieces) heights.push_back(collider->transform()->position().y);
    Run(0.3);
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_LT(pieces[i]->transform()->position().y, heights[i]);
}

TEST_F(MetalSplitTest, ContactsOnTheWholeAfterTheSplitAreIgnored) {
    Whole()->SetDamage(1501);
    Whole()->CheckDamage({0, 5}, 0.2f);
    // No time has run since the split, so the whole still exists and can receive a contact. Its
    // damage must stay exactly as it was.
    float before = Whole()->damageReceived;
    Whole()->OnCollisionEnter2D(Contact(nullptr, 20));
    EXPECT_EQ(Whole()->damageReceived, before);
}

}  // namespace
}  // namespace ff
