/*
 * Assembles the wagon from code: Build creates the parts under root, hands the tank its references
 * and returns a Wagon holding the pieces to be torn loose later. Loose pieces, wheels and debris
 * all start as kinematic bodies that cannot collide, the first two through a disabled collider and
 * the debris through an inactive object. Damage arrives instead through the hull boxes and the
 * door, whose BodyPart points at the tank. The operator is built last and linked with the tank in
 * both directions.
 */
#include "src/vehicles/TankRig.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/EnemyDynamicHolder.h"
#include "src/enemies/EnemyRig.h"
#include "src/vehicles/TankBase.h"
#include "src/vehicles/TankEffects.h"
#include "src/vehicles/TankOperator.h"

namespace ff {

namespace {
// Sorting orders: the operator's figure (100 to 410) stands between the interior and the walls.
constexpr int kInteriorOrder = 40;
constexpr int kGunOrder = 560;
constexpr int kWallsOrder = 600;
constexpr int kRoofOrder = 620;
constexpr int kFrameOrder = 640;
constexpr int kDoorOrder = 650;
constexpr int kPlankOrder = 660;
constexpr int kWheelOrder = 700;
constexpr int kDebrisOrder = 720;
constexpr Vec2 kBottomPivot{0.5f, 0.0f};
constexpr Vec2 kCentrePivot{0.5f, 0.5f};
// In wagon units above the ground. The door stands on the same line, so moving the walls moves the
// door, while the hull boxes around the opening have their own numbers and must be adjusted by
// hand.
constexpr float kWallsBottom = 1.9f;
constexpr Vec2 kWallsSize{9.0f, 2.7f};
constexpr Vec2 kDoorAt{-2.5f, kWallsBottom};
constexpr Vec2 kDoorSize{1.8f, 2.4f};
constexpr float kPlankTilt = 12.0f;  // degrees
constexpr float kBigWheel = 1.0f;    // radius
constexpr float kSmallWheel = 0.7f;
constexpr Vec2 kShardSize{0.7f, 0.3f};
// Close to the left end of the arm's art, so the arm swings from there and not about its middle.
constexpr Vec2 kArmPivot{0.125f, 0.5f};

int Layer(const char* name) {
    return LayerMask::NameToLayer(name);
}

// Adds the body and its rim to the wagon's two bottom lists together, which keeps equal indices on
// the same piece. The callers pass a height equal to the radius, so the wheel just touches the
// ground at y = 0.
Rigidbody2D* Wheel(Transform* parent, const char* name, Vec2 at, float radius, const char* art,
                   TankRig::Wagon& wagon) {
    GameObject* wheel = TankRig::Part(name, parent, at, art, kCentrePivot, kWheelOrder);
    auto* body = wheel->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* rim = wheel->AddComponent<CircleCollider2D>();
    rim->SetRadius(radius);
    rim->SetEnabled(false);
    wagon.bottomRbs.emplace_back(body);
    wagon.bottomColls.emplace_back(rim);
    return body;
}

void BuildOperator(GameObject& root, TankBase& tank) {
    GameObject* crew = GameObject::Create("Operator", root.transform());
    crew->transform()->SetLocalPosition(kDoorAt + Vec2{0.0f, 0.05f});
    auto* holder = crew->AddComponent<EnemyDynamicHolder>();
    // The wagon carries him: no balance of his own until he falls out dead.
    holder->SetEnabled(false);
    EnemyRig::Figure rig = EnemyRig::BuildGoblin(
        *crew, {"mortarcrew", {0.5f, 0.05f}, "helmet", {0.5f, 0.15f}, {0.06f, 0.36f}}, holder);
    auto* body = crew->GetComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    rig.sleepEffect->SetActive(false);
    auto* crewman = rig.figure->AddComponent<TankOperator>();
    EnemyRig::Attach(rig, *crewman);
    // Comes after Attach, so the holder ends up with no enemy whatever was stored there before.
    holder->enemy = nullptr;
    crewman->tank = &tank;
    // This is the body that Die turns dynamic to let him fall.
    crewman->bodies = {body};
    // The arms turn the crank through the same "aim" group the gun crews' clips move.
    Transform* arms = EnemyRig::Part("aim", rig.torso, {0.03f, 0.42f}, "", {}, 0, -35.0f)->transform();
    // The orders put the crank (520) between the back arm (140) and the front arm (530), all still
    // below the gun (560) and the walls (600).
    EnemyRig::Part("armBack", arms, {}, "common/arm_straight", kArmPivot, 140, 8.0f);
    EnemyRig::Part("armFront", arms, {0.02f, -0.03f}, "common/arm_straight", kArmPivot, 530, -5.0f);
    crewman->crank = TankRig::Part("tool", arms, {0.42f, -0.02f}, "crank", kCentrePivot, 520);
    EnemyRig::AddAnimator(rig, "tankoperator");
    tank.tankOperator = crewman;
}
}  // namespace

// "door" becomes "assets/art/vehicles/tank/door.svg".
std::shared_ptr<Sprite> TankRig::Art(const std::string& file, Vec2 pivot) {
    return Sprite::Load(std::string(kArtFolder) + file + ".svg", Sprite::kAuthoredPixelsPerUnit, pivot);
}

// With empty art the object has no SpriteRenderer, and pivot and order are ignored; such parts
// serve as plain markers or joints.
GameObject* TankRig::Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art,
                          Vec2 pivot, int order, float rotation) {
    GameObject* part = GameObject::Create(name, parent);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalRotation(rotation);
    if (!art.empty()) {
        auto* renderer = part->AddComponent<SpriteRenderer>();
        renderer->sprite = Art(art, pivot);
        renderer->sortingOrder = order;
    }
    return part;
}

