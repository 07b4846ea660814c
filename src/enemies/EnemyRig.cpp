/*
 * Assembles the goblin from parts and collects pointers to them in a Figure, which a kind's
 * builder then passes on. BuildGoblinOnBody makes the body, feet, art and hit areas; BuildGoblin
 * adds the balance holder to that. Attach comes afterwards, once the enemy's controller exists,
 * and ties the collected parts to it. Nearly every object is made by Part, which hands the
 * parent's layer down, so the layer of a parent has to be set before its children are made.
 */
#include "src/enemies/EnemyRig.h"

#include <map>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

namespace {
// The holder's feet carry nearly all of the 40 kg, so the goblin stands on its feet like a
// weighted toy and tips only past the holder's tilt limits.
constexpr Vec2 kFeetSize{0.46f, 0.16f};
constexpr float kFeetDensity = 500.0f;  // kg per square unit
constexpr float kBodyDensity = 5.0f;
constexpr float kFeetFriction = 0.8f;
constexpr float kHolderAngularDrag = 0.5f;

constexpr Vec2 kLegPivot{0.4545f, 0.906f};
constexpr Vec2 kHeadPivot{0.464f, 0.065f};
constexpr Vec2 kArmPivot{0.5f, 0.875f};
constexpr Vec2 kHandOnArm{0.0f, -0.33f};

int Layer(const char* name) {
    return LayerMask::NameToLayer(name);
}

// Makes a child of the figure with a collider of the given shape, without art. The caller sets the
// size on the returned shape. The BodyPart added here is what Attach later looks up on every entry
// of bodyColliders.
template <class Shape>
Shape* HitArea(EnemyRig::Figure& rig, const char* name, Vec2 position) {
    GameObject* area = EnemyRig::Part(name, rig.figure->transform(), position, "", {}, 0);
    area->tag = "Enemy";
    area->layer = Layer("enemy");
    auto* shape = area->AddComponent<Shape>();
    shape->SetDensity(kBodyDensity);
    area->AddComponent<BodyPart>();
    rig.bodyColliders.push_back(shape);
    return shape;
}

// The art name must not be empty, since Part adds a renderer only when there is art and the result
// is used unchecked. The bones start hidden. Their sorting order is 5 above the torso or head they
// cover, and below the hat.
SpriteRenderer* Skeleton(Transform* parent, const std::string& art, Vec2 pivot, Vec2 position, int order) {
    auto* bones =
        EnemyRig::Part("Skeleton", parent, position, art, pivot, order)->GetComponent<SpriteRenderer>();
    bones->SetEnabled(false);
    return bones;
}
}  // namespace

std::shared_ptr<Sprite> EnemyRig::Art(const std::string& file, Vec2 pivot) {
    return Sprite::Load(std::string(kArtFolder) + file + ".svg", Sprite::kAuthoredPixelsPerUnit, pivot);
}

GameObject* EnemyRig::Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art,
                           Vec2 pivot, int order, float rotation) {
    GameObject* part = GameObject::Create(name, parent);
    // A part without a parent gets layer 0. The layer is copied once, so changing the parent's
    // later does not reach the part.
    part->layer = parent ? parent->gameObject()->layer : 0;
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalRotation(rotation);
    if (!art.empty()) {
        auto* renderer = part->AddComponent<SpriteRenderer>();
        renderer->sprite = Art(art, pivot);
        renderer->sortingOrder = order;
    }
    return part;
}

// Returns the hand, not the arm; the arm is the hand's parent. The hand lies 0.33 below the
// shoulder and turns with the arm.
Transform* EnemyRig::HangingArm(const std::string& name, Transform* torso, Vec2 shoulder, int order) {
    Transform* arm = Part(name, torso, shoulder, "common/arm", kArmPivot, order)->transform();
    return Part("hand", arm, kHandOnArm, "", {}, 0)->transform();
}

EnemyRig::Figure EnemyRig::BuildGoblin(GameObject& root, const Look& look, EnemyDynamicHolder* holder) {
    // The body has to be built first, because the holder's body field is filled from root's
    // Rigidbody2D on the next line. A holder passed in gets the same field set as one added here.
    Figure rig = BuildGoblinOnBody(root, look);
    (holder ? holder : root.AddComponent<EnemyDynamicHolder>())->body = root.GetComponent<Rigidbody2D>();
    return rig;
}

