/*
 * Runs the dissolve on the renderer of the same object: Play resets the amount and sets up the
 * material, then Update lowers the amount each frame until it reaches zero and the effect ends.
 */
#include "engine/render/DissolveEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace ff {

void DissolveEffect::Start() {
    if (playOnStart) Play();
}

void DissolveEffect::Play() {
    Renderer* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) return;
    current = 1.0f;
    playing = true;
    Material* material = renderer->material();
    material->shader = Material::kDissolveShader;
    material->dissolveRimColor = rimColor;
    Apply(*renderer);
}

void DissolveEffect::Apply(Renderer& renderer) const {
    renderer.material()->SetFloat(Material::kDissolveAmount, current);
}

void DissolveEffect::Update() {
    if (!playing) return;
    Renderer* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) {
        playing = false;
        return;
    }
    // With a duration of 2 and a frame of 0.5 s the amount falls by 0.25; a duration of 0 or less
    // ends on the first update.
    current = duration > 0 ? Mathf::Clamp01(current - Time::deltaTime() / duration) : 0.0f;
    Apply(*renderer);
    if (current > 0.0f) return;
    // Cleared before the event, so a handler that calls Play again is not undone.
    playing = false;
    renderer->SetEnabled(false);
    completed.Raise();
}

}  // namespace ff
