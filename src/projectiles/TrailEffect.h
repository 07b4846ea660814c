#pragma once
// The smoke or fire streak behind a flying shot: a line through the positions its object passed
// during the last `time` seconds, newest first, so the line's start is at the shot and its end
// fades out behind it. Clear forgets the points (a shot that ends or is reused).
#include <deque>

#include "engine/render/LineRenderer.h"

namespace ff {

class TrailEffect : public LineRenderer {
public:
    float time = 0.35f;               // s a point stays
    float minVertexDistance = 0.15f;  // units between recorded points

    void Clear();

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Stamp {
        Vec2 position;
        double time;
    };
    std::deque<Stamp> stamps;  // newest first
};

}  // namespace ff
