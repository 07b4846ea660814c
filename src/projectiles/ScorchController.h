#pragma once
// A fire or smoke trail behind a flying fragment. The effects service keeps these in pools and
// hands a free one a body or a transform to follow; the trail frees itself (parks, stops
// emitting, disables itself) once that target is gone or inactive.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace ff {

class ScorchController : public Component {
public:
    static constexpr Vec2 kParking{-100, -100};
    static constexpr float kStartSpeed = 5.0f;     // units/s a body must exceed before it is followed
    static constexpr float kFollowingRate = 3.0f;  // particles per unit flown
    static constexpr int kWarmFrames = 2;          // followed frames before the first particle

    // What the trail follows, set by the pool: at most one of them.
    Ref<Transform> fragmentTransform;
    Ref<Rigidbody2D> fragmentRb;
    // The trail is free; the pool takes only free trails.
    bool isExtinguished = false;

    // Particles per unit of distance the trail moves: 0 until it has followed for a while.
    float emissionRateOverDistance() const { return rateOverDistance; }

    void Awake() override;
    void Update() override;

private:
    bool HasLiveTarget() const;
    void Release();
    void Follow();
    void EmitAlong(Vec2 from, Vec2 to);

    Ref<ParticleSystem> particles;
    float rateOverDistance = 0.0f;
    float owedParticles = 0.0f;  // the fraction of a particle carried to the next move
    int warmFrames = 0;
    bool isFollowing = false;
};

}  // namespace ff
