#pragma once
// A generated level of many small stages, each a ground slab with two blocks stacked on it and a
// dummy beside them, laid out on a grid inside the coordinate limits so that, apart, it is valid.
// Together (every stage at one spot) each structure meets every other one: the worst case a
// layout check can be handed. Used by the validator's tests and its benchmark.
#include <string>

#include <nlohmann/json.hpp>

namespace ff::test {

enum class StagePlacement { Apart, AllAtOneSpot };

inline std::string ManyStagesLevel(int stageCount, StagePlacement placement = StagePlacement::Apart) {
    constexpr int kColumns = 100;
    constexpr float kSpacing = 38.0f;  // units between stage centres
    nlohmann::json stages = nlohmann::json::array();
    for (int i = 0; i < stageCount; ++i) {
        const bool apart = placement == StagePlacement::Apart;
        const float x = apart ? -1900.0f + kSpacing * static_cast<float>(i % kColumns) : 0.0f;
        const float y = apart ? -1900.0f + kSpacing * static_cast<float>(i / kColumns) : 0.0f;
        auto block = [&](float centreY) {
            return nlohmann::json{
                {"material", "Wood"}, {"shape", "Block"}, {"size", {1, 1}}, {"position", {x, centreY}}};
        };
        stages.push_back({{"name", "Stage " + std::to_string(i + 1)},
                          {"cameraX", x},
                          {"stand", {x - 1.5f, y}},
                          {"ground", {{{"kind", "destructible"}, {"rect", {x - 2, y - 2, 4, 1}}}}},
                          {"structures", {block(y - 0.5f), block(y + 0.5f)}},
                          {"enemies", {{{"kind", "Dummy"}, {"position", {x + 1.5f, y}}}}}});
    }
    const nlohmann::json level = {{"level", 1},
                                  {"name", "Many"},
                                  {"stars", {{0, 10}, {5, 10}, {10, 10}}},
                                  {"stages", std::move(stages)}};
    return level.dump();
}

}  // namespace ff::test
