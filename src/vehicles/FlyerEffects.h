#pragma once
// The particle effects the small flyers carry: one-shot puffs (muzzle flash, the burst that
// unfolds a rotor, take-off dust) and the steady smoke of a damaged craft.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace ff::FlyerEffects {

// A burst of count puffs at speed (units/s), shown on request, under parent at at.
ParticleSystem* Puffs(Transform* parent, const char* name, Vec2 at, int count, float speed, Color colour);
// A thin rising plume that smokes from the moment its object is shown; the object starts hidden.
GameObject* Smoke(Transform* parent, const char* name, Vec2 at);

}  // namespace ff::FlyerEffects
