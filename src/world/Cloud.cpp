/*
 * Moves a cloud in physics steps by a fixed drift plus a share of the camera's motion since the
 * previous step.
 */
#include "src/world/Cloud.h"

#include "src/world/Backdrop.h"

namespace ff {

void Cloud::Start() {
    mainCamera = Camera::main();
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void Cloud::OnEnable() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    const size_t island = static_cast<size_t>(Backdrop::CurrentIsland());
    if (spriteRenderer && island < cloudSprites.size()) spriteRenderer->sprite = cloudSprites[island];
    // Starting from the present camera position keeps motion made while the cloud was off from
    // shifting it in one jump.
    if (Camera* camera = Camera::main()) lastCameraX = camera->transform()->position().x;
}

void Cloud::FixedUpdate() {
    Vec2 position = transform()->position();
    position.x -= speed;
    if (mainCamera) {
        const float cameraX = mainCamera->transform()->position().x;
        // At 0.5, a camera step of 2 units right moves the cloud 1 unit left.
        position.x -= (cameraX - lastCameraX) * parallaxEffect;
        transform()->SetPosition(position);
        if (position.x < cameraX - kBehindCamera) gameObject()->SetActive(false);
        lastCameraX = cameraX;
        return;
    }
    transform()->SetPosition(position);
}

}  // namespace ff
