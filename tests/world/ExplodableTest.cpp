// The break-apart component: what each break releases, keeps or digs out, and what becomes of
// the released pieces.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "src/frame/RoutineHost.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/world/ExplodableAddon.h"
#include "src/world/MaterialDef.h"
#include "src/world/WoodBarricade.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

// Shared helpers for slabs and their pieces. Tests that let a slab rest call Ground(0) before
// Slab(), since Slab() already runs a frame.
class ExplodableTest : public StructureTest {
protected:
    // A wooden slab resting on the ground, started.
    GameObject* Slab(Vec2 position = {0, 0.375f}) {
        GameObject* slab = Structure(StructureMaterial::Wood, StructureShape::Slab, position, 0, 11);
        Frames(1);
        return slab;
    }
    // Loose means having a body of its own, the given name and no parent. Pieces that still hang
    // on a slab or a remainder are left out by the parent check.
    static std::vector<GameObject*> LoosePieces(const std::string& name) {
        std::vector<GameObject*> found;
        for (auto* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
            if (body->gameObject()->name == name && !body->transform()->parent())
                found.push_back(body->gameObject());
        }
        return found;
    }
};

TEST_F(ExplodableTest, ExplodeWithoutPiecesRaisesExplodedAndDestroysTheObject) {
    GameObject* sign = GameObject::Create("Sign");
    sign->tag = "Wood";
    auto* explodable = sign->AddComponent<Explodable>();
    explodable->material = MaterialKind::Wood;
    // Filled in by the handler, so it shows both that the event was raised and which object it
    // carried.
    GameObject* seen = nullptr;
    Subscription heard = explodable->exploded.Subscribe([&](GameObject* object) { seen = object; });
    explodable->Explode();
    EXPECT_EQ(seen, sign);
    EXPECT_TRUE(sign->IsDestroyed());
    // The object is marked as destroyed but stays in memory until the frame ends, so this call on
    // the raw pointer is still possible.
    explodable->Explode();  // a second call does nothing
}

TEST_F(ExplodableTest, ExplodeReleasesEveryPieceWithABodyAndLeavesPiecesWithoutOne) {
    GameObject* slab = Structure(StructureMaterial::Wood, StructureShape::Slab, {0, 5}, 0, 2);
    auto* explodable = slab->GetComponent<Explodable>();
    // Read before the break, since the count is compared with the loose pieces afterwards. More
    // than three are required so that releasing "every piece" means something.
    const int pieces = explodable->pieceMapSize();
    ASSERT_GT(pieces, 3);
    const int passingLayer = LayerMask::NameToLayer(Explodable::kPassingPiecesLayer);
    // A negative index would mean that the layer name is unknown, and the comparison of layers
    // below would then prove nothing.
    ASSERT_GE(passingLayer, 0);
    Frames(1);
    explodable->Explode({.piecesPassFigures = true});
    std::vector<GameObject*> loose = LoosePieces("Wood Slab piece");
    EXPECT_EQ(static_cast<int>(loose.size()), pieces);
    for (GameObject* piece : loose) {
        EXPECT_EQ(piece->layer, passingLayer);
        EXPECT_TRUE(piece->activeInHierarchy());
        EXPECT_TRUE(piece->GetComponent<Rigidbody2D>()->simulated());
    }
    EXPECT_TRUE(slab->IsDestroyed());
}

