// The cannoneer's and the mortar crew's templates: the goblin crew on a holder that carries its
// gun too, the crew's tool in an aiming group that its "Aim" blend turns with the crank, and the
// gun beside it, drawn facing the player: barrel, carriage halves that break into pieces, loose
// pieces (levers and crank, or wheels) and the stand, turned by the gun's own animator.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/CrewGun.h"
#include "src/enemies/CrewGunHolder.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/GretchinCannoneer.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/enemies/MortarController.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
using EnemyRig::Part;

// Shared by both arm sprites, so the back and the front arm turn about the same point near one end
// of the art.
constexpr Vec2 kStraightArmPivot{0.125f, 0.5f};
constexpr float kPartDensity = 20.0f;  // kg per square unit: the holder's feet carry most of the mass
constexpr int kGunOrder = 560;         // the gun stands in front of its crew
// Each half adds its drawing order to this seed, so the two break along different lines but the
// same way on every build: the front gives 7321 + 565 = 7886, the rear 7321 + 560 = 7881.
constexpr uint32_t kCarriageSeed = 7321;

// The builders fill this by position, so a new field belongs at the end with a default, as onAft
// has; inserted earlier it would shift the values of every piece.
struct PartArt {
    const char* name;
    const char* art;
    Vec2 position;
    Vec2 pivot;
    std::vector<Vec2> outline;  // empty: no collider
    int order;
    // A piece with this set takes its position from the rear half, not from the gun: lever1 at
    // -0.42 on a half that stands at 0.62 ends up at 0.20 on the gun.
    bool onAft = false;  // carried by the rear carriage half (levers and crank)
};

// A piece of the gun, with its collider (held off for the loose pieces until they fall away).
GameObject* GunPiece(Transform* parent, const std::string& folder, const PartArt& piece, bool solid) {
    GameObject* object =
        Part(piece.name, parent, piece.position, folder + "/" + piece.art, piece.pivot, piece.order);
    object->layer = 0;
    // Without an outline the piece is only a picture. With one, the collider is always created and
    // merely switched by solid, so the shape and density are already there when a loose piece is
    // let go.
    if (!piece.outline.empty()) {
        auto* collider = object->AddComponent<PolygonCollider2D>();
        collider->SetPoints(piece.outline);
        collider->SetDensity(kPartDensity);
        collider->SetEnabled(solid);
    }
    return object;
}

// A carriage half: wood that breaks into pieces.
Explodable* CarriageHalf(Transform* gun, const std::string& folder, const PartArt& piece) {
    // The halves are the pieces built solid; the barrel and the loose pieces go through GunPiece
    // with their colliders off.
    GameObject* half = GunPiece(gun, folder, piece, true);
    half->tag = "Wood";
    auto* explodable = half->AddComponent<Explodable>();
    explodable->material = MaterialKind::Wood;
    explodable->doShowPiecesOnStart = false;
    explodable->orderInLayer = piece.order;
    // The material, the hidden pieces and the drawing order are set before this call, so keep the
    // preparation last. The seed makes the cut repeatable.
    explodable->PrepareFragments(kCarriageSeed + static_cast<uint32_t>(piece.order));
    return explodable;
}

// Everything in which the two guns differ; BuildCrewAndGun reads the rest from constants. It is
// filled by position as well, so the order of the fields must match both initialisers below.
struct GunLook {
    const char* folder;  // art of the crew and its gun
    const char* animation;
    const char* gunAnimation;
    const char* hat;
    Vec2 hatPivot;
    Vec2 hatPosition;
    const char* tool;
    Vec2 gunPosition;  // on the holder, units
    PartArt barrel;
    Vec2 muzzle;  // on the barrel
    // Breech to muzzle is the line of fire, so the two points must lie apart on the barrel's axis.
    // For the cannoneer, -1.08 - 0.2 = -1.28 along x: the barrel points to its own left, towards
    // negative x.
    Vec2 breech;
    PartArt front;
    PartArt aft;
    std::vector<PartArt> loose;
    bool gunCollider;
};

