// The frame loop's cost of 10,000 components with an empty Update against a plain loop making
// the same virtual calls; the ratio is the registry's overhead per component and frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

namespace {

constexpr int kComponents = 10000;

class Idle : public ff::Component {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainIdle : PlainBase {
    void Update() override { benchmark::ClobberMemory(); }
};

void ComponentUpdatesAgainstPlainVirtualCalls(benchmark::State& state) {
    ff::Engine::Init({});
    for (int i = 0; i < kComponents; ++i) ff::GameObject::Create("idle")->AddComponent<Idle>();
    ff::Engine::RunFrame();  // Start runs once, before the timed loop

    std::vector<std::unique_ptr<PlainBase>> plain;
    for (int i = 0; i < kComponents; ++i) plain.push_back(std::make_unique<PlainIdle>());

    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, plainTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        ff::ObjectRegistry::RunUpdate();
        auto middle = Clock::now();
        for (auto& object : plain) object->Update();
        auto end = Clock::now();
        engineTime += middle - start;
        plainTime += end - middle;
    }
    auto perFrame = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["engine_us"] = perFrame(engineTime);
    state.counters["plain_us"] = perFrame(plainTime);
    state.counters["ratio"] = perFrame(engineTime) / perFrame(plainTime);
    ff::Engine::Shutdown();
}
BENCHMARK(ComponentUpdatesAgainstPlainVirtualCalls)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the same scene, for scale.
void WholeFrameOfIdleComponents(benchmark::State& state) {
    ff::Engine::Init({});
    for (int i = 0; i < kComponents; ++i) ff::GameObject::Create("idle")->AddComponent<Idle>();
    for (auto _ : state) ff::Engine::RunFrame();
    ff::Engine::Shutdown();
}
BENCHMARK(WholeFrameOfIdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