TEST_F(ExplodableTest, ExplodeAtPositionReleasesThePiecesInTheCircleOnly) {
    Ground(0);
    GameObject* slab = Slab();
    // Something that is not one of the slab's pieces, inside the circle.
    GameObject* bystander = GameObject::Create("Bystander");
    // Placed at the very centre of the break, so a break that took whatever collider lies in the
    // circle would catch it too.
    bystander->transform()->SetPosition({0, 0.375f});
    bystander->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    auto* explodable = slab->GetComponent<Explodable>();
    const int pieces = explodable->pieceMapSize();
    explodable->ExplodeAtPosition({0, 0.375f}, 0.4f, false, ScorchType::Fire);

    std::vector<GameObject*> loose = LoosePieces("Wood Slab piece");
    EXPECT_GE(loose.size(), 1u);
    // Distance is measured to the nearest point of the piece's collider, not to its centre,
    // because a piece that only reaches into the circle is released as well. The limit of 0.45
    // leaves a little room over the radius of 0.4.
    for (GameObject* piece : loose) {
        EXPECT_LT(
            Vec2::Distance(piece->GetComponent<PolygonCollider2D>()->ClosestPoint({0, 0.375f}), {0, 0.375f}),
            0.45f);
    }
    // Remainders carry the pieces that were not released, as children. Adding those up with the
    // loose ones must give the number before the break, so no piece is lost or counted twice.
    int kept = 0;
    for (GameObject* remainder : Remainders()) {
        kept += remainder->transform()->childCount();
        for (Transform* piece : remainder->transform()->children()) {
            EXPECT_EQ(piece->GetComponent<Rigidbody2D>(), nullptr)
                << "kept pieces ride on their remainder's body";
        }
    }
    EXPECT_EQ(kept + static_cast<int>(loose.size()), pieces);
    EXPECT_FALSE(bystander->IsDestroyed());
    EXPECT_EQ(bystander->transform()->parent(), nullptr);

    // Gives the remainders half a second to fall. A remainder without a working collider would
    // drop about 1.2 units under normal gravity, well below the -0.5 limit.
    Run(0.5);
    for (GameObject* remainder : Remainders()) {
        EXPECT_GT(remainder->transform()->children()[0]->position().y, -0.5f)
            << "the remainders rest on the ground";
    }
}

TEST_F(ExplodableTest, ReleasedPiecesCrumbleAndAreParkedWithinFiveAndAHalfSeconds) {
    // The host and the effects service are set up before the break, so they are in place when the
    // released pieces start to crumble.
    RoutineHost::CreateIfMissing();
    BuildParticleEmitter();
    Ground(0);
    GameObject* slab = Slab();
    slab->GetComponent<Explodable>()->ExplodeAtPosition({0, 0.375f}, 0.4f, false, ScorchType::Fire);
    // The raw pointers are turned into Refs at once, so that after the long run the test can tell
    // a parked piece from a destroyed one.
    std::vector<Ref<GameObject>> loose;
    for (GameObject* piece : LoosePieces("Wood Slab piece")) loose.push_back(piece);
    ASSERT_FALSE(loose.empty());
    Run(1.9);
    for (auto& piece : loose) EXPECT_TRUE(piece->activeSelf()) << "no piece goes before 2 s";
    // 1.9 s and 3.6 s add up to 5.5 s, the latest time by which the pieces must be gone.
    Run(3.6);
    for (auto& piece : loose) {
        ASSERT_TRUE(piece) << "parked, not destroyed";
        EXPECT_FALSE(piece->activeSelf());
        EXPECT_EQ(piece->transform()->position(), Explodable::kParking);
    }
}

TEST_F(ExplodableTest, DigParksThePiecesInTheCircleAndTheyGoWithTheObject) {
    Ground(0);
    GameObject* slab = Slab();
    auto* explodable = slab->GetComponent<Explodable>();
    const int pieces = explodable->pieceMapSize();
    explodable->Dig({0, 0.375f}, 0.4f);
    // Unlike a break at a position, digging leaves no loose pieces behind: those in the circle are
    // parked at once.
    EXPECT_TRUE(LoosePieces("Wood Slab piece").empty());
    // Counted before the next frame, while the dug-out pieces still exist. Some pieces must be
    // missing from the remainders and some must be left, so the circle took part of the slab and
    // not the whole.
    int kept = 0;
    for (GameObject* remainder : Remainders()) kept += remainder->transform()->childCount();
    EXPECT_LT(kept, pieces);
    EXPECT_GT(kept, 0);
    Frames(1);
    // After the frame, the pieces are counted by name wherever they are. If the parked ones had
    // outlived the slab, this would come out larger than the number kept.
    int left = 0;
    for (auto* mesh : GameObject::FindObjectsOfType<MeshRenderer2D>(true))
        left += mesh->gameObject()->name == "Wood Slab piece";
    EXPECT_EQ(left, kept) << "the dug-out pieces were destroyed with the slab";
}

