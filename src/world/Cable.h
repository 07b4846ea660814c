#pragma once
// A power cable: a line from its connector (cableEnd, at a generator or at the last point of
// another cable) to its last point, where further cables may start. It carries the feed to the
// device among its parents (or poweredDevice). Connections are found by geometry when the level
// starts. An explosion's killer radius cuts it at its nearest point: the generator-side piece
// falls away as a DummyCable, the rest hangs as a rope from the last point, and everything
// downstream loses power. A cut cable is never mended.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/world/VerletChain.h"

namespace ff {

class DummyCable;
class PowerGenerator;
class PoweredDevice;

class Cable : public Component {
public:
    static constexpr const char* kTag = "Cable";
    static constexpr float kConnectionReach = 0.5f;  // units between touching ends
    static constexpr float kLineWidth = 0.3f;        // units
    static constexpr int kSegmentCount = 16;
    static constexpr float kSegmentLength = 1.0f;         // units, before a cut
    static constexpr float kFadeDelay = 2.0f;             // s after the cut
    static constexpr float kConnectorFadeSeconds = 3.0f;  // s

    Ref<PoweredDevice> poweredDevice;
    Ref<GameObject> cableEnd;  // the connector at the upstream end
    Ref<DummyCable> dummyCable;
    Ref<EdgeCollider2D> edge;
    Ref<LineRenderer> line;
    bool isBroken = false;
    bool isStatic = true;  // drawn as laid, not simulated
    Event<> breakCable;
    std::vector<Ref<Cable>> startConnections;  // cables touching cableEnd
    std::vector<Ref<Cable>> endConnections;    // cables touching the last point
    std::vector<Ref<PowerGenerator>> connectedGenerators;

    Cable();

    // A whole cable through the world points (at least two): the connector at the first, the
    // downstream end at the last.
    static Cable* Create(const std::vector<Vec2>& points, Transform* parent);
    // The cable that owns the collider, or null.
    static Cable* FromCollider(const Collider2D* collider);

    // Deactivates this cable's device and everything behind its last point that is not cut off
    // already; each cable is visited once per walk.
    void DeactivateAllDevices();
    // Cuts the cable before edge point cutIndex (1 to the last point).
    void BreakCable(int cutIndex);
    // Fades the connector 2 s later unless a cable at it is still whole.
    void CheckStartConnections();
    // Fades the connector sprite, when it is fully shown.
    void DisappearConnector();

    // The line's last point.
    Vec2 GetRopeEdge() const;
    // The edge points in world space.
    std::vector<Vec2> WorldPoints() const;
    const VerletChain& chain() const { return rope; }

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void FindConnections();
    void AnnounceBreak();
    void Disappear();
    bool AllStartConnectionsBroken() const;

    std::vector<Subscription> generatorSubscriptions;
    VerletChain rope;
    Vec2 anchor;  // the pinned point: point 0 before the cut, the last point after it
    bool connected = false;
};

}  // namespace ff
