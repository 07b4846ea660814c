#pragma once
// The metal structure. Built with a sub-shatter step, a whole piece first splits into its two
// prepared halves (its first two children), whose pieces stay hidden until then; each half later
// breaks into its loose pieces. Without it, the piece breaks apart through its Explodable like
// wood and stone.
#include <array>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "src/world/Barricade.h"

namespace ff {

class Explodable;

class MetalBarricade : public Barricade {
public:
    static constexpr int lifePoints = 1500;
    static constexpr float kHalfDamage = 750.0f;  // a half starts with this much
    static constexpr float kRemainderDamage =
        760.0f;  // the remainder of a partial break starts with this much
    static constexpr float kContactBreakSize = 0.2f;  // units
    static constexpr float kLooseMass = 6.0f;         // kg
    static constexpr float kLooseGravity = 3.7f;      // times gravity, pieces off a remainder
    static constexpr float kHalfPieceGravity = 3.6f;  // times gravity, pieces of a broken half
    static constexpr float kSubShatterDelay = 0.1f;   // s until the halves take damage themselves

    bool hasSubshatterStep = false;
    bool ignoreDamageFromCollisions = false;
    // Set on a half by its whole; the damage kit finds a half through a hit piece's parent.
    bool isSubShatterParent = false;
    // On a half: every polygon collider under it, inactive ones included.
    std::vector<Ref<PolygonCollider2D>> halfColliders;

    float RemainingLifePoints() const override { return lifePoints - damageReceived; }
    // The break test above 1500: the split into halves, the break through the Explodable, or
    // (without one) the fall of the loose pieces.
    void CheckDamage(Vec2 point, float size);
    void FindIslands();
    // The metal's hold on the remainder of a partial break: kRemainderDamage, split by
    // connectivity.
    static void TakeOverRemainder(GameObject& remainder);
    bool halfBroken() const { return isHalfBroken; }

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    struct Half {
        Ref<GameObject> object;
        Ref<Rigidbody2D> body;
        Ref<MetalBarricade> barricade;
    };

    void PrepareHalves();
    static void ShowPieces(GameObject& half, bool shown);
    void SplitIntoHalves();
    void BreakHalf();
    void FinishSubShatter();

    std::array<Half, 2> halves;
    Ref<Explodable> explodable;
    bool isHalfBroken = false;
    bool subShattered = false;
};

}  // namespace ff