TEST_F(ExplodableTest, TheShaderDissolveEatsThePieceAndRemovesIt) {
    Ref<GameObject> piece = GameObject::Create("piece");
    auto* mesh = piece->AddComponent<MeshRenderer2D>();
    auto* collider = piece->AddComponent<CircleCollider2D>();
    Explodable::DissolveParticleWithShader(piece.Get(), 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(mesh->activeMaterial().shader, Material::kDissolveShader);
    // The checks fall 0.9, 1.3 and 1.6 s after the call. At first the amount is above 0.3 and the
    // collider still on, then the collider is off while the piece exists, and at last the piece is
    // gone.
    Run(0.9);
    EXPECT_TRUE(collider->enabled());
    EXPECT_GT(mesh->activeMaterial().GetFloat(Material::kDissolveAmount), 0.3f);
    Run(0.4);
    EXPECT_FALSE(collider->enabled()) << "below 0.3 the collider goes";
    Run(0.3);
    EXPECT_FALSE(piece) << "the dissolved piece was removed";

    // An object without a mesh renderer has no material to dissolve, and it must be left alone,
    // not removed when the time is up.
    Ref<GameObject> bare = GameObject::Create("no renderer");
    Explodable::DissolveParticleWithShader(bare.Get(), 0, 0, 0.1f);
    Run(0.3);
    EXPECT_TRUE(bare) << "nothing to dissolve";
}

TEST_F(ExplodableTest, RuntimeFragmentationCutsLooseWoodPiecesAtTheBreakWhenThereAreNone) {
    GameObject* crate = GameObject::Create("Crate");
    crate->tag = "Wood";
    crate->transform()->SetPosition({0, 5});
    crate->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    crate->AddComponent<Rigidbody2D>();
    auto* explodable = crate->AddComponent<Explodable>();
    explodable->material = MaterialKind::Wood;
    // No pieces were prepared for this crate, so the break has to cut them itself, which it may do
    // only with this flag set.
    explodable->allowRuntimeFragmentation = true;
    explodable->extraPoints = 6;
    explodable->Explode();
    // Wood pieces cut at the break are released by their generation.
    std::vector<GameObject*> pieces = LoosePieces("Crate piece");
    EXPECT_GE(pieces.size(), 4u);
    for (GameObject* piece : pieces) {
        EXPECT_TRUE(piece->activeInHierarchy());
        // The pieces take over the crate's tag, so code that looks at tags still treats them as
        // wood.
        EXPECT_EQ(piece->tag, "Wood");
    }
    EXPECT_TRUE(crate->IsDestroyed());
}

TEST_F(ExplodableTest, WhatTheBreakCutsWhenThereAreNoPiecesFollowsTheMaterial) {
    struct Case {
        MaterialKind material;
        bool loose;  // the cut pieces fall free; otherwise none do
        bool kept;   // the cut pieces stay hidden children of the object
    };
    // Wood, metal and shield drop their pieces, stone keeps them hidden, and plain cuts none at
    // all. No row has both flags set.
    const Case cases[] = {
        {MaterialKind::Wood, true, false},   {MaterialKind::Metal, true, false},
        {MaterialKind::Shield, true, false}, {MaterialKind::Stone, false, true},
        {MaterialKind::Plain, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.material));
        GameObject* crate = GameObject::Create("Crate");
        crate->tag = MaterialDef::Of(c.material).name;
        crate->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        crate->AddComponent<Rigidbody2D>();
        auto* explodable = crate->AddComponent<Explodable>();
        explodable->material = c.material;
        explodable->allowRuntimeFragmentation = true;
        explodable->extraPoints = 6;
        explodable->Explode();

        std::vector<GameObject*> loose = LoosePieces("Crate piece");
        // The crate's children are read before the next frame, while the broken crate can still be
        // looked at.
        int hidden = 0;
        for (Transform* child : crate->transform()->children()) hidden += !child->gameObject()->activeSelf();
        EXPECT_EQ(!loose.empty(), c.loose);
        EXPECT_EQ(hidden > 0, c.kept);
        // With hidden equal to the number of children, no child is active. For materials that keep
        // nothing, both sides are 0.
        EXPECT_EQ(hidden, crate->transform()->childCount()) << "nothing cut stays shown on the object";
        // The next row looks for loose pieces by the same name, "Crate piece", so those of this
        // row must be gone by then.
        for (GameObject* piece : loose) Destroy(piece);
        Frames(1);
    }
}

