#pragma once
// A bare frame-rate overlay: "FPS: " and the smoothed rate, every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ff {

class ShowFPS : public Component {
public:
    Ref<Text> fpsText;
    float deltaTime = 0.0f;  // smoothed frame time, seconds

    void Update() override;
};

}  // namespace ff
