#pragma once
// A decorative rope hanging from a start point: drawn straight to its end point while static;
// released (isStatic false), it gets one kick on its first simulated step and then hangs and
// swings as a Verlet chain.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "src/world/VerletChain.h"

namespace ff {

class Rope : public Component {
public:
    static constexpr float kSegmentLength = 0.5f;  // units
    static constexpr float kLineWidth = 0.7f;      // units

    Ref<Transform> startPoint, endPoint;
    int segmentCount = 16;
    float lineWidth = kLineWidth;  // units
    Vec2 force;                   // velocity change per second of every free point
    Vec2 initialDynamicPosition;  // where the kick throws the free points, from startPoint
    bool isStatic = true;
    Ref<LineRenderer> line;

    bool isKicked() const { return kicked; }
    const VerletChain& chain() const { return rope; }
    // The line's last point.
    Vec2 GetRopeEdge() const;

    void Start() override;
    void FixedUpdate() override;

private:
    VerletChain rope;
    bool kicked = false;
};

}  // namespace ff
