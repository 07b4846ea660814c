// Fracture cost at level load: one structure piece into 24 Voronoi cells, and a 40-piece fort
// (beams, planks, blocks, pillars, roof triangles and an arch) broken the way levels break them.
#include <benchmark/benchmark.h>

#include <random>

#include "src/world/SpriteFragmenter.h"

namespace {

using ff::FragmentSource;
using ff::SpriteFragmenter;
using ff::Vec2;

// One outline plus its bounds, given as the minimum corner and the size: centre (0, 0) and size
// (3, 0.5) give {-1.5, -0.25, 3, 0.5}.
FragmentSource Box(Vec2 centre, Vec2 size) {
    return {{SpriteFragmenter::BoxOutline(centre, size)},
            {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}};
}

// voronoi picks which shatter call BM_Fort40Pieces makes for the piece, and extraPoints is the
// point count handed to it.
struct FortPiece {
    FragmentSource source;
    bool voronoi;
    int extraPoints;
};

// Makes 36 boxes, nine of each kind in turn, then three roofs and an arch, 40 in all. The fixed
// seed gives the same sizes on every call.
std::vector<FortPiece> Fort() {
    std::vector<FortPiece> fort;
    std::mt19937 rng(40);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    while (fort.size() < 36) {
        int kind = static_cast<int>(fort.size()) % 4;
        Vec2 size = kind == 0   ? Vec2{0.4f, 2.0f + 2.0f * unit(rng)}   // pillar
                    : kind == 1 ? Vec2{3.0f + 2.0f * unit(rng), 0.3f}   // plank
                    : kind == 2 ? Vec2{0.8f + 0.6f * unit(rng), 0.8f}   // block
                                : Vec2{4.0f + 2.0f * unit(rng), 0.5f};  // beam
        // Larger pieces get more points: a pillar of 0.4 by 2 gives 1.6, cut to 1, plus 4 makes 5.
        // Even kinds, the pillars and blocks, break into Voronoi cells; planks and beams break
        // into triangles.
        int extra = static_cast<int>(2.0f * size.x * size.y) + 4;
        fort.push_back({Box({0, 0}, size), kind % 2 == 0, extra});
    }
    for (int i = 0; i < 3; ++i) {
        fort.push_back({{{{{-1.5f, 0}, {1.5f, 0}, {0, 1.2f}}}, {-1.5f, 0, 3, 1.2f}}, false, 6});  // roof
    }
    // The one concave outline here: eight corners around an opening 1 wide and 1 high, which the 3
    // by 2 bounds still include.
    fort.push_back(
        {{{{{-1.5f, 0}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {1.5f, 0}, {1.5f, 2}, {-1.5f, 2}}},
          {-1.5f, 0, 3, 2}},
         true,
         12});  // arch
    return fort;
}

void BM_VoronoiPieceInto24Cells(benchmark::State& state) {
    FragmentSource plank = Box({0, 0}, {3.0f, 0.5f});
    size_t pieces = 0;
    for (auto _ : state) {
        // Seeded anew in each iteration so that all of them do the same work; pieces keeps just
        // the last count, which then stands for every iteration.
        std::mt19937 rng(24);
        auto fragments =
            SpriteFragmenter::ShatterIntoVoronoiCells(plank, 20, 0, rng);  // 4 corners + 20 sites
        pieces = fragments.size();
        benchmark::DoNotOptimize(fragments.data());
    }
    state.counters["fragments"] = static_cast<double>(pieces);
    // Rate and invert together give time divided by count: 24 fragments in each of 1,000
    // iterations taking 0.24 s would show 10 microseconds.
    state.counters["per_fragment"] =
        benchmark::Counter(static_cast<double>(pieces) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VoronoiPieceInto24Cells)->Unit(benchmark::kMicrosecond);

void BM_Fort40Pieces(benchmark::State& state) {
    // Built once outside the timed loop, so the figure covers the shattering and not the making of
    // the fort.
    const std::vector<FortPiece> fort = Fort();
    size_t fragments = 0;
    for (auto _ : state) {
        std::mt19937 rng(7);
        // Set back to zero so that the counter reports one fort's fragments, not the sum over all
        // iterations.
        fragments = 0;
        for (const FortPiece& piece : fort) {
            auto result =
                piece.voronoi
                    ? SpriteFragmenter::ShatterIntoVoronoiCells(piece.source, piece.extraPoints, 0, rng)
                    : SpriteFragmenter::ShatterIntoTriangles(piece.source, piece.extraPoints, 0, false, rng);
            fragments += result.size();
            benchmark::DoNotOptimize(result.data());
        }
    }
    state.counters["fragments"] = static_cast<double>(fragments);
    // Counts the 40 pieces that go in, not the fragments that come out.
    state.counters["per_structure_piece"] =
        benchmark::Counter(static_cast<double>(fort.size()) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Fort40Pieces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
