/*
 * Keeps a registry that renderers join on construction and leave on destruction, which the render
 * system walks each frame. Also decides when a renderer draws with a shared material or with its
 * own clone, and maps world space to the screen.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace ff {

namespace {
std::vector<Renderer*>& renderers() {
    static auto* all = new std::vector<Renderer*>();
    return *all;
}
}  // namespace

RenderContext::RenderContext(const OrthographicView& v) : view(v) {
    float ppu = v.PixelsPerUnit();
    Vec2 center = v.viewport.Center();
    // Puts the view position at the viewport's centre: with 100 pixels per unit, centre (400, 300)
    // and position (2, 1), the offset is (200, 200), so (2, 1) maps to (400, 300).
    worldToScreen = {ppu, 0, 0, ppu, center.x - v.position.x * ppu, center.y - v.position.y * ppu};
}

Renderer::Renderer() {
    renderers().push_back(this);
}

// ownsMaterial is left false, so the copy's first material() call makes its own clone.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      sharedMaterial(other.sharedMaterial) {
    renderers().push_back(this);
}

Renderer::~Renderer() {
    std::erase(renderers(), this);
}

Material* Renderer::material() {
    if (!ownsMaterial || !sharedMaterial) {
        sharedMaterial = (sharedMaterial ? sharedMaterial : Material::Default())->Clone();
        ownsMaterial = true;
    }
    return sharedMaterial.get();
}

const Material& Renderer::activeMaterial() const {
    return sharedMaterial ? *sharedMaterial : *Material::Default();
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    sharedMaterial = std::move(value);
    ownsMaterial = false;
}

const std::vector<Renderer*>& Renderer::All() {
    return renderers();
}

// Takes the extremes of all four mapped corners, since after a rotation any of them can be the
// outermost.
Rect BoundsOf(const Affine2& toWorld, const Rect& local) {
    Vec2 corners[4] = {toWorld.Apply({local.x, local.y}), toWorld.Apply({local.x + local.width, local.y}),
                       toWorld.Apply({local.x + local.width, local.y + local.height}),
                       toWorld.Apply({local.x, local.y + local.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace ff