// Carries plain pointers from BuildCrewAndGun to AttachCrew. The step between them, adding the
// crew component, differs for each kind, so the gun is built before its crew component exists.
struct Built {
    EnemyRig::Figure rig;
    CrewGun* gun = nullptr;
    Transform* barrel = nullptr;
    Transform* muzzle = nullptr;
    Transform* breech = nullptr;
    GameObject* flash = nullptr;
};

// Builds the figure first, then the gun with its stand, halves, loose pieces and barrel, and
// finally both animators. The holder must already be on the root, since the figure is built with
// it and it receives the gun here.
Built BuildCrewAndGun(GameObject& root, CrewGunHolder& holder, const GunLook& look) {
    Built built;
    built.rig = EnemyRig::BuildGoblin(
        root, {look.folder, {0.5f, 0.048f}, look.hat, look.hatPivot, look.hatPosition}, &holder);
    EnemyRig::Figure& rig = built.rig;
    // Arms and tool hang from this one group, so turning it moves them together and keeps the
    // hands on the tool. The orders 140, 510 and 530 put the tool over the back arm and under the
    // front one.
    Transform* aim = Part("aim", rig.torso, {0.03f, 0.42f}, "", {}, 0, -35.0f)->transform();
    Part("armBack", aim, {}, "common/arm_straight", kStraightArmPivot, 140, 8.0f);
    Part("tool", aim, {0.30f, -0.02f}, std::string(look.folder) + "/" + look.tool, {0.05f, 0.5f}, 510);
    Part("armFront", aim, {0.02f, -0.03f}, "common/arm_straight", kStraightArmPivot, 530, -5.0f);

    // The gun is a child of the root and not of the figure, so the holder carries it while the
    // crew's own pose leaves it alone.
    GameObject* gunObject = Part("Gun", root.transform(), look.gunPosition, "", {}, 0);
    gunObject->layer = 0;
    auto* gun = gunObject->AddComponent<CrewGun>();
    built.gun = gun;
    GameObject* stand = Part("stand", gunObject->transform(), {}, "", {}, 0);
    auto* standBox = stand->AddComponent<BoxCollider2D>();
    standBox->SetSize({1.4f, 0.2f});
    // Half of the 0.2 height, which puts the underside of the stand at the gun's origin, y = 0.
    standBox->SetOffset({0.0f, 0.1f});
    standBox->SetDensity(kPartDensity);
    standBox->SetFriction(0.8f);
    gun->holder = stand;
    // With the offset of 0.55 and a height of 0.6 this box covers y from 0.25 to 0.85. Without it
    // gunCollider stays unset, as for the mortar.
    if (look.gunCollider) {
        auto* box = gunObject->AddComponent<BoxCollider2D>();
        box->SetSize({1.2f, 0.6f});
        box->SetOffset({0.0f, 0.55f});
        box->SetDensity(kPartDensity);
        gun->gunCollider = box;
    }
    const std::string folder = look.folder;
    // Both halves have to exist before the loop over the loose pieces, which may hang a piece on
    // baseAft.
    gun->baseForward = CarriageHalf(gunObject->transform(), folder, look.front);
    gun->baseAft = CarriageHalf(gunObject->transform(), folder, look.aft);
    for (const PartArt& piece : look.loose) {
        Transform* parent = piece.onAft ? gun->baseAft->transform() : gunObject->transform();
        gun->loosePieces.emplace_back(GunPiece(parent, folder, piece, false)->transform());
    }
    GameObject* barrel = GunPiece(gunObject->transform(), folder, look.barrel, false);
    gun->cannon = barrel->transform();
    built.barrel = barrel->transform();
    // Both markers are children of the barrel, so their world positions follow its turn and the
    // firing direction can be read from them at any moment.
    built.muzzle = Part("projectilePosition", barrel->transform(), look.muzzle, "", {}, 0)->transform();
    built.breech = Part("projectileBreech", barrel->transform(), look.breech, "", {}, 0)->transform();
    // Turned by 180 degrees because the guns point towards negative x. Its order of 580 lies above
    // the barrel's 570 and the mortar wheels' 572.
    built.flash = Part("flash", barrel->transform(), look.muzzle, "gunner/muzzle_flash", {0.05f, 0.5f},
                       kGunOrder + 20, 180.0f);
    built.flash->SetActive(false);
    // The halves and the barrel each get a link back to the gun, so a hit on one of them can be
    // led to the whole; the loose pieces get none.
    for (GameObject* piece : {gun->baseForward->gameObject(), gun->baseAft->gameObject(), barrel}) {
        auto* part = piece->AddComponent<CrewGunPart>();
        part->parent = gun;
        part->cannonHolder = gunObject;
    }
    gun->cannonAnim = EnemyRig::AddController(*gunObject, look.gunAnimation);
    holder.cannon = gun;
    EnemyRig::AddAnimator(rig, look.animation);
    return built;
}

