/*
 * Puts three static colliders in a column and checks what raycasts, overlaps, shape casts and
 * closest-point queries report about them. SetUp builds the column again for each test, and the
 * expected distances and counts follow from its coordinates, so moving one box changes many rows.
 * Some tests switch the global query settings, which later queries in the same test then read;
 * they set them back by hand before going on. PhysicsTest restores them between tests.
 */
#include <array>

#include "PhysicsTestScene.h"

#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"

namespace ff::test {
namespace {

// A column of unit boxes seen from above: a trigger on "Triggers" spanning y 5.5..6.5, a crate on
// "Default" spanning 2.5..3.5, and the ground on "Ground" with its top at 0.5.
class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        // This has to come first: it starts the engine the objects are created in and saves the
        // settings that TearDown puts back.
        PhysicsTest::SetUp();
        ground = Ground(0.5f, 20);
        ground->gameObject()->layer = LayerMask::NameToLayer("Ground");
        crate = StaticBox("crate", {0, 3}, 0);
        zone = StaticBox("zone", {0, 6}, LayerMask::NameToLayer("Triggers"));
        zone->SetIsTrigger(true);
    }
    // No Rigidbody2D is added, so the box is static and stays where the expected numbers need it,
    // even in a test that runs steps.
    static BoxCollider2D* StaticBox(const std::string& name, Vec2 position, int layer) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->layer = layer;
        return object->AddComponent<BoxCollider2D>();
    }
    BoxCollider2D* ground = nullptr;
    BoxCollider2D* crate = nullptr;
    BoxCollider2D* zone = nullptr;
};

TEST_F(QueriesTest, RaycastsHonourMasksAndTriggers) {
    const int all = LayerMask::kEverything;
    const int solid = LayerMask::GetMask({"Default", "Ground"});
    struct Row {
        const char* name;
        Vec2 origin, direction;
        float distance;
        int mask;
        bool hitTriggers;
        bool startInColliders;
        const char* expected;  // object name; "" for no hit
        float expectedDistance;
    };
    const float far = Physics2D::kInfinity;
    // From y = 10 the tops at 6.5, 3.5 and 0.5 give distances 3.5, 6.5 and 9.5. A ray of length 3
    // ends at y = 7, short of the trigger. Direction (10, 0) counts as (1, 0): the crate's left
    // side at x = -0.5 is 4.5 from x = -5, and its length must not scale the distance.
    const std::vector<Row> rows = {
        {"down from above meets the trigger first", {0, 10}, {0, -1}, far, all, true, true, "zone", 3.5f},
        {"triggers switched off", {0, 10}, {0, -1}, far, all, false, true, "crate", 6.5f},
        {"ground mask looks through the crate",
         {0, 10},
         {0, -1},
         far,
         LayerMask::GetMask({"Ground"}),
         true,
         true,
         "Ground",
         9.5f},
        {"solid mask", {0, 10}, {0, -1}, far, solid, true, true, "crate", 6.5f},
        {"too short", {0, 10}, {0, -1}, 3.0f, all, true, true, "", 0},
        {"empty mask", {0, 10}, {0, -1}, far, 0, true, true, "", 0},
        {"sideways above everything", {-5, 8}, {1, 0}, 10.0f, all, true, true, "", 0},
        {"starting inside the crate", {0, 3}, {1, 0}, 10.0f, solid, true, true, "crate", 0},
        {"starting inside, inside starts off", {0, 3}, {1, 0}, 10.0f, solid, true, false, "", 0},
        {"zero direction", {0, 10}, {0, 0}, 10.0f, all, true, true, "", 0},
        {"direction longer than 1", {-5, 3}, {10, 0}, 10.0f, all, true, true, "crate", 4.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both settings are written for each row, so no row depends on what the one before it left
        // behind.
        Physics2D::settings().queriesHitTriggers = row.hitTriggers;
        Physics2D::settings().queriesStartInColliders = row.startInColliders;
        RaycastHit2D hit = Physics2D::Raycast(row.origin, row.direction, row.distance, row.mask);
        if (!*row.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        // It has to be an ASSERT, because the lines below go through hit.collider.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name, row.expected);
        EXPECT_NEAR(hit.distance, row.expectedDistance, 0.02f);
        EXPECT_EQ(hit.transform, hit.collider->transform());
    }
    // The last row need not leave these on, and RaycastAll reads them as well: with triggers off
    // the zone would be absent from the three hits.
    Physics2D::settings().queriesHitTriggers = true;
    Physics2D::settings().queriesStartInColliders = true;
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 10}, {0, -1});
    ASSERT_EQ(hits.size(), 3u);
    // Hits come nearest first, whatever order the colliders were created in.
    EXPECT_EQ(hits[0].collider, zone);
    EXPECT_EQ(hits[1].collider, crate);
    EXPECT_EQ(hits[2].collider, ground);
    EXPECT_NEAR(hits[1].point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.y, 1.0f, 1e-3f);
    // The fraction is the distance over the length of the ray, which is kInfinity when none is
    // given.
    EXPECT_NEAR(hits[1].fraction, 6.5f / Physics2D::kInfinity, 1e-6f);
    // Seven units down from 10 reach y = 3, so the crate is hit, the ground is out of range and
    // the mask drops the trigger.
    EXPECT_EQ(Physics2D::RaycastAll({0, 10}, {0, -1}, 7.0f, solid).size(), 1u);
}

