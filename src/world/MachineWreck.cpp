/*
 * Turns the parts of a machine into loose, dissolving debris. Scatter decides for each part
 * whether the blast takes it, and sends the others through Loosen before their dissolve and scorch
 * begin.
 */
#include "src/world/MachineWreck.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/RoutineHost.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
constexpr float kColliderShare = 0.8f;  // of the picture, so loose parts do not snag on each other
constexpr float kMinSide = 0.05f;       // units
}  // namespace

Rigidbody2D* MachineWreck::Loosen(GameObject& part, Transform* debrisParent) {
    part.transform()->SetParent(debrisParent);
    part.SetActive(true);
    auto* body = part.GetComponent<Rigidbody2D>();
    if (!body) body = part.AddComponent<Rigidbody2D>();
    if (!part.GetComponent<Collider2D>()) {
        // Without a picture the box is a half-unit square. A picture of 1 by 0.05 units gets 0.8
        // by 0.05, since 0.04 is below the smallest side.
        Vec2 size{0.5f, 0.5f};
        if (auto* look = part.GetComponent<SpriteRenderer>()) {
            const Rect box = look->bounds();
            size = {std::max(box.width * kColliderShare, kMinSide),
                    std::max(box.height * kColliderShare, kMinSide)};
        }
        part.AddComponent<BoxCollider2D>()->SetSize(size);
    }
    return body;
}

void MachineWreck::Scatter(const std::vector<Ref<GameObject>>& parts, const std::optional<BlastCircle>& blast,
                           Transform* debrisParent) {
    for (const Ref<GameObject>& part : parts) {
        if (!part) continue;
        // Distance is taken from the part's position: with a blast radius of 1.5, parts closer
        // than 3 units are swallowed and one at exactly 3 flies off.
        if (blast &&
            (part->transform()->position() - blast->centre).Length() < kSwallowedShare * blast->radius) {
            if (auto* body = part->GetComponent<Rigidbody2D>()) Destroy(body);
            continue;
        }
        Rigidbody2D* body = Loosen(*part, debrisParent);
        // The host owns the coroutine, so the dissolve does not depend on the machine staying
        // alive.
        RoutineHost::CreateIfMissing()->StartCoroutine(
            Explodable::DissolveParticle(part, kDissolveLow, kDissolveHigh, kDissolveLow));
        Explodable::GetScorch(ScorchType::Random, body, part->transform());
    }
}

}  // namespace ff
