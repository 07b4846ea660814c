/*
 * Keeps one instance across scene changes and turns focus and quit events into the screen-awake
 * flag.
 */
#include "src/frame/InitManager.h"

#include "engine/platform/Application.h"

namespace ff {

InitManager* InitManager::CreateIfMissing() {
    if (Instance()) return Instance();
    return GameObject::Create("InitManager")->AddComponent<InitManager>();
}

void InitManager::Awake() {
    // A second keeper removes itself here, before it subscribes to anything.
    if (Instance() && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    Application::keepScreenAwake = true;
    focusChanged = Application::focusChanged.Subscribe([this](bool focused) { OnApplicationFocus(focused); });
    quitting = Application::quitting.Subscribe([] { Application::keepScreenAwake = false; });
}

void InitManager::OnDestroy() {
    // A destroyed duplicate passes through here too and must not clear the surviving keeper's
    // registration.
    if (instance.Get() == this) instance.Reset();
}

void InitManager::OnApplicationFocus(bool focused) {
    // Repeated events with the same state change nothing.
    if (focused == wasFocused) return;
    wasFocused = focused;
    Application::keepScreenAwake = focused;
}

}  // namespace ff
