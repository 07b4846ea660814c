#pragma once
// The look of one armour set on the player figure: a sprite placement per body part.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace ff {

struct ArmorPiece {
    Vec2 Position;  // local position of the body part's sprite
    Vec2 Scale{1.0f, 1.0f};
    std::string SpriteRef;  // sprite asset key; empty: the body part shows nothing
    int SortOrder = 0;
};

struct ArmorType {
    static constexpr int kPieceCount = 20;

    ArmorPiece Head;
    bool hasUnderBody = false;
    Color color;
    ArmorPiece Body, Torso, Waist;
    ArmorPiece L_Arm, L_Arm_Shoulder, L_Arm_Part, R_Arm, R_Arm_Shoulder, R_Arm_Part;
    ArmorPiece L_Leg, L_Leg_2, L_Leg_Part, L_Leg_Part_2, L_Leg_Foot;
    ArmorPiece R_Leg, R_Leg_2, R_Leg_Part, R_Leg_Part_2, R_Leg_Foot;

    // A new array of the 20 pieces, Head first and R_Leg_Foot last.
    std::array<ArmorPiece, kPieceCount> Clothing() const {
        return {Head,           Body,       Torso,      Waist,          L_Arm,
                L_Arm_Shoulder, L_Arm_Part, R_Arm,      R_Arm_Shoulder, R_Arm_Part,
                L_Leg,          L_Leg_2,    L_Leg_Part, L_Leg_Part_2,   L_Leg_Foot,
                R_Leg,          R_Leg_2,    R_Leg_Part, R_Leg_Part_2,   R_Leg_Foot};
    }
};

}  // namespace ff
