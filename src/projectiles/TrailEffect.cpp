/*
 * Records the object's position in each LateUpdate, drops stamps older than time but keeps at
 * least the newest, and rebuilds the line from the rest.
 */
#include "src/projectiles/TrailEffect.h"

#include "engine/time/Time.h"

namespace ff {

void TrailEffect::Clear() {
    stamps.clear();
    positions.clear();
}

void TrailEffect::OnEnable() {
    Clear();
}

void TrailEffect::LateUpdate() {
    const double now = Time::time();
    const Vec2 here = transform()->position();
    if (stamps.empty() || Vec2::Distance(stamps.front().position, here) >= minVertexDistance) {
        stamps.push_front({here, now});
    } else {
        stamps.front().position = here;
    }
    while (stamps.size() > 1 && now - stamps.back().time > time) stamps.pop_back();
    // In world space the recorded points stay put while the shot flies on.
    useWorldSpace = true;
    positions.clear();
    for (const Stamp& stamp : stamps) positions.push_back(stamp.position);
}

}  // namespace ff
