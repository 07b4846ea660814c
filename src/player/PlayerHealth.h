#pragma once
// The gunner's health: damage from blows, shots and falling structure pieces (a head hit counts
// twice), the protection of god mode, and death as a rag doll that lets go of the platform. A
// dead figure stays dead: a revived player is a new figure, protected until it lands.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace ff {

class PlayerController;
class Transform;
struct Collision2D;

class PlayerHealth {
public:
    // The figure's body, as the rig builds it.
    struct Body {
        std::vector<Ref<Collider2D>> bodyparts;  // parts 1 and 3 inherit the platform's speed at death
        Ref<Transform> bloodSpawnPosition;       // where the soul rises; the figure's origin without one
    };

    float speedThresholdForDamage = 6.0f;  // units/s a structure piece must exceed to hurt
    float damageMultiplier = 0.1f;
    int defaultPlayerHP = 100;
    Event<> hpChanged;  // after every change of the health points

    explicit PlayerHealth(PlayerController& owner) : owner(&owner) {}
    void Bind(PlayerController& copy) { owner = &copy; }

    void SetBody(Body body);
    const std::vector<Ref<Collider2D>>& BodyParts() const { return bodyparts; }
    Transform* BloodSpawnPosition() const { return bloodSpawnPosition.Get(); }
    // Full health, and every collider of the figure noted for IgnoreCollisionWith.
    void Awake();

    int HealthPoints() const { return healthPoints; }
    void SetHealthPoints(int points) { healthPoints = points; }
    bool IsDead() const { return isDead; }
    // The design's GOD_MODE: no damage and no death.
    bool GodMode() const { return godMode; }
    void SetGodMode(bool on) { godMode = on; }
    // The landing on a running stage ends the protection of an entry and re-arms the platform's kill rule.
    void EndProtectionIfStageRuns();

    void ReceiveDamage(int damage, Vec2 hitPosition, bool flag);
    void ReceiveDamageFromCollider(const Collider2D* hit, Vec2 hitPosition, int damage);
    void AddArmorHealth(int bonus);
    // A body part touched something (PlayerBodyPart).
    void OnBodyPartHit(const Collision2D& collision);
    void Die(bool flag, Vec2 hitPosition);
    void SpawnSoul();
    // The revived figure's entry pushes and hurts what stands around it.
    void SpawnReviveBlast();

    void TransferVelocity(Vec2 velocity);
    void IgnoreCollisionWith(Collider2D* other, bool ignore);
    // Celebrating, the figure is not pushed around.
    void SetBodyPartsTrigger(bool trigger);

private:
    void RagDoll(Vec2 hitPosition);

    PlayerController* owner;
    std::vector<Ref<Collider2D>> bodyparts;
    Ref<Transform> bloodSpawnPosition;
    std::vector<Ref<Collider2D>> allColliders;
    int healthPoints = 0;
    bool isDead = false;
    bool godMode = false;
};

}  // namespace ff
