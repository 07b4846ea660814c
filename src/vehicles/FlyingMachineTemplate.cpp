// The flying machine's template: a flying holder whose box rests on the structure, the machine
// above it, and the craft's body, the transform that rises and hops. The body carries the hull's
// collider and picture (the hull fragments wait hidden under the picture), the rotor on its mast,
// the front gun at the nose and the back gun on the rear deck behind its plating, both muzzles
// pointing left toward the player, the flashes, the smoke of a damaged craft and the take-off dust.
// Every part the hits throw off has a body that stays out of the simulation until then. Body
// units: the hull's centre at (0, 0), kHullAbove over the holder's base.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/EnemyRig.h"
#include "src/vehicles/FlyerEffects.h"
#include "src/vehicles/FlyingMachine.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
using EnemyRig::Part;
using FlyerEffects::Puffs;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kHullAbove = 1.0f;  // units from the holder's base to the hull's centre
constexpr Vec2 kHolderSize{2.6f, 0.3f};
constexpr float kHolderDensity = 2.0f;
constexpr float kHolderFriction = 0.8f;
constexpr float kPieceDensity = 2.0f;
constexpr int kFrontBallDamage = 15;
constexpr int kBackBallDamage = 10;
constexpr Vec2 kFrontGunAt{-1.45f, -0.2f};  // the breech; the barrel reaches left
constexpr Vec2 kFrontMuzzle{-1.15f, 0.0f};  // on the gun
constexpr Vec2 kBackGunAt{1.25f, 0.92f};
constexpr Vec2 kBackMuzzle{-1.25f, 0.0f};
constexpr Vec2 kPlatingAt{0.55f, 0.9f};
constexpr Vec2 kMastAt{-0.45f, 0.6f};
constexpr Vec2 kRotorOnMast{0.0f, 1.25f};
constexpr Vec2 kRudderAt{1.9f, 0.25f};
constexpr Vec2 kSmokeAt{0.9f, 0.6f};
constexpr Vec2 kDustAt{0.0f, 0.1f};  // on the holder's base, where the craft left it
struct Fragment {
    Vec2 at;
    const char* art;
};
constexpr Fragment kFragments[] = {{{-1.0f, 0.2f}, "fragment_a"},
                                   {{0.1f, -0.3f}, "fragment_b"},
                                   {{1.0f, 0.25f}, "fragment_a"},
                                   {{0.5f, -0.45f}, "fragment_b"}};

enum Order {
    kRudderOrder = 290,
    kMastOrder = 295,
    kHullOrder = 300,
    kFragmentOrder = 301,
    kBackGunOrder = 305,
    kPlatingOrder = 310,
    kFrontGunOrder = 315,
    kRotorOrder = 320
};

std::string Art(const char* name) {
    return std::string("flymachine/") + name;
}

// A part a hit will throw off: its own body out of the simulation, a box that wakes with it.
GameObject* Piece(const char* name, Transform* parent, Vec2 at, const char* art, Vec2 pivot, int order,
                  Vec2 size, Vec2 offset, std::vector<Ref<Rigidbody2D>>& parts,
                  std::vector<Ref<Collider2D>>& colliders) {
    GameObject* piece = Part(name, parent, at, Art(art), pivot, order);
    piece->layer = LayerMask::NameToLayer("deadBody");
    auto* weight = piece->AddComponent<Rigidbody2D>();
    weight->SetUseAutoMass(true);
    weight->SetSimulated(false);
    auto* box = piece->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetDensity(kPieceDensity);
    box->SetEnabled(false);
    parts.emplace_back(weight);
    colliders.emplace_back(box);
    return piece;
}

void BuildHolder(GameObject& root) {
    root.layer = LayerMask::NameToLayer("holder");
    auto* weight = root.AddComponent<Rigidbody2D>();
    weight->SetUseAutoMass(true);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->SetSize(kHolderSize);
    box->SetOffset({0.0f, kHolderSize.y * 0.5f});
    box->SetDensity(kHolderDensity);
    box->SetFriction(kHolderFriction);
    auto* holder = root.AddComponent<EnemyFlyingHolder>();
    holder->rb = weight;
    holder->boxCollider = box;
}

// The hull's outline: the one collider damage finds.
void HullCollider(FlyingMachine& machine, GameObject& craft) {
    craft.tag = "Enemy";
    craft.layer = machine.gameObject()->layer;
    craft.AddComponent<BodyPart>()->parent = &machine;
    craft.AddComponent<PolygonCollider2D>()->SetPoints({{-1.9f, 0.35f},
                                                        {-1.3f, 0.7f},
                                                        {1.6f, 0.7f},
                                                        {2.1f, 0.45f},
                                                        {1.8f, -0.45f},
                                                        {1.1f, -0.72f},
                                                        {-1.2f, -0.72f},
                                                        {-1.9f, -0.3f}});
}

