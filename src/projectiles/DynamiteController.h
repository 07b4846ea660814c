#pragma once
// A stick of dynamite in a level. It explodes when its fuse has burnt down (the fuse calls
// Explode), when an arrow hits it or when an explosion's killer radius touches it: the damage kit
// with a rocket's default strengths, the explosion picture, craters in the ground and in concrete
// (half size there unless penetrateConcrete) and the sound; then the stick goes and its fuse stays
// in the level on its own. It explodes once.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Task.h"
#include "src/projectiles/ExplosionKit.h"

namespace ff {

class DynamiteController : public Component {
public:
    static constexpr float kConcreteShare = 0.5f;  // of groundHoleSize without penetrateConcrete

    int playerDamage = 60;
    bool penetrateConcrete = false;
    DestructionType destrouctionType = DestructionType::Regular;
    float destructionRadius = 2.3f;
    ScorchType scorchType = ScorchType::Fire;
    float killerRadius = 3.8f;
    float blastRadius = 7.0f;
    int blastForce = 600;
    float blastLifetime = 0.14f;
    float animationSize = 0.7f;
    const StampShape* shape = &StampShape::Crater();
    int groundHoleSize = 13;
    Ref<GameObject> initialFuse;  // the fuse that ignites this stick; left behind when it explodes

    bool hasExploded() const { return exploded; }
    void Explode();

    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Task<> ExplodeSequence(Ref<DynamiteController> self);

    bool exploded = false;
};

}  // namespace ff
