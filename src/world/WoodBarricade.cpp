/*
 * Handles two ways for wood to end. Contacts apply their damage and then run CheckBreak, which
 * makes the Explodable break the body once, or lets the children go when there is none. A fire
 * particle starts Burn, which runs once and leaves the rest to a coroutine of flame puffs and two
 * tweens of equal length, the second of which switches the object off.
 */
#include "src/world/WoodBarricade.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/time/Tween.h"
#include "src/frame/SceneReference.h"
#include "src/world/Explodable.h"
#include "src/world/WorldLinks.h"

namespace ff {

namespace {
constexpr Vec2 kBurntPiecesParking{-1500, 200};
}  // namespace

void WoodBarricade::Awake() {
    BindLockResets();
    explodable = GetComponent<Explodable>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    polygonCollider = GetComponent<PolygonCollider2D>();
}

void WoodBarricade::Start() {
    playerBody = WorldLinks::PlatformBody();
}

void WoodBarricade::FindIslands() {
    SplitIntoIslands([](GameObject& parent) { parent.AddComponent<WoodBarricade>(); });
}

void WoodBarricade::TakeOverRemainder(GameObject& remainder) {
    remainder.AddComponent<WoodBarricade>()->FindIslands();
}

void WoodBarricade::OnCollisionEnter2D(const Collision2D& collision) {
    static const ContactLook look{&ParticleEmitter::WoodHit,   5, 8.0f, 0.1f, 0.2f,
                                  CollisionSoundMaterial::Wood};
    ApplyContactRule(collision, look, ignoreDamageFromCollisions);
    // Damage written by others (grenades) breaks the wood at its next contact, however soft.
    CheckBreak();
}

void WoodBarricade::CheckBreak() {
    if (!(damageReceived > lifePoints)) return;
    if (!explodable) {
        ReleaseChildren(kLooseMass, kLooseGravity);
        return;
    }
    if (brokenUp) return;
    // Set before the explosion, so a further contact cannot start it again.
    brokenUp = true;
    Vec2 centre = transform()->position();
    Required<ParticleEmitter>([&](ParticleEmitter& effects) { effects.SmokeCluster(centre); });
    explodable->ExplodeAtPosition(centre, kBreakSize, false, ScorchType::Fire);
}

void WoodBarricade::OnParticleCollision(GameObject*) {
    Burn();
}

void WoodBarricade::Burn() {
    if (burning) return;
    burning = true;
    WorldLinks::RaiseAttackedCastle();
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    std::vector<Transform*> pieces = transform()->children();
    // Only this object's own sprite fades, so the child pieces are moved away at once.
    for (Transform* piece : pieces) piece->SetPosition(kBurntPiecesParking);
    StartCoroutine(BurnPuffs(spriteRenderer, kBurnPuffs));

    // The callbacks run long after Burn returns, so they hold a Ref and test it each time instead
    // of keeping the raw pointer.
    Ref<SpriteRenderer> tinted = renderer;
    Tweens::To(
        gameObject(), [tinted] { return tinted ? tinted->color : Color::Black(); },
        [tinted](Color c) {
            if (tinted) tinted->color = c;
        },
        Color::Black(), kBurnSeconds)
        .SetEase(Ease::Linear);

    Material* material = renderer->material();
    material->shader = Material::kDissolveShader;
    material->SetFloat(Material::kDissolveAmount, 1.0f);
    // Shared, because the getter and setter lambdas are separate objects that outlive this call.
    auto amount = std::make_shared<float>(1.0f);
    auto colliderOff = std::make_shared<bool>(false);
    Ref<PolygonCollider2D> collider = polygonCollider;
    Ref<GameObject> self = gameObject();
    Tweens::To(
        gameObject(), [amount] { return *amount; },
        [amount, colliderOff, tinted, collider](float value) {
            *amount = value;
            if (tinted) tinted->material()->SetFloat(Material::kDissolveAmount, value);
            // Falling evenly from 1 to 0 in 7 s, the amount passes 0.4 after 4.2 s. colliderOff
            // keeps the switch to a single call.
            if (value < kColliderOffBelow && !*colliderOff) {
                *colliderOff = true;
                if (collider) collider->SetEnabled(false);
            }
        },
        0.0f, kBurnSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

Routine WoodBarricade::BurnPuffs(Ref<SpriteRenderer> renderer, int puffs) {
    for (int i = 0; i < puffs; ++i) {
        // Waiting first puts the first puff at 0.2 s and the 25th at about 5 s, before the 7 s
        // burn ends.
        co_await WaitForSeconds{kBurnPuffInterval};
        if (!renderer) co_return;
        Required<ParticleEmitter>([&](ParticleEmitter& effects) { effects.BurnWood(renderer.Get()); });
    }
}

}  // namespace ff