TEST_F(QueriesTest, OverlapsHonourMasksTriggersAndCaps) {
    const int all = LayerMask::kEverything;
    struct Row {
        const char* name;
        Vec2 center;
        float radius;
        int mask;
        size_t expected;
    };
    // The large circle covers y -1 to 7 and so reaches all three. Beside the crate, whose side is
    // at x = 0.5, the circle at 0.7 reaches in to 0.45 and touches, while the one at 0.8 stops at
    // 0.55.
    const std::vector<Row> rows = {
        {"large circle", {0, 3}, 4.0f, all, 3},
        {"large circle on the ground layer", {0, 3}, 4.0f, LayerMask::GetMask({"Ground"}), 1},
        {"large circle without the trigger layer",
         {0, 3},
         4.0f,
         LayerMask::GetMask({"Default", "Ground"}),
         2},
        {"small circle inside the crate", {0, 3}, 0.3f, all, 1},
        {"circle grazing the crate's side", {0.7f, 3}, 0.25f, all, 1},
        {"circle just off the crate's side", {0.8f, 3}, 0.25f, all, 0},
        {"circle in empty space", {8, 10}, 1.0f, all, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Physics2D::OverlapCircleAll(row.center, row.radius, row.mask).size(), row.expected);
        // The single-result form must find something exactly when the list form does.
        EXPECT_EQ(Physics2D::OverlapCircle(row.center, row.radius, row.mask) != nullptr, row.expected > 0);
    }
    Physics2D::settings().queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 3}, 4.0f).size(), 2u);
    // The zone has to be visible again for the point and box queries that follow.
    Physics2D::settings().queriesHitTriggers = true;

    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), crate);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 6}, LayerMask::GetMask({"Default"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 6}), (std::vector<Collider2D*>{zone}));
    // Between the crate and the trigger, then tall enough for both; turned on its side likewise.
    EXPECT_EQ(Physics2D::OverlapBox({0, 4.5f}, {0.5f, 1.6f}, 0), nullptr);
    // A height of 2.4 spans 3.3 to 5.7, past the crate's top at 3.5 and the trigger's bottom at
    // 5.5; 1.6 spans only 3.7 to 5.3. The wide box turned by 90 degrees has the same extent as the
    // tall one, and unturned it covers just 4.25 to 4.75.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 4.5f}, {0.5f, 2.4f}, 0).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 4.5f}, {2.4f, 0.5f}, 90).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 4.5f}, {2.4f, 0.5f}, 0).size(), 0u);

    // Filters: triggers are left out unless asked for; the result array caps the count.
    std::array<Collider2D*, 8> results{};
    ContactFilter2D solidOnly;
    // The zone is left out although queriesHitTriggers is on: here the filter decides.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 4.0f, solidOnly, results), 2);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 4.0f, ContactFilter2D::NoFilter(), results), 3);
    // Three colliders match, but the span has room for two; the return value is the number
    // written, not the number found.
    EXPECT_EQ(
        Physics2D::OverlapCircle({0, 3}, 4.0f, ContactFilter2D::NoFilter(), std::span(results).first(2)), 2);
    ContactFilter2D defaultLayer;
    defaultLayer.SetLayerMask(LayerMask::GetMask({"Default"}));
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 4.0f, defaultLayer, results), 1);
    // Each call writes from the start of the array, so entry 0 belongs to the latest one.
    EXPECT_EQ(results[0], crate);
}

