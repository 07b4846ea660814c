// The balloon carrier's template. The root is a kinematic body that the controller moves; its
// colliders (the envelope, the burner and the basket) are where hits find the balloon. Under the
// envelope hang the burner with its flame, the rigging and the basket. The basket is a body of its
// own with a floor inside that the two riders stand on; at the burst it falls with them. Below it
// the wooden floor hangs on two ropes, knotted at its ends, with a crate on it. Two armour plates
// hang on ropes from the envelope's sides and two are bolted to the basket's sides; each is a
// kinematic body until it falls. Drawn facing left, toward the player. Balloon units: the
// envelope's crown at (0, 0), the riders' feet at y = -8.35.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/vehicles/BalloonEnemyController.h"
#include "src/vehicles/VehicleKinds.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kEnvelopeAt{0.0f, -3.1f};
constexpr Vec2 kBurnerAt{0.0f, -6.4f};
constexpr Vec2 kFlameAt{0.0f, -6.2f};  // the flame's foot on the burner
constexpr Vec2 kRiggingAt{0.0f, -7.1f};
constexpr Vec2 kBasketAt{0.0f, -8.25f};
constexpr Vec2 kBasketFloorOnBasket{0.0f, -0.2f};
constexpr Vec2 kBasketFloorSize{3.0f, 0.1f};
// The basket's hit zone reaches down over the hanging floor, so a rocket cannot slip through the
// gap between them while the balloon bobs.
constexpr Vec2 kBasketZoneAt{0.0f, -8.95f};
constexpr Vec2 kBasketZoneSize{3.4f, 2.4f};
constexpr Vec2 kBurnerSize{0.9f, 0.6f};
constexpr Vec2 kArcherAt{-0.75f, -8.35f};
constexpr Vec2 kCrossbowmanAt{0.75f, -8.35f};
constexpr Vec2 kFloorAt{0.0f, -10.0f};
constexpr Vec2 kFloorSize{3.6f, 0.3f};
constexpr float kFloorEnd = 1.65f;  // x of the knots either side
constexpr float kRopeTopY = -8.75f;
constexpr int kRopeSegments = 3;
constexpr float kRopeWidth = 0.07f;
constexpr Vec2 kCrateAt{0.7f, -9.45f};
constexpr Vec2 kCrateSize{0.8f, 0.8f};
constexpr float kCrateMass = 3.0f;  // kg
constexpr float kPlateDensity = 4.0f;
constexpr Vec2 kBurstAt{0.0f, -3.4f};

struct PlateSpot {
    const char* art;
    Vec2 at;
    float rotation;  // degrees
    Vec2 size;
};
const PlateSpot kPlates[BalloonEnemyController::kPlateCount] = {
    {"plate_big", {-2.35f, -4.6f}, -12.0f, {1.2f, 1.6f}},
    {"plate_big", {2.35f, -4.6f}, 12.0f, {1.2f, 1.6f}},
    {"plate_small", {-1.85f, -8.25f}, 0.0f, {0.45f, 1.1f}},
    {"plate_small", {1.85f, -8.25f}, 0.0f, {0.45f, 1.1f}},
};
// The plate ropes, envelope to plate top: three hold plate 0, two plate 1.
struct RopeSpot {
    Vec2 from, to;
};
const RopeSpot kPlateRopes[] = {
    {{-1.6f, -1.8f}, {-2.75f, -3.75f}}, {{-2.2f, -2.3f}, {-2.35f, -3.8f}}, {{-2.6f, -3.0f}, {-1.95f, -3.85f}},
    {{1.9f, -2.0f}, {2.75f, -3.75f}},   {{2.5f, -2.7f}, {1.95f, -3.85f}},
};
constexpr Vec2 kSmokeAt[] = {{1.2f, -2.0f}, {-1.0f, -4.0f}};

enum Order {
    kBasketBackOrder = -4,
    kRopeOrder = -3,
    kEnvelopeOrder = -2,
    kFloorOrder = -1,
    // the riders' group is at BalloonEnemyController::kRiderSortingOrder
    kBasketFrontOrder = 4,
    kPlateOrder = 5,
    kBurnerOrder = 6,
    kFlameOrder = 7,
    kSmokeOrder = 8,
    kBurstOrder = 9
};

