// Damage of wood, stone and metal structures: what a contact adds, where each material breaks,
// and what the remainder of a break starts with.
#include "src/world/MetalBarricade.h"
#include "src/world/WoodBarricade.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

class BarricadeDamageTest : public test::StructureTest {
protected:
    // Looks the component up by its base class, so one test body can handle wood, stone and metal
    // alike.
    static Barricade* MaterialOf(GameObject* structure) { return structure->GetComponent<Barricade>(); }
};

// Above 6 units per second a contact adds speed times mass: a 3 kg body at 7 adds 21. A static
// body counts as 10 kg whatever its own mass, so 6.01 gives 60.1 although the wall is created with
// 99. Something without a body adds a flat 2, however fast. At exactly 6 nothing is added.
TEST_F(BarricadeDamageTest, AContactAddsSpeedTimesTheOtherMassAboveSixUnitsPerSecond) {
    enum class Other { None, Static, Dynamic };
    struct Case {
        const char* name;
        Other other;
        float speed;
        float expected;
    };
    const Case cases[] = {
        {"static body at exactly 6", Other::Static, 6.0f, 0.0f},
        {"static body just above 6 counts as 10 kg", Other::Static, 6.01f, 60.1f},
        {"something without a body adds 2", Other::None, 20.0f, 2.0f},
        {"nothing without a body below the threshold", Other::None, 5.0f, 0.0f},
        {"a 3 kg body at 7", Other::Dynamic, 7.0f, 21.0f},
    };
    for (StructureMaterial material :
         {StructureMaterial::Wood, StructureMaterial::Stone, StructureMaterial::Metal}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", material " + std::to_string(static_cast<int>(material)));
            GameObject* structure = Structure(material, StructureShape::Block, {0, 0});
            Rigidbody2D* other = c.other == Other::None     ? nullptr
                                 : c.other == Other::Static ? BodyOf("wall", RigidbodyType2D::Static, 99.0f)
                                                            : BodyOf("crate", RigidbodyType2D::Dynamic, 3.0f);
            // The handler is called directly with a made-up contact, so the speed is exactly the
            // one in the table and no simulated collision blurs the threshold.
            MaterialOf(structure)->OnCollisionEnter2D(Contact(other, c.speed));
            EXPECT_NEAR(MaterialOf(structure)->damageReceived, c.expected, 1e-3f);
            // Every case builds at the origin, so the structure and the other body are removed
            // before the next one starts there.
            Destroy(structure);
            if (other) Destroy(other->gameObject());
            Frames(1);
        }
    }
}

// The limits are 800 for wood, 1000 for stone and 1500 for metal, and a structure breaks only
// above its limit. Wood at 798 reaches 800 with the contact's 2 and holds; at 798.01 it reaches
// 800.01 and breaks.
TEST_F(BarricadeDamageTest, EachMaterialBreaksOnlyAboveItsLifePoints) {
    // Every contact here adds 2 (a hard hit on something without a body).
    struct Case {
        StructureMaterial material;
        float before;
        bool breaks;
    };
    const Case cases[] = {
        {StructureMaterial::Wood, 798.0f, false},   {StructureMaterial::Wood, 798.01f, true},
        {StructureMaterial::Stone, 998.0f, false},  {StructureMaterial::Stone, 998.01f, true},
        {StructureMaterial::Metal, 1498.0f, false}, {StructureMaterial::Metal, 1498.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.material)) + " from " + std::to_string(c.before));
        // Held by a Ref, because the broken structure is destroyed and the final check asks
        // whether it still exists.
        Ref<GameObject> structure = Structure(c.material, StructureShape::Slab, {0, 5});
        Frames(1);  // started, as every structure is before anything hits it
        Barricade* material = MaterialOf(structure.Get());
        material->SetDamage(c.before);
        material->OnCollisionEnter2D(Contact(nullptr, 10.0f));
        Run(0.2);  // metal halves take over after 0.1 s
        EXPECT_EQ(!structure, c.breaks);
    }
}

