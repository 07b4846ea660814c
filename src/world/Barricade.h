#pragma once
// Base of the structure materials: the damage a structure has taken, and the rules wood, stone
// and metal share: damage from hard contacts with its hit effect and sound, the break of a
// remainder body into loose pieces, and the island split into separate bodies.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

class Barricade : public Component {
public:
    static constexpr float kDamageSpeed = 6.0f;      // units/s a contact must exceed to do damage
    static constexpr float kBodylessDamage = 2.0f;   // a hit on something without a body
    static constexpr float kStaticBodyMass = 10.0f;  // kg counted for a static body

    float damageReceived = 0.0f;

    float Damage() const { return damageReceived; }
    // Only values above 0 are stored; callers add to the current value themselves.
    void SetDamage(float value);
    virtual float RemainingLifePoints() const { return 0.0f; }

    // The player's platform body, looked up when the material starts: contacts with it show no
    // hit effect. Empty outside a level, when every body counts as a foreign hit.
    Ref<Rigidbody2D> playerBody;
    // Filled by the island split: every polygon collider the structure held.
    std::vector<Ref<PolygonCollider2D>> childColliders;

protected:
    // How a material shows a hard contact.
    struct ContactLook {
        void (ParticleEmitter::*hitEffect)(Vec2 position, int count, float speed);
        int count;
        float speed;                   // units/s of the chips
        float hitLockMin, hitLockMax;  // s until the next hit effect
        CollisionSoundMaterial sound;
    };

    // The shared contact rule: above the speed threshold (and unless ignoreDamage) it adds the
    // contact's damage and shows the hit effect and sound under their locks. True when it did.
    bool ApplyContactRule(const Collision2D& contact, const ContactLook& look, bool ignoreDamage);

    // A remainder body that breaks: every child falls off as a loose piece with its own body
    // (kg, times gravity) and dissolves later.
    void ReleaseChildren(float mass, float gravityScale);
    static void MakeLoose(GameObject& piece, float mass, float gravityScale);

    // The island split: the colliders under this object that no longer touch form separate
    // "Parent" bodies, each given a fresh material component by addSameMaterial.
    void SplitIntoIslands(const std::function<void(GameObject&)>& addSameMaterial);

    // Binds the delayed calls that clear the locks; materials call this when created.
    void BindLockResets();
    void ResetHitEffect() { hitEffectLock = false; }
    void ResetCollisionSound() { collisionSoundLock = false; }

    bool hitEffectLock = false;
    bool collisionSoundLock = false;
};

}  // namespace ff
