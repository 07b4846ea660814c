#pragma once
// Decorative movement along a chain of cubic Bezier routes, one after another and round again.
// Each route object has four children: its control points p0..p3 in child order.
#include <vector>

#include "engine/core/GameObject.h"

namespace ff {

class FollowRoute : public Component {
public:
    std::vector<Ref<Transform>> routes;
    int routeIndex = 0;
    float tParam = 0.0f;
    Vec2 objectPosition;
    float speedModifier = 0.5f;  // curve parameter per second of game time: 2 s a route
    bool routineAllowed = true;

    void Start() override;
    void Update() override;

    static Vec2 BezierPoint(const Vec2 (&points)[4], float t);

private:
    Routine GoByTheRoute(int routeNumber);
};

}  // namespace ff
