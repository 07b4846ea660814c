#pragma once
// Hides a body's own scorch effect for good once the body has flown fast and slowed down again;
// until then the scorch rides along with the body.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class ScorchActivator : public Component {
public:
    static constexpr float kFastSpeed = 5.0f;  // units/s on either axis

    Ref<GameObject> scorch;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveScorch();

    Ref<Rigidbody2D> body;
    bool isActivated = false;
    bool isDone = false;
};

}  // namespace ff
