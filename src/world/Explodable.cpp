/*
 * Breaks an object once and turns its pieces into loose bodies, either all of them or those inside
 * a circle. Pieces are cut beforehand from a seed or at the break itself, and both ways fill the
 * fragments list through GenerateFragments. The piece map pairs prepared pieces with their bodies
 * and is what Explode walks. A break starts with Begin, which lets only the first caller through,
 * and closes with Finish, which destroys the object, so pieces meant to survive must have left it
 * by then.
 */
#include "src/world/Explodable.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SoundManager.h"
#include "src/world/ExplodableAddon.h"
#include "src/world/FragmentPieces.h"
#include "src/world/MaterialDef.h"

namespace ff {

namespace {

constexpr float kRandomMassMin = 2.5f, kRandomMassMax = 4.0f;  // kg

// The layer Explode moves passing pieces to; -1, reported once, when the layer table lacks it.
int PassingPiecesLayer() {
    // The static initialiser runs on the first call only, which is why a missing layer is logged
    // once.
    static const int layer = [] {
        int found = LayerMask::NameToLayer(Explodable::kPassingPiecesLayer);
        if (found < 0)
            Log::Error("Layer \"", Explodable::kPassingPiecesLayer,
                       "\" is missing from the layer table; thrown pieces keep their layer");
        return found;
    }();
    return layer;
}

void StartDisintegration(GameObject* piece) {
    // The routine runs on the host because it lasts for seconds, while the exploding object is
    // destroyed at the end of the same break.
    RoutineHost::CreateIfMissing()->StartCoroutine(Explodable::DissolveParticle(piece, 2.0f, 5.0f, 2.0f));
}

// Takes the body out of the physics world at once, so that the piece rides on its new parent's
// body from the next step, and removes it.
void RemoveBody(Rigidbody2D* body) {
    body->SetEnabled(false);
    Destroy(body);
}

}  // namespace

void Explodable::Awake() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    body = GetComponent<Rigidbody2D>();
    BuildPieceMap();
}

void Explodable::Start() {
    if (!doShowPiecesOnStart) return;
    for (auto& [piece, pieceBody] : pieceMap) {
        if (!piece) continue;
        // Simulation goes off before the piece is shown, so it stands still in the sprite's place
        // until a break turns it on again.
        if (pieceBody) pieceBody->SetSimulated(false);
        piece->SetActive(true);
    }
}

void Explodable::BuildPieceMap() {
    pieceMap.clear();
    for (const Ref<GameObject>& piece : fragments) {
        if (!piece) continue;
        // A piece without a body stays in fragments but gets no map entry, so Explode passes it
        // over.
        if (auto* pieceBody = piece->GetComponent<Rigidbody2D>()) pieceMap.emplace_back(piece, pieceBody);
    }
}

// Replaces existing pieces with newly cut ones. The map is rebuilt last because its old entries
// point at the destroyed pieces.
void Explodable::PrepareFragments(uint32_t seed) {
    for (const Ref<GameObject>& piece : fragments) {
        if (piece) Destroy(piece.Get());
    }
    std::mt19937 rng(seed);
    GenerateFragments(rng);
    for (const Ref<GameObject>& piece : fragments) piece->SetActive(false);
    BuildPieceMap();
}

// Clears only the list and destroys nothing; PrepareFragments has removed the old objects before,
// and CutAtBreak gets here only when the list is empty.
void Explodable::GenerateFragments(std::mt19937& rng) {
    fragments.clear();
    FragmentSource source = FragmentPieces::SourceOf(*gameObject());
    std::vector<Fragment> shards =
        shatterType == ShatterType::Voronoi
            ? SpriteFragmenter::ShatterIntoVoronoiCells(source, extraPoints, subshatterSteps, rng)
            : SpriteFragmenter::ShatterIntoTriangles(source, extraPoints, subshatterSteps, false, rng);
    FragmentLook look;
    look.material = FragmentPieces::CreateFragmentMaterial(*gameObject());
    look.sortingLayerName = sortingLayerName;
    look.sortingOrder = orderInLayer;
    // A layer name missing from the table gives a negative index, which becomes layer 0.
    look.layer = std::max(0, LayerMask::NameToLayer(fragmentLayer));
    look.tag = gameObject()->tag;
    std::vector<GameObject*> pieces = FragmentPieces::Build(shards, *gameObject(), transform(), look, true);
    for (GameObject* piece : pieces) fragments.push_back(piece);
    // Add-ons draw from the generator after the cut has used it, in component order, so a change
    // in the number of draws shifts the results of later add-ons. Disabled ones are skipped.
    for (ExplodableAddon* addon : GetComponents<ExplodableAddon>()) {
        if (addon->enabled()) addon->OnFragmentsGenerated(pieces, rng);
    }
}

bool Explodable::Begin() {
    if (broken) return false;
    // Set before any other work, so that a second blast, or a listener that breaks the object
    // again from within the break, is turned away.
    broken = true;
    EnsureFragments();
    return true;
}

void Explodable::EnsureFragments() {
    if (fragments.empty() && allowRuntimeFragmentation) CutAtBreak();
    // Start has already shown these pieces; otherwise they are still inactive and must be woken
    // before their bodies can take part in the physics.
    if (doShowPiecesOnStart) return;
    for (auto& entry : pieceMap) {
        if (entry.first) entry.first->SetActive(true);
    }
}

