#pragma once
// Eats a sprite or mesh away through noise: the renderer on the same object switches to the
// dissolve material and its amount falls from 1 to 0 over `duration`; then the renderer is
// switched off and `completed` is raised.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace ff {

class Renderer;

class DissolveEffect : public Component {
public:
    float duration = 2.0f;  // s of game time
    bool playOnStart = false;
    Color rimColor = Color::FromHex("#ffb23f");
    Event<> completed;

    void Play();
    bool isPlaying() const { return playing; }
    float amount() const { return current; }

    void Start() override;
    void Update() override;

private:
    void Apply(Renderer& renderer) const;

    bool playing = false;
    float current = 1.0f;
};

}  // namespace ff
