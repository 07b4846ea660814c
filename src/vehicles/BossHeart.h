#pragma once
// One heart of the boss bar in halves mode: each half stands for one hit point.

namespace ff {

struct BossHeart {
    bool hasLeftHalf = true;
    bool hasRightHalf = true;
};

}  // namespace ff
