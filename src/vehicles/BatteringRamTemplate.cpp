// The battering ram's template: a cart on a sliding box that stands on the ground, the wooden base
// the riders stand on, the forward and aft walls with the roof across them (each a wooden
// structure riding on the cart on a kinematic body of its own), the iron-headed log hung under the
// roof, two wheels whose colliders wake only at a wreck, the wreck's outline, the hole checker under
// the front and the trigger box that meets the player and blasts. Two swordsmen ride inside, the
// front one first. Drawn facing left, toward the player. Cart units: the ground under it on y = 0.
#include <cstdint>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/vehicles/BatteringRam.h"
#include "src/vehicles/BatteringRamPart.h"
#include "src/vehicles/VehicleKinds.h"
#include "src/world/Explodable.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kCartMass = 120.0f;  // kg: the riders' 40 kg each must not tip it
constexpr float kFloor = 1.05f;      // the base's top, where the riders stand
constexpr Vec2 kBoxSize{5.0f, kFloor};
constexpr float kWheelRadius = 0.55f;
constexpr float kWheelX = 1.75f;
constexpr Vec2 kFrontRiderAt{-1.1f, kFloor};
constexpr Vec2 kBackRiderAt{0.9f, kFloor};
constexpr uint32_t kFractureSeed = 8114;

enum Order { kLogOrder = 560, kWallOrder = 600, kBaseOrder = 620, kRoofOrder = 640, kWheelOrder = 660 };

std::string Art(const char* name) {
    return std::string("batteringram/") + name;
}

// Counter-clockwise about the part's centre.
std::vector<Vec2> Box(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

struct PartLook {
    const char* name;
    Vec2 at;
    const char* art;
    std::vector<Vec2> outline;
    int order;
};

// A wooden structure in the cart's own picture, carried by the cart until it is shot away.
GameObject* WoodenPart(BatteringRam& ram, const PartLook& look, uint32_t seed) {
    StructureDef def{MaterialKind::Wood, StructureShape::Block, {}, look.at};
    def.fractureSeed = seed;
    GameObject* part = BuildStructure(def, ram.transform());
    part->name = look.name;
    auto* picture = part->GetComponent<SpriteRenderer>();
    picture->sprite = EnemyRig::Art(Art(look.art), kCentre);
    picture->sortingOrder = look.order;
    part->GetComponent<PolygonCollider2D>()->SetPoints(look.outline);
    // Its collider joins the cart's body, so the part rolls, tips and falls with the cart; a body
    // of its own under the cart's would keep its own pose.
    auto* ownBody = part->GetComponent<Rigidbody2D>();
    ownBody->SetEnabled(false);
    Destroy(ownBody);
    // Cut again, now from the cart's picture and outline.
    part->GetComponent<Explodable>()->PrepareFragments(seed);
    part->AddComponent<BatteringRamPart>()->ram = &ram;
    ram.burnSprites.emplace_back(picture);
    return part;
}

GameObject* Wheel(BatteringRam& ram, const char* name, float x) {
    GameObject* wheel = Part(name, ram.transform(), {x, kWheelRadius}, Art("wheel"), kCentre, kWheelOrder);
    // A broken vehicle part's layer: a loose wheel meets the ground and the wreck, not the box.
    wheel->layer = LayerMask::NameToLayer("deadBody");
    auto* rim = wheel->AddComponent<CircleCollider2D>();
    rim->SetRadius(kWheelRadius);
    rim->SetEnabled(false);
    wheel->AddComponent<BatteringRamPart>()->ram = &ram;
    ram.burnSprites.emplace_back(wheel->GetComponent<SpriteRenderer>());
    return wheel;
}

void AddCartBody(GameObject& root) {
    root.layer = LayerMask::NameToLayer("holder");
    root.tag = "BatteringRam";
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetMass(kCartMass);
    // Only its roll moves it sideways: resting on the ground's outline alone, it would creep.
    body->SetConstraints(kFreezePositionX);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->SetSize(kBoxSize);
    box->SetOffset({0.0f, kBoxSize.y * 0.5f});
}

void AddWreckShapes(BatteringRam& ram) {
    GameObject* wreck = Part("WreckOutline", ram.transform(), {0.0f, 0.7f}, "", {}, 0);
    auto* outline = wreck->AddComponent<BoxCollider2D>();
    outline->SetSize({5.4f, 0.75f});
    outline->SetEnabled(false);
    ram.bodyCollider = outline;

    GameObject* reach = Part("RamTrigger", ram.transform(), {-0.2f, 2.1f}, "", {}, 0);
    auto* trigger = reach->AddComponent<BoxCollider2D>();
    trigger->SetSize({6.2f, 4.2f});
    trigger->SetIsTrigger(true);

    ram.holeChecker = Part("HoleChecker", ram.transform(), {-kWheelX, 0.0f}, "", {}, 0)->transform();
}

// A rider stands on a kinematic body that the cart carries.
GretchinSwordsman* Rider(BatteringRam& ram, const char* name, Vec2 at) {
    GameObject* stand = GameObject::Create(name, ram.transform());
    stand->transform()->SetLocalPosition(at);
    EnemyTemplates::BuildSwordsman(*stand);
    stand->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* rider = stand->GetComponentInChildren<GretchinSwordsman>(true);
    rider->ram = ram.gameObject();
    rider->idleType = SwordsmanIdleType::Standing;
    return rider;
}

}  // namespace

BatteringRam* VehicleKinds::BuildBatteringRam(GameObject& root) {
    AddCartBody(root);
    auto* ram = root.AddComponent<BatteringRam>();

    GameObject* base =
        WoodenPart(*ram, {"BasePart", {0.0f, 0.85f}, "base", Box({5.4f, 0.4f}), kBaseOrder}, kFractureSeed);
    ram->basePart = base->GetComponent<PolygonCollider2D>();
    ram->basePart->SetEnabled(false);  // the cart's box carries the riders until a wreck
    ram->forwardPart =
        WoodenPart(*ram,
                   {"ForwardPart",
                    {-2.35f, 2.3f},
                    "forward",
                    {{-0.3f, -1.25f}, {0.3f, -1.25f}, {0.3f, 1.25f}, {-0.05f, 1.25f}, {-0.3f, 0.875f}},
                    kWallOrder},
                   kFractureSeed + 1);
    ram->aftPart =
        WoodenPart(*ram, {"AftPart", {2.35f, 2.3f}, "aft", Box({0.5f, 2.5f}), kWallOrder}, kFractureSeed + 2);
    ram->topPart = WoodenPart(*ram,
                              {"TopPart",
                               {0.0f, 3.85f},
                               "top",
                               {{-3.0f, -0.3f}, {3.0f, -0.3f}, {2.6f, 0.3f}, {-2.6f, 0.3f}},
                               kRoofOrder},
                              kFractureSeed + 3);

    GameObject* log = Part("RamLog", root.transform(), {-1.0f, 3.05f}, Art("ram_head"), kCentre, kLogOrder);
    log->AddComponent<BatteringRamPart>()->ram = ram;
    ram->burnSprites.emplace_back(log->GetComponent<SpriteRenderer>());

    ram->forwardWheel = Wheel(*ram, "ForwardWheel", -kWheelX);
    ram->backWheelCollider = Wheel(*ram, "BackWheel", kWheelX)->GetComponent<CircleCollider2D>();
    AddWreckShapes(*ram);

    ram->enemy1 = Rider(*ram, "FrontRider", kFrontRiderAt);
    ram->enemy2 = Rider(*ram, "BackRider", kBackRiderAt);
    EnemyRig::AddController(root, "batteringram");
    return ram;
}

}  // namespace ff