std::string Art(const char* name) {
    return std::string("balloon/") + name;
}

// A collider of the balloon that damage finds.
template <class Shape>
Shape* HitZone(BalloonEnemyController& balloon, GameObject& on) {
    on.tag = "Enemy";
    on.layer = balloon.gameObject()->layer;
    on.AddComponent<BodyPart>()->parent = &balloon;
    return on.AddComponent<Shape>();
}

void AddEnvelope(BalloonEnemyController& balloon, Transform* root) {
    GameObject* envelope = Part("Envelope", root, kEnvelopeAt, Art("envelope"), kCentre, kEnvelopeOrder);
    balloon.balloonSprite = envelope;
    HitZone<PolygonCollider2D>(balloon, *envelope)
        ->SetPoints({{0.0f, 2.85f},
                     {1.9f, 2.3f},
                     {2.65f, 0.9f},
                     {2.4f, -0.7f},
                     {1.0f, -2.2f},
                     {-1.0f, -2.2f},
                     {-2.4f, -0.7f},
                     {-2.65f, 0.9f},
                     {-1.9f, 2.3f}});
    balloon.firePit = Part("Burner", root, kBurnerAt, Art("burner"), kCentre, kBurnerOrder);
    balloon.fire = Part("Flame", root, kFlameAt, Art("flame"), {0.5f, 0.0f}, kFlameOrder);
    Part("Rigging", root, kRiggingAt, Art("rigging"), kCentre, kRopeOrder);
    HitZone<BoxCollider2D>(balloon, *Part("BurnerZone", root, kBurnerAt, "", {}, 0))->SetSize(kBurnerSize);
    auto* basketZone = HitZone<BoxCollider2D>(balloon, *Part("BasketZone", root, kBasketZoneAt, "", {}, 0));
    basketZone->SetSize(kBasketZoneSize);
    balloon.basketZone = basketZone;
}

void AddBasket(BalloonEnemyController& balloon, Transform* root) {
    GameObject* basket = Part("Basket", root, kBasketAt, Art("basket_back"), kCentre, kBasketBackOrder);
    basket->layer = LayerMask::NameToLayer("Default");
    auto* body = basket->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetUseAutoMass(true);
    auto* floor = basket->AddComponent<BoxCollider2D>();
    floor->SetSize(kBasketFloorSize);
    floor->SetOffset(kBasketFloorOnBasket);
    Part("BasketFront", basket->transform(), {}, Art("basket_front"), kCentre, kBasketFrontOrder);
    balloon.respawnPlatform = body;
    balloon.archerPosition = Part("ArcherPosition", root, kArcherAt, "", {}, 0)->transform();
    balloon.crossbowmanPosition = Part("CrossbowmanPosition", root, kCrossbowmanAt, "", {}, 0)->transform();
}

Rope* HangingRope(Transform* root, float x) {
    GameObject* object = Part("FloorRope", root, {x, kRopeTopY}, "", {}, 0);
    auto* rope = object->AddComponent<Rope>();
    rope->startPoint = object->transform();
    rope->endPoint = Part("End", object->transform(), {0.0f, kFloorAt.y - kRopeTopY}, "", {}, 0)->transform();
    rope->segmentCount = kRopeSegments;
    rope->lineWidth = kRopeWidth;
    rope->line = object->AddComponent<LineRenderer>();
    rope->line->startColor = rope->line->endColor = Color::FromHex("#8a5528");
    rope->line->sortingOrder = kRopeOrder;
    return rope;
}

