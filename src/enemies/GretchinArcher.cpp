/*
 * Runs the archer's shot as a chain of flags: targetPicked, then aimReached, then drawn, after
 * which the shot is loosed and ResetShot clears all three. Update moves the chain on each frame,
 * with pull measuring the draw of the string. On death the bow and a nocked arrow are turned into
 * loose bodies.
 */
#include "src/enemies/GretchinArcher.h"

#include <array>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/time/Time.h"

namespace ff {

namespace {
constexpr const char* kPull = "Pull";

// Called on detached objects, so the body found is the object's own.
Rigidbody2D* DynamicBodyOn(GameObject& object) {
    auto* body = object.GetComponent<Rigidbody2D>();
    if (!body) body = object.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    return body;
}
}  // namespace

GretchinArcher::GretchinArcher() : BowTroop(0.0f, kFirstPickDelay) {}

void GretchinArcher::SetWeaponOrders(int bowOrder, int stringOrder) {
    if (bowsprite) bowsprite->sortingOrder = bowOrder;
    if (bowline) bowline->sortingOrder = stringOrder;
}

void GretchinArcher::OnRestingPose() {
    SetWeaponOrders(kBowRestOrder, kStringRestOrder);
}

void GretchinArcher::Alerted() {
    SetState(BowState::shooting);
    SetWeaponOrders(kBowShootingOrder, kStringShootingOrder);
}

// Sets only the state; unlike Alerted, it leaves the sorting orders of bow and string alone.
void GretchinArcher::RespawnAlert() {
    SetState(BowState::shooting);
}

// The further the move, the weaker the shot, but never below kMovingMinForce.
float GretchinArcher::MovingForce(float moved) const {
    return std::max(kMovingMinForce, baseForce - moved);
}

void GretchinArcher::Update() {
    BowTroop::Update();
    if (isDead) return;
    const float dt = Time::deltaTime();
    // The aim is moved only while a target is picked and not yet reached, as the tests before the
    // call cut it short otherwise.
    if (targetPicked && !aimReached && ApproachAim(dt) == Approach::Overshot) {
        aimReached = true;
        drawn = true;  // past the target in one step: loosed without the draw
    }
    if (aimReached && !drawn) {
        if (arrow) arrow->SetActive(true);
        pull += kPullSpeed * dt;
        if (midStringPoint && hand) midStringPoint->SetPosition(hand->position());
        if (animator) animator->SetFloat(kPull, pull);
        drawn = pull > kDrawnPull;
    }
    // Not an else: a string that passes kDrawnPull above is loosed in the same frame.
    if (drawn) {
        Shoot({});
        pull -= dt;
        ShotReset();
    }
}

void GretchinArcher::ShotReset() {
    // A coroutine needs an active object, so an inactive archer skips the reset.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ResetShot());
}

Routine GretchinArcher::ResetShot() {
    drawn = false;
    aimReached = false;
    targetPicked = false;
    // A dead archer's arrow stays visible, because DropNockedArrow drops only an active one.
    if (arrow && !isDead) arrow->SetActive(false);
    pickDelay = kShotPickDelay;
    pull = 0.0f;
    if (animator) animator->SetFloat(kPull, 0.0f);
    co_await EndOfFrame();
    if (midStringPoint && midOiginalPosition) midStringPoint->SetPosition(midOiginalPosition->position());
}

void GretchinArcher::DropWeapon() {
    // The string goes back to rest before the bow is let go, or it would fall still drawn.
    if (midStringPoint && midOiginalPosition) midStringPoint->SetPosition(midOiginalPosition->position());
    if (bowsprite) {
        GameObject* bow = bowsprite->gameObject();
        if (auto* outline = bow->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
        SetWeaponOrders(kBowRestOrder, kStringRestOrder);
        bow->transform()->SetParent(nullptr);
        DynamicBodyOn(*bow);
        Destroy(bow, kWeaponRemoveDelay);
    }
    DropNockedArrow();
}

void GretchinArcher::DropNockedArrow() {
    if (!arrow || !arrow->activeInHierarchy()) return;
    auto* box = arrow->GetComponent<BoxCollider2D>();
    std::array<Collider2D*, 1> overlapping{};
    // One slot is enough, since only whether anything overlaps matters. An arrow touching
    // something is removed at once, as it would otherwise become a dynamic body inside another
    // collider. Without a box it is removed too, so the box is known to exist below.
    if (!box || box->Overlap(ContactFilter2D::NoFilter(), overlapping) > 0) {
        Destroy(arrow.Get());
        return;
    }
    arrow->transform()->SetParent(nullptr);
    DynamicBodyOn(*arrow);
    box->SetEnabled(true);
    for (SpriteRenderer* sprite : arrow->GetComponentsInChildren<SpriteRenderer>(true)) {
        sprite->sortingOrder = kLooseArrowOrder;
    }
    Destroy(arrow.Get(), kWeaponRemoveDelay);
}

}  // namespace ff
