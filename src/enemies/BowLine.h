#pragma once
// An archer's bow string: a three-point line through the bow's top, the string's middle (drawn back
// by the hand) and the bow's bottom, placed at start and after every frame's animation.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace ff {

class BowLine : public Component {
public:
    Ref<LineRenderer> lr;
    Ref<Transform> top;
    Ref<Transform> mid;
    Ref<Transform> bottom;

    void Start() override;
    void LateUpdate() override;
    void SetStringPosition();
};

}  // namespace ff