TEST_F(QueriesTest, ColliderOverlapSkipsItsOwnBody) {
    GameObject* probe = GameObject::Create("probe");
    probe->transform()->SetPosition({0, 3.8f});
    auto* body = probe->AddComponent<Rigidbody2D>();
    // Gravity does not move a kinematic body, so the probe stays where SetPosition puts it.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = probe->AddComponent<BoxCollider2D>();
    GameObject* arm = GameObject::Create("arm", probe->transform());
    arm->AddComponent<BoxCollider2D>();  // same body: never reported
    std::array<Collider2D*, 4> results{};
    // The probe spans y 3.3 to 4.3 and dips 0.2 into the crate. The arm lies right on top of it
    // but hangs on the same body.
    EXPECT_EQ(box->Overlap(ContactFilter2D::NoFilter(), results), 1);
    EXPECT_EQ(results[0], crate);
    probe->transform()->SetPosition({0, 5});
    // Hands the new position to the physics world without running a step, so that Overlap looks
    // from y = 5.
    Physics2D::SyncTransforms();
    EXPECT_EQ(box->Overlap(ContactFilter2D(), results), 0);  // only the trigger is near
    // The probe's top edge at 5.5 just meets the bottom of the zone, and that already counts as an
    // overlap.
    EXPECT_EQ(box->Overlap(ContactFilter2D::NoFilter(), results), 1);
    EXPECT_EQ(results[0], zone);
}

TEST_F(QueriesTest, ShapeCastsStopAtTheFirstSurface) {
    struct Row {
        const char* name;
        bool box;
        Vec2 origin, direction;
        int mask;
        const char* expected;
        float expectedDistance;
        Vec2 expectedNormal;
    };
    const int all = LayerMask::kEverything;
    // The distance is how far the centre travels, so the shape's half-width of 0.25 comes off: 4.5
    // becomes 4.25 from the left, and 6.5 becomes 6.25 from above. The box at x = 0.6 reaches back
    // to 0.35 and lands on the crate, which a plain ray from there would miss. A cast that starts
    // inside reports distance 0 and a normal against its direction.
    const std::vector<Row> rows = {
        {"circle from the left", false, {-5, 3}, {1, 0}, all, "crate", 4.25f, {-1, 0}},
        {"circle down onto the trigger", false, {0, 10}, {0, -1}, all, "zone", 3.25f, {0, 1}},
        {"circle down past the trigger",
         false,
         {0, 10},
         {0, -1},
         LayerMask::GetMask({"Default"}),
         "crate",
         6.25f,
         {0, 1}},
        {"circle starting inside", false, {0, 3}, {1, 0}, all, "crate", 0, {-1, 0}},
        {"circle missing above", false, {-5, 8}, {1, 0}, all, "", 0, {}},
        {"box down onto the crate",
         true,
         {0.6f, 10},
         {0, -1},
         LayerMask::GetMask({"Default"}),
         "crate",
         6.25f,
         {0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RaycastHit2D hit = row.box
                               ? Physics2D::BoxCast(row.origin, {0.5f, 0.5f}, 0, row.direction, 20, row.mask)
                               : Physics2D::CircleCast(row.origin, 0.25f, row.direction, 20, row.mask);
        if (!*row.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name, row.expected);
        EXPECT_NEAR(hit.distance, row.expectedDistance, 0.03f);
        EXPECT_NEAR(hit.normal.x, row.expectedNormal.x, 1e-2f);
        EXPECT_NEAR(hit.normal.y, row.expectedNormal.y, 1e-2f);
        // The centroid is the centre of the shape at the moment of contact, not the contact point:
        // for the first row (-5, 3) plus 4.25 to the right gives (-0.75, 3). This sum works
        // because the directions in the table have length 1.
        EXPECT_NEAR(Vec2::Distance(hit.centroid, row.origin + row.direction * hit.distance), 0.0f, 1e-3f);
    }
}

TEST_F(QueriesTest, ClosestPointLiesOnTheOutline) {
    struct Row {
        Vec2 from, expected;
    };
    // In order: the nearest point on a side, on the top, at a corner, and for a start inside the
    // crate, the start itself rather than a point on its edge.
    for (const Row& row : std::vector<Row>{{{5, 3}, {0.5f, 3}},
                                           {{0, 10}, {0, 3.5f}},
                                           {{3, 7}, {0.5f, 3.5f}},
                                           {{0.2f, 3.1f}, {0.2f, 3.1f}}}) {
        Vec2 closest = Physics2D::ClosestPoint(row.from, crate);
        EXPECT_NEAR(closest.x, row.expected.x, 0.02f);
        EXPECT_NEAR(closest.y, row.expected.y, 0.02f);
        // Asking the collider must give exactly the answer that Physics2D gives.
        EXPECT_EQ(crate->ClosestPoint(row.from), closest);
    }
    crate->SetEnabled(false);
    // A disabled collider has no outline to measure against, so the point comes back unchanged.
    EXPECT_EQ(Physics2D::ClosestPoint({5, 3}, crate), (Vec2{5, 3}));
}

}  // namespace
}  // namespace ff::test
