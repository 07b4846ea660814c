// Stamping cost against re-tracing the whole sprite: one 13-unit crater and one second of minigun
// fire (60 small holes). Three setups: the outlines alone on a 200 x 40 unit ground (16 texels per
// unit: 3200 x 640 texels); that ground in the running engine, where its colliders are rebuilt and
// handed to the physics world (one frame runs after each stamp, as in the game); and a dynamic
// 40 x 20 unit sprite (a structure that splits), whose cuts also look for pieces coming off. Each
// crater or hole is cut and then healed back, so the sprite stays the same between iterations; the
// figures are per cut (half of each pair). Every iteration times a full re-trace, a crater and a
// minigun second one after another in CPU time, so all three see the same machine load; the
// ratios are medians over the iterations.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/terrain/MaskStamp.h"
#include "engine/terrain/OutlineTiles.h"

namespace {

constexpr float kTexelsPerUnit = 16.0f;
constexpr int kWidth = 200 * 16;
constexpr int kHeight = 40 * 16;
constexpr int kBlockWidth = 40 * 16;  // the dynamic sprite
constexpr int kBlockHeight = 20 * 16;
constexpr float kCraterSize = 13.0f;          // units: the rockets' ground crater
constexpr float kMinigunHole = 2.0f;          // units: a small bullet hole
constexpr int kMinigunRate = 60;              // holes per second
constexpr double kDynamicMinigunGoal = 0.25;  // whole re-traces per minigun second

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

template <class Run>
double Timed(Run&& run) {
    double start = CpuSeconds();
    run();
    return CpuSeconds() - start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Per setup: the CPU seconds of each part and the per-iteration ratios; printed at the end.
struct Figures {
    std::vector<double> full, crater, minigun, craterRatio, minigunRatio;
    void Add(double fullSeconds, double craterPair, double minigunPair) {
        full.push_back(fullSeconds);
        crater.push_back(craterPair / 2);  // each pair cut and healed: the cut is half of it
        minigun.push_back(minigunPair / 2);
        craterRatio.push_back(crater.back() / fullSeconds);
        minigunRatio.push_back(minigun.back() / fullSeconds);
    }
};

struct Report {
    std::map<std::string, Figures> setups;
    ~Report();
};

Report& Results() {
    static Report report;
    return report;
}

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

void Publish(benchmark::State& state, const char* name, const Figures& figures) {
    state.counters["full_ms"] = Median(figures.full) * 1e3;
    state.counters["crater_ms"] = Median(figures.crater) * 1e3;
    state.counters["minigun_ms"] = Median(figures.minigun) * 1e3;
    state.counters["minigun_per_full"] = Median(figures.minigunRatio);
    Results().setups[name] = figures;
}

void BM_Outlines(benchmark::State& state) {
    ff::AlphaMask original = Ground(), mask = original;
    ff::OutlineTiles tiles(kWidth, kHeight, ff::OutlineKind::SurfaceChains, {});
    tiles.Rebuild(mask);
    std::vector<ff::Vec2> craters = SurfacePoints(1024, 1);
    size_t next = 0;
    uint32_t seed = 2;
    Figures figures;
    for (auto _ : state) {
        double full = Timed([&] {
            ff::OutlineTiles fresh(kWidth, kHeight, ff::OutlineKind::SurfaceChains, {});
            benchmark::DoNotOptimize(fresh.Rebuild(mask).size());
        });
        double crater = Timed(
            [&] { CutAndHeal(mask, original, tiles, {craters[next++ % craters.size()]}, kCraterSize); });
        std::vector<ff::Vec2> holes = SurfacePoints(kMinigunRate, seed++);
        double minigun = Timed([&] { CutAndHeal(mask, original, tiles, holes, kMinigunHole); });
        figures.Add(full, crater, minigun);
    }
    Publish(state, "Outlines", figures);
}
BENCHMARK(BM_Outlines)->Iterations(15)->Unit(benchmark::kMillisecond);

// A sprite in the running engine, stamped through the terrain service as the game does.
struct EngineSprite {
    ff::DestructibleSprite* sprite = nullptr;
    ff::Bitmap picture;

    EngineSprite(const ff::AlphaMask& mask, bool dynamic) {
        ff::Engine::Init({});
        picture = ff::Bitmap(mask.width(), mask.height());
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x)
                picture.At(x, mask.height() - 1 - y) = mask.At(x, y) ? 0xFF8B5A2Bu : 0u;
        }
        ff::GameObject* object = ff::GameObject::Create(dynamic ? "Block" : "Ground");
        object->layer = 12;
        if (dynamic) object->AddComponent<ff::Rigidbody2D>()->SetGravityScale(0.0f);
        sprite = object->AddComponent<ff::DestructibleSprite>();
        sprite->SetPicture(picture);
        ff::Physics2D::SyncTransforms();
    }
    ~EngineSprite() { ff::Engine::Shutdown(); }

    void FullRetrace() {
        sprite->SetPicture(picture);
        ff::Engine::RunFrame();
    }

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

// Hole centres inside the block, clear of its edges so that no hole bites a piece off.
std::vector<ff::Vec2> BlockPoints(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(48, kBlockWidth - 48), y(48, kBlockHeight - 48);
    std::vector<ff::Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back({x(random), y(random)});
    return points;
}

ff::AlphaMask Block() {
    return ff::AlphaMask(kBlockWidth, kBlockHeight, 255);
}

template <class Points>
void RunEngine(benchmark::State& state, const char* name, const ff::AlphaMask& mask, bool dynamic,
               Points&& points) {
    EngineSprite sprite(mask, dynamic);
    std::vector<ff::Vec2> craters = points(1024, 1);
    size_t next = 0;
    uint32_t seed = 2;
    Figures figures;
    for (auto _ : state) {
        double full = Timed([&] { sprite.FullRetrace(); });
        double crater = Timed([&] { sprite.CutAndHeal({craters[next++ % craters.size()]}, kCraterSize); });
        std::vector<ff::Vec2> holes = points(kMinigunRate, seed++);
        double minigun = Timed([&] { sprite.CutAndHeal(holes, kMinigunHole); });
        figures.Add(full, crater, minigun);
    }
    Publish(state, name, figures);
}

void BM_EngineGround(benchmark::State& state) {
    RunEngine(state, "Engine ground", Ground(), false, SurfacePoints);
}
BENCHMARK(BM_EngineGround)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_EngineDynamicSprite(benchmark::State& state) {
    RunEngine(state, "Engine dynamic sprite", Block(), true, BlockPoints);
}
BENCHMARK(BM_EngineDynamicSprite)->Iterations(7)->Unit(benchmark::kMillisecond);

Report::~Report() {
    for (const auto& [name, f] : setups) {
        const double minigun = Median(f.minigunRatio);
        std::printf("%s: a full re-trace %.2f ms CPU; one 13-unit crater costs 1/%.1f of it\n", name.c_str(),
                    Median(f.full) * 1e3, 1.0 / Median(f.craterRatio));
        std::printf("%s: 60 small holes (a second of minigun fire) cost %.2f whole re-traces", name.c_str(),
                    minigun);
        if (name == "Engine dynamic sprite") {
            std::printf(" (goal <= %.2f) %s", kDynamicMinigunGoal,
                        minigun <= kDynamicMinigunGoal ? "met" : "MISSED");
        }
        std::printf("\n");
    }
}

}  // namespace

BENCHMARK_MAIN();
