#pragma once
// Builds a level's battlefield from its data: per stage one object holding its structures,
// enemies, barrels, shields and props and one holding its ground; the three stars; and the
// LevelProgression with the stages and the level's rescue. Objects of unknown kinds were already left out by the reader.
#include "engine/core/GameObject.h"
#include "src/level/LevelDef.h"

namespace ff {

class LevelBuilder {
public:
    static void Build(const LevelDef& level, GameObject& root);
};

}  // namespace ff