// The collider parameter is overwritten on every call, so a caller reusing one variable must store
// its value before the next piece.
Rigidbody2D* TankRig::LoosePiece(GameObject& piece, Vec2 size, Vec2 offset, Collider2D*& collider) {
    auto* body = piece.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = piece.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetEnabled(false);
    collider = box;
    return body;
}

std::vector<Ref<Rigidbody2D>> TankRig::Debris(Transform* parent, const std::string& art, int count,
                                              Vec2 centre, Vec2 spread) {
    std::vector<Ref<Rigidbody2D>> pieces;
    for (int i = 0; i < count; ++i) {
        // Spread evenly over the part, alternately tilted, so the pieces leave as one broken part.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : 0.0f;
        // Heights alternate a quarter of the spread above and below the centre. The frame's six
        // shards, with spread {8, 0.6} around {0, 0.55}, lie 1.6 apart from x = -4 to 4, at
        // heights 0.7 and 0.4 in turn.
        const Vec2 at = centre + Vec2{spread.x * t, spread.y * (i % 2 == 0 ? 0.5f : -0.5f) * 0.5f};
        GameObject* shard = Part(art + "_" + std::to_string(i), parent, at, art, kCentrePivot, kDebrisOrder,
                                 i % 2 == 0 ? 25.0f : -35.0f);
        shard->layer = Layer("deadBody");
        auto* body = shard->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        shard->AddComponent<BoxCollider2D>()->SetSize(kShardSize);
        // The shard's collider is left enabled, so the inactive object is what keeps it from being
        // drawn or hit. Activating the shard brings both back at once.
        shard->SetActive(false);
        pieces.emplace_back(body);
    }
    return pieces;
}

// The object stays at the parent's origin and the box is shifted by its offset, so centre is read
// directly in the parent's units.
Collider2D* TankRig::HullBox(Transform* parent, TankBase& tank, const char* name, Vec2 centre, Vec2 size) {
    GameObject* area = GameObject::Create(name, parent);
    area->tag = "Enemy";
    area->layer = Layer("enemy");
    auto* box = area->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(centre);
    // Links the collider to the tank, so that a hit on this box can be passed to it.
    area->AddComponent<BodyPart>()->parent = &tank;
    return box;
}