// Runs after the crew component has been added to the figure. It links crew and gun in both
// directions, and both links are needed: the crew aims and fires the gun, and the gun knows whom
// it belongs to.
void AttachCrew(Built& built, GunCrew& crew) {
    EnemyRig::Attach(built.rig, crew);
    crew.alertMark = built.rig.alertMark;
    crew.sleepEffect = built.rig.sleepEffect;
    crew.woodBlock = EnemyRig::WoodBlock(built.rig);
    for (Collider2D* collider : built.rig.bodyColliders) crew.bodyparts.emplace_back(collider);
    crew.gun = built.gun;
    built.gun->crew = &crew;
    crew.cannonBody = built.barrel;
    crew.projectilePosition = built.muzzle;
    crew.projectileBreech = built.breech;
    crew.shootFX = built.flash;
    // Neither builder sets shootStrength, so it stays 0 and the ball's speed is worked out to
    // reach the player; these offsets then decide how far a missing shot lands from him.
    crew.reach.shortMissOffset = InfantryTemplates::kShortMissOffset;
    crew.reach.longMissOffset = InfantryTemplates::kLongMissOffset;
}
}  // namespace

void InfantryTemplates::BuildCannoneer(GameObject& root) {
    const GunLook look{
        "cannoneer",
        "cannoneer",
        "fieldgun",
        "cap",
        {0.5f, 0.2f},
        {0.06f, 0.36f},
        "linstock",
        {-1.3f, 0.0f},
        {"cannon",
         "barrel",
         {0.05f, 0.58f},
         {0.7f, 0.5f},
         {{-1.05f, -0.2f}, {0.35f, -0.2f}, {0.35f, 0.2f}, {-1.05f, 0.2f}},
         kGunOrder + 10},
        {-1.08f, 0.0f},
        {0.2f, 0.0f},
        {"baseForward",
         "carriage_front",
         {-0.15f, 0.0f},
         {0.43f, 0.06f},
         {{-0.3f, 0.0f}, {0.3f, 0.0f}, {0.47f, 0.33f}, {0.47f, 0.52f}, {0.0f, 0.65f}, {-0.3f, 0.45f}},
         kGunOrder + 5},
        {"baseAft",
         "carriage_back",
         {0.62f, 0.0f},
         {0.9f, 0.05f},
         {{-0.16f, 0.0f}, {0.03f, 0.0f}, {0.06f, 0.07f}, {-0.47f, 0.41f}, {-0.76f, 0.47f}, {-0.76f, 0.28f}},
         kGunOrder},
        {{"lever1",
          "lever",
          {-0.42f, 0.4f},
          {0.5f, 0.05f},
          {{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.06f, 0.6f}, {-0.06f, 0.6f}},
          kGunOrder + 2,
          true},
         {"lever2",
          "lever",
          {-0.3f, 0.33f},
          {0.5f, 0.05f},
          {{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.06f, 0.6f}, {-0.06f, 0.6f}},
          kGunOrder + 1,
          true},
         {"crank",
          "crank",
          {-0.62f, 0.48f},
          {0.5f, 0.5f},
          {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}},
          kGunOrder + 3,
          true}},
        true};
    // Added before anything else because BuildCrewAndGun needs it. The controller, by contrast,
    // goes on the figure below, once that has been built.
    auto* holder = root.AddComponent<ConnoneerDynamicHolder>();
    Built built = BuildCrewAndGun(root, *holder, look);
    auto* cannoneer = built.rig.figure->AddComponent<GretchinCannoneer>();
    AttachCrew(built, *cannoneer);
    cannoneer->playerDamageMain = 20;
    cannoneer->projectile = kFieldGunBall;
    // Equal bounds leave a range with one value, so the number of missing shots is fixed at one.
    cannoneer->minMissShots = 1;
    cannoneer->maxMissShots = 1;
    // Multiplies the approach rate of the "Aim" blend, twice the mortar's factor of 3. The angle
    // ranges are left at their defaults of 0.5 to 0.9.
    cannoneer->speedOfAiming = 6.0f;
    cannoneer->waitAfterShot = 2.5f;
    cannoneer->idleType = BowIdleType::Sleeping;
}

