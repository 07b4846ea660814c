#pragma once
// An enemy that stands on an EnemyFlyingHolder until it takes to the air. The holder calls
// JumpInAir when it has been knocked about (it then removes its own body), so the enemy starts
// its take-off from wherever it was thrown.
namespace ff {

class IFlyingEnemy {
public:
    virtual ~IFlyingEnemy() = default;
    virtual void JumpInAir() = 0;
};

}  // namespace ff
