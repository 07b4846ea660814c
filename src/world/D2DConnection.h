#pragma once
// Keeps a welded joint between destructible bodies meaningful. When the body it holds is destroyed
// or split (a structure broke, a cut divided a destructible sprite), or a cut changed its own
// sprite, the joint moves to the body its own collider still touches; when nothing touches it
// any more, the joint goes. Only solid colliders on the "Default" layer hold a joint. A connection
// gear is shown at the joint while it lasts.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/time/Task.h"

namespace ff {

class D2DConnection : public Component {
public:
    static constexpr int kTouchResults = 5;
    // The outlines traced from destructible sprites that rest side by side lie up to a texel
    // apart, so a polygon also touches what lies within this reach of its outline.
    static constexpr float kTouchReach = 0.1f;  // units

    Ref<Joint2D> joint;  // set by the builder: an object may carry several joints

    // The body the collider touches (the first of up to kTouchResults solid "Default" colliders of
    // other bodies it overlaps, else for a polygon the first within kTouchReach of its outline),
    // or null when it touches none.
    static Rigidbody2D* TouchedBody(const Collider2D* collider);
    // The first enabled polygon collider in the object or its children.
    static PolygonCollider2D* PolygonColliderOf(const GameObject& object);

    void Start() override;
    void FixedUpdate() override;

private:
    enum class Check { None, OwnSide };

    void OnOwnSplit(const std::vector<Ref<DestructibleSprite>>& chunks);
    // Moves the joint to what the collider touches, or removes it; false when it was removed.
    static bool Retarget(D2DConnection& connection, const Collider2D* collider);
    void Remove();
    Task<> SpawnGear(Ref<D2DConnection> self);

    Ref<DestructibleSprite> ownDestructible, connectedDestructible;
    Ref<Rigidbody2D> heldBody;  // the body the joint held at the last check
    bool holding = false;       // it held one: a null heldBody then means that body was destroyed
    Check pending = Check::None;
    Subscription ownModified, ownSplit, connectedSplit;
};

}  // namespace ff
