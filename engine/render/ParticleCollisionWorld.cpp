#include "engine/render/ParticleCollisionWorld.h"

namespace ff {

namespace {
ParticleCollisionWorld* installed = nullptr;
}

void ParticleCollisionWorld::Install(ParticleCollisionWorld* world) {
    installed = world;
}
ParticleCollisionWorld* ParticleCollisionWorld::Get() {
    return installed;
}

}  // namespace ff
