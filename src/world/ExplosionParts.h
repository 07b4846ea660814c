#pragma once
// Places one part of an explosion (a damage-kit part or an effect) made from its template: the
// copy is created (its creation and enable steps run), set up by the caller, then placed and
// activated, in the order the damage kit expects.
#include <utility>

#include "engine/core/GameObject.h"

namespace ff {

template <class Setup>
GameObject* PlaceExplosionPart(GameObject* partTemplate, Vec2 position, Setup&& setup) {
    if (!partTemplate) return nullptr;
    GameObject* part = Instantiate(partTemplate);
    std::forward<Setup>(setup)(*part);
    part->transform()->SetPosition(position);
    part->SetActive(true);
    return part;
}

}  // namespace ff