// A write of zero or less is ignored, not clamped, so damage can't be reset this way. The 120
// stays, and wood's 800 leaves 680 life points.
TEST_F(BarricadeDamageTest, WritingZeroOrLessLeavesTheDamageAlone) {
    GameObject* structure = Structure(StructureMaterial::Wood, StructureShape::Plank, {0, 0});
    Barricade* wood = MaterialOf(structure);
    wood->SetDamage(120);
    wood->SetDamage(0);
    wood->SetDamage(-50);
    EXPECT_EQ(wood->Damage(), 120.0f);
    EXPECT_FLOAT_EQ(wood->RemainingLifePoints(), 680.0f);
}

// SetDamage only stores the value: at 900 the wood is past its 800 and still stands two frames
// later. The contact at 0.5 adds nothing, being below the speed threshold, but it runs the break
// test, and that finds the stored damage.
TEST_F(BarricadeDamageTest, DamageWrittenByOthersBreaksWoodAtItsNextContactHoweverSoft) {
    GameObject* structure = Structure(StructureMaterial::Wood, StructureShape::Plank, {0, 0});
    MaterialOf(structure)->SetDamage(900);  // a grenade's share
    Frames(2);
    EXPECT_FALSE(structure->IsDestroyed());
    MaterialOf(structure)->OnCollisionEnter2D(Contact(nullptr, 0.5f));
    EXPECT_TRUE(structure->IsDestroyed());
}

// Metal differs from wood here: a contact at 6 or slower returns without the break test, so 1600
// stored points, 100 above the limit, do no harm until something calls CheckDamage.
TEST_F(BarricadeDamageTest, SoftMetalContactsRunNoBreakTestEvenAboveTheLifePoints) {
    Ref<GameObject> structure = Structure(StructureMaterial::Metal, StructureShape::Beam, {0, 0});
    auto* metal = structure->GetComponent<MetalBarricade>();
    Frames(1);
    metal->SetDamage(1600);
    metal->OnCollisionEnter2D(Contact(nullptr, 6.0f));
    // Metal needs 0.1 s for its halves to take over, so a beam that had started to break would be
    // gone after this wait.
    Run(0.2);
    ASSERT_TRUE(structure);
    metal->CheckDamage(structure->transform()->position(), 1.0f);  // the next destruction radius
    Run(0.2);
    EXPECT_FALSE(structure) << "the beam broke";
}

TEST_F(BarricadeDamageTest, StoneShowsItsCracksFromHalfItsLife) {
    GameObject* structure = Structure(StructureMaterial::Stone, StructureShape::Block, {0, 0});
    auto* stone = structure->GetComponent<StoneBarricade>();
    auto* renderer = structure->GetComponent<SpriteRenderer>();
    auto intact = renderer->sprite;
    ASSERT_EQ(stone->damagedSprites.size(), 1u);
    ASSERT_NE(stone->damagedSprites[0], nullptr);

    // The sprite is chosen in CheckDamage, so each value is followed by a call to it. At 499 the
    // stone still looks intact, and at 500, half of its 1000, the cracked picture appears.
    stone->SetDamage(499);
    stone->CheckDamage({0, 0}, 0.2f);
    EXPECT_EQ(renderer->sprite, intact);
    stone->SetDamage(500);
    stone->CheckDamage({0, 0}, 0.2f);
    EXPECT_EQ(renderer->sprite, stone->damagedSprites[0]);
    // Exactly at the limit the stone still holds, since only more than 1000 breaks it.
    stone->SetDamage(1000);
    stone->CheckDamage({0, 0}, 0.2f);
    EXPECT_FALSE(structure->IsDestroyed());
}

// Stone remainders start at 510, already past half their life, while wood starts afresh at 0. With
// no piece inside the circle, everything stays together, so exactly one remainder must appear.
TEST_F(BarricadeDamageTest, ABreakThatReleasesNothingLeavesOneRemainderWithTheMaterialsStartingDamage) {
    struct Case {
        StructureMaterial material;
        float remainderDamage;
    };
    for (const Case& c : {Case{StructureMaterial::Wood, 0.0f}, Case{StructureMaterial::Stone, 510.0f}}) {
        GameObject* structure = Structure(c.material, StructureShape::Slab, {0, 0});
        // A circle far from every piece.
        structure->GetComponent<Explodable>()->ExplodeAtPosition({40, 40}, 0.5f, false, ScorchType::Fire);
        std::vector<GameObject*> remainders = Remainders();
        ASSERT_EQ(remainders.size(), 1u);
        auto* material = remainders[0]->GetComponent<Barricade>();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->damageReceived, c.remainderDamage);
        EXPECT_EQ(remainders[0]->tag, structure->tag);
        // Removed before the next material, whose count of remainders would otherwise include this
        // one.
        Destroy(remainders[0]);
        Frames(1);
    }
}

