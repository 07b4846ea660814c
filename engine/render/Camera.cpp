/*
 * Keeps a registry of live cameras, picks the main one and the drawing order from it, and builds
 * the view used for coordinate conversion. Constructors add to the registry and the destructor
 * removes, so its order is creation order.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace ff {

namespace {
std::vector<Camera*>& cameras() {
    // Never freed, so a camera destroyed during static teardown still finds the list.
    static auto* all = new std::vector<Camera*>();
    return *all;
}
}  // namespace

Camera::Camera() {
    cameras().push_back(this);
}
// A copy has to enter the registry itself, or main and AllCameras would miss it; a field added to
// the class must be added here too.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize(other.orthographicSize),
      backgroundColor(other.backgroundColor),
      clearBackground(other.clearBackground),
      cullingMask(other.cullingMask),
      depth(other.depth),
      rect(other.rect) {
    cameras().push_back(this);
}
Camera::~Camera() {
    std::erase(cameras(), this);
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> enabled;
    for (Camera* camera : cameras()) {
        if (!camera->IsDestroyed() && camera->isActiveAndEnabled()) enabled.push_back(camera);
    }
    // The stable sort keeps creation order among cameras of equal depth.
    std::stable_sort(enabled.begin(), enabled.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return enabled;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : cameras()) {
        if (camera->IsDestroyed() || !camera->isActiveAndEnabled()) continue;
        if (camera->CompareTag(kMainCameraTag)) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

OrthographicView Camera::View() const {
    Rect design = Graphics::IsInitialised() ? Graphics::DesignViewport()
                                            : Rect{0, 0, static_cast<float>(GraphicsDef{}.designWidth),
                                                   static_cast<float>(GraphicsDef{}.designHeight)};
    OrthographicView view;
    view.position = transform()->position();
    view.orthographicSize = orthographicSize;
    // With a design viewport of 1280 x 720 at the origin, rect {0.5, 0, 0.5, 1} gives {640, 0,
    // 640, 720}.
    view.viewport = {design.x + rect.x * design.width, design.y + rect.y * design.height,
                     rect.width * design.width, rect.height * design.height};
    return view;
}

}  // namespace ff
