#pragma once
// Reads a level data file. The format, one JSON object:
//
//   { "level": 1, "name": "Test1", "rescue": "ShopKeeper" | "Mage",
//     "stars": [[x, y], [x, y], [x, y]],
//     "stages": [ { "name": "Gate", "cameraX": 0, "cameraSize": 18, "boss": false, "stand": [x, y],
//                   "completeEvent": 1,
//                   "ground": [ { "kind": "destructible" | "concrete" | "indestructible",
//                                 "rect": [left, bottom, width, height] } ],
//                   "structures": [ { "id": "roof", "material": "Wood", "shape": "Beam", "size": [w, h],
//                                     "position": [x, y], "rotation": 0, "static": false } ],
//                   "joints": [ { "kind": "fixed" | "hinge" | "welded", "a": "roof", "b": "post",
//                                 "anchor": [x, y] } ],
//                   "enemies": [ { "kind": "Dummy", "position": [x, y], "facing": "left",
//                                  "tuning": { "height": 2.4 } } ],
//                   "barrels": [...], "shields": [...], "props": [...]  (placed like enemies; a kind laid
//                   along a line, the fuse, adds "path": [[dx, dy], ...], offsets from its position) } ] }
//
// "rescue" names the caged actor the level's first win frees; "completeEvent" (1 to 12) the
// once-per-install "stage_<N>_complete" event the stage's clear reports.
// "rescue", "completeEvent", "cameraSize", "boss", "rotation", "static", "facing", "tuning", "id" and
// every list but "ground" may be left out; materials and shapes are spelled as the structure art spells them.
// Every number must lie in its range of LevelLimits (or, for tuning values, the range its kind gives), and
// the ground of all stages together must fit LevelLimits::kMaxGroundArea. Problems go to the issue list: a
// Schema issue means the file does not read; an UnknownKind issue means an object (or a tuning value) was
// left out.
#include <optional>
#include <string>
#include <string_view>

#include "src/level/LevelDef.h"
#include "src/level/LevelIssue.h"

namespace ff {

class LevelFileReader {
public:
    static constexpr const char* kGroundKinds[] = {"destructible", "concrete", "indestructible"};
    static constexpr const char* kJointKinds[] = {"fixed", "hinge", "welded"};
    static constexpr const char* kRescueActors[] = {"ShopKeeper", "Mage"};  // in RescueActor order

    // The level, or nothing when a Schema issue was found.
    static std::optional<LevelDef> Parse(std::string_view json, LevelIssues& issues);
    // A missing file is a Schema issue too.
    static std::optional<LevelDef> ReadFile(const std::string& path, LevelIssues& issues);
};

}  // namespace ff
