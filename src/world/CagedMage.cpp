/*
 * Assembles one cage-and-cannon object from child objects and hands their components to a
 * MageWomanController, which this code fills but does not drive. CagedMage::Build makes the root
 * inactive, adds the controller, then lets BuildCage and BuildCannon create children and write
 * into the controller's fields. Picture and Effect are the shared steps for a sprite and for a
 * particle system that emits nothing by itself. Activating the root comes last, because the
 * controller must find its lists and references filled when it wakes.
 */
#include "src/world/CagedMage.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/EnemyController.h"
#include "src/level/PlacementTuning.h"
#include "src/world/Explodable.h"
#include "src/world/MageWomanController.h"
#include "src/world/MechanismKinds.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr const char* kArt = "assets/art/mechanisms/";
constexpr const char* kCageLooks[] = {"cage_intact", "cage_crack_1", "cage_crack_2"};
constexpr int kMageOrder = 6, kCageOrder = 7, kCannonOrder = 6, kEffectOrder = 8;
// BuildCage centres the row with the fixed 2.0f, the middle index of five bars, so a new count
// needs a new middle.
constexpr int kCageBars = 5;
constexpr float kBarSpacing = 0.42f;  // units between the bars' centres
constexpr Vec2 kBarSize{0.25f, 1.5f};
constexpr float kBarMass = 2.0f;  // kg

struct CannonPart {
    const char* picture;
    Vec2 offset;  // units from the cannon's centre
    Vec2 size;    // units
};
constexpr CannonPart kCannonParts[] = {{"frost_cannon_barrel", {0.3f, 0.45f}, {1.8f, 0.8f}},
                                       {"frost_cannon_carriage", {0.0f, -0.3f}, {1.6f, 1.0f}}};

SpriteRenderer* Picture(GameObject& object, const std::string& name, int order) {
    auto* look = object.AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(kArt + name + ".svg");
    look->sortingOrder = order;
    return look;
}

// With a zero rate, no looping and no play on awake, the effect stays silent until the caller
// changes these settings, or adds bursts and something plays it. World space leaves particles
// already emitted where they are when the emitter moves.
ParticleSystem* Effect(GameObject& parent, const char* name, Color a, Color b) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* effect = object->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->looping = false;
    effect->startColor = a;
    effect->startColor2 = b;
    effect->rateOverTime = 0.0f;
    effect->sortingOrder = kEffectOrder;
    effect->simulationSpace = ParticleSimulationSpace::World;
    return effect;
}

// The cage: the placeholder enemy, the collider hits reach, the three looks and the loose bars.
std::vector<Ref<Rigidbody2D>> BuildCage(GameObject& root, MageWomanController& mage) {
    GameObject* cage = GameObject::Create("Cage", root.transform());
    cage->tag = "FrostCage";
    cage->layer = LayerMask::NameToLayer(kStructureLayer);
    cage->AddComponent<FakeEnemyController>();
    cage->AddComponent<BoxCollider2D>()->SetSize(CagedMage::kCageSize);
    for (const char* look : kCageLooks) {
        GameObject* sprite = GameObject::Create(look, cage->transform());
        auto* renderer = Picture(*sprite, look, kCageOrder);
        // The list is still empty for the first look, so that one gets white and the later ones
        // are fully transparent; the test must stay ahead of the emplace_back.
        renderer->color = mage.cageSprites.empty() ? Color::White() : Color::Clear();
        mage.cageSprites.emplace_back(renderer);
    }
    std::vector<Ref<Rigidbody2D>> bars;
    for (int i = 0; i < kCageBars; ++i) {
        GameObject* bar = GameObject::Create("Cage bar", cage->transform());
        bar->layer = LayerMask::NameToLayer(Explodable::kPassingPiecesLayer);
        // Indices 0 to 4 give x = -0.84, -0.42, 0, 0.42 and 0.84, a row centred on the cage.
        bar->transform()->SetLocalPosition({(static_cast<float>(i) - 2.0f) * kBarSpacing, 0.0f});
        Picture(*bar, "cage_piece", kCageOrder);
        auto* body = bar->AddComponent<Rigidbody2D>();
        body->SetMass(kBarMass);
        bar->AddComponent<BoxCollider2D>()->SetSize(kBarSize);
        // An inactive bar is neither drawn nor simulated; Build passes its body to the controller
        // as one of the explodableParts.
        bar->SetActive(false);
        bars.emplace_back(body);
    }
    return bars;
}

