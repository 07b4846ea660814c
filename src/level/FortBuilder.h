#pragma once
// Builds a level file from a fort plan: a short list of named pieces (tower, bridge, bunker, wall,
// crates) per stage, which it turns into the level's structures, joints and placed objects, all
// resting on each other as the level validator wants them. Plans live in tools/fort_plans and are
// turned into assets/levels by tools/fort_builder.
//
// Plan: {"level", "name", "notes", "tuning": {kind: {key: value}}, "stages": [stage]}
// stage: {"name", "cameraSize", "boss", "completeEvent", "hills": [[x, width, height]], "pieces": [piece],
//         "enemies"/"barrels"/"shields"/"props"/"stars": [placement]}
// All x are offsets from the stage's camera (stage i looks at x = 100 i); the ground's top is y -10.
// piece, by "piece":
//   tower:  "x" centre, "width", "floors": [{"height", "material", "deck"}], "roof": "peak" |
//           "battlements" | "flat", "roofMaterial"
//   bunker: "x" centre, "width", "height", "material" (walls), "roofMaterial"
//   wall:   "x" left edge, "width" and "height" in bricks, "brick": [w, h], "material", "bond"
//   crates: "x" left edge, "rows", "material", "size"
//   bridge: "from" and "to" tower ids, "deck" (their deck index), "segments", "material"
// Every piece takes "id" and "on" (the id of a piece it stands on) or "y" (the height of its
// foot, for a piece on a hill); else it stands on the ground.
// placement: {"kind", "at": piece id, "floor": index of what it stands on ("top" its top), "dx",
//             "dy", or "x", "y"; "facing", "tuning", "path"}
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ff {

class FortBuilder {
public:
    static constexpr float kStageSpacing = 100.0f;  // units between stage cameras
    static constexpr float kGroundTop = -10.0f;
    static constexpr float kStandOffset = -28.0f;  // the player's stand from the camera, on the ground

    // The level file's JSON, or nothing with the problems ("stages[1].pieces[3].width: ...").
    static std::optional<nlohmann::ordered_json> Build(const nlohmann::json& plan,
                                                       std::vector<std::string>& problems);
    // The level file's text as the game's levels are written: one structure, joint or object a line.
    static std::string Format(const nlohmann::ordered_json& level);
};

}  // namespace ff
