#pragma once
// The cluster grenade: a grenade with the same fuse whose burst also throws five cluster-fragment
// rockets in a fan from fragmentOffset above the burst point, fragmentsAngle degrees apart (each
// turned one off by up to 5 degrees, the outer ones by up to 10), at speeds between forces[0]
// and forces[1]. It bursts once.
#include <array>

#include "src/projectiles/GrenadeController.h"

namespace ff {

class ClusterGrenade : public GrenadeController {
public:
    static constexpr int kFragmentCount = 5;
    static constexpr float kAngleJitter = 5.0f;  // degrees

    float fragmentsAngle = 0.0f;             // degrees between neighbouring bomblets
    std::array<float, 2> forces{15.0f, 30.0f};  // units/s, least and greatest bomblet speed
    Vec2 fragmentOffset{0.0f, 1.0f};

    const std::array<Vec2, kFragmentCount>& fragmentDirections() const { return directions; }
    bool isBursting() const { return bursting; }

    void Explode() override;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    Task<> BurstRoutine(Ref<ClusterGrenade> self);

    std::array<Vec2, kFragmentCount> directions{};
    bool bursting = false;
};

}  // namespace ff
