/*
 * Converts the mesh to screen-space vertices on each draw and passes them to Graphics with the
 * material's texture and blend. The vertex buffer is a member, so its memory is reused from draw
 * to draw.
 */
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/Tint.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace ff {

void MeshRenderer2D::Render(const RenderContext& context) {
    if (!mesh || mesh->triangles.empty()) return;
    if (!mesh->IsValid()) {
        Log::Error("Mesh of ", gameObject()->name, " has triangle indices outside its vertices; not drawn");
        return;
    }
    const Material& mat = activeMaterial();
    Color tint = color;
    Texture* texture = mat.Prepare(mat.mainTexture.get(), tint, variantTexture);
    Affine2 toScreen = context.worldToScreen * transform()->localToWorld();
    scratch.resize(mesh->vertices.size());
    for (size_t i = 0; i < scratch.size(); ++i) {
        // A colour list shorter than the vertices leaves the rest white, and uv entries may run
        // short in the same way, so neither length is checked first.
        Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::White();
        scratch[i] = {toScreen.Apply(mesh->vertices[i]), i < mesh->uv.size() ? mesh->uv[i] : Vec2{},
                      Tint(c, tint)};
    }
    Graphics::DrawMesh(texture, scratch, mesh->triangles, mat.blend());
}

Rect MeshRenderer2D::bounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    return BoundsOf(transform()->localToWorld(), mesh->Bounds());
}

}  // namespace ff
