#pragma once
// Destroys its object t seconds of game time after the object starts (effect templates, debris).
#include "engine/core/GameObject.h"

namespace ff {

class AutoDestroyInXSeconds : public Component {
public:
    float t = 2.0f;  // s

    void Start() override;

private:
    Routine DestroyLater();
};

}  // namespace ff
