#pragma once
// A powered fan: an area that changes the velocity of the bodies in it every physics step, by
// constVector + k1Vector / e^(K2 * d) along its up axis (d: distance from the fan), pushing or
// pulling. Players' rockets (their triggers) are blown too, and the aim preview bends the same
// way. It hums while it works; without power its blades run down; an explosion near it blows it
// apart.
#include <array>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactFilter2D.h"
#include "src/player/TrajectoryFan.h"
#include "src/world/MachineWreck.h"
#include "src/world/PoweredDevice.h"

namespace ff {

class Collider2D;
class Sprite;

enum class FanType { Pushing = 0, Pullling = 1 };

class FanController : public PoweredDevice, public TrajectoryFan {
public:
    static constexpr const char* kTag = "Fan";
    static constexpr size_t kMaxBlown = 5;        // colliders one step moves
    static constexpr float kImpactReach = 6.0f;   // units from the assembled fan
    static constexpr float kBladeSpeed = 720.0f;  // degrees per second at full speed

    FanType fanType = FanType::Pushing;
    float Const = 0.0f;  // units/s per step, everywhere in the area
    float K1 = 0.0f;     // units/s per step at the fan
    float K2 = 0.0f;     // 1/units: how fast that part falls off
    Ref<GameObject> pushingParticle, pullingParticle;
    std::vector<Ref<GameObject>> fanExplodables;  // the parts, children of the assembled fan
    Ref<GameObject> fanBody;
    Ref<Transform> blades;  // turn while the fan runs
    std::shared_ptr<Sprite> markerSprite;

    // Living enemies hold their ground in the wind; their bodies drift once they are dead.
    static bool IsLivingEnemy(const Collider2D& collider);

    bool IsOperational() const override;
    Vec2 FanBlow(Vec2 point) const override;
    std::shared_ptr<Sprite> marker() const override { return markerSprite; }

    void Deactivate() override;
    // Blows the fan apart once; with a blast circle, the parts it lies on go with the blast.
    void DestroyFan(const std::optional<BlastCircle>& blast = std::nullopt);
    bool isDestroyed() const { return destroyed; }
    bool isPushing() const { return pushing; }
    float bladeSpeed() const { return animationSpeed; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnDisable() override;

private:
    void Blow();
    void StopHum();

    bool pushing = true;
    bool destroyed = false;
    float animationSpeed = 1.0f;  // of the blades, 1 at full speed
    Vec2 constVector, k1Vector;
    Ref<Collider2D> area;
    ContactFilter2D filter;
    std::array<Collider2D*, kMaxBlown> blown{};
    Ref<AudioSource> hum;
};

}  // namespace ff
