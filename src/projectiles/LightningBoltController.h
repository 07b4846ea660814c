#pragma once
// One lightning bolt between two points: a jagged line from the start holder to the end holder,
// redrawn every frame while the holders follow their targets. It goes after DelayToDestroy
// seconds, or at once when its ends drift closer than 0.5 or farther than 80 apart; it takes its
// holders and the two target objects with it, and raises OnEnd.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace ff {

class LightningBoltController : public Component {
public:
    static constexpr float kLongest = 80.0f;  // units
    static constexpr float kShortest = 0.5f;  // units

    Ref<Transform> StartHolder;
    Ref<Transform> EndHolder;
    Ref<LineRenderer> line;              // the bolt's drawn line
    bool DestroyWhenTargetGone = false;  // the holders ride on their targets
    float DelayToDestroy = 0.7f;         // s after Init; 0 or less: no timed end
    int segments = 12;
    float jitter = 0.6f;  // units, sideways reach of a kink
    Event<> OnEnd;

    LightningBoltController();

    void Init(Transform* start, Transform* end);
    void DestroyBolt();

    void Update() override;
    void OnDestroy() override;

private:
    void AttachEnds(Transform* start, Transform* end);
    void Redraw();

    Ref<Transform> startTarget;
    Ref<Transform> endTarget;
};

}  // namespace ff