void HullAndFragments(FlyingMachine& machine, Transform* craft) {
    GameObject* hull = Part("Hull", craft, {}, Art("hull"), kCentre, kHullOrder);
    for (const Fragment& fragment : kFragments) {
        GameObject* piece =
            Part("Fragment", hull->transform(), fragment.at, Art(fragment.art), kCentre, kFragmentOrder);
        piece->layer = LayerMask::NameToLayer("deadBody");
        auto* weight = piece->AddComponent<Rigidbody2D>();
        weight->SetUseAutoMass(true);
        weight->SetSimulated(false);
        auto* box = piece->AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 0.4f});
        box->SetDensity(kPieceDensity);
        piece->SetActive(false);
        machine.explodableParts.emplace_back(weight);
    }
}

void Guns(FlyingMachine& machine, Transform* craft) {
    GameObject* front = Piece("FrontGun", craft, kFrontGunAt, "front_gun", {1.0f, 0.5f}, kFrontGunOrder,
                              {1.2f, 0.3f}, {-0.6f, 0.0f}, machine.breakParts2, machine.breakPartsColliders2);
    machine.frontGun = Part("FrontMuzzle", front->transform(), kFrontMuzzle, "", {}, 0)->transform();
    machine.shootFX_front =
        Puffs(machine.frontGun.Get(), "shootFX_front", {}, 8, 3.0f, Color::FromHex("#ffb23f"));

    GameObject* back = Piece("BackGun", craft, kBackGunAt, "back_gun", {1.0f, 0.7f}, kBackGunOrder,
                             {1.3f, 0.3f}, {-0.65f, 0.0f}, machine.breakParts1, machine.breakPartsColliders1);
    machine.backGun = Part("BackMuzzle", back->transform(), kBackMuzzle, "", {}, 0)->transform();
    machine.shootFX_back =
        Puffs(machine.backGun.Get(), "shootFX_back", {}, 8, 3.0f, Color::FromHex("#ffb23f"));
    Piece("Plating", craft, kPlatingAt, "plating", kCentre, kPlatingOrder, {0.5f, 0.6f}, {},
          machine.breakParts1, machine.breakPartsColliders1);
}

void Rotor(FlyingMachine& machine, Transform* craft) {
    GameObject* mast = Piece("Mast", craft, kMastAt, "mast", {0.5f, 0.0f}, kMastOrder, {0.2f, 1.3f},
                             {0.0f, 0.65f}, machine.breakParts2, machine.breakPartsColliders2);
    GameObject* rotor = Part("Rotor", mast->transform(), kRotorOnMast, "", {}, 0);
    auto* propeller = rotor->AddComponent<FlyerPropeller>();
    propeller->blades = Part("Blades", rotor->transform(), {}, Art("blades"), kCentre, kRotorOrder)
                            ->GetComponent<SpriteRenderer>();
    propeller->pop = Puffs(rotor->transform(), "propellerPop", {}, 14, 3.0f, Color::FromHex("#e6e1d8"));
    machine.propeller = propeller;
}
}  // namespace

void VehicleKinds::BuildFlyingMachine(GameObject& root) {
    BuildHolder(root);
    GameObject* figure = Part("Machine", root.transform(), {}, "", {}, 0);
    figure->tag = "Enemy";
    figure->layer = LayerMask::NameToLayer("enemy");
    auto* machine = figure->AddComponent<FlyingMachine>();
    machine->flyingHolder = root.GetComponent<EnemyFlyingHolder>();
    machine->flyingHolder->enemy = machine;
    machine->playerDamageMain = kFrontBallDamage;
    machine->playerDamageSecondary = kBackBallDamage;

    GameObject* craft = Part("Body", figure->transform(), {0.0f, kHullAbove}, "", {}, 0);
    machine->body = craft->transform();
    machine->CenterOfBody = craft->transform();
    machine->bloodSpawnPosition = craft->transform();
    HullCollider(*machine, *craft);
    HullAndFragments(*machine, craft->transform());
    Guns(*machine, craft->transform());
    Rotor(*machine, craft->transform());
    Piece("Rudder", craft->transform(), kRudderAt, "rudder", {0.0f, 0.5f}, kRudderOrder, {0.8f, 0.7f},
          {0.4f, 0.0f}, machine->breakParts2, machine->breakPartsColliders2);
    machine->damagedSmoke = FlyerEffects::Smoke(craft->transform(), "damagedSmoke", kSmokeAt);
    machine->dust = Puffs(figure->transform(), "dust", kDustAt, 16, 3.5f, Color::FromHex("#a9a39c"));
}

}  // namespace ff
