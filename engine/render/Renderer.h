#pragma once
// Base of every component the render system draws (sprites, meshes, lines, particles, and any
// world-space drawing of other subsystems). Renderers are drawn per camera, back to front by
// sorting layer, then sorting order, then (inside a SortingGroup) their own layer and order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/OrthographicView.h"

namespace ff {

// What a renderer needs to place itself on the screen this frame.
struct RenderContext {
    OrthographicView view;
    Affine2 worldToScreen;

    explicit RenderContext(const OrthographicView& v);
    Vec2 ToScreen(Vec2 world) const { return worldToScreen.Apply(world); }
    float pixelsPerUnit() const { return worldToScreen.a; }
};

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;  // null draws with Material::Default()

    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    // This renderer's own copy of its material, made on first use (changes stay local).
    Material* material();
    const Material& activeMaterial() const;
    void SetMaterial(std::shared_ptr<Material> value);

    virtual void Render(const RenderContext& context) = 0;
    // World-space box for culling; a zero-size box is never culled.
    virtual Rect bounds() const { return {}; }

    // Every renderer alive (active or not).
    static const std::vector<Renderer*>& All();

protected:
    // Holds a dissolve or grey variant of a texture while it is drawn.
    std::shared_ptr<Texture> variantTexture;

private:
    bool ownsMaterial = false;
};

// Axis-aligned box around points mapped by `toWorld`.
Rect BoundsOf(const Affine2& toWorld, const Rect& local);

}  // namespace ff
