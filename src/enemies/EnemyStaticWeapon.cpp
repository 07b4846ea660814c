/*
 * Makes a dropped weapon stick in the ground, and lets an impact free it again. The trigger
 * callback handles both cases, with the stuck flag choosing between them and the releasing flag
 * holding back a second check while one is under way.
 */
#include "src/enemies/EnemyStaticWeapon.h"

#include "src/enemies/EnemyLinks.h"
#include "src/enemies/StuckWeapon.h"

namespace ff {

void EnemyStaticWeapon::Awake() {
    if (!body) body = GetComponent<Rigidbody2D>();
    if (!polygon) polygon = GetComponent<PolygonCollider2D>();
    if (!box) box = GetComponent<BoxCollider2D>();
}

void EnemyStaticWeapon::OnTriggerEnter2D(Collider2D* other) {
    if (!enabled()) return;  // callbacks reach disabled components too; a held weapon does nothing
    if (!stuck && other->CompareTag("Ground")) {
        EnemyLinks::Play(AudioEventType::Ground_Impact);
        if (box) box->SetIsTrigger(true);
        if (body) body->SetConstraints(kFreezeAll);
        // As a child of the ground it hit, the weapon moves along with it.
        transform()->SetParent(other->transform());
        stuck = true;
        if (arrowHead) StuckWeapon::GroundDust(other->gameObject(), arrowHead->position(), kDustTurn);
    } else if (stuck && other->CompareTag("impact") && !releasing) {
        releasing = true;
        StartCoroutine(Release());
    }
}

Routine EnemyStaticWeapon::Release() {
    // The ground is tested only at the end of the frame, after the impact's own changes in that
    // frame. If ground still holds the weapon, it stays frozen and a later impact can try again.
    co_await EndOfFrame();
    Collider2D* test = polygon ? static_cast<Collider2D*>(polygon.Get()) : box.Get();
    if (test && !StuckWeapon::HeldByGround(*test)) {
        if (polygon) polygon->SetIsTrigger(false);
        if (box) box->SetIsTrigger(false);
        if (body) body->SetConstraints(kConstraintsNone);
    }
    releasing = false;
}

}  // namespace ff