// The cannon: the figure that takes the hits and blows the frost, and the parts it falls into,
// which draw it while it stands.
void BuildCannon(GameObject& root, MageWomanController& mage, float side) {
    const Vec2 at{CagedMage::kCannonOffset.x * side, CagedMage::kCannonOffset.y};
    GameObject* figure = GameObject::Create("FrostCannon", root.transform());
    figure->tag = "FrostCannon";
    figure->layer = LayerMask::NameToLayer(kStructureLayer);
    figure->transform()->SetLocalPosition(at);
    figure->AddComponent<BoxCollider2D>()->SetSize({1.8f, 1.6f});
    ParticleSystem* frost = Effect(*figure, "Frost", Color::FromHex("#eaf8ff"), Color::FromHex("#9fd2ea"));
    // The nozzle sits on the cage's side of the cannon: with side 1 it is at x = -3.4 + 1.1 =
    // -2.3, short of the cage's left edge at -1.2.
    frost->transform()->SetLocalPosition({1.1f * side, 0.45f});
    frost->transform()->SetLocalRotation(-90.0f * side);  // the cone blows along its up: at the cage
    // Overrides Effect's silent defaults, so the frost blows as soon as the root is activated.
    frost->looping = true;
    frost->playOnAwake = true;
    frost->rateOverTime = 40.0f;
    frost->startLifetime = MinMax(0.3f, 0.5f);
    frost->startSpeed = MinMax(4.0f, 6.0f);
    frost->startSize = MinMax(0.12f, 0.3f);
    frost->shape.angle = 8.0f;
    frost->shape.radius = 0.15f;
    mage.frost = frost;
    mage.canonAnim = figure;
    for (const CannonPart& part : kCannonParts) {
        GameObject* piece = GameObject::Create(part.picture, root.transform());
        piece->layer = LayerMask::NameToLayer(kStructureLayer);
        // Pieces hang on the root, not on the figure, so their position adds the cannon's own
        // offset. For side -1 the barrel lands at x = 3.4 - 0.3 = 3.1.
        piece->transform()->SetLocalPosition(at + Vec2{part.offset.x * side, part.offset.y});
        piece->transform()->SetLocalScale({side, 1.0f});
        Picture(*piece, part.picture, kCannonOrder);
        // Kinematic keeps the standing part from falling, and the disabled collider below leaves
        // the hits to the figure's box.
        piece->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* collider = piece->AddComponent<PolygonCollider2D>();
        collider->SetPoints(MechanismKinds::BoxOutline(part.size));
        collider->SetEnabled(false);
        mage.cannonParts.emplace_back(collider);
    }
}
}  // namespace

GameObject* CagedMage::Build(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* root = GameObject::Create(kKind, parent);
    root->SetActive(false);  // every part is in place before the controller wakes
    root->transform()->SetPosition(placement.position);
    auto* mage = root->AddComponent<MageWomanController>();
    PlacementTuning(placement).Read("cannonHealth", mage->cannonHealth);
    // Mirrors the cannon's x values: 1 keeps kCannonOffset.x at -3.4, left of the cage; -1 turns
    // it into 3.4, on the right.
    const float side = placement.facingLeft ? 1.0f : -1.0f;  // the cannon stands on the player's side

    GameObject* figure = GameObject::Create("Mage", root->transform());
    figure->transform()->SetLocalPosition({0.0f, -0.45f});
    Picture(*figure, "mage", kMageOrder);
    mage->womanAnim = figure->AddComponent<Animator>();
    mage->explodableParts = BuildCage(*root, *mage);
    BuildCannon(*root, *mage, side);
    mage->foundation = Effect(*root, "Foundation", Color::FromHex("#9fd2ea"), Color::FromHex("#eaf8ff"));
    mage->flash = Effect(*root, "Flash", Color::FromHex("#fff3b0"), Color::White());
    for (ParticleSystem* burst : {mage->foundation.Get(), mage->flash.Get()}) {
        burst->bursts.push_back({0.0f, 30, 1, 0.01f});
        burst->startLifetime = MinMax(0.5f, 1.0f);
        burst->startSpeed = MinMax(2.0f, 5.0f);
        burst->startSize = MinMax(0.2f, 0.5f);
        burst->shape.type = ParticleShapeType::Circle;
        burst->shape.radius = 1.0f;
    }
    root->SetActive(true);
    return root;
}

}  // namespace ff
