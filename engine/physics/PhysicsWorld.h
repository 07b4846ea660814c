#pragma once
// The physics system: one Box2D world stepped from the engine's fixed step. It registers itself
// with the engine when the first physics component is enabled after Engine::Init.
#include <memory>

#include "engine/core/Engine.h"

namespace ff {

namespace detail {
struct WorldState;
}

class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Instance();

    void OnPhysicsStep(float deltaSeconds) override;
    void OnSceneUnloaded() override;

    detail::WorldState& state() { return *worldState; }

private:
    PhysicsWorld();
    ~PhysicsWorld() override;

    std::unique_ptr<detail::WorldState> worldState;
};

}  // namespace ff