TEST_F(ExplodableTest, AStoneCutAtTheBreakShowsItsCracksAndKeepsItsOwnPicture) {
    GameObject* stone = GameObject::Create("Stone");
    stone->tag = "Stone";
    auto* renderer = stone->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Load("assets/art/world/stone_block.svg");
    std::shared_ptr<Sprite> cracked = Sprite::Load("assets/art/world/stone_block_cracked.svg");
    ASSERT_TRUE(renderer->sprite && cracked);
    // Kept to compare with after the break: the cracked picture is meant for the cut pieces, and
    // the stone's own renderer must not be switched to it.
    const std::shared_ptr<Sprite> own = renderer->sprite;
    stone->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    stone->AddComponent<Rigidbody2D>();
    stone->AddComponent<StoneBarricade>()->damagedSprites = {cracked};
    auto* explodable = stone->AddComponent<Explodable>();
    explodable->material = MaterialKind::Stone;
    explodable->allowRuntimeFragmentation = true;
    // The kept pieces go with the stone, so they are looked at as it breaks.
    std::vector<std::shared_ptr<Texture>> cutFrom;
    // The handler runs inside Explode(), while the pieces are still children of the stone. It only
    // collects the textures, and the checks follow after the call.
    Subscription heard = explodable->exploded.Subscribe([&](GameObject* broken) {
        for (Transform* piece : broken->transform()->children())
            cutFrom.push_back(piece->GetComponent<MeshRenderer2D>()->activeMaterial().mainTexture);
    });
    explodable->Explode();

    EXPECT_EQ(renderer->sprite, own);
    // Without this check the loop below would pass even if no piece had been cut.
    ASSERT_FALSE(cutFrom.empty());
    for (const auto& texture : cutFrom) EXPECT_EQ(texture, cracked->texture);
}

TEST_F(ExplodableTest, WithExplodableFragmentsEveryPieceCarriesPiecesOfItsOwnAndBreaksAgain) {
    GameObject* crate = GameObject::Create("Crate");
    // The crate is switched off while it is put together, so it doesn't start until its pieces
    // have been prepared.
    crate->SetActive(false);
    crate->tag = "Wood";
    crate->layer = 4;
    crate->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    crate->AddComponent<Rigidbody2D>();
    auto* explodable = crate->AddComponent<Explodable>();
    explodable->shatterType = ShatterType::Voronoi;
    explodable->extraPoints = 4;
    // Added before PrepareFragments(), so it is already on the crate when the pieces are cut and
    // can give them pieces of their own.
    crate->AddComponent<ExplodableFragments>();
    explodable->PrepareFragments(5);
    crate->SetActive(true);
    Frames(1);  // the pieces stand in for the crate from its start
    ASSERT_GT(explodable->pieceMapSize(), 1);
    for (const Ref<GameObject>& piece : explodable->fragments) {
        auto* nested = piece->GetComponent<Explodable>();
        ASSERT_NE(nested, nullptr);
        // The shatter type and the layer are set on the crate alone, so finding them on the pieces
        // shows that they were handed down.
        EXPECT_EQ(nested->shatterType, ShatterType::Voronoi);
        EXPECT_EQ(piece->layer, 4);
        EXPECT_GE(nested->pieceMapSize(), 2);
    }
    explodable->Explode();
    GameObject* piece = LoosePieces("Crate piece").at(0);
    piece->GetComponent<Explodable>()->Explode();
    // Each level of breaking adds " piece" to the name, so pieces of "Crate piece" are called
    // "Crate piece piece" and can't be mixed up with the first level.
    EXPECT_GE(LoosePieces("Crate piece piece").size(), 2u);
}

}  // namespace
}  // namespace ff
