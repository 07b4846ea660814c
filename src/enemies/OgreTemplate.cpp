// The ogre's template: a holder with wide heavy feet, the giant's cut-out figure (legs, belly,
// head, a shield arm behind and a sword arm in front) with its wooden shield of three boards held
// before it, the sword and the axe it shows when it throws, its body colliders, the attack probe
// ahead of it and the log it sleeps against; and the thrown axe and the dropped sword.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/AttackPlayerTrigger.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/enemies/OgreDynamicHolder.h"
#include "src/enemies/OgreGretchin.h"
#include "src/enemies/SwordController.h"

namespace ff {

namespace {
using EnemyRig::Part;

// With automatic mass the feet weigh 1.0 x 0.2 x 600 = 120, while the torso and head areas add
// only about 14 at density 5. The centre of mass therefore stays near the ground and the holder
// resists tipping.
constexpr Vec2 kFeetSize{1.0f, 0.2f};
constexpr float kFeetDensity = 600.0f;
constexpr float kBodyDensity = 5.0f;
// Pivots are fractions of the picture, so a limb turns about a point near its top. The hand lies
// one unit below the arm's pivot and swings with it.
constexpr Vec2 kLegPivot{0.5f, 0.95f};
constexpr Vec2 kArmPivot{0.5f, 0.92f};
constexpr Vec2 kHandOnArm{0.0f, -1.0f};
// The boards take 650 to 652, in front of the arm at 500 and the held weapons at 510. A thrown axe
// at 600 passes between the two.
constexpr int kShieldOrder = 650;
constexpr int kThrownOrder = 600;
constexpr float kAxeMass = 3.0f;
constexpr float kAxeTurn = 720.0f;  // degrees over the flight

std::string Art(const char* name) {
    return std::string("ogre/") + name;
}

// Adds one body area that belongs to the ogre through its BodyPart link. The shape is returned
// because its size is set differently for a box and a circle.
template <class Shape>
Shape* HitArea(GameObject& figure, OgreGretchin& ogre, const char* name, Vec2 position) {
    GameObject* area = Part(name, figure.transform(), position, "", {}, 0);
    area->tag = "Enemy";
    area->layer = LayerMask::NameToLayer("enemy");
    auto* shape = area->AddComponent<Shape>();
    shape->SetDensity(kBodyDensity);
    area->AddComponent<BodyPart>()->parent = &ogre;
    return shape;
}

// Points are in the object's own space. Outlines made disabled here are switched on later, by Drop
// for the swords and by DestroyShield for the boards.
PolygonCollider2D* Outline(GameObject& object, std::vector<Vec2> points, bool enabled) {
    auto* outline = object.AddComponent<PolygonCollider2D>();
    outline->SetPoints(std::move(points));
    outline->SetEnabled(enabled);
    return outline;
}
}  // namespace

// Order matters: the ogre component has to exist before the boards, hit areas and attack probe,
// which all store a link to it or register with it. The figure hangs below the holder, where
// OgreGretchin looks for its parent to move.
void InfantryTemplates::BuildOgre(GameObject& root) {
    root.layer = LayerMask::NameToLayer("holder");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetAngularDrag(0.5f);
    auto* feet = root.AddComponent<BoxCollider2D>();
    feet->SetSize(kFeetSize);
    // Half the height as offset puts the underside of the feet exactly at the root's origin, so
    // the root's position is the ground contact.
    feet->SetOffset({0.0f, kFeetSize.y * 0.5f});
    feet->SetDensity(kFeetDensity);
    feet->SetFriction(0.8f);
    auto* holder = root.AddComponent<OgreDynamicHolder>();
    holder->body = body;

    GameObject* figure = Part("Figure", root.transform(), {}, "", {}, 0);
    figure->tag = "Enemy";
    figure->layer = LayerMask::NameToLayer("enemy");
    // The mirrored scale makes the figure face left, the way it walks. A positive x below the
    // figure therefore lies in front of it: the shield at 1.05 stands 1.05 units to the left of
    // the holder.
    figure->transform()->SetLocalScale({-1.0f, 1.0f});
    Transform* at = figure->transform();
    Part("legB", at, {-0.25f, 1.0f}, Art("leg"), kLegPivot, 100);
    Part("legF", at, {0.25f, 1.0f}, Art("leg"), kLegPivot, 120);
    Transform* torso = Part("torso", at, {0.0f, 0.9f}, Art("torso"), {0.5f, 0.05f}, 300)->transform();
    Transform* head = Part("head", torso, {0.1f, 1.55f}, Art("head"), {0.5f, 0.1f}, 400)->transform();
    Part("armB", torso, {-0.45f, 1.35f}, Art("arm"), kArmPivot, 250);
    Transform* armF = Part("armF", torso, {0.5f, 1.35f}, Art("arm"), kArmPivot, 500)->transform();
    // Sword and axe share this empty hand, so swapping one for the other is a matter of showing
    // and hiding.
    Transform* hand = Part("hand", armF, kHandOnArm, "", {}, 0)->transform();
    GameObject* sword = Part("sword", hand, {}, Art("sword"), {0.5f, 0.1f}, 510, 90.0f);
    Outline(*sword, {{-0.12f, 0.3f}, {0.12f, 0.3f}, {0.12f, 1.7f}, {-0.12f, 1.7f}}, false);
    GameObject* heldAxe = Part("fakeAxe", hand, {}, Art("axe"), {0.5f, 0.1f}, 510);
    heldAxe->SetActive(false);

    auto* ogre = figure->AddComponent<OgreGretchin>();
    holder->enemy = ogre;

    GameObject* shield = Part("shield", at, {1.05f, 0.25f}, "", {}, 0);
    // The boards sit at x -0.47, 0 and 0.47. Each outline is 0.48 wide, so neighbours overlap by
    // 0.01 and leave no gap.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "shield_board_" + std::to_string(i + 1);
        GameObject* board = Part(name, shield->transform(), {0.47f * static_cast<float>(i - 1), 0.0f},
                                 Art(name.c_str()), {0.5f, 0.0f}, kShieldOrder + i);
        board->layer = 0;
        // Solid only once it falls apart: held, it would push against the ogre's own body.
        Outline(*board, {{-0.24f, 0.0f}, {0.24f, 0.0f}, {0.24f, 1.85f}, {-0.24f, 1.85f}}, false);
        auto* boardBody = board->AddComponent<Rigidbody2D>();
        // Kinematic while held, so gravity does not pull the board out of the shield;
        // DestroyShield makes it dynamic.
        boardBody->SetBodyType(RigidbodyType2D::Kinematic);
        ogre->shieldExplodables.emplace_back(boardBody);
    }

