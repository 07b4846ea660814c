// The cost of the level mechanisms per physics step: a world of 60 boxes on a ground, stepped
// with 50 released ropes of 20 points and 10 fans blowing on the boxes, and the same world
// without them. Each world is stepped through the whole engine frame (components' physics steps
// and the physics step) and timed in this thread's CPU time; the label gives both per-step costs
// and what the mechanisms add.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "src/world/FanController.h"
#include "src/world/Rope.h"

namespace {

constexpr int kBoxes = 60;
constexpr int kRopes = 50;
constexpr int kRopePoints = 20;
constexpr int kFans = 10;
constexpr int kWarmUpFrames = 50;
constexpr double kStep = 0.02;  // s of virtual time per frame: one physics step each

std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void BuildBoxes() {
    ff::GameObject* ground = ff::GameObject::Create("ground");
    ground->AddComponent<ff::EdgeCollider2D>()->SetPoints({{40.0f, 0.0f}, {-40.0f, 0.0f}});
    for (int i = 0; i < kBoxes; ++i) {
        ff::GameObject* box = ff::GameObject::Create("box");
        box->transform()->SetPosition(
            {-30.0f + static_cast<float>(i % 20) * 3.0f, 0.5f + static_cast<float>(i / 20) * 1.1f});
        box->AddComponent<ff::Rigidbody2D>()->SetMass(2.0f);
        box->AddComponent<ff::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    }
}

void BuildMechanisms() {
    for (int i = 0; i < kRopes; ++i) {
        ff::GameObject* object = ff::GameObject::Create("rope");
        object->transform()->SetPosition({-35.0f + static_cast<float>(i) * 1.4f, 20.0f});
        auto* rope = object->AddComponent<ff::Rope>();
        rope->segmentCount = kRopePoints;
        rope->isStatic = false;
        rope->force = {0.0f, -9.81f};
        rope->initialDynamicPosition = {0.5f, 0.0f};
        rope->line = object->AddComponent<ff::LineRenderer>();
    }
    for (int i = 0; i < kFans; ++i) {
        ff::GameObject* object = ff::GameObject::Create("fan");
        object->tag = ff::FanController::kTag;
        object->transform()->SetPosition({-30.0f + static_cast<float>(i) * 6.0f, 0.0f});
        auto* area = object->AddComponent<ff::BoxCollider2D>();
        area->SetSize({2.5f, 8.0f});
        area->SetOffset({0.0f, 4.0f});
        area->SetIsTrigger(true);
        auto* fan = object->AddComponent<ff::FanController>();
        fan->K1 = 0.5f;
        fan->K2 = 0.3f;
        fan->isPowerDriven = false;
        fan->fanBody = object;
    }
}

void StepWorld(benchmark::State& state, bool withMechanisms) {
    ff::Engine::Init({.headless = true, .seed = 7, .virtualFrameSeconds = kStep});
    ff::Physics2D::settings().allowSleeping = false;  // the boxes keep costing what they cost awake
    BuildBoxes();
    if (withMechanisms) BuildMechanisms();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) ff::Engine::RunFrame();
    std::chrono::nanoseconds total{};
    int64_t steps = 0;
    for (auto _ : state) {
        const auto start = ThreadCpuTime();
        ff::Engine::RunFrame();
        total += ThreadCpuTime() - start;
        ++steps;
    }
    ff::Engine::Shutdown();
    ff::Physics2D::settings().allowSleeping = true;
    const double perStepUs = std::chrono::duration<double, std::micro>(total).count() /
                             static_cast<double>(std::max<int64_t>(steps, 1));
    state.counters["cpu_us_per_step"] = perStepUs;
    static double withoutUs = 0.0;
    if (!withMechanisms) withoutUs = perStepUs;
    char text[160];
    if (withMechanisms && withoutUs > 0.0) {
        std::snprintf(text, sizeof text,
                      "%d ropes of %d points, %d fans: %.1f us per step, %.1f us without them (+%.1f us)",
                      kRopes, kRopePoints, kFans, perStepUs, withoutUs, perStepUs - withoutUs);
    } else {
        std::snprintf(text, sizeof text, "%d boxes alone: %.1f us per step", kBoxes, perStepUs);
    }
    state.SetLabel(text);
}

void WorldWithoutMechanisms(benchmark::State& state) {
    StepWorld(state, false);
}
void WorldWithMechanisms(benchmark::State& state) {
    StepWorld(state, true);
}

BENCHMARK(WorldWithoutMechanisms)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldWithMechanisms)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