// Differs from the cannoneer in build as well as in numbers: the wheels hang on the gun itself,
// since onAft stays false, and there is no box on the gun. The carriage halves meet at its middle:
// -0.36 + 0.36 = 0 and 0.36 - 0.36 = 0.
void InfantryTemplates::BuildMortarCrew(GameObject& root) {
    const GunLook look{"mortarcrew",
                       "mortarcrew",
                       "mortar",
                       "helmet",
                       {0.5f, 0.15f},
                       {0.06f, 0.36f},
                       "rammer",
                       {-1.25f, 0.0f},
                       {"cannon",
                        "barrel",
                        {0.1f, 0.62f},
                        {0.74f, 0.5f},
                        {{-0.75f, -0.3f}, {0.28f, -0.3f}, {0.28f, 0.3f}, {-0.75f, 0.3f}},
                        kGunOrder + 10},
                       {-0.78f, 0.0f},
                       {0.1f, 0.0f},
                       {"baseForward",
                        "carriage_front",
                        {-0.36f, 0.12f},
                        {0.5f, 0.0f},
                        {{-0.36f, 0.0f}, {0.36f, 0.0f}, {0.36f, 0.38f}, {-0.36f, 0.38f}},
                        kGunOrder + 5},
                       {"baseAft",
                        "carriage_back",
                        {0.36f, 0.12f},
                        {0.5f, 0.0f},
                        {{-0.36f, 0.0f}, {0.36f, 0.0f}, {0.36f, 0.38f}, {-0.36f, 0.38f}},
                        kGunOrder},
                       {{"wheel1",
                         "wheel",
                         {-0.4f, 0.0f},
                         {0.5f, 0.0f},
                         {{-0.2f, 0.0f}, {0.2f, 0.0f}, {0.2f, 0.45f}, {-0.2f, 0.45f}},
                         kGunOrder + 12},
                        {"wheel2",
                         "wheel",
                         {0.4f, 0.0f},
                         {0.5f, 0.0f},
                         {{-0.2f, 0.0f}, {0.2f, 0.0f}, {0.2f, 0.45f}, {-0.2f, 0.45f}},
                         kGunOrder + 12}},
                       false};
    auto* holder = root.AddComponent<MortarDynamicHolder>();
    Built built = BuildCrewAndGun(root, *holder, look);
    auto* crew = built.rig.figure->AddComponent<MortarController>();
    AttachCrew(built, *crew);
    crew->playerDamageMain = 25;
    crew->projectile = kMortarBall;
    // Hits and misses draw from the same range of the blend, 0.3 to 1.0, so the barrel's pose does
    // not tell which kind of shot is coming.
    crew->minMissAngle = crew->minAimAngle = 0.3f;
    crew->maxMissAngle = crew->maxAimAngle = 1.0f;
    crew->minMissShots = 1;
    crew->maxMissShots = 1;
    crew->speedOfAiming = 3.0f;
    crew->shootFrequency = 3.0f;
    crew->idleType = BowIdleType::Sleeping;
}

}  // namespace ff