void AddFloor(BalloonEnemyController& balloon, Transform* root) {
    StructureDef def{StructureMaterial::Wood, StructureShape::Plank, kFloorSize, kFloorAt};
    GameObject* floor = BuildStructure(def, root);
    floor->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    if (auto* look = floor->GetComponent<SpriteRenderer>()) look->sortingOrder = kFloorOrder;
    balloon.bottomPlatform = floor;
    for (float x : {-kFloorEnd, kFloorEnd}) {
        balloon.bottomRopes.emplace_back(HangingRope(root, x));
        balloon.knots.emplace_back(Part("Knot", root, {x, kFloorAt.y}, Art("knot"), kCentre, kPlateOrder));
    }
    GameObject* crate = Part("Crate", root, kCrateAt, Art("crate"), kCentre, kFloorOrder);
    crate->tag = "Wood";
    auto* body = crate->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetMass(kCrateMass);
    crate->AddComponent<BoxCollider2D>()->SetSize(kCrateSize);
    balloon.woodCube = body;
}

void AddPlates(BalloonEnemyController& balloon, Transform* root) {
    for (int i = 0; i < BalloonEnemyController::kPlateCount; ++i) {
        const PlateSpot& spot = kPlates[i];
        GameObject* plate = Part("Plate" + std::to_string(i), root, spot.at, Art(spot.art), kCentre,
                                 kPlateOrder, spot.rotation);
        auto* body = plate->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetUseAutoMass(true);
        auto* box = HitZone<BoxCollider2D>(balloon, *plate);
        box->SetSize(spot.size);
        box->SetDensity(kPlateDensity);
        balloon.metalPlates[static_cast<size_t>(i)] = body;
    }
    for (const RopeSpot& spot : kPlateRopes) {
        GameObject* rope = Part("PlateRope", root, {}, "", {}, 0);
        auto* line = rope->AddComponent<LineRenderer>();
        line->useWorldSpace = false;
        line->SetPositions({spot.from, spot.to});
        line->startWidth = line->endWidth = kRopeWidth;
        line->startColor = line->endColor = Color::FromHex("#2b2118");
        line->sortingOrder = kRopeOrder;
        balloon.ropes.emplace_back(rope);
    }
}

GameObject* Smoke(Transform* root, Vec2 at) {
    GameObject* object = Part("DamageSmoke", root, at, "", {}, 0);
    auto* smoke = object->AddComponent<ParticleSystem>();
    smoke->startColor = Color::FromHex("#5b5550");
    smoke->startColor2 = Color::FromHex("#a9a39c");
    smoke->startLifetime = {1.0f, 1.8f};
    smoke->startSpeed = {1.0f, 2.0f};
    smoke->startSize = {0.5f, 0.9f};
    smoke->rateOverTime = 12.0f;
    smoke->shape.radius = 0.3f;
    smoke->simulationSpace = ParticleSimulationSpace::World;
    smoke->sortingOrder = kSmokeOrder;
    object->SetActive(false);
    return object;
}
}  // namespace

void VehicleKinds::BuildBalloonCarrier(GameObject& root) {
    root.tag = "Enemy";
    root.layer = LayerMask::NameToLayer("enemy");
    auto* balloon = root.AddComponent<BalloonEnemyController>();
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    balloon->CenterOfBody = Part("Centre", root.transform(), kEnvelopeAt, "", {}, 0)->transform();
    AddEnvelope(*balloon, root.transform());
    AddBasket(*balloon, root.transform());
    AddFloor(*balloon, root.transform());
    AddPlates(*balloon, root.transform());
    for (size_t i = 0; i < balloon->damageParticles.size(); ++i)
        balloon->damageParticles[i] = Smoke(root.transform(), kSmokeAt[i]);
    GameObject* burst = Part("Burst", root.transform(), kBurstAt, Art("burst"), kCentre, kBurstOrder);
    burst->SetActive(false);
    balloon->deadlyExplosion = burst;

    balloon->archerTemplate = {EnemyTemplates::kArcher, EnemyTemplates::BuildArcher};
    balloon->crossbowmanTemplate = {EnemyTemplates::kCrossbowman, EnemyTemplates::BuildCrossbowman};
    balloon->archer = balloon->MakeRider(balloon->archerTemplate, balloon->archerPosition);
    balloon->crossbowman = balloon->MakeRider(balloon->crossbowmanTemplate, balloon->crossbowmanPosition);
}

}  // namespace ff
