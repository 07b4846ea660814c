#pragma once
// The balloon carrier: an armoured hot-air balloon that drifts left toward the player until it is
// keepDistanceFromPlayer away, and bobs between two heights by lighting and dousing its burner.
// Its basket carries an archer and a crossbowman; a rider that dies is replaced a few seconds
// later for as long as the balloon lives, and each new rider counts in the stage. Every hit on the
// balloon costs a point, at most maxDamagePerSecond in a one-second lock; its four armour plates
// fall off at fixed fractions of its health and at zero it bursts. The wooden floor hung under the
// basket can be shot away, which lets its ropes and the crate on it fall. On a boss stage its
// health is the heart bar from the start.
#include <array>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/BowTroop.h"
#include "src/enemies/EnemyController.h"
#include "src/world/Rope.h"

namespace ff {

// How a rider is made: the name of its root and the builder of its template.
struct RiderTemplate {
    std::string name;
    void (*build)(GameObject& root) = nullptr;
};

class BalloonEnemyController : public EnemyController {
public:
    static constexpr int kPlateCount = 4;
    static constexpr float kDefaultKeepDistance = 30.0f;  // units
    // World heights of the turns: it sinks once above the top and climbs once below the bottom.
    static constexpr float kTurnHeight = 15.5f;
    static constexpr float kClimbHeight = 11.5f;
    // Health fractions below which each plate falls, in plate order. Compared with the health
    // ratio in the same float precision, so a ratio exactly on a threshold drops nothing.
    static constexpr std::array<float, kPlateCount> kPlateThresholds{0.9f, 0.7f, 0.45f, 0.2f};
    static constexpr float kDamageLock = 1.0f;        // s from a counted hit until the count resets
    static constexpr float kRemoveDelay = 1.0f;       // s from the burst until the balloon is gone
    static constexpr float kFloorBreakRadius = 0.2f;  // units around the floor's centre at the burst
    static constexpr int kRiderSortingOrder = 2;      // between the basket's back and front walls
    static constexpr int kPlateMinSpin = 40;          // degrees/s; a falling plate turns [40, 100)
    static constexpr int kPlateMaxSpin = 100;
    // The aim ranges new riders are given (the "Aim" blend, low to high).
    static constexpr float kArcherAimLow = 0.3f;
    static constexpr float kArcherAimHigh = 0.6f;
    static constexpr float kCrossbowmanAimLow = 0.2f;
    static constexpr float kCrossbowmanAimHigh = 0.8f;

    // Tuning.
    float archerRespawnTime = 3.0f;  // s from a rider's death to the new rider
    float crossbowmanRespawnTime = 3.0f;
    float horisontalSpeed = 1.0f;  // units/s of drift to the left
    float verticalSpeed = 1.0f;    // units/s; climbing while positive
    float keepDistanceFromPlayer =
        kDefaultKeepDistance;  // units from the player's holder where the drift stops
    int hp = 10;
    int maxDamagePerSecond = 1;

    // Scene references.
    Ref<BowTroop> archer;
    Ref<BowTroop> crossbowman;
    Ref<GameObject> bottomPlatform;  // the wooden floor hung under the basket
    std::vector<Ref<GameObject>> knots;
    std::vector<Ref<Rope>> bottomRopes;
    Ref<Rigidbody2D> woodCube;     // carried on the floor until the floor goes
    RiderTemplate archerTemplate;  // the riders made anew
    RiderTemplate crossbowmanTemplate;
    Ref<Transform> archerPosition;
    Ref<Transform> crossbowmanPosition;
    Ref<Rigidbody2D> respawnPlatform;  // the basket the riders stand in
    Ref<Collider2D> basketZone;        // where hits find the basket; its riders stand inside it
    Ref<GameObject> fire;              // the burner's flame
    std::array<Ref<Rigidbody2D>, kPlateCount> metalPlates;
    std::array<Ref<GameObject>, 2> damageParticles;  // smoke shown after the second and third plates
    std::vector<Ref<GameObject>> ropes;              // plate ropes: 0-2 hold plate 0, 3-4 plate 1
    Ref<GameObject> deadlyExplosion;
    Ref<GameObject> balloonSprite;
    Ref<GameObject> firePit;

    BalloonEnemyController();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;

    // The plates a hit leaving `left` of `starting` points drops: for each plate, true when the
    // ratio is below its threshold.
    static std::array<bool, kPlateCount> PlatesBelow(int left, int starting);

    // A rider built from its template, standing in the basket at the point, facing the player.
    BowTroop* MakeRider(const RiderTemplate& kind, const Ref<Transform>& at) const;

    // The middle of the basket's hit zone; the envelope's middle once the basket fell.
    Vec2 BasketPoint() const;

    bool canTakeDamageNow() const { return canTakeDamage; }
    bool floorDropped() const { return floorReleased; }
    bool plateDropped(int plate) const { return plate >= 0 && plate < kPlateCount && platesDropped[plate]; }
    int startingHp() const { return startHp; }

private:
    void ResetDamageLock();
    void Steer();
    void ReleaseFloorWhenGone();
    // Counts a dead rider's wait down and makes the new rider when it runs out.
    void ReplaceRider(Ref<BowTroop>& rider, float& countdown, float initialTime, const RiderTemplate& kind,
                      const Ref<Transform>& at, float aimLow, float aimHigh);
    void KeepInBasket(const BowTroop* rider) const;
    void DropPlatesFor(int left);
    void DropPlate(int plate);
    void SetFlame(bool lit);

    Ref<Collider2D> floorCollider;
    bool floorReleased = false;
    float archerInitialTime = 3.0f;
    float crossbowmanInitialTime = 3.0f;
    bool canTakeDamage = true;
    int hitsThisSecond = 0;
    int startHp = 10;
    std::array<bool, kPlateCount> platesDropped{};
};

}  // namespace ff
