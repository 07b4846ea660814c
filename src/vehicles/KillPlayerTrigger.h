#pragma once
// The siege tower's hammer head: a trigger that kills the player it meets during the crushing
// part of a swing, smashes the wood and stone it strikes and kills other enemies in its way. The
// tower's own pieces and crew are spared. An energy shield it meets holds the swing back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ff {

class Collider2D;
class SiegeTower;

class KillPlayerTrigger : public Component {
public:
    static constexpr float kSmashRadius = 5.0f;  // units of the break around a struck piece

    Ref<SiegeTower> tower;

    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void HitEnemy(Collider2D* other);
    bool BelongsToTower(const Collider2D* other) const;
};

}  // namespace ff
