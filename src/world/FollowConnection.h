#pragma once
// The connection gear: follows its joint's anchor every frame and hides itself once the joint is
// gone.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Joint2D.h"

namespace ff {

class FollowConnection : public Component {
public:
    static constexpr const char* kPicture = "assets/art/mechanisms/connection_gear.svg";
    static constexpr float kSize = 0.5f;  // units across

    Ref<Joint2D> joint;
    bool following = false;

    void SetTarget(Joint2D* target);
    void Update() override;

    // The gear template: its picture and this component, inactive.
    static void BuildTemplate(GameObject& root);
};

}  // namespace ff
