/*
 * Drives the whole engine from static state: Init resets the clock, random seed and quit flag,
 * RunFrame calls each subsystem in a fixed order, and Shutdown empties them again. RunFrames and
 * RunForSeconds only repeat RunFrame. Registered systems are called in the order they were added,
 * and the engine doesn't own them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"

namespace ff {

namespace {
std::vector<EngineSystem*> systems;
EngineOptions engineOptions;
bool running = false;
double virtualRealtime = 0.0;

template <class Call>
void ForEachSystem(Call&& call) {
    // Loops over a copy, so a callback may add or remove systems without invalidating the
    // iteration.
    auto snapshot = systems;
    for (EngineSystem* system : snapshot) call(system);
}
}  // namespace

void Engine::Init(const EngineOptions& options) {
    if (running) Shutdown();
    engineOptions = options;
    running = true;
    virtualRealtime = 0.0;
    Time::Reset();
    Random::Seed(options.seed);
    MainThreadDispatcher::BindMainThread();
    Application::ResetQuit();
}

void Engine::Shutdown() {
    // Objects go first: a component's destructor stops its routines through RoutineScheduler,
    // which is cleared afterwards.
    ObjectRegistry::DestroyEverything();
    RoutineScheduler::Clear();
    SuspendedTasks::DestroyAll();
    TweenManager::Clear();
    DelayTimers::Clear();
    MainThreadDispatcher::Clear();
    SceneManager::Reset();
    systems.clear();
    Time::Reset();
    running = false;
}

bool Engine::IsRunning() { return running; }
bool Engine::IsHeadless() { return engineOptions.headless; }

void Engine::RunFrame(double realtimeSeconds) {
    // The default argument of -1 selects the virtual clock even when not headless.
    if (engineOptions.headless || realtimeSeconds < 0.0) {
        double frameSeconds = engineOptions.virtualFrameSeconds;
        // When headless, a target of 30 makes each frame 1/30 s instead of virtualFrameSeconds.
        if (Application::targetFrameRate > 0 && engineOptions.headless) frameSeconds = 1.0 / Application::targetFrameRate;
        virtualRealtime += frameSeconds;
        realtimeSeconds = virtualRealtime;
    }
    Time::BeginFrame(realtimeSeconds);

    ForEachSystem([](EngineSystem* s) { s->OnInput(); });
    MainThreadDispatcher::RunPending();
    DelayTimers::RunDue(Time::realtimeSinceStartup());
    // Runs ahead of the fixed steps so that waiting components get Start before their first
    // FixedUpdate.
    ObjectRegistry::RunStarts();

    // The number of steps varies by frame and may be zero.
    while (Time::NextFixedStep()) {
        ObjectRegistry::RunFixedUpdate();
        RoutineScheduler::Run(RoutineScheduler::Phase::FixedStep);
        ForEachSystem([](EngineSystem* s) { s->OnPhysicsStep(Time::fixedDeltaTime()); });
    }
    Time::EndFixedSteps();

    // Catches components that were created during the fixed steps, before Update reaches them.
    ObjectRegistry::RunStarts();
    ObjectRegistry::RunUpdate();
    RoutineScheduler::Run(RoutineScheduler::Phase::Update);
    ObjectRegistry::RunInvokes();
    TweenManager::Update();
    ObjectRegistry::RunLateUpdate();
    ForEachSystem([](EngineSystem* s) { s->OnRender(); });
    RoutineScheduler::Run(RoutineScheduler::Phase::EndOfFrame);
    // Destroys wait until here, so objects marked earlier in the frame still exist during
    // rendering and end-of-frame routines.
    ObjectRegistry::ProcessDestroys();
    SceneManager::ProcessPendingLoads();
    ForEachSystem([](EngineSystem* s) { s->OnFrameEnd(); });
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Engine::RunForSeconds(double seconds) {
    // Time moves in whole frames, so the end is usually overshot: 0.02 s at 1/60 s per frame and
    // normal time scale takes two frames.
    double end = Time::time() + seconds;
    // A paused game would never get there: then real time decides, so callers cannot hang.
    double realEnd = Time::realtimeSinceStartup() + seconds;
    while (Time::time() < end && (Time::timeScale() > 0.0f || Time::realtimeSinceStartup() < realEnd)) RunFrame();
}

void Engine::AddSystem(EngineSystem* system) {
    // Adding the same system twice has no effect; otherwise it would get every callback twice.
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems, system); }

void Engine::NotifySceneUnloaded() {
    ForEachSystem([](EngineSystem* s) { s->OnSceneUnloaded(); });
}

}  // namespace ff
