#pragma once
// The effects service as the level scene places it: its particle systems with their looks and
// the fire and smoke trail templates.
#include "engine/core/Transform.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

// Creates the service's object tree (active) under parent.
ParticleEmitter* BuildParticleEmitter(Transform* parent = nullptr);

}  // namespace ff
