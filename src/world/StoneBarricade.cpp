/*
 * Contacts and outside callers feed one break test, CheckDamage, which weighs this stone's
 * damageReceived against the shared lifePoints and picks between no change, the damaged sprite and
 * the break. Awake must have run before it, since the body, sprite renderer and Explodable it
 * works with are looked up there.
 */
#include "src/world/StoneBarricade.h"

#include "src/frame/SceneReference.h"
#include "src/world/Explodable.h"
#include "src/world/WorldLinks.h"

namespace ff {

namespace {
constexpr float kFireScorchSize = 4.0f;   // units of break size and up
constexpr float kSmokeScorchSize = 2.3f;  // units of break size and up
}  // namespace

void StoneBarricade::Awake() {
    BindLockResets();
    body = GetComponent<Rigidbody2D>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    explodable = GetComponent<Explodable>();
}

void StoneBarricade::Start() {
    playerBody = WorldLinks::PlatformBody();
}

void StoneBarricade::FindIslands() {
    SplitIntoIslands([](GameObject& parent) { parent.AddComponent<StoneBarricade>(); });
}

void StoneBarricade::TakeOverRemainder(GameObject& remainder) {
    auto* stone = remainder.AddComponent<StoneBarricade>();
    // With 1000 life points the remainder starts at 510 damage: past the 500 for the damaged look,
    // and more than 490 further damage breaks it.
    stone->SetDamage(static_cast<float>(lifePoints / 2 + 10));
    stone->FindIslands();
}

std::shared_ptr<Sprite> StoneBarricade::CrackedPicture(const GameObject& stone) {
    const auto* barricade = stone.GetComponent<StoneBarricade>();
    if (!barricade || barricade->damagedSprites.empty()) return nullptr;
    return barricade->damagedSprites.back();
}

void StoneBarricade::OnCollisionEnter2D(const Collision2D& collision) {
    static const ContactLook look{&ParticleEmitter::StoneHit,   5, 8.0f, 0.15f, 0.25f,
                                  CollisionSoundMaterial::Stone};
    ApplyContactRule(collision, look, false);
    CheckDamage(transform()->position(), kContactBreakSize);
}

void StoneBarricade::CheckDamage(Vec2 point, float size) {
    // Strictly above: at 1000 life points, damage of exactly 1000 still holds.
    if (damageReceived > static_cast<float>(lifePoints)) {
        if (!explodable) {
            ReleaseChildren(kLooseMass, kLooseGravity);
            return;
        }
        Required<ParticleEmitter>(
            [&](ParticleEmitter& effects) { effects.SmokeCluster(transform()->position()); });
        // Size 3 scorches with smoke and size 4 with fire; a contact break, at 0.2, leaves no
        // scorch.
        bool scorch = size >= kSmokeScorchSize;
        explodable->ExplodeAtPosition(point, size, scorch,
                                      size >= kFireScorchSize ? ScorchType::Fire : ScorchType::Smoke);
        return;
    }
    if (damageReceived >= static_cast<float>(lifePoints / 2)) ChangeSprite();
}

void StoneBarricade::ChangeSprite() {
    if (spriteRenderer && !damagedSprites.empty() && damagedSprites[0])
        spriteRenderer->sprite = damagedSprites[0];
}

void StoneBarricade::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Rocket") || !body) return;
    Rigidbody2D* rocket = other->attachedRigidbody();
    if (!rocket) return;
    // Pushing at the rocket's position rather than the centre lets an off-centre hit turn the
    // stone too. A rocket at 10 units/s gives an impulse of 40.
    body->AddForceAtPosition(rocket->velocity() * kRocketPush, rocket->position(), ForceMode2D::Impulse);
}

}  // namespace ff
