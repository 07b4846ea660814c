#pragma once
// A thick line through points, in world space or in its object's local space. Width runs from
// startWidth to endWidth and colour from startColor to endColor along the line's length, or
// along colorGradient when that has keys.
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace ff {

class LineRenderer : public Renderer {
public:
    std::vector<Vec2> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Gradient colorGradient;  // overrides start and end colours when it has keys

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, Vec2 position);
    Vec2 GetPosition(int index) const;
    void SetPositions(std::vector<Vec2> points) { positions = std::move(points); }

    void Render(const RenderContext& context) override;
    Rect bounds() const override;

private:
    Vec2 ToWorld(Vec2 point) const;
};

}  // namespace ff
