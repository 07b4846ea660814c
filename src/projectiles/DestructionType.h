#pragma once
// How an explosion breaks structures.
namespace ff {

enum class DestructionType {
    Regular = 0,             // pieces break around the radius centre, the radius as break size
    Damage_100_Percent = 1,  // wooden and stone pieces touched break completely
    ConeShaped = 2,          // wood and stone break at their bounds' point nearest the centre, size 0.2
};

}  // namespace ff
