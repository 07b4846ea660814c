// A 40-piece fort built the way its level loads: every structure object assembled and cut into
// its pieces (body, collider, mesh per piece). Reports the time per structure piece.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/world/Explodable.h"
#include "src/world/StructureFactory.h"

namespace {

using namespace ff;

// Returns the same 40 definitions on each call: 36 in a grid and 4 triangles above it. The last
// field differs in each, running from 100 to 135 and from 200 to 203.
std::vector<StructureDef> Fort() {
    std::vector<StructureDef> fort;
    const StructureMaterial materials[] = {StructureMaterial::Wood, StructureMaterial::Stone,
                                           StructureMaterial::Metal};
    const StructureShape shapes[] = {StructureShape::Pillar, StructureShape::Plank, StructureShape::Block,
                                     StructureShape::Beam, StructureShape::Slab};
    for (uint32_t i = 0; fort.size() < 36; ++i) {
        // Shapes cycle by 5 and materials by 6 (wood, wood, stone, wood, wood, metal), so 30
        // pieces pass before a pairing repeats. The 36 pieces come to 24 of wood, 6 of stone and 6
        // of metal.
        StructureShape shape = shapes[i % 5];
        // Wood most of all, some stone, a little metal, as the early levels are built.
        StructureMaterial material = i % 6 == 5 ? materials[2] : i % 3 == 2 ? materials[1] : materials[0];
        // Nine columns 4 units apart and rows 3 units apart. The integer division must come before
        // the cast: i = 20 gives column 2 and row 2, so (8, 6).
        float x = static_cast<float>(i % 9) * 4.0f, y = static_cast<float>(i / 9) * 3.0f;
        fort.push_back({material, shape, {}, {x, y}, 0, false, 100 + i});
    }
    for (uint32_t i = 0; i < 4; ++i) {
        fort.push_back({i % 2 ? StructureMaterial::Stone : StructureMaterial::Wood,
                        StructureShape::Triangle,
                        {},
                        {static_cast<float>(i) * 4.0f, 13.0f},
                        0,
                        false,
                        200 + i});
    }
    return fort;
}

void BM_Fort40PiecesAtLevelLoad(benchmark::State& state) {
    Engine::Init({});
    const std::vector<StructureDef> fort = Fort();
    size_t fragments = 0;
    for (auto _ : state) {
        std::vector<GameObject*> built;
        // Reserving up front keeps the vector from growing, and copying its pointers, in the
        // middle of the timed builds.
        built.reserve(fort.size());
        for (const StructureDef& def : fort) built.push_back(BuildStructure(def, nullptr));
        state.PauseTiming();
        // Reset per iteration, so the counter shows the fragments of one fort and not a sum that
        // grows with the iteration count.
        fragments = 0;
        for (GameObject* structure : built) {
            fragments += static_cast<size_t>(structure->GetComponent<Explodable>()->pieceMapSize());
            Destroy(structure);
        }
        // This frame runs with the timer stopped, so whatever the engine does in it for the new
        // and destroyed objects stays out of the figure.
        Engine::RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["structure_pieces"] = static_cast<double>(fort.size());
    state.counters["fragments_wood_stone"] = static_cast<double>(fragments);
    // The rate is pieces per second, and inverting it gives seconds per piece. With 10 iterations
    // in 0.8 s, 400 pieces give 0.002 s each.
    state.counters["per_structure_piece"] =
        benchmark::Counter(static_cast<double>(fort.size()) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Shutdown();
}
BENCHMARK(BM_Fort40PiecesAtLevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
