/*
 * Builds the gunner figure and the small pictures of the aim display and the popup in code, and
 * hands each builder to Templates under its name. A builder receives a root object and fills it.
 * BuildPlayer adds the controller first, hangs the body parts below the root, gathers the hit
 * colliders into one Body for the health, dresses the parts and then fits a launcher into each
 * weapon slot. The functions that choose a launcher picture and its pivot split weapons into
 * minigun and everything else, so the same test must decide both or the picture sits wrongly in
 * the hand.
 */
#include "src/player/PlayerRig.h"

#include <array>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/UiBuilder.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerBodyPart.h"
#include "src/player/PlayerClothing.h"
#include "src/player/PlayerController.h"
#include "src/player/ShootingManager.h"

namespace ff {

namespace {
// Art joins this folder, a bare picture name and ".svg", so names passed to it carry neither path
// nor ending.
constexpr const char* kArtFolder = "assets/art/player/";
constexpr const char* kPlayerController = "assets/anim/player/player.json";
constexpr const char* kLauncherController = "assets/anim/player/launcher.json";
constexpr const char* kForeground = "Foreground";

int PlayerLayer() {
    return LayerMask::NameToLayer("player");
}

// A sprite part of the rig under parent.
GameObject* Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art,
                 Vec2 pivot, int order) {
    GameObject* part = GameObject::Create(name, parent);
    part->layer = PlayerLayer();
    part->transform()->SetLocalPosition(position);
    // Without an art name the part is a bare joint with no renderer, as Body, Shoulder and Gun
    // are; the pivot and order passed for it are then unused.
    if (!art.empty()) {
        auto* renderer = part->AddComponent<SpriteRenderer>();
        renderer->sprite = PlayerRig::Art(art, pivot);
        renderer->sortingOrder = order;
    }
    return part;
}

// A part the enemies and falling pieces can hit.
template <class Shape>
Shape* HitArea(GameObject* part, PlayerController* player, PlayerHealth::Body& hitAreas) {
    part->tag = "Player1";  // what enemy shots, blows and probes look for
    auto* shape = part->AddComponent<Shape>();
    part->AddComponent<PlayerBodyPart>()->parent = player;
    // The order of the HitArea calls becomes the index in bodyparts, and the health picks parts by
    // that index.
    hitAreas.bodyparts.push_back(shape);
    return shape;
}

// One run lasts 1.5 s at 14 particles a second, about 21 in all. It neither starts by itself nor
// loops, because the minigun's recoil starts it and starts it again once it has played out. World
// space leaves the smoke where it came out while the launcher turns, and order 660 puts it over
// the minigun's 650.
ParticleSystem* OverheatSmoke(Transform* parent) {
    GameObject* object = GameObject::Create("Overheat", parent);
    auto* smoke = object->AddComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->looping = false;
    smoke->duration = 1.5f;
    smoke->startLifetime = MinMax(0.8f, 1.4f);
    smoke->startSpeed = MinMax(0.6f, 1.4f);
    smoke->startSize = MinMax(0.3f, 0.6f);
    smoke->startColor = Color::FromHex("#5b5550");
    smoke->startColor2 = Color::FromHex("#a9a39c");
    smoke->gravityModifier = -0.05f;
    smoke->rateOverTime = 14.0f;
    smoke->simulationSpace = ParticleSimulationSpace::World;
    smoke->sortingOrder = 660;
    return smoke;
}

// Makes the launcher of one slot with its extra pieces and gives the rack references to them. The
// picture, orders and spawn point set here are starting values that fitting a weapon replaces.
void BuildLauncher(int slot, Transform* gun, PlayerController* player,
                   const std::shared_ptr<const AnimatorController>& controller) {
    GameObject* launcher =
        Part("Launcher" + std::to_string(slot), gun, {}, "launcher_bazooka", {0.4f, 0.231f}, -100);
    launcher->AddComponent<Animator>(controller);
    // The figure starts with slot 0 in hand; the other launchers exist but stay hidden until a
    // swap shows them.
    launcher->SetActive(slot == 0);
    Transform* at = launcher->transform();

    // The extra pieces start hidden, since a plain launcher shows none of them. Their orders stack
    // around the launcher's -100: the second part at -110 and the dummy nuke at -105 lie behind
    // it, the gauge and the scope at -95 in front.
    GameObject* secondary = Part("Secondary", at, {0.35f, 0.36f}, "launcher_sight", {0.5f, 0.1f}, -110);
    secondary->SetActive(false);
    GameObject* dummy = Part("DummyNuke", at, {1.25f, 0.15f}, "nuke_dummy", {0.1f, 0.5f}, -105);
    dummy->SetActive(false);
    GameObject* gauge = Part("Barometer", at, {-0.35f, 0.42f}, "nuke_gauge", {0.5f, 0.2f}, -95);
    gauge->SetActive(false);
    GameObject* scope = Part("Scope", at, {0.65f, 0.4f}, "launcher_sight", {0.5f, 0.1f}, -95);
    scope->SetActive(false);
    // Shots start here, and a shot without a drag flies along this point's right axis, so it has
    // to turn with the launcher as its child.
    GameObject* spawn = GameObject::Create("SpawnPoint", at);
    spawn->transform()->SetLocalPosition({1.2f, 0.15f});

    WeaponRack::Launcher parts;
    parts.spawnPoint = spawn->transform();
    parts.mainSprite = launcher->GetComponent<SpriteRenderer>();
    parts.animator = launcher->GetComponent<Animator>();
    parts.overheat = OverheatSmoke(at);
    parts.secondary = secondary->GetComponent<SpriteRenderer>();
    parts.dummyMiniNuke = dummy->GetComponent<SpriteRenderer>();
    parts.miniNukeBarometer = gauge->GetComponent<SpriteRenderer>();
    parts.scope = scope->GetComponent<SpriteRenderer>();
    player->Rack().SetLauncher(slot, parts);
}

// The body parts that wear armour pictures.
struct DressedParts {
    GameObject *head, *torso, *armBack, *armFront, *legBack, *legFront;
};

// One empty picture per armour piece on the body part it covers (in ArmorType::Clothing order:
// head; body, torso, waist; back arm x3; front arm x3; back leg x5; front leg x5) and the
// undershirt at the neck.
void AddClothing(GameObject& root, const DressedParts& parts) {
    auto* clothing = root.AddComponent<PlayerClothing>();
    // Starts as null pointers. The ranges below fill indices 0 to 19, 1 + 3 + 3 + 3 + 5 + 5 = 20
    // pieces; if kPieceCount grows, a new range must cover the added indices, or the loop that
    // creates the pictures would dereference null.
    std::array<GameObject*, ArmorType::kPieceCount> wearers{};
    wearers[0] = parts.head;
    for (int i = 1; i <= 3; ++i) wearers[static_cast<size_t>(i)] = parts.torso;
    for (int i = 4; i <= 6; ++i) wearers[static_cast<size_t>(i)] = parts.armBack;
    for (int i = 7; i <= 9; ++i) wearers[static_cast<size_t>(i)] = parts.armFront;
    for (int i = 10; i <= 14; ++i) wearers[static_cast<size_t>(i)] = parts.legBack;
    for (int i = 15; i <= 19; ++i) wearers[static_cast<size_t>(i)] = parts.legFront;
    for (size_t i = 0; i < wearers.size(); ++i) {
        GameObject* piece = GameObject::Create("Clothing" + std::to_string(i), wearers[i]->transform());
        piece->layer = wearers[i]->layer;
        clothing->clothing[i] = piece->AddComponent<SpriteRenderer>();
    }
    // Part gets no art name because this picture comes from the item sprites, so the renderer is
    // added by hand. Order -41 places it just behind the head at -40 and in front of the torso at
    // -50.
    GameObject* underbody = Part("Underbody", parts.torso->transform(), {0.0f, 0.93f}, "", {}, 0);
    auto* shirt = underbody->AddComponent<SpriteRenderer>();
    shirt->sprite = ItemSprites::Load("items/armor_looks/underbody");
    shirt->sortingOrder = -41;
    shirt->color = Color::Black();
    clothing->underbody = shirt;
}

void BuildPlayer(GameObject& root) {
    // Static, so the two animation files are loaded on the first build and shared by every later
    // figure.
    static const std::shared_ptr<const AnimatorController> playerController =
        AnimatorController::LoadFile(kPlayerController);
    static const std::shared_ptr<const AnimatorController> launcherController =
        AnimatorController::LoadFile(kLauncherController);
    root.layer = PlayerLayer();
    auto* animator = root.AddComponent<Animator>(playerController);
    // Uses the same pivot as the ordinary head picture below, so exchanging one for the other
    // keeps the neck in place.
    animator->sprites["head_ko"] = PlayerRig::Art("head_ko", {0.46f, 0.033f});
    auto* player = root.AddComponent<PlayerController>();  // finds the animator as it wakes
    PlayerAimPreview& preview = player->Preview();
    preview.pointsAmount = 40;
    preview.xSprite = PlayerRig::Art("tutorial_x");
    preview.circleSprite = PlayerRig::Art("tutorial_circle");

    // Body carries the legs and the torso. Head and Shoulder hang on the torso and lean with it,
    // while the legs do not.
    Transform* body = Part("Body", root.transform(), {0.0f, 1.45f}, "", {}, 0)->transform();
    GameObject* legBack = Part("LegBack", body, {-0.14f, 0.0f}, "leg", {0.46f, 0.94f}, -60);
    GameObject* legFront = Part("LegFront", body, {0.14f, 0.0f}, "leg", {0.46f, 0.94f}, -55);
    GameObject* torso = Part("Torso", body, {0.0f, -0.05f}, "torso", {0.5f, 0.057f}, -50);
    GameObject* head = Part("Head", torso->transform(), {0.04f, 0.93f}, "head", {0.46f, 0.033f}, -40);
    // Both arms and the gun share this joint, so turning it moves them together. The gun's orders
    // lie between the back arm at -120 and the front arm at -30, which makes the hands close
    // around it.
    Transform* shoulder = Part("Shoulder", torso->transform(), {0.02f, 0.78f}, "", {}, 0)->transform();
    GameObject* armBack = Part("ArmBack", shoulder, {-0.05f, -0.04f}, "arm_back", {0.16f, 0.5f}, -120);
    Transform* gun = Part("Gun", shoulder, {}, "", {}, 0)->transform();
    GameObject* armFront = Part("ArmFront", shoulder, {0.06f, -0.08f}, "arm", {0.16f, 0.5f}, -30);
    armFront->transform()->SetLocalRotation(-12.0f);
    GameObject* soulPoint = GameObject::Create("SoulPoint", torso->transform());
    soulPoint->transform()->SetLocalPosition({0.0f, 0.6f});
    PlayerHealth::Body hitAreas;
    hitAreas.bloodSpawnPosition = soulPoint->transform();

    // Body parts in their fixed order: 1 (torso) and 3 (front leg) take the platform's speed at death.
    auto* headArea = HitArea<CircleCollider2D>(head, player, hitAreas);
    headArea->SetRadius(0.4f);
    headArea->SetOffset({0.05f, 0.45f});
    auto* torsoArea = HitArea<BoxCollider2D>(torso, player, hitAreas);
    torsoArea->SetSize({0.8f, 0.95f});
    torsoArea->SetOffset({0.0f, 0.5f});
    // The back leg must come first: after head 0 and torso 1 it becomes part 2 and the front leg
    // part 3. Swapped, the wrong leg would take the platform's speed.
    for (GameObject* leg : {legBack, legFront}) {
        auto* legArea = HitArea<BoxCollider2D>(leg, player, hitAreas);
        legArea->SetSize({0.28f, 0.88f});
        legArea->SetOffset({0.0f, -0.45f});
    }
    // The list is moved out here, so every hit area has to be added before this line.
    player->Health().SetBody(std::move(hitAreas));
    AddClothing(root, {head, torso, armBack, armFront, legBack, legFront});
    for (int slot = 0; slot < WeaponRack::kSlotCount; ++slot)
        BuildLauncher(slot, gun, player, launcherController);
}

void BuildDot(GameObject& root, const std::string& art, int order) {
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = PlayerRig::Art(art);
    renderer->sortingLayerName = kForeground;
    renderer->sortingOrder = order;
}

// The glow's order 9 lies under its own dot at 11 and under the trajectory dots at 10, but over
// the old path's markers at 8. It starts hidden.
void BuildAimAssistDot(GameObject& root) {
    BuildDot(root, "aim_dot", 11);
    GameObject* glow = GameObject::Create("Glow", root.transform());
    auto* renderer = glow->AddComponent<SpriteRenderer>();
    renderer->sprite = PlayerRig::Art("aim_glow");
    renderer->sortingLayerName = kForeground;
    renderer->sortingOrder = 9;
    glow->SetActive(false);
}

void BuildHeartLost(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({60, 54});
    auto* heart = root.AddComponent<Image>();
    heart->sprite = PlayerRig::Art("heart");
    // The popup is only a picture, so neither heart nor label may catch taps meant for what lies
    // under them.
    heart->raycastTarget = false;
    RectTransform* label =
        UiBuilder::CreateAnchored("Text", root.transform(), {0.5f, 0.5f}, {120, 50}, {0, 2});
    UiBuilder::AddText(label, "", 30)->raycastTarget = false;
}
}  // namespace

