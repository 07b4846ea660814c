/*
 * Keeps a gear picture on a joint's anchor from SetTarget until the joint is gone.
 */
#include "src/world/FollowConnection.h"

#include "engine/render/SpriteRenderer.h"

namespace ff {

namespace {
constexpr int kGearOrder = 5;  // over the structures it joins
}  // namespace

void FollowConnection::SetTarget(Joint2D* target) {
    joint = target;
    following = true;
    gameObject()->SetActive(true);
}

void FollowConnection::Update() {
    if (!following) return;
    // The gear is only hidden, not destroyed, so SetTarget can use it again for another joint.
    if (!joint) {
        following = false;
        gameObject()->SetActive(false);
        return;
    }
    // The anchor is local to the joint's object, so the gear follows that object's turning too.
    transform()->SetPosition(joint->transform()->TransformPoint(joint->anchor()));
}

void FollowConnection::BuildTemplate(GameObject& root) {
    auto* look = root.AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(kPicture);
    look->sortingOrder = kGearOrder;
    root.transform()->SetLocalScale({kSize, kSize});
    root.AddComponent<FollowConnection>();
}

}  // namespace ff