    // The torso box spans heights 0.95 to 2.55 and the head circle 2.4 to 3.3. They overlap, so no
    // hit slips through at the neck.
    HitArea<BoxCollider2D>(*figure, *ogre, "BodyTorso", {0.0f, 1.75f})->SetSize({1.4f, 1.6f});
    HitArea<CircleCollider2D>(*figure, *ogre, "BodyHead", {0.1f, 2.85f})->SetRadius(0.45f);

    GameObject* probes = Part("triggers", at, {}, "", {}, 0);
    probes->layer = LayerMask::NameToLayer("Triggers");
    GameObject* attack = Part("attackTrigger", probes->transform(), {2.0f, 1.3f}, "", {}, 0);
    // The probe covers 1.5 to 2.5 units ahead and heights 0.2 to 2.4. As a trigger it reports the
    // player without pushing anything.
    auto* reach = attack->AddComponent<BoxCollider2D>();
    reach->SetSize({1.0f, 2.2f});
    reach->SetIsTrigger(true);
    attack->AddComponent<AttackPlayerTrigger>()->enemy = ogre;

    // The log hangs on the root, not on the mirrored figure, so its x of 1.3 is to the right,
    // behind the giant. Alert detaches it and it stays where it lay.
    GameObject* log =
        Part("woodBlock", root.transform(), {1.3f, 0.0f}, "common/wood_block", {0.5f, 0.0f}, 60);
    log->layer = 0;
    auto* logBox = log->AddComponent<BoxCollider2D>();
    logBox->SetSize({0.9f, 0.42f});
    logBox->SetOffset({0.0f, 0.21f});