std::shared_ptr<Sprite> PlayerRig::Art(const std::string& name, Vec2 pivot) {
    return Sprite::Load(kArtFolder + name + ".svg", Sprite::kAuthoredPixelsPerUnit, pivot);
}

// Belongs to the pictures LauncherSprite chooses. The bazooka values are the same as the ones
// BuildLauncher starts with, so change both together.
Vec2 PlayerRig::LauncherPivot(const Weapon& weapon) {
    return ShootingManager::IsMinigun(weapon) ? Vec2{0.294f, 0.305f} : Vec2{0.4f, 0.231f};
}

// The barrels' y of 1.017 is slightly more than the whole picture height, so their turning point
// lies just outside the picture.
Vec2 PlayerRig::SecondaryPivot(const Weapon& weapon) {
    return ShootingManager::IsMinigun(weapon) ? Vec2{0.03f, 1.017f} : Vec2{0.5f, 0.1f};
}

std::shared_ptr<Sprite> PlayerRig::LauncherSprite(const Weapon& weapon) {
    return Art(ShootingManager::IsMinigun(weapon) ? "launcher_minigun" : "launcher_bazooka", LauncherPivot(weapon));
}

std::shared_ptr<Sprite> PlayerRig::SecondarySprite(const Weapon& weapon) {
    return Art(ShootingManager::IsMinigun(weapon) ? "minigun_barrels" : "launcher_sight", SecondaryPivot(weapon));
}

// Must run before anything creates one of these templates by name. The dot kinds share BuildDot
// and differ only in picture and order: markers 8, dots 10, crosshair 12.
void PlayerRig::RegisterTemplates() {
    Templates::Register(kPlayer, BuildPlayer);
    Templates::Register(kTrajectoryDot, [](GameObject& root) { BuildDot(root, "dot", 10); });
    Templates::Register(kAimAssistDot, BuildAimAssistDot);
    Templates::Register(kAimAssistCrosshair, [](GameObject& root) { BuildDot(root, "crosshair", 12); });
    Templates::Register(kPastTrajectoryPoint, [](GameObject& root) { BuildDot(root, "past_marker", 8); });
    Templates::Register(kHeartLost, BuildHeartLost);
}

}  // namespace ff