EnemyRig::Figure EnemyRig::BuildGoblinOnBody(GameObject& root, const Look& look) {
    Figure rig;
    rig.holder = &root;
    root.layer = Layer("holder");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetAngularDrag(kHolderAngularDrag);
    auto* feet = root.AddComponent<BoxCollider2D>();
    feet->SetSize(kFeetSize);
    // Half the height, 0.08, lifts the box so that its lower edge is at the root's y = 0, the
    // point a placement sets.
    feet->SetOffset({0.0f, kFeetSize.y * 0.5f});
    feet->SetDensity(kFeetDensity);
    feet->SetFriction(kFeetFriction);

    rig.figure = Part("Figure", root.transform(), {}, "", {}, 0);
    GameObject* figure = rig.figure;
    figure->tag = "Enemy";
    // Set before the parts below are made, so that they inherit the enemy layer and not the
    // holder's.
    figure->layer = Layer("enemy");
    // The mirroring also applies to the children's positions: legF at x = 0.07 stands at -0.07
    // from the holder, on the side the goblin faces.
    figure->transform()->SetLocalScale({-1.0f, 1.0f});  // faces the player on the left

    Transform* at = figure->transform();
    Part("legB", at, {-0.07f, 0.44f}, "common/leg", kLegPivot, 100);
    Part("legF", at, {0.07f, 0.44f}, "common/leg", kLegPivot, 120);
    rig.torso = Part("torso", at, {0.0f, 0.40f}, look.folder + "/torso", look.torsoPivot, 300)->transform();
    // The head hangs on the torso, and the hat on the head, so a turn of the torso carries all
    // three. Their positions are relative to that parent, not to the feet.
    rig.head = Part("head", rig.torso, {0.02f, 0.52f}, "common/head", kHeadPivot, 400)->transform();
    Part("hat", rig.head, look.hatPosition, look.folder + "/" + look.hat, look.hatPivot, 410);
    rig.skeleton.push_back(Skeleton(rig.torso, "common/skeleton_torso", {0.5f, 0.05f}, {0.0f, 0.0f}, 305));
    rig.skeleton.push_back(Skeleton(rig.head, "common/skeleton_head", {0.45f, 0.1f}, {0.03f, 0.0f}, 405));
    rig.burning = {rig.torso->GetComponent<SpriteRenderer>(), rig.head->GetComponent<SpriteRenderer>()};

    HitArea<BoxCollider2D>(rig, "BodyHips", {0.0f, 0.32f})->SetSize({0.40f, 0.30f});
    HitArea<BoxCollider2D>(rig, "BodyTorso", {0.0f, 0.70f})->SetSize({0.50f, 0.50f});
    HitArea<CircleCollider2D>(rig, "BodyHead", {0.06f, 1.18f})->SetRadius(0.30f);

    rig.centerOfBody = Part("CenterOfBody", at, {0.0f, 0.8f}, "", {}, 0)->transform();
    rig.bloodSpawnPosition = Part("BloodSpawn", at, {0.05f, 0.85f}, "", {}, 0)->transform();
    rig.alertMark = Part("alertMark", at, {0.05f, 1.95f}, "common/alert_mark", {0.5f, 0.0f}, 950);
    rig.alertMark->SetActive(false);
    rig.sleepEffect = Part("sleepEffect", at, {0.35f, 1.70f}, "common/sleep_z", {0.0f, 0.0f}, 950);
    return rig;
}

// The holder link is skipped for a kind without an EnemyDynamicHolder, so one that has it must add
// it before this call. Call this once per enemy: the skeleton and burning lists are appended to,
// and a second call would enter each part twice.
void EnemyRig::Attach(Figure& rig, EnemyController& enemy) {
    if (auto* holder = rig.holder->GetComponent<EnemyDynamicHolder>()) holder->enemy = &enemy;
    for (Collider2D* collider : rig.bodyColliders) collider->GetComponent<BodyPart>()->parent = &enemy;
    enemy.CenterOfBody = rig.centerOfBody;
    enemy.bloodSpawnPosition = rig.bloodSpawnPosition;
    for (SpriteRenderer* bones : rig.skeleton) enemy.skeletonBodyParts.emplace_back(bones);
    for (SpriteRenderer* part : rig.burning) enemy.burningParts.emplace_back(part);
}

// Parented to the unmirrored holder, so x = 0.55 is to the right, behind a goblin facing left. The
// box spans x from 0.10 to 1.00 and stands on the line of the feet.
Collider2D* EnemyRig::WoodBlock(Figure& rig) {
    GameObject* log =
        Part("woodBlock", rig.holder->transform(), {0.55f, 0.0f}, "common/wood_block", {0.5f, 0.0f}, 60);
    // Part gave the log the holder's layer; it is put back to layer 0.
    log->layer = 0;
    auto* box = log->AddComponent<BoxCollider2D>();
    box->SetSize({0.9f, 0.42f});
    box->SetOffset({0.0f, 0.21f});
    return box;
}

Animator* EnemyRig::AddController(GameObject& object, const std::string& kind) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> loaded;
    // Creates an empty entry for a new kind, which the test below then fills. Later animators of
    // that kind share the same read-only controller.
    auto& controller = loaded[kind];
    if (!controller)
        controller = AnimatorController::LoadFile(std::string(kAnimFolder) + kind + "/controller.json");
    return object.AddComponent<Animator>(controller);
}

Animator* EnemyRig::AddAnimator(Figure& rig, const std::string& kind) {
    auto* animator = AddController(*rig.figure, kind);
    // The keys are the names the clips use for the pictures. Both pictures take the pivot of the
    // rig's head, so the head does not jump when a clip swaps them.
    animator->sprites["head"] = Art("common/head", kHeadPivot);
    animator->sprites["head_sleeping"] = Art("common/head_sleeping", kHeadPivot);
    return animator;
}

}  // namespace ff
