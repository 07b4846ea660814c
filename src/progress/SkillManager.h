#pragma once
#include "src/progress/ItemCatalogue.h"
#include "src/progress/Skill.h"

namespace ff {

// The catalogue of skills.
class SkillManager : public ItemCatalogue<Skill> {};
using SkillRef = SkillManager::ItemRef;

}  // namespace ff
