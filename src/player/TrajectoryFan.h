#pragma once
// What the path preview asks of a fan. The level's fan component implements it next to its
// Component base; the preview finds it above any collider tagged "Fan" under a path point.
#include <memory>

#include "engine/core/Math.h"

namespace ff {

class Sprite;

class TrajectoryFan {
public:
    virtual ~TrajectoryFan() = default;

    // True while the fan blows.
    virtual bool IsOperational() const = 0;
    // The velocity (units/s) the fan adds per 0.02 s physics step to a body at point.
    virtual Vec2 FanBlow(Vec2 point) const = 0;
    // The picture the preview copies to mark fan-pushed points while fan debugging is on.
    virtual std::shared_ptr<Sprite> marker() const = 0;
};

}  // namespace ff
