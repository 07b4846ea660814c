#pragma once
// The energy shield's bubble around the player: it grows, holds the player and the platform
// still, absorbs the enemy shots that enter it, repairs the ground under itself when explosions
// reach it, and shrinks away after its lifetime or at once when the player dies. A rocket is
// absorbed only once it moves toward the centre, so the player's own rockets fired from inside
// leave it.
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/terrain/StampShape.h"

namespace ff {

class EnergyShieldController : public Component {
public:
    static constexpr const char* kTag = "EnergyShield";
    static constexpr float kDefaultRadius = 4.8f;  // units, until the bubble starts
    static constexpr float kSmallScale = 0.1f;     // the bubble's scale as it appears and goes
    static constexpr float kFullScale = 2.0f;
    static constexpr float kGrowSeconds = 0.8f;
    static constexpr float kHealRearmSeconds = 0.04f;  // explosions within this repair the ground once
    static constexpr float kHealSizeFactor = 2.2f;     // times the radius, the repair's width and height
    static constexpr int kGroundCraterMask = 4096;     // the two layers explosions cut craters into
    static constexpr int kConcreteCraterMask = 8;

    Ref<ParticleSystem> hit;         // the absorb flash at the rim
    Ref<ParticleSystem> hitWeapons;  // the flash at the absorbed shot
    Ref<ParticleSystem> sparks;      // the bubble's sparks, scaled with it
    Ref<Transform> bubble;           // the picture that grows and shrinks; this object when empty
    float lifetime = 0.0f;           // seconds from the start of the appearance to the disappearance
    const StampShape* groundStamp = &StampShape::Crater();

    EnergyShieldController();

    float Radius() const { return radius; }
    bool IsActive() const { return isActive; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;

    virtual void FreezeBodiesInside();

private:
    // keepBodies: the player died, so the rag doll and the platform stay as the death left them.
    void Disappear(bool keepBodies);
    void EndOfLifetime() { Disappear(false); }
    void SetScale(float value);
    void Absorb(Collider2D* shot, bool destroy);
    void PlayHitEffect(Vec2 at);
    void RepairGround();
    void RearmGroundHeal() { isGroundHealArmed = true; }

    float radius = kDefaultRadius;
    bool isActive = true;
    bool isGroundHealArmed = true;
    std::vector<std::pair<Ref<Rigidbody2D>, RigidbodyType2D>> frozenBodies;
    std::vector<std::pair<Ref<Collider2D>, float>> rocketEntryDistance;  // units from the centre
    Ref<AudioSource> absorbSound;
};

}  // namespace ff
