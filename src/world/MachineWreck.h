#pragma once
// What is left of a machine that is shot apart: its parts fly off as loose debris that smoulders
// and crumbles away, except the parts a blast lies right on, which go with it.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Rigidbody2D;

struct BlastCircle {
    Vec2 centre;
    float radius = 0.0f;  // units
};

class MachineWreck {
public:
    static constexpr float kDissolveLow = 2.0f, kDissolveHigh = 5.0f;  // s until a part crumbles
    static constexpr float kSwallowedShare = 2.0f;  // parts within this many radii of the blast go with it

    // A loose part: moved under debrisParent (so it outlives its machine), shown, with a body and a
    // box collider around its picture.
    static Rigidbody2D* Loosen(GameObject& part, Transform* debrisParent);
    // Every part flies off and crumbles on the routine host, scorched; with a blast, the parts near
    // its centre lose their body and stay hidden with the machine instead.
    static void Scatter(const std::vector<Ref<GameObject>>& parts, const std::optional<BlastCircle>& blast,
                        Transform* debrisParent);
};

}  // namespace ff
