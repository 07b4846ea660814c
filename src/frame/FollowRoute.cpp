/*
 * Moves the object along its routes, one coroutine per route. Update starts a run when
 * routineAllowed is set; the run clears the flag, steps tParam from 0 to 1, picks the next route
 * and sets the flag again.
 */
#include "src/frame/FollowRoute.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace ff {

void FollowRoute::Start() {
    routeIndex = 0;
    tParam = 0.0f;
    speedModifier = 0.5f;
    routineAllowed = true;
}

void FollowRoute::Update() {
    if (routineAllowed && !routes.empty()) StartCoroutine(GoByTheRoute(routeIndex));
}

Vec2 FollowRoute::BezierPoint(const Vec2 (&p)[4], float t) {
    float u = 1.0f - t;
    // The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return p[0] * (u * u * u) + p[1] * (3.0f * u * u * t) + p[2] * (3.0f * u * t * t) + p[3] * (t * t * t);
}

Routine FollowRoute::GoByTheRoute(int routeNumber) {
    // Keeps Update from starting a second run during this one.
    routineAllowed = false;
    Transform* route = routes[static_cast<size_t>(routeNumber)].Get();
    if (!route || route->childCount() < 4) {
        Log::Error("FollowRoute on ", gameObject()->name, ": route ", routeNumber, " needs four control points");
        co_return;  // stays stopped: routineAllowed is left false
    }
    Vec2 points[4];
    // Read once, so moving the control points takes effect on the next run.
    for (int i = 0; i < 4; ++i) points[i] = route->GetChild(i)->position();
    while (tParam < 1.0f) {
        // At 60 frames a second a step is 0.0167 x 0.5 = 0.0083, about 120 frames a route.
        tParam += Time::deltaTime() * speedModifier;
        objectPosition = BezierPoint(points, tParam);
        transform()->SetPosition(objectPosition);
        co_await EndOfFrame();
    }
    tParam = 0.0f;
    // With three routes the index goes 0, 1, 2, 0.
    routeIndex = (routeIndex + 1) % static_cast<int>(routes.size());
    routineAllowed = true;
}

}  // namespace ff
