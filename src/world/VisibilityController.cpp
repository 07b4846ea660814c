/*
 * Start finds the components and cameras once; Update then polls the cameras and compares the
 * answer with the last one.
 */
#include "src/world/VisibilityController.h"

#include "src/world/RectTransformVisibility.h"

namespace ff {

void VisibilityController::Start() {
    rectTransform = GetComponent<RectTransform>();
    image = GetComponent<Image>();
    text = GetComponent<Text>();
    mainCamera = Camera::main();
    if (GameObject* view = GameObject::Find(kPlayerViewCamera))
        playerViewCamera = view->GetComponent<Camera>();
}

void VisibilityController::Update() {
    if (!rectTransform) return;
    const bool seen =
        (mainCamera && RectTransformVisibility::IsVisibleFrom(*rectTransform, *mainCamera)) ||
        (playerViewCamera && RectTransformVisibility::IsVisibleFrom(*rectTransform, *playerViewCamera));
    // visible starts out true, so a rectangle off screen at the first Update is switched off
    // there, while one in view leaves its graphic untouched.
    if (seen == visible) return;
    visible = seen;
    if (image) {
        image->SetEnabled(seen);
    } else if (text) {
        text->SetEnabled(seen);
    }
}

}  // namespace ff
