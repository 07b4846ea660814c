#pragma once
// The ballistic aim of every enemy that fires along an arc (musket gunner, field guns, mortars and
// the heavy enemies): the launch speed that puts a shot fired along the gun's fixed direction onto
// a target point, then the hit roll that decides whether this shot is meant to hit, and the speed
// offset that follows from it. Hit chances are percent by shot number; the last entry serves every
// later shot.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

struct BallisticTuning {
    std::vector<int> hitProbabilities{100};  // percent, by shot number from 1
    float maxSpeed = 60.0f;                  // units/s ceiling of the computed speed
    float hitSpread = 2.0f;                  // half-width of the speed change of a hit
    float shortMissOffset = -10.0f;          // added to a shot meant to fall short
    float longMissOffset = 15.0f;            // added to a shot meant to fly long
};

namespace BallisticAim {
// The speed above which an infantry gun's ball hurts: their arcs over a battlefield of 20 to 40
// units arrive at 12 to 20 units/s, below the enemy ball's own default.
constexpr float kHarmfulBallSpeed = 8.0f;  // units/s

// The speed that carries a shot leaving launch along direction (any length, pointing up and
// toward the target) to target under the world gravity times gravityScale; maxSpeed when no
// speed reaches it (the target at or above the line of fire, a zero direction) or without a target,
// and never more than maxSpeed.
float LaunchSpeed(Vec2 launch, Vec2 direction, const Vec2* target, float gravityScale, float maxSpeed);
// The speed of a shot fired level from launch that covers the horizontal way to target in the
// time of a free fall over the height between them (negative for a target behind the muzzle);
// maxSpeed without a target, level with it, or when it would be faster.
float FlatLaunchSpeed(Vec2 launch, const Vec2* target, float gravityScale, float maxSpeed);
// The gravity scale of the shot a template makes, so the aim bends as the shot will; fallback
// when the template is missing or has no body.
float TemplateGravityScale(const std::string& shotTemplate, float fallback);
// True when shot number shotNumber is meant to hit; shotNumber then moves on by one. A list left
// empty by bad data counts as always hitting.
bool RollHit(const std::vector<int>& hitProbabilities, int& shotNumber);
// What the roll adds to the speed: a hit a uniform value within +-hitSpread, a miss the short or
// the long offset with equal chance.
float SpeedOffset(bool hit, const BallisticTuning& tuning);
// LaunchSpeed toward the active player's aim point, then RollHit and SpeedOffset (the offset
// comes after the ceiling, so a long miss may leave faster than maxSpeed).
float ShotSpeed(Vec2 launch, Vec2 direction, float gravityScale, const BallisticTuning& tuning,
                int& shotNumber);
}  // namespace BallisticAim

}  // namespace ff
