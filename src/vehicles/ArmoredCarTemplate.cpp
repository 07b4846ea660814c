// The rocket car's template: a kinematic body carrying the armour collider, the engine on the
// rear deck (the one collider a hit must come from), the launcher on its roof mount, the exhaust
// pipe and the wheels. The hull is drawn as two pre-cut halves; the halves, the wheels, the tube
// and the engine casing each carry a body that stays out of the simulation until the explosion
// throws them. The car is drawn facing left, toward the player. Car units: wheels on y = 0.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/EnemyRig.h"
#include "src/vehicles/ArmoredCar.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kPieceDensity = 2.0f;
constexpr Vec2 kEngineAt{2.2f, 3.0f};
constexpr Vec2 kEngineSize{2.0f, 1.2f};
constexpr Vec2 kLauncherAt{-0.6f, 2.75f};
constexpr Vec2 kMuzzleOnTube{-3.3f, 0.0f};
constexpr float kBigWheelRadius = 0.8f;
constexpr float kSmallWheelRadius = 0.5f;
constexpr float kSmallWheelX[] = {-2.6f, -1.5f, -0.4f};

enum Order {
    kExhaustOrder = 270,
    kEngineOrder = 280,
    kTubeOrder = 290,
    kHullOrder = 300,
    kMountOrder = 310,
    kFanOrder = 320,
    kWheelOrder = 360
};

std::string Art(const char* name) {
    return std::string("armoredcar/") + name;
}

// A piece the explosion will throw: its own body, out of the simulation, and a collider that
// wakes with it.
GameObject* Piece(ArmoredCar& car, const char* name, Transform* parent, Vec2 at, const char* art, int order,
                  Collider2D* (*shape)(GameObject&)) {
    GameObject* piece = Part(name, parent, at, Art(art), kCentre, order);
    piece->layer = LayerMask::NameToLayer("deadBody");
    auto* body = piece->AddComponent<Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetSimulated(false);
    Collider2D* outline = shape(*piece);
    outline->SetDensity(kPieceDensity);
    outline->SetEnabled(false);
    car.brokenRbs.emplace_back(body);
    car.brokenColls.emplace_back(outline);
    return piece;
}

CircleCollider2D* Wheel(GameObject& piece, float radius) {
    auto* circle = piece.AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
}

Collider2D* BigWheel(GameObject& piece) {
    return Wheel(piece, kBigWheelRadius);
}

Collider2D* SmallWheel(GameObject& piece) {
    return Wheel(piece, kSmallWheelRadius);
}

Collider2D* HullFrontShape(GameObject& piece) {
    auto* outline = piece.AddComponent<PolygonCollider2D>();
    outline->SetPoints({{-1.75f, -0.8f}, {1.75f, -0.8f}, {1.75f, 0.8f}, {-0.85f, 0.8f}, {-1.75f, 0.1f}});
    return outline;
}

Collider2D* HalfBox(GameObject& piece) {
    auto* box = piece.AddComponent<BoxCollider2D>();
    box->SetSize({3.4f, 1.5f});
    return box;
}

Collider2D* TubeBox(GameObject& piece) {
    auto* box = piece.AddComponent<BoxCollider2D>();
    box->SetSize({3.4f, 0.65f});
    box->SetOffset({-1.5f, 0.0f});
    return box;
}

Collider2D* CasingBox(GameObject& piece) {
    auto* box = piece.AddComponent<BoxCollider2D>();
    box->SetSize(kEngineSize);
    return box;
}

// A collider the damage finds, on the car's own body.
template <class Shape>
Shape* Armour(ArmoredCar& car, const char* name, Vec2 at) {
    GameObject* area = Part(name, car.transform(), at, "", {}, 0);
    area->tag = "Enemy";
    area->layer = car.gameObject()->layer;
    area->AddComponent<BodyPart>()->parent = &car;
    return area->AddComponent<Shape>();
}
}  // namespace

void VehicleKinds::BuildArmoredCar(GameObject& root) {
    root.tag = "Enemy";
    root.layer = LayerMask::NameToLayer("enemy");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* car = root.AddComponent<ArmoredCar>();
    car->body = body;
    car->CenterOfBody = Part("CenterOfBody", root.transform(), {0.0f, 1.6f}, "", {}, 0)->transform();
    car->link = Part("Link", root.transform(), {}, "", {}, 0);
    car->moveLink = Part("MoveLink", root.transform(), {}, "", {}, 0);

    Armour<PolygonCollider2D>(*car, "Armour", {})
        ->SetPoints({{-3.5f, 0.8f}, {3.5f, 0.8f}, {3.5f, 2.4f}, {-2.6f, 2.4f}, {-3.5f, 1.7f}});
    auto* engine = Armour<BoxCollider2D>(*car, "Engine", kEngineAt);
    engine->SetSize(kEngineSize);
    car->engineColl = engine;
    car->engineAnim = EnemyRig::AddController(*engine->gameObject(), "armoredcar");
    GameObject* casing = Piece(*car, "block", engine->transform(), {}, "engine", kEngineOrder, CasingBox);
    car->engineSr = casing->GetComponent<SpriteRenderer>();
    Part("fan", engine->transform(), {-0.65f, 0.05f}, Art("engine_fan"), kCentre, kFanOrder);

    GameObject* front = Piece(*car, "HullFront", root.transform(), {-1.75f, 1.625f}, "hull_front", kHullOrder,
                              HullFrontShape);
    Part("Mount", front->transform(), kLauncherAt - Vec2{-1.75f, 1.625f} + Vec2{0.0f, -0.15f},
         Art("launcher_mount"), kCentre, kMountOrder);
    GameObject* rear =
        Piece(*car, "HullRear", root.transform(), {1.75f, 1.625f}, "hull_rear", kHullOrder, HalfBox);
    car->exhaust =
        Part("Exhaust", rear->transform(), {1.6f, 0.75f}, Art("exhaust"), {0.5f, 0.0f}, kExhaustOrder)
            ->transform();

    car->gunTr = Part("Launcher", root.transform(), kLauncherAt, "", {}, 0)->transform();
    GameObject* tube = Piece(*car, "Tube", car->gunTr.Get(), {}, "launcher", kTubeOrder, TubeBox);
    tube->GetComponent<SpriteRenderer>()->sprite = EnemyRig::Art(Art("launcher"), {0.9167f, 0.5f});
    car->cannon = tube->transform();
    car->projSpawnPosition = Part("Muzzle", tube->transform(), kMuzzleOnTube, "", {}, 0)->transform();

    car->bigWheel =
        Piece(*car, "BigWheel", root.transform(), {2.3f, kBigWheelRadius}, "wheel_big", kWheelOrder, BigWheel)
            ->transform();
    for (float x : kSmallWheelX) {
        car->smallWheels.emplace_back(Piece(*car, "SmallWheel", root.transform(), {x, kSmallWheelRadius},
                                            "wheel_small", kWheelOrder, SmallWheel)
                                          ->transform());
    }
}

}  // namespace ff
