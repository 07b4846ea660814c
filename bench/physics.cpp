// Box pyramids of 820 and 1,596 boxes (40 and 56 rows of boxes of half-size 0.5, 3 velocity and 3
// position iterations, sleeping off) stepped through the engine's physics system and, in the same
// run, as the same scene in raw Box2D. Prints the per-step CPU time ratio engine / raw; the goal is
// at most 1.05.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kSteps = 600;
constexpr int kBlockSteps = 50;
constexpr int kIterations = 3;
constexpr float kStep = 0.02f;
constexpr float kHalfSize = 0.5f;
constexpr float kDensity = 5.0f;  // a unit box: mass 5
constexpr float kFriction = 0.4f;
constexpr float kAngularDamping = 0.05f;
constexpr float kGravity = -9.81f;

// Box positions row by row, bottom row first, as both halves build them.
template <class Place>
void ForEachBox(int rows, Place&& place) {
    float x = -0.5625f * static_cast<float>(rows - 1), y = 0.75f;  // centred on the ground
    for (int row = 0; row < rows; ++row) {
        float px = x;
        for (int column = row; column < rows; ++column) {
            place(px, y);
            px += 1.125f;
        }
        x += 0.5625f;
        y += 1.25f;
    }
}

class RawPyramid {
public:
    explicit RawPyramid(int rows) : world(b2Vec2(0.0f, kGravity)) {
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
        ForEachBox(rows, [&](float x, float y) {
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
    int BoxCount() const { return world.GetBodyCount() - 1; }
    float TopY() { return world.GetBodyList()->GetPosition().y; }  // the last box created

private:
    b2World world;
};

class EnginePyramid {
public:
    explicit EnginePyramid(int rows) {
        ff::Engine::Init({});
        ff::Physics2DSettings& settings = ff::Physics2D::settings();
        saved = settings;
        settings.gravity = {0.0f, kGravity};
        settings.velocityIterations = kIterations;
        settings.positionIterations = kIterations;
        settings.allowSleeping = false;
        ff::GameObject* ground = ff::GameObject::Create("ground");
        ground->AddComponent<ff::EdgeCollider2D>()->SetPoints({{-40.0f, 0.0f}, {40.0f, 0.0f}});
        ForEachBox(rows, [&](float x, float y) {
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Both scenes advance one step per iteration, each timed in CPU time, so that both see the same
// machine load; which goes first alternates. The steps are summed in blocks, and the ratio is
// the median of the blocks' engine / raw ratios, which a burst of load on one block cannot move.
void PyramidEngineVersusRaw(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    RawPyramid raw(rows);
    EnginePyramid engine(rows);
    std::chrono::nanoseconds rawBlock{}, engineBlock{}, rawTotal{}, engineTotal{};
    std::vector<double> blockRatios;
    int64_t step = 0;
    auto timed = [](auto&& run) {
        auto start = ThreadCpuTime();
        run();
        return ThreadCpuTime() - start;
    };
    for (auto _ : state) {
        if (step % 2 == 0) {
            rawBlock += timed([&] { raw.Step(); });
            engineBlock += timed([&] { engine.Step(); });
        } else {
            engineBlock += timed([&] { engine.Step(); });
            rawBlock += timed([&] { raw.Step(); });
        }
        if (++step % kBlockSteps == 0) {
            blockRatios.push_back(static_cast<double>(engineBlock.count()) /
                                  static_cast<double>(rawBlock.count()));
            rawTotal += rawBlock;
            engineTotal += engineBlock;
            rawBlock = engineBlock = {};
        }
    }
    const double perBlockSteps = static_cast<double>(std::max<size_t>(blockRatios.size(), 1) * kBlockSteps);
    const double ratio = Median(blockRatios);
    state.counters["boxes"] = static_cast<double>(raw.BoxCount());
    state.counters["raw_cpu_us"] =
        std::chrono::duration<double, std::micro>(rawTotal).count() / perBlockSteps;
    state.counters["engine_cpu_us"] =
        std::chrono::duration<double, std::micro>(engineTotal).count() / perBlockSteps;
    state.counters["cpu_ratio"] = ratio;
    // Same scene, same settings: the two simulations must not drift apart.
    state.counters["top_y_gap"] = std::fabs(raw.TopY() - engine.TopY());
    char text[16];
    auto written = std::to_chars(text, text + sizeof text, ratio, std::chars_format::fixed, 3);
    state.SetLabel(std::to_string(raw.BoxCount()) + " boxes, per-step CPU time engine / raw Box2D: " +
                   std::string(text, written.ptr) + " (goal <= 1.05)");
}

BENCHMARK(PyramidEngineVersusRaw)
    ->Arg(40)
    ->Arg(56)
    ->Iterations(kSteps)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
