#pragma once
// A cloud that drifts left by `speed` every physics step, shifted against the camera's motion by
// parallaxEffect, and switches itself off once it is far behind the camera. It shows the current
// island's picture.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace ff {

class Cloud : public Component {
public:
    static constexpr float kBehindCamera = 100.0f;  // units left of the camera where it goes out

    float speed = 0.01f;                                // units per physics step, not scaled by time
    float parallaxEffect = 0.5f;                        // share of the camera's motion it moves against
    std::vector<std::shared_ptr<Sprite>> cloudSprites;  // one per island

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    Ref<Camera> mainCamera;
    float lastCameraX = 0.0f;
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace ff
