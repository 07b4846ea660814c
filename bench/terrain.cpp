// Stamping cost on a 200 x 40 unit ground (16 texels per unit: 3200 x 640 texels): one 13-unit
// crater, and one second of minigun fire (60 small holes), each against re-tracing the whole
// sprite. Two levels: the outlines alone, and the running engine, where the ground's colliders are
// rebuilt and handed to the physics world (one frame runs after each stamp, as in the game). Each crater or
// hole is cut and then healed back, so the ground stays the same between iterations; the figures are per cut
// (half of each pair). The ratios at the end say how many stamps cost as much as one full re-trace.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/terrain/MaskStamp.h"
#include "engine/terrain/OutlineTiles.h"

namespace {

constexpr float kTexelsPerUnit = 16.0f;
constexpr int kWidth = 200 * 16;
constexpr int kHeight = 40 * 16;
constexpr float kCraterSize = 13.0f;  // units: the rockets' ground crater
constexpr float kMinigunHole = 2.0f;  // units: a small bullet hole
constexpr int kMinigunRate = 60;      // holes per second

// Seconds per iteration of each benchmark's last run; the ratios are printed when the program ends.
struct Ratios {
    std::map<std::string, double> seconds;
    ~Ratios();
};

Ratios& Timings() {
    static Ratios ratios;
    return ratios;
}

class Stopwatch {
public:
    void Start() { begin = std::chrono::steady_clock::now(); }
    void Stop() { total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); }
    void Record(const char* name, const benchmark::State& state) const {
        if (state.iterations() > 0) Timings().seconds[name] = total / static_cast<double>(state.iterations());
    }

private:
    std::chrono::steady_clock::time_point begin;
    double total = 0.0;
};

// Ground whose surface (a gentle wave near the top) the stamps land on.
ff::AlphaMask Ground() {
    ff::AlphaMask mask(kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x) {
        int top = kHeight - 48 + static_cast<int>(24 * std::sin(x * 0.004));
        for (int y = 0; y < top; ++y) mask.Set(x, y, 255);
    }
    return mask;
}

// Stamp centres along the surface, in texels.
std::vector<ff::Vec2> SurfacePoints(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, kWidth), dy(-40, 10);
    std::vector<ff::Vec2> points;
    for (int i = 0; i < count; ++i) {
        float px = x(random);
        points.push_back({px, kHeight - 48 + 24 * std::sin(px * 0.004f) + dy(random)});
    }
    return points;
}

void CutAndHeal(ff::AlphaMask& mask, const ff::AlphaMask& original, ff::OutlineTiles& tiles,
                const std::vector<ff::Vec2>& centres, float sizeUnits) {
    for (ff::StampMode mode : {ff::StampMode::Cut, ff::StampMode::Heal}) {
        for (ff::Vec2 centre : centres) {
            auto placement = ff::StampPlacement::Rotated(centre, sizeUnits * kTexelsPerUnit,
                                                         sizeUnits * kTexelsPerUnit, 30);
            tiles.Update(mask, ff::ApplyStamp(mask, original, ff::StampShape::Crater(), placement, mode));
        }
    }
}

void BM_OutlinesFullRetrace(benchmark::State& state) {
    ff::AlphaMask mask = Ground();
    Stopwatch watch;
    watch.Start();
    for (auto _ : state) {
        ff::OutlineTiles tiles(kWidth, kHeight, ff::OutlineKind::SurfaceChains, {});
        benchmark::DoNotOptimize(tiles.Rebuild(mask).size());
    }
    watch.Stop();
    watch.Record("OutlinesFullRetrace", state);
}
BENCHMARK(BM_OutlinesFullRetrace)->Unit(benchmark::kMillisecond);

void BM_OutlinesCrater13(benchmark::State& state) {
    ff::AlphaMask original = Ground(), mask = original;
    ff::OutlineTiles tiles(kWidth, kHeight, ff::OutlineKind::SurfaceChains, {});
    tiles.Rebuild(mask);
    std::vector<ff::Vec2> centres = SurfacePoints(1024, 1);
    size_t next = 0;
    Stopwatch watch;
    watch.Start();
    for (auto _ : state) CutAndHeal(mask, original, tiles, {centres[next++ % centres.size()]}, kCraterSize);
    watch.Stop();
    watch.Record("OutlinesCrater13", state);
}
BENCHMARK(BM_OutlinesCrater13)->Unit(benchmark::kMillisecond);

