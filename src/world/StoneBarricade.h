#pragma once
// The stone structure: one life value shared by every stone piece, a damaged look from half of
// it, breaks through CheckDamage above it, and is pushed by rockets flying into it.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/world/Barricade.h"

namespace ff {

class Explodable;

class StoneBarricade : public Barricade {
public:
    static constexpr int kDefaultLifePoints = 1000;
    static constexpr float kContactBreakSize = 0.2f;  // units
    static constexpr float kLooseMass = 5.0f;         // kg
    static constexpr float kLooseGravity = 3.7f;      // times gravity
    static constexpr float kRocketPush = 4.0f;        // impulse per unit of the rocket's velocity

    // Shared by every stone piece; a stone cannon ball changes it for the rest of the level.
    static inline int lifePoints = kDefaultLifePoints;
    // The level loader calls this at each level load, so a value set in one level never leaks
    // into the next.
    static void ResetLifePoints() { lifePoints = kDefaultLifePoints; }

    // Only the first entry is shown (from half the life points on).
    std::vector<std::shared_ptr<Sprite>> damagedSprites;

    float RemainingLifePoints() const override { return static_cast<float>(lifePoints) - damageReceived; }
    // The break test: above the life points the stone breaks around point with radius size
    // (scorched with fire from size 4, with smoke from 2.3); from half of them it looks damaged.
    void CheckDamage(Vec2 point, float size);
    void ChangeSprite();
    void FindIslands();
    // The stone's hold on the remainder of a partial break: it starts at half the life points
    // plus 10 and is split by connectivity.
    static void TakeOverRemainder(GameObject& remainder);
    // The picture a stone's pieces are cut from at the break, so that they show its cracks: the
    // last damaged sprite of its StoneBarricade; null without one.
    static std::shared_ptr<Sprite> CrackedPicture(const GameObject& stone);

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    Ref<Rigidbody2D> body;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Explodable> explodable;
};

// A stone cannon ball: sets the shared stone life when it starts.
class StoneCannonBall : public StoneBarricade {
public:
    int durability = 1000;

    void Start() override {
        StoneBarricade::Start();
        lifePoints = durability;
    }
};

}  // namespace ff
