#pragma once
// The bunker-busting bomb: a digging rocket that whistles as it falls, digs twice as often, pays
// its budget in durability points (groundsDurability per second of digging, a third of a
// material's cost per structure piece drilled) and drills through wooden, stone and metal
// structures as well, at most one piece of each material per physics step; it flies on when it
// leaves the terrain and explodes at the next thing it cannot dig, or when its budget is spent.
#include "src/projectiles/DiggingRocketController.h"

namespace ff {

class BunkerBomb : public DiggingRocketController {
public:
    static constexpr float kUnlimitedPoints = 2147483648.0f;

    int woodDurability = 100;
    int stoneDurability = 200;
    int metalDurability = 300;
    int groundsDurability = 200;  // per second of digging

    bool isWhistling() const { return bool(fallSound); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ExplodeOnHit(Collider2D* other) override;

protected:
    DigRules Rules() const override { return {4.0f, 8.0f, kUnlimitedPoints, false}; }
    float StepCost() const override { return interval * static_cast<float>(groundsDurability); }
    Vec2 DigCentre() override;
    void OnDigStart() override { StopWhistle(); }
    void OnValidImpact(Collider2D* other) override;

private:
    // False (after setting the bomb off) when the budget is spent.
    bool BudgetLeft();
    void DrillWood(Collider2D* other);
    void DrillStone(Collider2D* other);
    void DrillMetal();
    // Digs the piece out where the bomb is (a piece with its own break-apart component), or
    // parks the whole piece and splits its structure.
    void DrillPiece(Collider2D* other, int cost, bool& lock, const std::function<void(GameObject&)>& split);
    Routine UnlockNextStep(bool& lock);
    void StopWhistle();

    Ref<AudioSource> fallSound;
    bool woodLock = false;
    bool stoneLock = false;
    bool metalLock = false;
};

}  // namespace ff
