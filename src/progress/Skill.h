#pragma once
// A skill started from the skills book; skills are told apart by their name ("Bombardment", ...).
#include "src/progress/GameItem.h"

namespace ff {

struct Skill : GameItem {
    int manaCost = 0;
    float effectDuration = 0.0f;  // seconds of the slot's countdown; negative: no countdown
};

}  // namespace ff
