#pragma once
// The disintegration trigger of the big blast effects, in 2D: an object with a renderer that
// enters it turns grey (the farther, the greyer), fades to nothing and is destroyed, leaving
// debris pieces when the template has them. Far objects sometimes survive, grey. Debris and nuke
// parts are left alone, so debris never disintegrates debris.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Blast : public Component {
public:
    static constexpr float kGreySeconds = 0.225f;
    static constexpr float kFadeSeconds = 0.025f;
    static constexpr float kGreyDistance = 200.0f;      // units at which the grey is complete
    static constexpr float kSurvivorDistance = 100.0f;  // units from which an object may survive
    static constexpr float kSurvivorOdds = 0.05f;
    static constexpr float kDebrisMass = 0.1f;           // kg
    static constexpr float kDebrisForce = 80.0f;         // N at the blast
    static constexpr float kDebrisForceRadius = 500.0f;  // units where the push has fallen to 0
    static constexpr const char* kModeProperty = "_Mode";

    std::vector<Ref<GameObject>> debris;  // templates of the pieces
    int debrisCount = 0;                  // pieces per unit of the object's scale
    bool generateDebris = false;

    // Pieces for an object of that local scale: the length of (x, y, 1) times debrisCount, truncated.
    static int DebrisPieces(Vec2 localScale, int debrisCount);

    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Routine Disintegrate(Ref<GameObject> target);
    void ThrowDebris(const GameObject& target);
};

}  // namespace ff