void Explodable::CutAtBreak() {
    // Drawn for every material, so that the game's random sequence does not depend on it.
    std::mt19937 rng(static_cast<uint32_t>(Random::Range(0, INT_MAX)));
    const MaterialDef& def = MaterialDef::Of(material);
    if (def.breakCut == BreakCut::None) return;
    std::shared_ptr<Sprite> picture =
        def.breakPicture && spriteRenderer ? def.breakPicture(*gameObject()) : nullptr;
    std::shared_ptr<Sprite> own = spriteRenderer ? spriteRenderer->sprite : nullptr;
    // The break picture replaces the sprite only while the pieces are cut; the object's own sprite
    // returns right after.
    if (picture) spriteRenderer->sprite = picture;
    GenerateFragments(rng);
    if (picture) spriteRenderer->sprite = own;
    for (const Ref<GameObject>& piece : fragments) {
        if (def.breakCut == BreakCut::Kept) {
            piece->SetActive(false);
            continue;
        }
        // The piece map was built earlier and does not hold these pieces, so they are detached and
        // shown here rather than in Explode's loop.
        piece->transform()->SetParent(nullptr, true);
        piece->SetActive(true);
    }
}

void Explodable::Explode(const ExplodeDef& def) {
    if (!Begin()) return;
    const int passingLayer = def.piecesPassFigures ? PassingPiecesLayer() : -1;
    for (auto& [piece, pieceBody] : pieceMap) {
        if (!piece || !pieceBody) continue;
        if (passingLayer >= 0) piece->layer = passingLayer;
        if (def.randomMass) pieceBody->SetMass(Random::Range(kRandomMassMin, kRandomMassMax));
        // Detached first, since a piece still parented to this object would be destroyed with it
        // in Finish.
        piece->transform()->SetParent(nullptr, true);
        pieceBody->SetSimulated(true);
        StartDisintegration(piece.Get());
        if (def.scorch) GetScorch(def.scorchType, pieceBody.Get(), nullptr);
    }
    PlayBreakSound();
    Finish();
}

void Explodable::ExplodeAtPosition(Vec2 centre, float radius, bool scorch, ScorchType scorchType) {
    BreakAround(centre, radius, CirclePieces::Released, scorch, scorchType);
}

void Explodable::Dig(Vec2 centre, float radius) {
    BreakAround(centre, radius, CirclePieces::DugOut, false, ScorchType::Fire);
}

// Sorts the pieces by erasing those in the circle from fragments, so that what is left in the list
// is the remainder. With 10 pieces and 3 under the circle, 3 are released or parked and 7 move to
// the new structure body.
void Explodable::BreakAround(Vec2 centre, float radius, CirclePieces inCircle, bool scorch,
                             ScorchType scorchType) {
    if (!Begin()) return;
    GameObject* remainder = MakeRemainder();
    PlayBreakSound();
    // Simulated first, so that the circle query sees the pieces.
    for (auto& entry : pieceMap) {
        if (entry.second) entry.second->SetSimulated(true);
    }
    // Only colliders on these two layers are found, so a piece whose fragmentLayer is another one
    // counts as outside the circle.
    int mask = LayerMask::GetMask({"Default", "walkingEnemy"});
    for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, radius, mask)) {
        GameObject* piece = collider->gameObject();
        auto found = std::find_if(fragments.begin(), fragments.end(),
                                  [piece](const Ref<GameObject>& f) { return f.Get() == piece; });
        // The circle also meets foreign objects, which are not in the list. A piece met again
        // through a second collider is skipped as well, as it was erased the first time.
        if (found == fragments.end()) continue;
        fragments.erase(found);
        if (inCircle == CirclePieces::DugOut) {
            // The parent is left unchanged, so Finish destroys the parked piece together with the
            // object.
            piece->transform()->SetPosition(kParking);
            piece->SetActive(false);
            continue;
        }
        piece->transform()->SetParent(nullptr, true);
        if (scorch) GetScorch(scorchType, collider->attachedRigidbody(), nullptr);
        StartDisintegration(piece);
    }
    for (const Ref<GameObject>& piece : fragments) {
        if (!piece) continue;
        piece->transform()->SetParent(remainder->transform(), true);
        bool inMap =
            std::any_of(pieceMap.begin(), pieceMap.end(), [&](const auto& e) { return e.first == piece; });
        if (!inMap) continue;
        if (auto* pieceBody = piece->GetComponent<Rigidbody2D>()) RemoveBody(pieceBody);
    }
    // Called after the last piece is attached and its mapped body removed, so the material sees
    // the structure complete.
    if (auto takeOver = MaterialDef::Of(material).takeOverRemainder) takeOver(*remainder);
    Finish();
}

// Takes over the tag, pose and body settings of the breaking object, so the rest carries on as the
// same kind of thing in the same place. Without a body on the original, the new one keeps its
// default settings.
GameObject* Explodable::MakeRemainder() const {
    GameObject* remainder = GameObject::Create("Parent");
    remainder->tag = gameObject()->tag;
    remainder->transform()->SetPosition(transform()->position());
    remainder->transform()->SetRotation(transform()->rotation());
    auto* remainderBody = remainder->AddComponent<Rigidbody2D>();
    if (body) {
        remainderBody->SetMass(body->mass());
        remainderBody->SetDrag(body->drag());
        remainderBody->SetAngularDrag(body->angularDrag());
        remainderBody->SetGravityScale(body->gravityScale());
    }
    return remainder;
}

void Explodable::PlayBreakSound() {
    if (soundPlayed) return;
    soundPlayed = true;
    SoundManager* sound = SoundManager::Instance();
    const std::optional<AudioEventType>& breakSound = MaterialDef::Of(material).breakSound;
    if (sound && breakSound) sound->PlayEvent(*breakSound);
}

void Explodable::Finish() {
    // Raised while the object is still active and not yet destroyed, so listeners can read its
    // state.
    exploded.Raise(gameObject());
    // Out of the physics world at once: a second step in this frame must not meet it.
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

}  // namespace ff
