#include "src/world/MetalBarricade.h"

#include "engine/render/MeshRenderer2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "src/frame/SceneReference.h"
#include "src/world/Explodable.h"
#include "src/world/WorldLinks.h"

namespace ff {

namespace {
constexpr float kFireScorchSize = 4.0f;   // units of break size and up
constexpr float kSmokeScorchSize = 2.3f;  // units of break size and up
}  // namespace

void MetalBarricade::Awake() {
    BindLockResets();
    BindMethod("FinishSubShatter", &MetalBarricade::FinishSubShatter);
    explodable = GetComponent<Explodable>();
}

void MetalBarricade::Start() {
    playerBody = WorldLinks::PlatformBody();
    if (hasSubshatterStep) PrepareHalves();
}

void MetalBarricade::PrepareHalves() {
    for (int i = 0; i < 2 && i < transform()->childCount(); ++i) {
        GameObject* object = transform()->GetChild(i)->gameObject();
        Half& half = halves[i];
        half.object = object;
        half.body = object->GetComponent<Rigidbody2D>();
        half.barricade = object->GetComponent<MetalBarricade>();
        if (!half.barricade) continue;
        half.barricade->isSubShatterParent = true;
        half.barricade->SetDamage(kHalfDamage);
        half.barricade->halfColliders.clear();
        for (PolygonCollider2D* collider : object->GetComponentsInChildren<PolygonCollider2D>(true)) {
            half.barricade->halfColliders.push_back(collider);
            // The half's pieces ride on the half's own body until it breaks.
            if (collider->gameObject() == object) continue;
            if (auto* pieceBody = collider->GetComponent<Rigidbody2D>()) Destroy(pieceBody);
        }
        half.barricade->SetEnabled(false);
        ShowPieces(*object, false);
    }
}

// Until the split the whole draws itself, holes and all; its halves' pieces show from then on.
void MetalBarricade::ShowPieces(GameObject& half, bool shown) {
    for (MeshRenderer2D* piece : half.GetComponentsInChildren<MeshRenderer2D>(true)) piece->SetEnabled(shown);
}

void MetalBarricade::FindIslands() {
    SplitIntoIslands([](GameObject& parent) { parent.AddComponent<MetalBarricade>(); });
}

void MetalBarricade::TakeOverRemainder(GameObject& remainder) {
    auto* metal = remainder.AddComponent<MetalBarricade>();
    metal->SetDamage(kRemainderDamage);
    metal->FindIslands();
}

void MetalBarricade::OnCollisionEnter2D(const Collision2D& collision) {
    // Metal shares the wood collision sound and its counter.
    static const ContactLook look{&ParticleEmitter::MetalHit,  10, 8.0f, 0.1f, 0.2f,
                                  CollisionSoundMaterial::Wood};
    if (!ApplyContactRule(collision, look, ignoreDamageFromCollisions)) return;
    CheckDamage(transform()->position(), kContactBreakSize);
}

void MetalBarricade::CheckDamage(Vec2 point, float size) {
    if (!(damageReceived > lifePoints)) return;
    if (explodable) {
        if (subShattered) return;
        Required<ParticleEmitter>(
            [&](ParticleEmitter& effects) { effects.SmokeCluster(transform()->position()); });
        if (hasSubshatterStep) {
            SplitIntoHalves();
            return;
        }
        bool scorch = size >= kSmokeScorchSize;
        explodable->ExplodeAtPosition(point, size, scorch,
                                      size >= kFireScorchSize ? ScorchType::Fire : ScorchType::Smoke);
        return;
    }
    if (!isSubShatterParent || isHalfBroken) {
        ReleaseChildren(kLooseMass, kLooseGravity);
        return;
    }
    BreakHalf();
}

void MetalBarricade::SplitIntoHalves() {
    subShattered = true;
    for (Half& half : halves) {
        if (half.body) half.body->SetSimulated(true);
        if (!half.object) continue;
        half.object->transform()->SetParent(nullptr, true);
        ShowPieces(*half.object, true);
    }
    ignoreDamageFromCollisions = true;
    // The whole stays on screen a moment longer; its colliders go now, so that the halves they
    // overlap are not thrown out of them, and no later cut brings them back.
    if (auto* mask = GetComponent<DestructibleSprite>()) mask->SetEnabled(false);
    for (Collider2D* collider : GetComponents<Collider2D>()) collider->SetEnabled(false);
    Invoke("FinishSubShatter", kSubShatterDelay);
}

void MetalBarricade::FinishSubShatter() {
    for (Half& half : halves) {
        if (half.barricade) half.barricade->SetEnabled(true);
    }
    Destroy(gameObject());
}

void MetalBarricade::BreakHalf() {
    isHalfBroken = true;
    for (const Ref<PolygonCollider2D>& collider : halfColliders) {
        if (collider && collider->gameObject() != gameObject())
            MakeLoose(*collider->gameObject(), kLooseMass, kHalfPieceGravity);
    }
    Destroy(gameObject());
}

}  // namespace ff
