#pragma once
#include "engine/physics/Collider2D.h"

namespace ff {

// Under a non-uniform scale the circle takes the larger of the two scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return circleRadius; }  // units, in the object's local space
    void SetRadius(float value);

    void AppendShapes(std::vector<detail::LocalShape>& shapes) const override;

private:
    float circleRadius = 0.5f;
};

}  // namespace ff
