/*
 * Assembles the strike skills' objects from code: three planes sharing one generic build, the nuke
 * and meteor choosers, the storm's controller and the aim marks. Small helpers add a picture or a
 * sleeping box to an object, and the builders wire the results into the controllers' fields.
 * RegisterTemplates ties each builder to its key, after the sky strikes' own templates.
 */
#include "src/player/StrikeTemplates.h"

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/player/BomberPlaneController.h"
#include "src/player/BunkerBombPlane.h"
#include "src/player/ChooseMeteorLocation.h"
#include "src/player/ChooseNukeLocation.h"
#include "src/player/NapalmPlaneController.h"
#include "src/projectiles/ProjectileArt.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "src/projectiles/SkyStrikeTemplates.h"
#include "src/projectiles/ThunderController.h"

namespace ff {

namespace {

// The plane's parts are layered around this order: fire 18, glass 19, hull 20, tail 21, wing 22,
// propeller 23.
constexpr int kPlaneOrder = 20;
constexpr const char* kSkillStrikeTag = "SkillRocket";
constexpr int kMarkOrder = 30;

// Adds a child with one sprite at a local position. The pivot belongs to the loaded sprite, so it
// decides which point of the picture sits at `at` and stays put under scaling.
SpriteRenderer* Picture(GameObject& parent, const char* name, const char* picture, Vec2 at, int order,
                        Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* holder = GameObject::Create(name, parent.transform());
    holder->transform()->SetLocalPosition(at);
    auto* renderer = holder->AddComponent<SpriteRenderer>();
    renderer->sprite = ProjectileArt::Load(picture, pivot);
    renderer->sortingLayerName = "Effects";
    renderer->sortingOrder = order;
    return renderer;
}

BoxCollider2D* SolidBox(GameObject& object, Vec2 size) {
    auto* box = object.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    // Off from the start, so in flight only the plane's trigger senses contacts.
    box->SetEnabled(false);
    return box;
}

// Hull, wing, tail, cockpit glass and propeller on a dynamic body without gravity; the parts'
// solid boxes wake at a crash.
template <class Plane>
Plane* BuildPlane(GameObject& root, const char* variant) {
    const std::string hull = std::string("plane_") + variant + "_hull";
    const std::string wing = std::string("plane_") + variant + "_wing";
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    body->SetMass(4.0f);
    GameObject* trigger = GameObject::Create("Trigger", root.transform());
    auto* sensor = trigger->AddComponent<BoxCollider2D>();
    sensor->SetSize({5.6f, 1.2f});
    sensor->SetIsTrigger(true);

    auto* plane = root.AddComponent<Plane>();
    plane->planeCollider = sensor;
    // bodyParts, bodyColliders and bodySRs are filled in the same order: root with hull, then
    // wing, then tail. Keep them in step, so that one index means one part in all three.
    plane->bodyParts.emplace_back(&root);
    plane->bodyColliders.emplace_back(SolidBox(root, {5.0f, 1.0f}));
    SpriteRenderer* hullPicture = Picture(root, "Hull", hull.c_str(), {}, kPlaneOrder);
    SpriteRenderer* wingPicture = Picture(root, "Wing", wing.c_str(), {0.4f, -0.3f}, kPlaneOrder + 2);
    SpriteRenderer* tailPicture = Picture(root, "Tail", "plane_tail", {-2.3f, 0.55f}, kPlaneOrder + 1);
    for (SpriteRenderer* part : {wingPicture, tailPicture}) {
        plane->bodyParts.emplace_back(part->gameObject());
        // The box takes 80% of the picture's size, so a 2 x 0.5 wing gets 1.6 x 0.4; a part whose
        // picture did not load gets a fixed 1 x 0.5 box.
        plane->bodyColliders.emplace_back(
            SolidBox(*part->gameObject(), part->sprite ? part->sprite->size() * 0.8f : Vec2{1, 0.5f}));
    }
    plane->bodySRs = {hullPicture, wingPicture, tailPicture};
    plane->glassSr = Picture(root, "Glass", "plane_glass", {1.5f, 0.75f}, kPlaneOrder - 1);
    plane->propeller =
        Picture(root, "Propeller", "plane_propeller", {3.0f, -0.05f}, kPlaneOrder + 3)->transform();
    // The plane starts beyond the battlefield's edge walls, which let the skills' strikes pass.
    root.tag = kSkillStrikeTag;
    // Runs after the trigger and all pictures exist, since only the direct children present now
    // get the tag. The napalm plane's fire is added later and is not tagged here.
    for (Transform* child : root.transform()->children()) child->gameObject()->tag = kSkillStrikeTag;
    return plane;
}

// The system loops but has a zero rate and no bursts set here, so it throws nothing until
// particles are emitted into it or its rate is raised.
void BuildNapalmFire(NapalmPlaneController& plane) {
    GameObject* holder = GameObject::Create("Fire", plane.transform());
    auto* fire = holder->AddComponent<ParticleSystem>();
    fire->sprite = ProjectileArt::Load("napalm_drop");
    fire->playOnAwake = false;
    fire->looping = true;
    fire->rateOverTime = 0.0f;
    fire->maxParticles = 600;
    fire->startLifetime = {2.5f, 3.5f};
    fire->startSize = {0.9f, 1.6f};
    fire->shape.type = ParticleShapeType::Circle;
    fire->shape.radius = 0.6f;
    // The controller's own constant, so changing the fire's gravity there changes the particles as
    // well.
    fire->gravityModifier = NapalmPlaneController::kFireGravityScale;
    fire->simulationSpace = ParticleSimulationSpace::World;
    fire->collision.enabled = true;
    fire->collision.collidesWith =
        LayerMask::GetMask({"Default", "Concrete", "enemy", "Ground", "walkingEnemy", "Shield"});
    // With no bounce and strong damping a drop stays close to where it lands instead of springing
    // off.
    fire->collision.bounce = 0.0f;
    fire->collision.dampen = 0.9f;
    fire->sortingLayerName = "Effects";
    fire->sortingOrder = kPlaneOrder - 2;
    plane.fire = fire;
}

// A mark whose picture stands a little above `showAbove` units below the object, so that an
// object placed at the design's offset from an aim point shows its picture over that point.
void BuildMark(GameObject& root, const char* picture, Vec2 pictureAt) {
    Picture(root, "Picture", picture, pictureAt, kMarkOrder);
}

// The band and the three crosshair states are all left inactive, so a fresh chooser shows nothing
// until it turns them on itself. The states share one parent, so moving the crosshair object moves
// all of them.
void BuildNukeChooser(GameObject& root) {
    auto* chooser = root.AddComponent<ChooseNukeLocation>();
    // The pivot at the bottom centre makes the band rise from its position and widen evenly to
    // both sides when scaled.
    SpriteRenderer* band = Picture(root, "RedRectangle", "nuke_band", {}, kMarkOrder, {0.5f, 0.0f});
    band->transform()->SetLocalScale({2.0f, 1.0f});
    band->gameObject()->SetActive(false);
    chooser->redRectangle = band->gameObject();
    GameObject* crosshair = GameObject::Create("Crosshair", root.transform());
    chooser->crosshair = crosshair;
    SpriteRenderer* start = Picture(*crosshair, "Start", "nuke_crosshair", {}, kMarkOrder);
    start->transform()->SetLocalScale({1.5f, 1.5f});
    start->color = Color{1, 1, 1, 0.7f};
    SpriteRenderer* idle = Picture(*crosshair, "Idle", "nuke_crosshair", {}, kMarkOrder);
    SpriteRenderer* end = Picture(*crosshair, "End", "strike_aim_point", {}, kMarkOrder + 1);
    end->transform()->SetLocalScale({2.0f, 2.0f});
    for (SpriteRenderer* state : {start, idle, end}) state->gameObject()->SetActive(false);
    chooser->start = start->gameObject();
    chooser->idle = idle->gameObject();
    chooser->end = end->gameObject();
}

}  // namespace

void StrikeTemplates::RegisterTemplates() {
    SkyStrikeTemplates::RegisterAll();
    ProjectileTemplates::RegisterOnce(
        kBomberPlane, [](GameObject& root) { BuildPlane<BomberPlaneController>(root, "bomber"); });
    ProjectileTemplates::RegisterOnce(kBunkerBombPlane,
                                      [](GameObject& root) { BuildPlane<BunkerBombPlane>(root, "bomber"); });
    ProjectileTemplates::RegisterOnce(kNapalmPlane, [](GameObject& root) {
        // The plane comes first because the fire hangs under its transform and is stored in its
        // controller.
        BuildNapalmFire(*BuildPlane<NapalmPlaneController>(root, "napalm"));
    });
    ProjectileTemplates::RegisterOnce(kChooseNukeLocation, BuildNukeChooser);
    ProjectileTemplates::RegisterOnce(kChooseMeteorLocation,
                                      [](GameObject& root) { root.AddComponent<ChooseMeteorLocation>(); });
    ProjectileTemplates::RegisterOnce(kThunderController,
                                      [](GameObject& root) { root.AddComponent<ThunderController>(); });

    ProjectileTemplates::RegisterOnce(kAimPoint,
                                      [](GameObject& root) { BuildMark(root, "strike_aim_point", {}); });
    // The plane's arrow stands arrowOffset (3.9, 11.9) from its aim point; its picture just above it.
    ProjectileTemplates::RegisterOnce(kAimArrow, [](GameObject& root) {
        // For an aim point at (10, 0) the arrow object stands at (13.9, 11.9); adding (-3.9, -10)
        // puts the picture at (10, 1.9), 1.9 units straight above the point.
        BuildMark(root, "strike_aim_arrow", {-3.9f, -11.9f + 1.9f});
    });
    // The meteor's arrows stand (0.5, 11.9) from the aim point, turned by 19 degrees; the picture
    // sits on the line down to the aim point in the turned frame.
    ProjectileTemplates::RegisterOnce(kAimArrows, [](GameObject& root) {
        // Turned by 19 degrees counterclockwise, (-3.7, -9.2) becomes about (-0.5, -9.9). Added to
        // the object's (0.5, 11.9), that puts the picture about 2 units above the aim point. A
        // change of the angle or the offset needs new numbers here.
        BuildMark(root, "strike_aim_arrow", {-3.7f, -9.2f});
    });
}

}  // namespace ff
