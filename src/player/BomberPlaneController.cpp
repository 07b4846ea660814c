/*
 * Loads the bomb template once and then releases a bomb for each drop point the plane nears.
 * PrepareAim starts the load, whose result also shapes the aim marks; Payload marks nothing as
 * dropped until the template is there, so a later call can still serve those points.
 */
#include "src/player/BomberPlaneController.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "src/frame/AssetLoader.h"

namespace ff {

void BomberPlaneController::PrepareAim() {
    if (bombRequested) return;
    bombRequested = true;
    Ref<BomberPlaneController> self = this;
    AssetLoader::GetPooledObject(bombPrefab).ContinueWith([self](GameObject* const& loaded) {
        if (!self || !loaded) return;
        self->bombTemplate = loaded;
        if (const auto* body = loaded->GetComponent<Rigidbody2D>())
            self->aimGravityScale = body->gravityScale();
        // A template that came after the first marks reshapes them.
        if (!self->DropPoints().empty()) self->RefreshMarks();
    });
}

int BomberPlaneController::DroppedCount() const {
    return static_cast<int>(std::count(dropped.begin(), dropped.end(), true));
}

void BomberPlaneController::Payload() {
    if (!bombTemplate) return;
    dropped.resize(dropPoints.size(), false);
    const Vec2 at = transform()->position();
    for (size_t j = 0; j < dropPoints.size(); ++j) {
        // With a lead of 1.5 and the plane at x = 10, points left of 11.5 are due. The flag keeps
        // a point from being served twice.
        if (dropped[j] || dropPoints[j].x >= at.x + kReleaseLead) continue;
        dropped[j] = true;
        GameObject* bomb = Instantiate(bombTemplate.Get(), at, 0.0f);
        if (auto* body = bomb->GetComponent<Rigidbody2D>()) body->SetVelocity(bombVelocity);
        released.emplace_back(bomb);
    }
}

}  // namespace ff
