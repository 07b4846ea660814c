#pragma once
#include "engine/physics/Collider2D.h"

namespace ff {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return boxSize; }  // units, in the object's local space
    void SetSize(Vec2 value);

    void AppendShapes(std::vector<detail::LocalShape>& shapes) const override;

private:
    Vec2 boxSize{1, 1};
};

}  // namespace ff
