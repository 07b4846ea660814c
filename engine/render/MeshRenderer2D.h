#pragma once
// Draws a Mesh2D at its object's transform with the material's main texture and colour.
#include <memory>

#include "engine/render/Mesh2D.h"
#include "engine/render/Renderer.h"

namespace ff {

class MeshRenderer2D : public Renderer {
public:
    std::shared_ptr<Mesh2D> mesh;
    Color color = Color::White();

    void Render(const RenderContext& context) override;
    Rect bounds() const override;

private:
    std::vector<Vertex2D> scratch;
};

}  // namespace ff
