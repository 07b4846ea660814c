/*
 * Hooks a single shared object into both the engine's systems and the renderer's overlays, which
 * drive input and drawing through it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace ff {

namespace {
UiSystem& instance() {
    // Never deleted, so the registered pointers stay valid even during static destruction.
    static auto* system = new UiSystem();
    return *system;
}
}  // namespace

void UiSystem::Install() {
    Engine::AddSystem(&instance());
    RenderSystem::AddOverlay(&instance());
}

void UiSystem::Uninstall() {
    Engine::RemoveSystem(&instance());
    RenderSystem::RemoveOverlay(&instance());
}

void UiSystem::OnInput() {
    Input::BeginFrame();
    // Process needs current rectangles to hit, hence the layout before it.
    Canvas::ForceUpdateCanvases();
    if (EventSystem* events = EventSystem::current()) events->Process();
}

void UiSystem::DrawOverlay() {
    Canvas::ForceUpdateCanvases();
    for (Canvas* canvas : Canvas::ScreenCanvasesInDrawOrder()) canvas->DrawScreen();
}

}  // namespace ff
