// The 820-box pyramid (40 rows of boxes of half-size 0.5, 3 velocity and 3 position iterations,
// sleeping off) stepped through the engine's physics system and, in the same run, as the same
// scene in raw Box2D. Prints the per-step time ratio engine / raw; the goal is at most 1.10.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <time.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kRows = 40;
constexpr int kSteps = 500;
constexpr int kIterations = 3;
constexpr float kStep = 0.02f;
constexpr float kHalfSize = 0.5f;
constexpr float kDensity = 5.0f;  // a unit box: mass 5
constexpr float kFriction = 0.4f;
constexpr float kAngularDamping = 0.05f;
constexpr float kGravity = -9.81f;

// Box positions row by row, bottom row first, as both halves build them.
template <class Place>
void ForEachBox(Place&& place) {
    float x = -7.0f, y = 0.75f;
    for (int row = 0; row < kRows; ++row) {
        float px = x;
        for (int column = row; column < kRows; ++column) {
            place(px, y);
            px += 1.125f;
        }
        x += 0.5625f;
        y += 1.25f;
    }
}

class RawPyramid {
public:
    RawPyramid() : world(b2Vec2(0.0f, kGravity)) {
        world.SetAllowSleeping(false);
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(-40.0f, 0.0f), b2Vec2(40.0f, 0.0f));
        b2FixtureDef groundFixture;
        groundFixture.shape = &edge;
        groundFixture.friction = kFriction;
        ground->CreateFixture(&groundFixture);
        b2PolygonShape box;
        box.SetAsBox(kHalfSize, kHalfSize);
        ForEachBox([&](float x, float y) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(x, y);
            def.angularDamping = kAngularDamping;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = kDensity;
            fixture.friction = kFriction;
            body->CreateFixture(&fixture);
        });
    }
    void Step() { world.Step(kStep, kIterations, kIterations); }
    float TopY() { return world.GetBodyList()->GetPosition().y; }  // the last box created

private:
    b2World world;
};

class EnginePyramid {
public:
    EnginePyramid() {
        ff::Engine::Init({});
        ff::Physics2DSettings& settings = ff::Physics2D::settings();
        saved = settings;
        settings.gravity = {0.0f, kGravity};
        settings.velocityIterations = kIterations;
        settings.positionIterations = kIterations;
        settings.allowSleeping = false;
        ff::GameObject* ground = ff::GameObject::Create("ground");
        ground->AddComponent<ff::EdgeCollider2D>()->SetPoints({{-40.0f, 0.0f}, {40.0f, 0.0f}});
        ForEachBox([&](float x, float y) {
            ff::GameObject* object = ff::GameObject::Create("box");
            object->transform()->SetPosition({x, y});
            top = object->AddComponent<ff::Rigidbody2D>();
            top->SetMass(kDensity * 4 * kHalfSize * kHalfSize);
            object->AddComponent<ff::BoxCollider2D>()->SetSize({2 * kHalfSize, 2 * kHalfSize});
        });
        ff::Physics2D::SyncTransforms();  // build the shapes before timing
    }
    ~EnginePyramid() {
        ff::Engine::Shutdown();
        ff::Physics2D::settings() = saved;
    }
    void Step() { physics.OnPhysicsStep(kStep); }
    float TopY() const { return top->transform()->position().y; }

private:
    ff::PhysicsWorld& physics = ff::PhysicsWorld::Instance();
    ff::Physics2DSettings saved;
    ff::Rigidbody2D* top = nullptr;
};

// CPU time of this thread alone: on a shared machine, time spent waiting for a core is not ours.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Both scenes advance one step per iteration, timed separately, so that both see the same
// machine load; the counters give the time per step of each (wall and CPU) and their ratios.
void PyramidEngineVersusRaw(benchmark::State& state) {
    RawPyramid raw;
    EnginePyramid engine;
    using Clock = std::chrono::steady_clock;
    Clock::duration rawTime{}, engineTime{};
    std::chrono::nanoseconds rawCpu{}, engineCpu{};
    for (auto _ : state) {
        auto start = Clock::now();
        auto startCpu = ThreadCpuTime();
        raw.Step();
        auto middle = Clock::now();
        auto middleCpu = ThreadCpuTime();
        engine.Step();
        auto end = Clock::now();
        auto endCpu = ThreadCpuTime();
        rawTime += middle - start;
        engineTime += end - middle;
        rawCpu += middleCpu - startCpu;
        engineCpu += endCpu - middleCpu;
    }
    auto perStep = [&](auto total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    double ratio = perStep(engineTime) / perStep(rawTime);
    state.counters["raw_us"] = perStep(rawTime);
    state.counters["engine_us"] = perStep(engineTime);
    state.counters["ratio"] = ratio;
    state.counters["raw_cpu_us"] = perStep(rawCpu);
    state.counters["engine_cpu_us"] = perStep(engineCpu);
    state.counters["cpu_ratio"] = perStep(engineCpu) / perStep(rawCpu);
    // Same scene, same settings: the two simulations must not drift apart.
    state.counters["top_y_gap"] = std::fabs(raw.TopY() - engine.TopY());
    char text[16];
    auto written = std::to_chars(text, text + sizeof text, ratio, std::chars_format::fixed, 3);
    state.SetLabel("per-step time engine / raw Box2D: " + std::string(text, written.ptr) + " (goal <= 1.10)");
}

BENCHMARK(PyramidEngineVersusRaw)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
