#include "src/world/D2DConnection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/AssetLoader.h"
#include "src/world/FollowConnection.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr float kSampleSpacing = 0.25f;  // units between the outline points that look for a neighbour

bool HoldsJoint(const Collider2D* candidate, const Rigidbody2D* own) {
    return candidate && !candidate->isTrigger() && candidate->attachedRigidbody() &&
           candidate->attachedRigidbody() != own;
}

// The first body a solid Default collider brings within reach of the polygon's outline: points
// along every edge, stepped out to both sides (the inner one lies in the polygon's own body).
Rigidbody2D* BodyNearOutline(const PolygonCollider2D& polygon, int layerMask) {
    const Transform* t = polygon.transform();
    const Rigidbody2D* own = polygon.attachedRigidbody();
    for (int path = 0; path < polygon.pathCount(); ++path) {
        const std::vector<Vec2>& points = polygon.GetPath(path);
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 a = t->TransformPoint(points[i] + polygon.offset());
            const Vec2 b = t->TransformPoint(points[(i + 1) % points.size()] + polygon.offset());
            const float length = Vec2::Distance(a, b);
            if (length <= 0.0f) continue;
            const Vec2 normal = Vec2{b.y - a.y, a.x - b.x} / length;
            const int samples = std::max(1, static_cast<int>(std::ceil(length / kSampleSpacing)));
            for (int k = 0; k <= samples; ++k) {
                const Vec2 at = Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(samples));
                for (float side : {1.0f, -1.0f}) {
                    for (Collider2D* near : Physics2D::OverlapPointAll(
                             at + normal * (side * D2DConnection::kTouchReach), layerMask)) {
                        if (HoldsJoint(near, own)) return near->attachedRigidbody();
                    }
                }
            }
        }
    }
    return nullptr;
}
}  // namespace

Rigidbody2D* D2DConnection::TouchedBody(const Collider2D* collider) {
    if (!collider) return nullptr;
    const int defaultLayer = LayerMask::GetMask({kStructureLayer});
    ContactFilter2D filter;
    filter.useTriggers = false;
    filter.SetLayerMask(defaultLayer);
    std::array<Collider2D*, kTouchResults> results{};
    const int count = collider->Overlap(filter, results);
    for (int i = 0; i < count; ++i) {
        if (Rigidbody2D* body = results[static_cast<size_t>(i)]->attachedRigidbody()) return body;
    }
    const auto* polygon = dynamic_cast<const PolygonCollider2D*>(collider);
    return polygon ? BodyNearOutline(*polygon, defaultLayer) : nullptr;
}

PolygonCollider2D* D2DConnection::PolygonColliderOf(const GameObject& object) {
    for (PolygonCollider2D* collider : object.GetComponentsInChildren<PolygonCollider2D>()) {
        if (collider->isActiveAndEnabled() && collider->shapeCount() > 0) return collider;
    }
    return nullptr;
}

void D2DConnection::Start() {
    if (!joint) joint = GetComponent<FixedJoint2D>();
    if (!joint) {
        Destroy(this);
        return;
    }
    SpawnGear(this);
    heldBody = joint->connectedBody();
    holding = heldBody.Get() != nullptr;
    if ((ownDestructible = GetComponent<DestructibleSprite>())) {
        ownModified = ownDestructible->modified.Subscribe([this](const Rect&) { pending = Check::OwnSide; });
        ownSplit = ownDestructible->split.Subscribe(
            [this](const std::vector<Ref<DestructibleSprite>>& chunks) { OnOwnSplit(chunks); });
    }
    if (heldBody && (connectedDestructible = heldBody->GetComponent<DestructibleSprite>())) {
        connectedSplit = connectedDestructible->split.Subscribe(
            [this](const std::vector<Ref<DestructibleSprite>>&) { pending = Check::OwnSide; });
    }
}

Task<> D2DConnection::SpawnGear(Ref<D2DConnection> self) {
    GameObject* gearTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::ConnectionGear);
    if (!self || !self->joint || !gearTemplate) co_return;
    GameObject* gear = Instantiate(gearTemplate);
    if (auto* follow = gear->GetComponent<FollowConnection>()) follow->SetTarget(self->joint.Get());
}

// Each chunk is a copy of this object with its own joint and connection: each tests its own side.
void D2DConnection::OnOwnSplit(const std::vector<Ref<DestructibleSprite>>& chunks) {
    for (const Ref<DestructibleSprite>& chunk : chunks) {
        if (!chunk) continue;
        D2DConnection* connection = chunk->GetComponent<D2DConnection>();
        if (!connection) continue;
        auto* chunkJoint = chunk->GetComponent<FixedJoint2D>();
        if (!connection->joint || connection->joint->gameObject() != chunk->gameObject())
            connection->joint = chunkJoint;
        connection->pending = Check::OwnSide;
    }
}

// The checks run at the next physics step, when the pieces a split or break made are in the world.
void D2DConnection::FixedUpdate() {
    if (!joint) {
        Destroy(this);
        return;
    }
    if (pending == Check::OwnSide) {
        pending = Check::None;
        if (!Retarget(*this, PolygonColliderOf(*gameObject()))) return;
    }
    // The held body was destroyed (its structure broke): the joint must not pin this side to the
    // place where it was, so it rests until the next step finds what this side touches.
    if (holding && !heldBody && !joint->connectedBody()) {
        holding = false;
        joint->SetEnabled(false);
        pending = Check::OwnSide;
    }
}

bool D2DConnection::Retarget(D2DConnection& connection, const Collider2D* collider) {
    Rigidbody2D* body = TouchedBody(collider);
    if (!body) {
        connection.Remove();
        return false;
    }
    connection.joint->SetConnectedBody(body);
    connection.joint->SetEnabled(true);
    connection.heldBody = body;
    connection.holding = true;
    if (auto* destructible = body->GetComponent<DestructibleSprite>();
        destructible != connection.connectedDestructible.Get()) {
        connection.connectedDestructible = destructible;
        connection.connectedSplit =
            destructible
                ? destructible->split.Subscribe([&connection](const std::vector<Ref<DestructibleSprite>>&) {
                      connection.pending = Check::OwnSide;
                  })
                : Subscription{};
    }
    return true;
}

void D2DConnection::Remove() {
    if (joint) {
        joint->SetEnabled(false);  // out of the world before the next step
        Destroy(joint.Get());
    }
    Destroy(this);
}

}  // namespace ff
