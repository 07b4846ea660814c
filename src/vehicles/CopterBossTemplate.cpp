// The helicopter's template: a fixed root that holds the boss and its tween owner, and under it the
// hull, the one kinematic body that hops about. The hull carries the armour collider, the mouth's
// hit zone behind a hinged flap, the gun inside the mouth, the engine on the roof (its picture is
// the engine's hit zone, its collider lets a burst there reach the boss), the main and tail rotors
// and the wooden cradle underneath. The rotors, the tail, the engine, the gun and three armour
// plates hidden behind the hull each carry a body that stays out of the simulation until the
// death throws them. Drawn facing left, toward the player. Hull units: its centre at (0, 0).
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/EnemyRig.h"
#include "src/vehicles/CopterBoss.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kPieceDensity = 2.0f;
constexpr int kBallDamage = 25;  // a field gun's ball: four cost the player his life
constexpr float kHullDensity = 12.0f;  // the armoured hull falls through the death blast
constexpr Vec2 kMouthAt{-1.78f, -0.63f};  // the middle of the hole in the hull's nose
constexpr Vec2 kMouthSize{1.4f, 1.13f};
constexpr Vec2 kMouthHinge{-1.78f, -0.08f};  // just inside the hit zone: the fire's hit lands there
constexpr Vec2 kGunMountAt{-0.9f, -0.63f};
constexpr Vec2 kEngineAt{1.4f, 2.05f};
constexpr Vec2 kEngineSize{1.8f, 1.1f};
// A burst sits on the face it struck, give or take the physics skin: the collider lies inside the
// engine's picture so that every burst on it counts as an engine hit.
constexpr Vec2 kEngineInset{0.2f, 0.2f};
constexpr Vec2 kRotorAt{0.0f, 2.73f};
constexpr Vec2 kTailAt{2.6f, 0.5f};
constexpr Vec2 kTailRotorOnTail{3.8f, 0.0f};
constexpr Vec2 kWoodBaseAt{0.0f, -1.85f};
constexpr Vec2 kDebrisAt[] = {{-1.0f, 0.6f}, {0.6f, -0.6f}, {1.8f, 0.4f}};

enum Order {
    kMouthInsideOrder = 280,
    kGunOrder = 290,
    kTailOrder = 295,
    kDebrisOrder = 298,
    kHullOrder = 300,
    kWoodOrder = 305,
    kMouthOrder = 310,
    kEngineOrder = 315,
    kRotorOrder = 320
};

std::string Art(const char* name) {
    return std::string("copter/") + name;
}

Collider2D* Box(GameObject& piece, Vec2 size, Vec2 offset = {}) {
    auto* box = piece.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

// A piece the death will throw: its own body out of the simulation, a box that wakes with it.
GameObject* Piece(CopterBoss& boss, const char* name, Transform* parent, Vec2 at, const char* art, Vec2 pivot,
                  int order, Vec2 size, Vec2 offset = {}) {
    GameObject* piece = Part(name, parent, at, Art(art), pivot, order);
    piece->layer = LayerMask::NameToLayer("deadBody");
    auto* body = piece->AddComponent<Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetSimulated(false);
    Collider2D* outline = Box(*piece, size, offset);
    outline->SetDensity(kPieceDensity);
    outline->SetEnabled(false);
    boss.breakParts.emplace_back(body);
    boss.breakPartsColliders.emplace_back(outline);
    return piece;
}

// A collider of the hull that damage finds.
template <class Shape>
Shape* HitZone(CopterBoss& boss, Transform* hull, const char* name, Vec2 at) {
    GameObject* area = Part(name, hull, at, "", {}, 0);
    area->tag = "Enemy";
    area->layer = boss.gameObject()->layer;
    area->AddComponent<BodyPart>()->parent = &boss;
    return area->AddComponent<Shape>();
}
}  // namespace

void VehicleKinds::BuildCopterBoss(GameObject& root) {
    root.tag = "Enemy";
    root.layer = LayerMask::NameToLayer("enemy");
    auto* boss = root.AddComponent<CopterBoss>();
    boss->playerDamageMain = kBallDamage;
    boss->link = Part("Link", root.transform(), {}, "", {}, 0);

    GameObject* hull = Part("Body", root.transform(), {}, Art("body"), kCentre, kHullOrder);
    hull->tag = "Enemy";
    hull->layer = root.layer;
    auto* rb = hull->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetUseAutoMass(true);
    boss->rb = rb;
    boss->body = hull->transform();
    boss->CenterOfBody = hull->transform();
    boss->animator = EnemyRig::AddController(*hull, "copter");

    auto* armour = HitZone<PolygonCollider2D>(*boss, hull->transform(), "Armour", {});
    armour->SetDensity(kHullDensity);
    armour->SetPoints({{-2.2f, 1.5f}, {1.9f, 1.5f}, {2.8f, 0.7f}, {2.8f, -1.0f}, {2.2f, -1.5f}, {-1.7f, -1.5f},
                     {-2.7f, -0.8f}, {-2.75f, 0.0f}});
    auto* mouth = HitZone<BoxCollider2D>(*boss, hull->transform(), "MouthZone", kMouthAt);
    mouth->SetSize(kMouthSize);
    boss->mouthColl = mouth;
    HitZone<BoxCollider2D>(*boss, hull->transform(), "EngineZone", kEngineAt)->SetSize(kEngineSize - kEngineInset);

    Part("MouthInside", hull->transform(), kMouthAt, Art("mouth_inside"), kCentre, kMouthInsideOrder);
    boss->mouthSr = Part("Mouth", hull->transform(), kMouthHinge, Art("mouth"), {0.5f, 1.0f}, kMouthOrder)
                        ->GetComponent<SpriteRenderer>();

    Transform* mount = Part("GunMount", hull->transform(), kGunMountAt, "", {}, 0, -CopterBoss::kShotAngle)
                           ->transform();
    GameObject* gun = Piece(*boss, "Gun", mount, {CopterBoss::kGunInX, 0.0f}, "gun", {0.0f, 0.5f}, kGunOrder,
                            {2.4f, 0.6f}, {1.2f, 0.0f});
    boss->gun = gun->transform();
    boss->projSpawnPosition = Part("Muzzle", gun->transform(), {}, "", {}, 0)->transform();

    boss->engineSr = Piece(*boss, "Engine", hull->transform(), kEngineAt, "engine", kCentre, kEngineOrder,
                           kEngineSize)
                         ->GetComponent<SpriteRenderer>();
    GameObject* rotor = Piece(*boss, "Rotor", hull->transform(), kRotorAt, "rotor", {0.5f, 0.878f}, kRotorOrder,
                              {7.0f, 0.3f});
    GameObject* tail =
        Piece(*boss, "Tail", hull->transform(), kTailAt, "tail", {0.0f, 0.5f}, kTailOrder, {4.0f, 0.7f}, {2.0f, 0.0f});
    GameObject* tailRotor =
        Part("TailRotor", tail->transform(), kTailRotorOnTail, Art("tail_rotor"), kCentre, kTailOrder + 1);
    boss->propellers = {rotor->GetComponent<SpriteRenderer>(), tailRotor->GetComponent<SpriteRenderer>()};
    for (Vec2 at : kDebrisAt) Piece(*boss, "Plate", hull->transform(), at, "debris", kCentre, kDebrisOrder, {1.0f, 0.7f});

    boss->woodBaseSr = Part("WoodBase", hull->transform(), kWoodBaseAt, Art("wood_base"), kCentre, kWoodOrder)
                           ->GetComponent<SpriteRenderer>();
}

}  // namespace ff