TankRig::Wagon TankRig::Build(GameObject& root, TankBase& tank) {
    Wagon wagon;
    Transform* at = root.transform();
    root.layer = Layer("enemy");
    root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    tank.link = GameObject::Create("link", at);

    // Scratch variable that LoosePiece fills for each piece; it is copied into bottomColls before
    // the next call replaces it.
    Collider2D* outline = nullptr;
    GameObject* interior = Part("interior", at, {0.0f, 2.0f}, "interior", kBottomPivot, kInteriorOrder);
    // Bodies and colliders go in as pairs: interior at index 0, walls at 1, then the four wheels
    // at 2 to 5.
    wagon.bottomRbs.emplace_back(LoosePiece(*interior, {8.8f, 2.6f}, {0.0f, 1.3f}, outline));
    wagon.bottomColls.emplace_back(outline);
    GameObject* walls = Part("walls", at, {0.0f, kWallsBottom}, "walls", kBottomPivot, kWallsOrder);
    wagon.bottomRbs.emplace_back(LoosePiece(*walls, kWallsSize, {0.0f, kWallsSize.y / 2.0f}, outline));
    wagon.bottomColls.emplace_back(outline);
    tank.topLayer = {walls->GetComponent<SpriteRenderer>()};
    GameObject* roof = Part("roof", at, {0.0f, 4.6f}, "roof", kBottomPivot, kRoofOrder);
    // The roof stays out of the bottom lists and has its own fields, so it can be torn off
    // separately.
    wagon.roof = LoosePiece(*roof, {9.4f, 0.45f}, {0.0f, 0.22f}, wagon.roofCollider);

    wagon.frame = Part("frame", at, {0.0f, 0.8f}, "frame", kBottomPivot, kFrameOrder);
    Transform* frame = wagon.frame->transform();
    // In the frame's own units, its bottom 0.8 above the ground; the door's opening is left free.
    HullBox(frame, tank, "HullRear", {1.45f, 2.12f}, {6.1f, 4.25f});
    // The nose ends at x = -3.4 and the rear begins at -1.6, which leaves a gap of 1.8, exactly
    // the door's width around x = -2.5.
    HullBox(frame, tank, "HullNose", {-3.95f, 2.12f}, {1.1f, 4.25f});
    // The sill's top is 1.1 in frame units, or 1.9 above the ground, where the door begins. The
    // lintel starts at about 4.3, where the door's 2.4 of height ends.
    HullBox(frame, tank, "HullSill", {-2.5f, 0.55f}, {1.8f, 1.1f});
    HullBox(frame, tank, "HullLintel", {-2.5f, 3.87f}, {1.8f, 0.75f});
    wagon.bottomDebris = Debris(frame, "shard_wood", 6, {0.0f, 0.55f}, {8.0f, 0.6f});

    tank.wheels = {
        Wheel(at, "wheelBig0", {1.4f, kBigWheel}, kBigWheel, "wheel_big", wagon)->transform(),
        Wheel(at, "wheelBig1", {3.5f, kBigWheel}, kBigWheel, "wheel_big", wagon)->transform(),
        Wheel(at, "wheelSmall0", {-2.0f, kSmallWheel}, kSmallWheel, "wheel_small", wagon)->transform(),
        Wheel(at, "wheelSmall1", {-3.7f, kSmallWheel}, kSmallWheel, "wheel_small", wagon)->transform()};
    tank.exhaust = Part("exhaust", at, {4.05f, 4.9f}, "exhaust", kBottomPivot, kGunOrder)->transform();
    // Same x as the pipe and 1.05 above its foot, but a child of the root, so it does not follow
    // the pipe if that moves alone.
    tank.exhaustSmoke = TankEffects::ExhaustSmoke(at, {4.05f, 5.95f});

    GameObject* door = Part("door", at, kDoorAt, "door", kBottomPivot, kDoorOrder);
    door->tag = "Enemy";
    door->layer = Layer("enemy");
    auto* doorBox = door->AddComponent<BoxCollider2D>();
    doorBox->SetSize(kDoorSize);
    // The door's pivot is at its bottom, so the box is raised by half its height to cover the art.
    doorBox->SetOffset({0.0f, kDoorSize.y / 2.0f});
    door->AddComponent<BodyPart>()->parent = &tank;
    tank.doorSR = door->GetComponent<SpriteRenderer>();
    // Slot 0 is empty because Part has already put the intact art on the renderer; the damaged and
    // broken art follow at 1 and 2. The plank's list has the same layout.
    tank.doorSprites = {nullptr, Art("door_damaged", kBottomPivot), Art("door_broken", kBottomPivot)};
    tank.metalDoorExplodableParts = Debris(door->transform(), "shard_metal", 3, {0.0f, 1.2f}, {1.2f, 1.6f});
    // A sibling of the door and not its child, so the two can be hidden or broken independently.
    // It has no collider, so hits in this place land on the door's box.
    GameObject* plank =
        Part("plank", at, kDoorAt + Vec2{0.0f, 1.15f}, "plank", kCentrePivot, kPlankOrder, kPlankTilt);
    tank.plankSR = plank->GetComponent<SpriteRenderer>();
    tank.plankSprites = {nullptr, Art("plank_damaged", kCentrePivot), Art("plank_broken", kCentrePivot)};
    // Children of the tilted plank, so the shards line up along its 12 degree slope.
    tank.woodenDoorExplodableParts = Debris(plank->transform(), "shard_wood", 3, {}, {1.8f, 0.2f});

    tank.burningParts = {walls->GetComponent<SpriteRenderer>(), roof->GetComponent<SpriteRenderer>(),
                         wagon.frame->GetComponent<SpriteRenderer>()};
    tank.CenterOfBody = Part("CenterOfBody", at, {0.0f, 3.0f}, "", {}, 0)->transform();
    BuildOperator(root, tank);
    return wagon;
}

}  // namespace ff
