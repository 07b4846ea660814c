#pragma once
// The player's cannon ball does not explode. Faster than damageSpeed it is harmful (layer 10) and
// hurts the enemies and the player it passes through; slower it is harmless (layer 13). Striking a
// structure piece faster than damageSpeed x speedMultiplierForConstructions it breaks the piece
// around its centre and bursts chips of its material (solid enemy bodies it strikes fast count as
// passed through); its first contact pushes the bodies around it
// with one small blast. It sets off barrels, kills shield generators and hits the frost cannon and
// cage, and ends when it falls below the level or flies 100 units right of its start.
#include "engine/physics/Collider2D.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "src/projectiles/Projectile.h"

namespace ff {

class PlayerCannonBallController : public Projectile {
public:
    static constexpr int kHarmfulLayer = 10;
    static constexpr int kHarmlessLayer = 13;
    static constexpr float kRightReach = 100.0f;  // units right of the start x
    static constexpr float kBreakRadius = 0.2f;   // units
    static constexpr int kChips = 20;
    static constexpr float kBlastRadius = 4.0f;
    static constexpr int kBlastForce = 150;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr int kPlayerHitCooldownSteps = 3;
    static constexpr float kGroundDustTurn = 90.0f;  // degrees

    int playerDamage = 60;
    float damageSpeed = 20.0f;  // units/s
    float speedMultiplierForConstructions = 0.5f;
    Ref<Transform> sprite;  // the ball's picture, kept unrotated

    bool harmful() const { return isHarmful; }
    bool blastDone() const { return blasted; }

    // Ends the ball: raises projectileDisabled and destroys it, while it is active.
    virtual void Deactivate();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    // Collects the ball's colliders (one for the iron ball, all of them for the stone ball).
    virtual void CollectColliders();
    virtual void HitStructure(const Collision2D& collision, float threshold);
    // The picture stays level (the iron ball) or turns with the ball (the stone ball).
    virtual bool KeepsPictureLevel() const { return true; }
    // Raises projectileDisabled when the ball's object goes (the stone ball).
    virtual bool ReportsDestruction() const { return false; }
    void SetLayer(int layer);
    void SpawnBlastForce(float radius, int force, float lifetime);
    void BlastOnce(bool placed);

    std::vector<Ref<Collider2D>> colliders;

private:
    void UpdateDamageState();
    void SetHarmful();
    void SetHarmless();
    void EndOnObjectKill();
    // An enemy or the player met at that speed: hurt while the ball is fast.
    void TouchCreature(Collider2D& other, float speed);
    void HitEnemy(GameObject& target, Vec2 hitPosition);
    void HitPlayer();
    Routine PlayerHitCooldown();
    Task<> BlastTask(Ref<PlayerCannonBallController> self, float radius, int force, float lifetime);

    bool groundHit = false;
    bool blasted = false;
    bool enemyHitSoundPlayed = false;
    bool isHarmful = false;
    bool playerHitLock = false;
    float startX = 0.0f;
    bool startXTaken = false;
};

// The stone cannon ball: a ball of several colliders whose picture turns with it; it breaks
// structures without chips and reports its end when it is destroyed.
class StoneCannonBallController : public PlayerCannonBallController {
protected:
    void CollectColliders() override;
    void HitStructure(const Collision2D& collision, float threshold) override;
    bool KeepsPictureLevel() const override { return false; }
    bool ReportsDestruction() const override { return true; }
};

}  // namespace ff
