#pragma once
// The tanks' particle effects: the exhaust's smoke, a muzzle flash, the sparks of a dying engine
// and the fire of a blown part, each a small particle system under a part of the tank.
#include "engine/render/ParticleSystem.h"

namespace ff::TankEffects {

// Grey puffs rising from the pipe for as long as the engine runs.
ParticleSystem* ExhaustSmoke(Transform* parent, Vec2 at);
// A short burst of fire and smoke along the muzzle's left.
ParticleSystem* MuzzleFlash(Transform* parent, Vec2 at);
// Yellow-white sparks of a broken engine.
ParticleSystem* Sparks(Transform* parent, Vec2 at);
// Fire and smoke thrown out where a part blows, over a radius.
ParticleSystem* PartExplosion(Transform* parent, Vec2 at, float radius);

}  // namespace ff::TankEffects
