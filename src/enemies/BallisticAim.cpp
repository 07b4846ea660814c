/*
 * Computes launch speeds for shots that fly an arc. ShotSpeed joins the parts: it looks up the
 * player's aim point, solves the arc, rolls the hit and adds the offset. Nothing is stored here;
 * the caller owns the shot number, which RollHit advances.
 */
#include "src/enemies/BallisticAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyLinks.h"

namespace ff {

float BallisticAim::TemplateGravityScale(const std::string& shotTemplate, float fallback) {
    GameObject* shot = Templates::Acquire(shotTemplate);
    if (!shot) return fallback;
    const auto* body = shot->GetComponent<Rigidbody2D>();
    const float scale = body ? body->gravityScale() : fallback;
    // Pairs with the Acquire above, so the scale is read out before the template is let go.
    Templates::Release(shotTemplate);
    return scale;
}

float BallisticAim::LaunchSpeed(Vec2 launch, Vec2 direction, const Vec2* target, float gravityScale,
                                float maxSpeed) {
    if (!target || direction.Length() <= 0.0f) return maxSpeed;
    // Measured along the shot's own horizontal sense, so a gun facing either way aims alike.
    const float ahead = direction.x < 0.0f ? -1.0f : 1.0f;
    const float distance = (target->x - launch.x) * ahead;
    const float drop = launch.y - target->y;
    const float elevation = std::atan2(direction.y, std::fabs(direction.x));
    const float gravity = Physics2D::settings().gravity.Length() * gravityScale;
    // The square of the horizontal speed. For a level target 20 away at 45 degrees under gravity
    // 10 it is 400 * 10 * 0.5 / 20 = 100, so the speed is 10 / cos 45 = 14.1.
    const float squared = distance * distance * gravity * 0.5f / (drop + distance * std::tan(elevation));
    const float speed = std::sqrt(squared) / std::cos(elevation);
    // A target above the line of fire gives a negative square and a NaN root, one on the line a
    // division by zero; the negated test also catches NaN and a zero distance.
    if (!std::isfinite(speed) || !(squared > 0.0f)) return maxSpeed;
    return std::min(speed, maxSpeed);
}

float BallisticAim::FlatLaunchSpeed(Vec2 launch, const Vec2* target, float gravityScale, float maxSpeed) {
    if (!target) return maxSpeed;
    const float distance = launch.x - target->x;
    const float gravity = Physics2D::settings().gravity.Length() * gravityScale;
    // Distance over fall time: 20 across and 5 down under gravity 10 takes 1 second, so the speed
    // is 20.
    const float speed = distance / std::sqrt(2.0f * std::fabs(launch.y - target->y) / gravity);
    if (!std::isfinite(speed)) return maxSpeed;
    return std::min(speed, maxSpeed);
}

bool BallisticAim::RollHit(const std::vector<int>& hitProbabilities, int& shotNumber) {
    const int count = static_cast<int>(hitProbabilities.size());
    // With three entries, shot 7 reads index 2. The inner max keeps the clamp bounds in order for
    // an empty list, whose entry is then not read.
    const int entry = std::clamp(shotNumber, 1, std::max(count, 1)) - 1;
    const float chance = count == 0 ? 100.0f : static_cast<float>(hitProbabilities[entry]);
    shotNumber += 1;
    return Random::value() > 1.0f - chance / 100.0f;
}

float BallisticAim::SpeedOffset(bool hit, const BallisticTuning& tuning) {
    if (hit) return Random::Range(-tuning.hitSpread, tuning.hitSpread);
    return Random::Range(0, 2) == 0 ? tuning.shortMissOffset : tuning.longMissOffset;
}

float BallisticAim::ShotSpeed(Vec2 launch, Vec2 direction, float gravityScale, const BallisticTuning& tuning,
                              int& shotNumber) {
    Vec2 aimPoint;
    const bool seen = EnemyLinks::PlayerTarget(aimPoint);
    const float speed =
        LaunchSpeed(launch, direction, seen ? &aimPoint : nullptr, gravityScale, tuning.maxSpeed);
    // Rolled even when no player was found, so the shot number counts every shot.
    const bool hit = RollHit(tuning.hitProbabilities, shotNumber);
    return speed + SpeedOffset(hit, tuning);
}

}  // namespace ff