// The cart has no Barricade, so its remainder must not be given one either. It still has to carry
// all the pieces, hence the comparison of its children with the piece map.
TEST_F(BarricadeDamageTest, TheRemainderOfAnObjectOfNoMaterialStaysBare) {
    GameObject* cart = GameObject::Create("Cart");
    // Built while inactive, and switched on only when the collider, the body and the prepared
    // fragments are all in place.
    cart->SetActive(false);
    cart->tag = "Enemy";
    cart->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    cart->AddComponent<Rigidbody2D>();
    auto* explodable = cart->AddComponent<Explodable>();
    explodable->extraPoints = 4;
    explodable->PrepareFragments(3);
    cart->SetActive(true);
    Frames(1);
    explodable->ExplodeAtPosition({40, 40}, 0.5f, false, ScorchType::Fire);
    std::vector<GameObject*> remainders = Remainders();
    ASSERT_EQ(remainders.size(), 1u);
    EXPECT_EQ(remainders[0]->GetComponent<Barricade>(), nullptr);
    EXPECT_EQ(remainders[0]->transform()->childCount(), explodable->pieceMapSize());
}

// The remainder starts at 510, so another 490 brings it to exactly 1000, which holds and keeps all
// its children. The next 0.5 makes 1000.5, and it breaks.
TEST_F(BarricadeDamageTest, AStoneRemainderBreaksAfterMoreThan490FurtherDamage) {
    GameObject* structure = Structure(StructureMaterial::Stone, StructureShape::Slab, {0, 0});
    structure->GetComponent<Explodable>()->ExplodeAtPosition({40, 40}, 0.5f, false, ScorchType::Fire);
    // With at, a missing remainder throws and fails the test, where plain indexing would be
    // undefined.
    GameObject* remainder = Remainders().at(0);
    auto* stone = remainder->GetComponent<StoneBarricade>();
    int pieces = remainder->transform()->childCount();
    stone->SetDamage(stone->damageReceived + 490);
    stone->CheckDamage(remainder->transform()->position(), 0.2f);
    EXPECT_EQ(remainder->transform()->childCount(), pieces);
    stone->SetDamage(stone->damageReceived + 0.5f);
    stone->CheckDamage(remainder->transform()->position(), 0.2f);
    EXPECT_EQ(remainder->transform()->childCount(), 0) << "every piece fell off on its own";
}

// The push is an impulse of 4 times the rocket's velocity: 4 x 10 = 40, which on 6 kg changes the
// speed by about 6.7.
TEST_F(BarricadeDamageTest, ARocketFlyingIntoStonePushesIt) {
    GameObject* stone = Structure(StructureMaterial::Stone, StructureShape::Block, {0, 0});
    GameObject* rocket = GameObject::Create("Rocket");
    rocket->tag = "Rocket";
    rocket->transform()->SetPosition({-0.5f, 0.2f});
    auto* rocketBody = rocket->AddComponent<Rigidbody2D>();
    auto* trigger = rocket->AddComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    rocketBody->SetVelocity({10, 0});
    Frames(1);
    auto* stoneBody = stone->GetComponent<Rigidbody2D>();
    // Read right before the handler is called, with no frame in between, so gravity and other
    // forces have no part in the difference.
    Vec2 before = stoneBody->velocity();
    stone->GetComponent<StoneBarricade>()->OnTriggerEnter2D(trigger);
    // 4 x the rocket's velocity as an impulse on a 6 kg block.
    EXPECT_NEAR(stoneBody->velocity().x - before.x, 40.0f / stoneBody->mass(), 0.5f);

    // The same object at the same speed, with only its tag changed, so the tag alone must decide.
    // As no time passes, the velocity can be compared exactly.
    trigger->gameObject()->tag = "Untagged";
    before = stoneBody->velocity();
    stone->GetComponent<StoneBarricade>()->OnTriggerEnter2D(trigger);
    EXPECT_EQ(stoneBody->velocity(), before) << "only rockets push";
}

}  // namespace
}  // namespace ff
