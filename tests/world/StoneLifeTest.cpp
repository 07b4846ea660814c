// The one stone life value: a stone cannon ball changes it for every stone piece, and each level
// load puts it back.
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

class StoneLifeTest : public test::StructureTest {
protected:
    // Damage the stone to `damage` and run its break test as a contact would.
    static bool BreaksAt(GameObject* stone, float damage) {
        auto* barricade = stone->GetComponent<StoneBarricade>();
        barricade->SetDamage(damage);
        barricade->CheckDamage(stone->transform()->position(), 0.2f);
        return stone->IsDestroyed();
    }
};

TEST_F(StoneLifeTest, AStoneCannonBallSetsTheLifeOfEveryStonePiece) {
    GameObject* ball = GameObject::Create("Stone cannon ball");
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<StoneCannonBall>()->durability = 600;
    GameObject* a = Structure(StructureMaterial::Stone, StructureShape::Block, {0, 0});
    GameObject* b = Structure(StructureMaterial::Stone, StructureShape::Slab, {5, 0});
    Frames(1);
    EXPECT_EQ(StoneBarricade::lifePoints, 600);
    EXPECT_FLOAT_EQ(a->GetComponent<StoneBarricade>()->RemainingLifePoints(), 600.0f);

    auto* renderer = a->GetComponent<SpriteRenderer>();
    auto intact = renderer->sprite;
    EXPECT_FALSE(BreaksAt(a, 299));
    EXPECT_EQ(renderer->sprite, intact);
    EXPECT_FALSE(BreaksAt(a, 300));
    EXPECT_NE(renderer->sprite, intact) << "cracked from half the shared life";
    EXPECT_FALSE(BreaksAt(a, 600));
    EXPECT_TRUE(BreaksAt(a, 600.5f));
    EXPECT_TRUE(BreaksAt(b, 601));
}

TEST_F(StoneLifeTest, ALevelLoadPutsTheStoneLifeBack) {
    GameObject* ball = GameObject::Create("Stone cannon ball");
    ball->AddComponent<StoneCannonBall>()->durability = 600;
    Frames(1);
    ASSERT_EQ(StoneBarricade::lifePoints, 600);

    // The next level: the loader resets the value before the level's objects start.
    StoneBarricade::ResetLifePoints();
    GameObject* stone = Structure(StructureMaterial::Stone, StructureShape::Block, {0, 0});
    Frames(1);
    EXPECT_EQ(StoneBarricade::lifePoints, 1000);
    EXPECT_FALSE(BreaksAt(stone, 700));
    EXPECT_TRUE(BreaksAt(stone, 1000.5f));
}

}  // namespace
}  // namespace ff
