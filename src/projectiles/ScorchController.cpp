#include "src/projectiles/ScorchController.h"

#include <cmath>

namespace ff {

// Parking happens at creation rather than at the first frame, so a trail that the pool hands out
// in the frame it was made is not parked again afterwards.
void ScorchController::Awake() {
    particles = GetComponent<ParticleSystem>();
    Release();
}

void ScorchController::Update() {
    if (isExtinguished) return;
    if (!HasLiveTarget()) {
        Release();
        return;
    }
    if (!isFollowing) {
        bool fastBody = fragmentRb && fragmentRb->velocity().Length() > kStartSpeed;
        if (!fastBody && !fragmentTransform) return;
        isFollowing = true;
    }
    Follow();
}

namespace {
template <class T>
bool IsLive(const Ref<T>& target) {
    return target && target->gameObject()->activeInHierarchy();
}
}  // namespace

bool ScorchController::HasLiveTarget() const {
    return IsLive(fragmentRb) || IsLive(fragmentTransform);
}

void ScorchController::Release() {
    fragmentRb = nullptr;
    fragmentTransform = nullptr;
    rateOverDistance = 0.0f;
    owedParticles = 0.0f;
    warmFrames = 0;
    isExtinguished = true;
    isFollowing = false;
    transform()->SetPosition(kParking);
    SetEnabled(false);
}

void ScorchController::Follow() {
    Vec2 from = transform()->position();
    Vec2 to = IsLive(fragmentRb) ? fragmentRb->position() : fragmentTransform->position();
    transform()->SetPosition(to);
    if (warmFrames == kWarmFrames) {
        rateOverDistance = kFollowingRate;
    } else {
        ++warmFrames;
    }
    if (rateOverDistance > 0.0f) EmitAlong(from, to);
}

// The engine's particle systems emit by time only, so the trail lays its particles out along the
// stretch it moved this frame.
void ScorchController::EmitAlong(Vec2 from, Vec2 to) {
    ParticleSystem* system = particles.Get();
    if (!system) return;
    float length = Vec2::Distance(from, to);
    owedParticles += length * rateOverDistance;
    int count = Mathf::FloorToInt(owedParticles);
    owedParticles -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i) {
        EmitParams at;
        at.position = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
        system->Emit(at, 1);
    }
}

}  // namespace ff