void BM_OutlinesMinigunSecond(benchmark::State& state) {
    ff::AlphaMask original = Ground(), mask = original;
    ff::OutlineTiles tiles(kWidth, kHeight, ff::OutlineKind::SurfaceChains, {});
    tiles.Rebuild(mask);
    uint32_t seed = 2;
    Stopwatch watch;
    watch.Start();
    for (auto _ : state) CutAndHeal(mask, original, tiles, SurfacePoints(kMinigunRate, seed++), kMinigunHole);
    watch.Stop();
    watch.Record("OutlinesMinigunSecond", state);
}
BENCHMARK(BM_OutlinesMinigunSecond)->Unit(benchmark::kMillisecond);

// The running engine: a static ground sprite with its chain colliders in the physics world.
struct EngineGround {
    ff::DestructibleSprite* sprite = nullptr;
    ff::Bitmap picture;

    EngineGround() {
        ff::Engine::Init({});
        ff::AlphaMask mask = Ground();
        picture = ff::Bitmap(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                picture.At(x, kHeight - 1 - y) = mask.At(x, y) ? 0xFF8B5A2Bu : 0u;
        }
        ff::GameObject* object = ff::GameObject::Create("Ground");
        object->layer = 12;
        sprite = object->AddComponent<ff::DestructibleSprite>();
        sprite->SetPicture(picture);
        ff::Physics2D::SyncTransforms();
    }
    ~EngineGround() { ff::Engine::Shutdown(); }

    void CutAndHeal(const std::vector<ff::Vec2>& texelCentres, float size) {
        for (ff::StampMode mode : {ff::StampMode::Cut, ff::StampMode::Heal}) {
            for (ff::Vec2 texel : texelCentres) {
                ff::StampDef stamp;
                stamp.centre = sprite->transform()->TransformPoint(sprite->TexelToLocal(texel));
                stamp.width = stamp.height = size;
                stamp.angle = 30;
                stamp.mode = mode;
                stamp.layerMask = 4096;
                ff::DestructibleTerrain::Stamp(stamp);
                // Stamps come a frame apart, as the minigun's do; the frame's physics step is
                // where Box2D settles the new shapes into its broad phase.
                ff::Engine::RunFrame();
            }
        }
    }
};

void BM_EngineFullRetrace(benchmark::State& state) {
    EngineGround ground;
    Stopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        ff::Bitmap copy = ground.picture;
        state.ResumeTiming();
        watch.Start();
        ground.sprite->SetPicture(std::move(copy));
        ff::Engine::RunFrame();
        watch.Stop();
    }
    watch.Record("EngineFullRetrace", state);
}
BENCHMARK(BM_EngineFullRetrace)->Unit(benchmark::kMillisecond);

void BM_EngineCrater13(benchmark::State& state) {
    EngineGround ground;
    std::vector<ff::Vec2> centres = SurfacePoints(1024, 1);
    size_t next = 0;
    Stopwatch watch;
    watch.Start();
    for (auto _ : state) ground.CutAndHeal({centres[next++ % centres.size()]}, kCraterSize);
    watch.Stop();
    watch.Record("EngineCrater13", state);
}
BENCHMARK(BM_EngineCrater13)->Unit(benchmark::kMillisecond);

void BM_EngineMinigunSecond(benchmark::State& state) {
    EngineGround ground;
    uint32_t seed = 2;
    Stopwatch watch;
    watch.Start();
    for (auto _ : state) ground.CutAndHeal(SurfacePoints(kMinigunRate, seed++), kMinigunHole);
    watch.Stop();
    watch.Record("EngineMinigunSecond", state);
}
BENCHMARK(BM_EngineMinigunSecond)->Unit(benchmark::kMillisecond);

Ratios::~Ratios() {
    auto get = [&](const std::string& name) {
        auto found = seconds.find(name);
        return found == seconds.end() ? 0.0 : found->second;
    };
    for (const char* level : {"Outlines", "Engine"}) {
        double full = get(std::string(level) + "FullRetrace");
        // Each iteration cut and healed: the cuts are half of it.
        double crater = get(std::string(level) + "Crater13") / 2;
        double minigun = get(std::string(level) + "MinigunSecond") / 2;
        if (full <= 0 || crater <= 0 || minigun <= 0) continue;
        std::printf("%s: one 13-unit crater costs 1/%.1f of re-tracing the whole sprite\n", level,
                    full / crater);
        std::printf(
            "%s: 60 small holes (a second of minigun fire) cost 1/%.1f of re-tracing the whole sprite "
            "after each hole, and %.2f whole re-traces\n",
            level, kMinigunRate * full / minigun, minigun / full);
    }
}

}  // namespace

BENCHMARK_MAIN();
