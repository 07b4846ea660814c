/*
 * Registers canvases and turns a canvas's object tree into an ordered stream of elements for
 * drawing and hit testing. Mode, reference resolution and camera are read from the topmost canvas
 * above, so a nested canvas shares its root's mapping. WorldToScreen supplies the matrix, and
 * VisitWith walks the branch, carrying alpha, raycast and clip state down to children. DrawBranch
 * and VisitElements use the same walk, so drawing and hits agree on order and clipping. Layout
 * comes first: UpdateLayout adds the RectTransform the walk needs to a root that lacks one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {

// The list is allocated once and never freed, so canvases destroyed during program exit can still
// take themselves out of it.
std::vector<Canvas*>& canvases() {
    static auto* list = new std::vector<Canvas*>();
    return *list;
}

// Climbs to the scene root and keeps the last canvas met, whether or not it is enabled. Returns
// the canvas itself when there is none above.
Canvas* TopCanvas(const Canvas* canvas) {
    Canvas* top = const_cast<Canvas*>(canvas);
    for (Transform* t = canvas->transform()->parent(); t; t = t->parent()) {
        if (auto* above = t->GetComponent<Canvas>()) top = above;
    }
    return top;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

// Bounding box of the four mapped corners, aligned to the screen axes. A rotated rectangle gets a
// larger box: a unit square turned 45 degrees gives one about 1.41 wide.
Rect ScreenBox(const Affine2& toScreen, const Rect& r) {
    Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Vec2 lo = toScreen.Apply(corners[0]), hi = lo;
    for (Vec2 corner : corners) {
        Vec2 p = toScreen.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that don't meet give zero size, not a negative one: spans 0..10 and 20..30 give
// max(0, 10 - 20) = 0. DrawBranch skips such clips.
Rect Intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

Canvas::Canvas() {
    canvases().push_back(this);
}

// Written out so that a copy registers itself too; its destructor then has an entry to erase.
Canvas::Canvas(const Canvas& other)
    : Renderer(other),
      renderMode(other.renderMode),
      referenceResolution(other.referenceResolution),
      worldCamera(other.worldCamera) {
    canvases().push_back(this);
}

Canvas::~Canvas() {
    std::erase(canvases(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return canvases();
}

bool Canvas::isRootCanvas() const {
    return TopCanvas(this) == this;
}

// Places the rectangle around the pivot, which is local zero. A 1280x720 screen canvas with pivot
// 0.5, 0.5 starts at -640, -360.
Rect Canvas::RootRect() const {
    auto* rect = GetComponent<RectTransform>();
    Vec2 pivot = rect ? rect->pivot() : Vec2{0.5f, 0.5f};
    Vec2 size = renderMode == RenderMode::ScreenSpaceOverlay ? referenceResolution
                                                             : (rect ? rect->sizeDelta() : Vec2{100, 100});
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

namespace {
Rect ScreenViewport(Vec2 reference) {
    return Graphics::IsInitialised() ? Graphics::DesignViewport() : Rect{0, 0, reference.x, reference.y};
}
}  // namespace

// Takes the smaller ratio so the whole reference rectangle fits. A 1920x1200 viewport and a
// 1280x720 reference give min(1.5, 1.67) = 1.5. A reference with a zero or negative side gives 1,
// which avoids dividing by zero.
float Canvas::scaleFactor() const {
    const Canvas* top = TopCanvas(this);
    Vec2 reference = top->referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    Rect viewport = ScreenViewport(reference);
    return std::min(viewport.width / reference.x, viewport.height / reference.y);
}

Camera* Canvas::eventCamera() const {
    const Canvas* top = TopCanvas(this);
    if (top->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = top->worldCamera.Get()) return camera;
    return Camera::main();
}

bool Canvas::WorldToScreen(Affine2& out) const {
    const Canvas* top = TopCanvas(this);
    if (top->renderMode == RenderMode::WorldSpace) {
        Camera* camera = eventCamera();
        if (!camera) return false;
        out = RenderContext(camera->View()).worldToScreen;
        return true;
    }
    float scale = scaleFactor();
    Rect viewport = ScreenViewport(top->referenceResolution);
    // Bottom-left corner of the fitted rectangle, centred in the viewport. In a 1920x1200 viewport
    // at scale 1.5 it is (960, 600) - (960, 540) = (0, 60).
    Vec2 origin = viewport.Center() - top->referenceResolution * (scale * 0.5f);
    Rect root = top->RootRect();
    // Applied right to left: world to the root's local space, then a shift that puts the root's
    // bottom-left corner at zero, then scaling and moving to the origin.
    out = Affine2::FromTRS(origin, 0.0f, {scale, scale}) *
          Affine2::FromTRS({-root.x, -root.y}, 0.0f, {1, 1}) * top->transform()->worldToLocal();
    return true;
}

void Canvas::VisitElements(const std::function<void(const CanvasElement&)>& visit) const {
    Affine2 worldToScreen;
    if (WorldToScreen(worldToScreen)) VisitWith(worldToScreen, visit);
}

void Canvas::VisitWith(const Affine2& worldToScreen,
                       const std::function<void(const CanvasElement&)>& visit) const {
    auto* rootRect = GetComponent<RectTransform>();
    if (!rootRect) return;
    // Already includes the groups on this object and above it, which is why the walk leaves out
    // the start object's own groups.
    CanvasGroup::Effect start = CanvasGroup::On(*this);
    // The state is passed by value, so what one child changes reaches its descendants but not its
    // siblings.
    std::function<void(RectTransform*, CanvasElement)> walk = [&](RectTransform* rect, CanvasElement state) {
        if (!rect->gameObject()->activeSelf()) return;
        const UiLookups& parts = rect->Lookups();
        if (rect != rootRect) {
            // A nested canvas draws its own branch; disabled, the branch is hidden.
            if (parts.canvas) return;
            for (CanvasGroup* group : parts.canvasGroups) {
                if (!group->enabled()) continue;
                // Drops what was gathered from above before this group's own values are applied.
                if (group->ignoreParentGroups) {
                    state.alpha = 1.0f;
                    state.blocksRaycasts = true;
                }
                state.alpha *= Mathf::Clamp01(group->alpha);
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        }
        Transform* t = rect->transform();
        state.rect = rect;
        state.transform = t;
        state.localToScreen = worldToScreen * t->localToWorld();
        visit(state);
        // Done after the visit, so a mask's own graphic is cut by outer masks but not by itself.
        // Nested masks shrink the clip to their common box.
        if (parts.mask && parts.mask->enabled()) {
            Rect box = ScreenBox(state.localToScreen, rect->rect());
            state.clip = state.clipped ? Intersect(state.clip, box) : box;
            state.clipped = true;
        }
        // By index, looked up afresh: a visitor may change the scene's structure.
        for (size_t i = 0; i < rect->Lookups().children.size(); ++i) {
            RectTransform* child = rect->Lookups().children[i];
            if (!child->IsDestroyed()) walk(child, state);
        }
    };
    CanvasElement root;
    root.alpha = start.alpha;
    root.blocksRaycasts = start.blocksRaycasts;
    walk(rootRect, root);
}

void Canvas::DrawBranch(const Affine2& worldToScreen) {
    VisitWith(worldToScreen, [](const CanvasElement& element) {
        // Skips this element alone; the walk goes on, and a group below that ignores its parents
        // can still be visible.
        if (element.alpha <= 0.0f) return;
        if (element.clipped && (element.clip.width <= 0 || element.clip.height <= 0)) return;
        const UiLookups& parts = element.rect->Lookups();
        // Hides the graphics on the mask's own object; its children arrive as separate elements
        // and still draw.
        if (parts.mask && parts.mask->enabled() && !parts.mask->showMaskGraphic) return;
        for (size_t i = 0; i < element.rect->Lookups().graphics.size(); ++i) {
            Graphic* graphic = element.rect->Lookups().graphics[i];
            if (graphic->IsDestroyed() || !graphic->enabled()) continue;
            if (element.clipped) Graphics::PushClipRect(element.clip);
            graphic->Draw({element.localToScreen, element.alpha});
            if (element.clipped) Graphics::PopClipRect();
        }
    });
}

// Screen canvases are left to DrawScreen, so they are not drawn by the cameras as well. A nested
// canvas follows the mode of its topmost one.
void Canvas::Render(const RenderContext& context) {
    if (TopCanvas(this)->renderMode != RenderMode::WorldSpace) return;
    DrawBranch(context.worldToScreen);
}

void Canvas::DrawScreen() {
    Affine2 worldToScreen;
    if (WorldToScreen(worldToScreen)) DrawBranch(worldToScreen);
}

std::vector<Canvas*> Canvas::ScreenCanvasesInDrawOrder() {
    std::vector<Canvas*> order;
    for (Canvas* canvas : canvases()) {
        if (canvas->IsDestroyed() || !canvas->isActiveAndEnabled()) continue;
        if (TopCanvas(canvas)->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        order.push_back(canvas);
    }
    // At equal sorting order the shallower canvas goes first, so a nested one lands on top of its
    // parent. The stable sort keeps registration order for remaining ties.
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return Depth(a->transform()) < Depth(b->transform());
    });
    return order;
}

void Canvas::UpdateLayout() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<RectTransform>();
    // The root's rectangle must be set before the pass that lays out the branch below it.
    rect->SetRootRect(RootRect());
    LayoutPass::Branch(*rect);
}

void Canvas::ForceUpdateCanvases() {
    // Roots are gathered before any layout runs, so a canvas registered during layout cannot
    // disturb the loop over the shared list.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases()) {
        if (!canvas->IsDestroyed() && canvas->gameObject()->activeInHierarchy() && canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    for (Canvas* canvas : roots) canvas->UpdateLayout();
}

}  // namespace ff