    ogre->CenterOfBody = Part("CenterOfBody", at, {0.0f, 1.8f}, "", {}, 0)->transform();
    ogre->bloodSpawnPosition = Part("BloodSpawn", at, {0.1f, 2.0f}, "", {}, 0)->transform();
    GameObject* mark = Part("alertMark", at, {0.1f, 3.55f}, "common/alert_mark", {0.5f, 0.0f}, 950);
    mark->SetActive(false);
    ogre->alertMark = mark;
    ogre->sleepEffect = Part("sleepEffect", at, {0.6f, 3.2f}, "common/sleep_z", {0.0f, 0.0f}, 950);
    ogre->woodBlock = log;
    ogre->shield = shield;
    // Both references name the same object: BeginThrowAxe hides it through the first and reads its
    // place for the dropped copy through the second.
    ogre->sword = sword;
    ogre->fakeSword = sword->transform();
    ogre->fakeAxe = heldAxe->transform();
    ogre->swordTemplate = kOgreSword;
    ogre->axeTemplate = kOgreAxe;
    // Only torso and head are listed; BodyParticleHitChild adds a shield picture while the shield
    // still stands.
    ogre->burningParts = {torso->GetComponent<SpriteRenderer>(), head->GetComponent<SpriteRenderer>()};
    ogre->playerDamageMain = 25;
    ogre->playerDamageSecondary = 15;
    ogre->speed = 1.2f;
    ogre->minForce = ogre->maxForce = 0.0f;  // aimed axes reach the player
    // Equal ends leave no spread in the miss count. The miss forces keep their defaults of 30 to
    // 44, so only the aimed range falls back to the computed reach.
    ogre->minMissShots = 1;
    ogre->maxMissShots = 1;

    Animator* animator = EnemyRig::AddController(*figure, "ogre");
    animator->sprites["head"] = EnemyRig::Art(Art("head"), {0.5f, 0.1f});
    animator->sprites["head_sleeping"] = EnemyRig::Art(Art("head_sleeping"), {0.5f, 0.1f});
}

void InfantryTemplates::BuildOgreAxe(GameObject& root) {
    root.layer = LayerMask::NameToLayer("enemyHand");
    auto* picture = root.AddComponent<SpriteRenderer>();
    // The pivot is the middle of the picture, unlike that of the held axe, so the axe spins about
    // its centre in flight.
    picture->sprite = EnemyRig::Art(Art("axe"), {0.5f, 0.5f});
    picture->sortingOrder = kThrownOrder;
    picture->flipX = true;  // thrown to the left, as the mirrored figure holds it
    root.AddComponent<Rigidbody2D>()->SetMass(kAxeMass);
    // A trigger in flight, which is what brings contacts to SwordController's OnTriggerEnter2D;
    // the collider turns solid only when the weapon is knocked loose.
    Outline(root, {{-0.4f, -0.5f}, {0.4f, -0.5f}, {0.4f, 0.5f}, {-0.4f, 0.5f}}, true)->SetIsTrigger(true);
    root.AddComponent<SwordController>()->angle = kAxeTurn;
}

// This sword only falls and never flies at the player, so it has no SwordController. Its outline
// stays off until Drop enables it.
void InfantryTemplates::BuildOgreSword(GameObject& root) {
    root.layer = LayerMask::NameToLayer("enemy");
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->sprite = EnemyRig::Art(Art("sword"), {0.5f, 0.1f});
    picture->sortingOrder = -5;
    Outline(root, {{-0.12f, 0.3f}, {0.12f, 0.3f}, {0.12f, 1.7f}, {-0.12f, 1.7f}}, false);
    root.AddComponent<Rigidbody2D>();
}

}  // namespace ff
