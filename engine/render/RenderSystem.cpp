/*
 * Builds one sorted list of active renderers per frame and lets each camera walk it, filtering by
 * layer mask and visible box. Overlays, a pending screenshot and the presentation of the frame
 * follow in that order. The static functions and the engine hooks work on one shared State, whose
 * RenderSystem instance is what Install registers with the engine.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextureCache.h"

namespace ff {

namespace {

struct DrawEntry {
    Renderer* renderer;
    // Compared field by field from the left: outer layer, outer order, group id, inner layer,
    // inner order, renderer id.
    std::tuple<int, int, uint64_t, int, int, uint64_t> key;
};

struct State {
    RenderSystem system;
    std::vector<std::pair<int, RenderOverlay*>> overlays;
    std::string pendingScreenshot;
    bool lastScreenshotSaved = false;
    int drawn = 0;
    std::vector<DrawEntry> entries;
};

State& state() {
    static auto* instance = new State();
    return *instance;
}

// A group's layer and order stand in for the renderer's own, which then only rank it within the
// group; the group id keeps members together. With group layer 2, order 5, id 40 and own layer 1,
// order 3, id 77, the key is {2, 5, 40, 1, 3, 77}. Ungrouped renderers put 0 in the group id
// field.
DrawEntry EntryFor(Renderer* renderer) {
    int layer = SortingLayers::IndexOf(renderer->sortingLayerName);
    uint64_t id = renderer->InstanceId();
    if (auto* group = renderer->GetComponentInParent<SortingGroup>();
        group != nullptr && group->isActiveAndEnabled()) {
        return {renderer,
                {SortingLayers::IndexOf(group->sortingLayerName), group->sortingOrder, group->InstanceId(),
                 layer, renderer->sortingOrder, id}};
    }
    return {renderer, {layer, renderer->sortingOrder, 0, 0, 0, id}};
}

void CollectSorted(std::vector<DrawEntry>& entries) {
    entries.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->IsDestroyed() || !renderer->isActiveAndEnabled()) continue;
        entries.push_back(EntryFor(renderer));
    }
    // std::sort is not stable; the renderer id at the end of the key settles ties, so equal layers
    // and orders do not swap between frames.
    std::sort(entries.begin(), entries.end(),
              [](const DrawEntry& a, const DrawEntry& b) { return a.key < b.key; });
}

void DrawCamera(const Camera& camera, const std::vector<DrawEntry>& entries, int& drawn) {
    OrthographicView view = camera.View();
    if (view.viewport.width <= 0 || view.viewport.height <= 0) return;
    RenderContext context(view);
    if (camera.clearBackground) Graphics::FillRect(view.viewport, camera.backgroundColor);
    Graphics::PushClipRect(view.viewport);
    Rect visible = view.WorldBounds();
    for (const DrawEntry& entry : entries) {
        int layer = entry.renderer->gameObject()->layer;
        // Layers outside 0 to 31 have no mask bit, and shifting a 32-bit value that far would be
        // undefined. Layer 3 needs mask bit 8.
        if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(camera.cullingMask) >> layer) & 1u) == 0)
            continue;
        Rect box = entry.renderer->bounds();
        bool culled = (box.width > 0 || box.height > 0) && !box.Overlaps(visible);
        if (culled) continue;
        entry.renderer->Render(context);
        // Counts draws, not renderers: one seen by two cameras adds 2.
        ++drawn;
    }
    Graphics::PopClipRect();
}

}  // namespace

bool RenderSystem::Install(const GraphicsDef& def) {
    if (!Graphics::IsInitialised() && !Graphics::Init(def)) return false;
    Engine::AddSystem(&state().system);
    return true;
}

void RenderSystem::Uninstall() {
    Engine::RemoveSystem(&state().system);
}

void RenderSystem::AddOverlay(RenderOverlay* overlay, int order) {
    auto& overlays = state().overlays;
    // Removing first means that adding an overlay again moves it to the new order instead of
    // drawing it twice.
    RemoveOverlay(overlay);
    // upper_bound lands after equal orders: with 0, 0, 5 present, a new 0 goes in at index 2.
    auto at = std::upper_bound(overlays.begin(), overlays.end(), order,
                               [](int o, const std::pair<int, RenderOverlay*>& e) { return o < e.first; });
    overlays.insert(at, {order, overlay});
}

void RenderSystem::RemoveOverlay(RenderOverlay* overlay) {
    std::erase_if(state().overlays, [&](const auto& e) { return e.second == overlay; });
}

void RenderSystem::RequestScreenshot(const std::string& path) {
    state().pendingScreenshot = path;
}

bool RenderSystem::SaveLastFrame(const std::string& path) {
    if (!Graphics::IsInitialised() || !Graphics::IsHeadless()) return false;
    return Graphics::SavePng(path);
}

bool RenderSystem::LastScreenshotSaved() {
    return state().lastScreenshotSaved;
}

int RenderSystem::renderersDrawn() {
    return state().drawn;
}

void RenderSystem::RenderFrame() {
    if (!Graphics::IsInitialised()) return;
    State& s = state();
    Graphics::BeginFrame(Color::Black());
    CollectSorted(s.entries);
    s.drawn = 0;
    for (Camera* camera : Camera::AllCameras()) DrawCamera(*camera, s.entries, s.drawn);
    // DrawOverlay may add or remove overlays, so the loop walks a copy. Looking each pointer up in
    // the live list skips one removed earlier in this pass without dereferencing it; one added now
    // waits for the next frame.
    auto overlays = s.overlays;
    for (auto& [order, overlay] : overlays) {
        if (std::any_of(s.overlays.begin(), s.overlays.end(),
                        [&](const auto& e) { return e.second == overlay; }))
            overlay->DrawOverlay();
    }
    if (!s.pendingScreenshot.empty()) {
        s.lastScreenshotSaved = Graphics::SavePng(s.pendingScreenshot);
        // Clearing the path makes a request good for one frame; a second request made before that
        // frame replaces the first.
        s.pendingScreenshot.clear();
    }
    Graphics::Present();
}

void RenderSystem::OnRender() {
    RenderFrame();
}

void RenderSystem::OnSceneUnloaded() {
    TextureCache::ReleaseUnused();
}

}  // namespace ff
