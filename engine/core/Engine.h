#pragma once
// The frame loop. Each frame, in order:
//   input (systems' OnInput), main-thread dispatcher, wall-clock delays, Start of new components;
//   fixed steps of 0.02 s game time, each: FixedUpdate, routines waiting for the physics step,
//     physics (systems' OnPhysicsStep, which also delivers buffered contacts);
//   Start of new components, Update, routines, delayed calls by name, tweens, LateUpdate,
//   render (systems' OnRender), end-of-frame routines, deferred destroys, pending scene loads,
//   systems' OnFrameEnd.
#include <cstdint>

namespace ff {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnPhysicsStep(float /*deltaSeconds*/) {}
    virtual void OnRender() {}
    // After the old scene's objects were destroyed during a scene load.
    virtual void OnSceneUnloaded() {}
    // Last thing in a frame: after deferred destroys and pending scene loads.
    virtual void OnFrameEnd() {}
};

struct EngineOptions {
    bool headless = true;
    uint64_t seed = 0;
    // Headless frames advance the virtual real-time clock by this much (or 1 / target frame rate).
    double virtualFrameSeconds = 1.0 / 60.0;
};

class Engine {
public:
    static void Init(const EngineOptions& options = {});
    // Destroys every object, stops all routines, tweens and timers and removes the systems.
    static void Shutdown();
    static bool IsRunning();
    static bool IsHeadless();

    // Runs one frame; realtimeSeconds is the real time since start-up (ignored when headless).
    static void RunFrame(double realtimeSeconds = -1.0);
    static void RunFrames(int count);
    // Headless helper: runs frames until the game time has advanced by at least seconds.
    static void RunForSeconds(double seconds);

    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);
    static void NotifySceneUnloaded();
};

}  // namespace ff
