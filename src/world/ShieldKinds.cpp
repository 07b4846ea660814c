/*
 * Builds the enemy shield's level objects from their placements and registers the builders with
 * the level loader's kinds. Both bubble kinds share one template, which creates the object, reads
 * its size and attaches the hit effects. The generator is assembled with its beam parts unplaced,
 * because ShieldGenerator positions them when it starts. Sorting orders stack the pictures:
 * generator, crystal glow, beam, then the bubble and beam-end glows, with hit effects on top.
 */
#include "src/world/ShieldKinds.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/world/EnemyShield.h"
#include "src/world/EnemyShieldNew.h"
#include "src/world/ShieldGenerator.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr const char* kArt = "assets/art/mechanisms/";
constexpr int kBubbleOrder = 6;  // over the figures it holds
constexpr int kGeneratorOrder = 2;
constexpr int kBeamOrder = 5;
constexpr ValueRange kShieldSize{0.5f, 20.0f};          // uniform scale: a radius of 0.64 to 25.6 units
constexpr float kSparkleScale = 0.25f;                  // of the bubble's scale
constexpr float kBeamWidth = 0.25f, kHaloWidth = 0.7f;  // units
constexpr float kBeamStart = 0.6f;                      // units: the beam leaves from the crystal on top
const Color kBeamColour = Color::FromHex("#7fd6ff");

// Creates a child with one sprite from the mechanism art folder. Position and scale are left to
// the caller.
GameObject* Picture(const char* name, const char* file, Transform* parent, int order) {
    GameObject* object = GameObject::Create(name, parent);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(std::string(kArt) + file);
    look->sortingOrder = order;
    return object;
}

// Hit effects are built inactive, so they stay hidden until something activates them. As children
// of the bubble they grow with it, and their scale is a fraction of the bubble's own.
Ref<GameObject> Effect(const char* name, const char* file, Transform* bubble, float scale) {
    GameObject* effect = Picture(name, file, bubble, kBubbleOrder + 1);
    effect->transform()->SetLocalScale({scale, scale});
    effect->SetActive(false);
    return effect;
}

// A bubble of the shield type at the placement, scaled to its size, with its ripples and sparkles.
template <class Shield>
Shield* Bubble(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* object = GameObject::Create("Enemy shield", parent);
    object->tag = EnemyShield::kTag;
    object->layer = LayerMask::NameToLayer("Shield");
    object->transform()->SetPosition(placement.position);
    // The component has to exist before the size is read, because its shieldSize field receives
    // the value and the scale below is taken from that field.
    auto* shield = object->AddComponent<Shield>();
    PlacementTuning(placement).Read("shieldSize", shield->shieldSize);
    object->transform()->SetLocalScale({shield->shieldSize, shield->shieldSize});
    // The radius is in local units and the object's scale does the sizing: a shieldSize of 2
    // doubles the collider's radius along with the picture, so the two stay matched.
    object->AddComponent<CircleCollider2D>()->SetRadius(EnemyShield::kBubbleRadius);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(std::string(kArt) + "shield_bubble.svg");
    look->sortingOrder = kBubbleOrder;
    shield->hitWave = Effect("Hit wave", "shield_ripple.svg", object->transform(), 1.0f);
    shield->hitSparkle = Effect("Hit sparkle", "shield_sparkle.svg", object->transform(), kSparkleScale);
    shield->projectileHitWave = Effect("Projectile hit wave", "shield_ripple.svg", object->transform(), 1.0f);
    shield->projectileHitSparkle =
        Effect("Projectile hit sparkle", "shield_sparkle.svg", object->transform(), kSparkleScale);
    // Twice the ordinary sparkle: 0.5 of the bubble's scale instead of 0.25.
    shield->projectileHitSparkleBig =
        Effect("Big projectile hit sparkle", "shield_sparkle.svg", object->transform(), kSparkleScale * 2.0f);
    return shield;
}

// Gives the line one width and colour along its whole length but no positions;
// ShieldGenerator::LayBeam sets both points. The alpha given here lasts only until
// ShieldGenerator::Start sets it to 0 for the fade-in.
Ref<LineRenderer> Beam(const char* name, float width, float alpha, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* line = object->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = {kBeamColour.r, kBeamColour.g, kBeamColour.b, alpha};
    line->sortingOrder = kBeamOrder;
    return line;
}
}  // namespace

GameObject* ShieldKinds::BuildShield(const PlacedObjectDef& placement, Transform* parent) {
    return Bubble<EnemyShield>(placement, parent)->gameObject();
}

GameObject* ShieldKinds::BuildShieldNew(const PlacedObjectDef& placement, Transform* parent) {
    EnemyShieldNew* shield = Bubble<EnemyShieldNew>(placement, parent);
    // The wave is an empty object with its picture on a child, and unlike the objects from Effect
    // it is left active here.
    GameObject* wave = GameObject::Create("New hit wave", shield->transform());
    Picture("Flash", "shield_ripple.svg", wave->transform(), kBubbleOrder + 1);
    shield->newHitWave = wave;
    return shield->gameObject();
}

GameObject* ShieldKinds::BuildGenerator(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* object = GameObject::Create("Shield generator", parent);
    object->tag = ShieldGenerator::kTag;
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    object->transform()->SetPosition(placement.position);
    object->AddComponent<BoxCollider2D>()->SetSize(kGeneratorSize);
    auto* generator = object->AddComponent<ShieldGenerator>();
    // DisableGenerator scatters the children of explodable, not the object itself. The pylon
    // therefore has to hang below this empty body; a sprite placed on the body directly would not
    // be among the pieces.
    GameObject* body = GameObject::Create("Body", object->transform());
    Picture("Pylon", "shield_generator.svg", body->transform(), kGeneratorOrder);
    generator->explodable = body;
    // Replaces the component's default of 3.3 units, which is longer than this 2 unit tall
    // machine. The offset is measured from the generator's position towards the bubble.
    generator->beamStartOffset = kBeamStart;
    GameObject* crystal = Picture("Crystal glow", "beam_glow.svg", object->transform(), kGeneratorOrder + 1);
    crystal->transform()->SetLocalPosition({0.0f, 0.6f});
    // Being in particles, the crystal follows the beam's fade up to full alpha, without the limits
    // set for the end glow and the halo.
    generator->particles.push_back(crystal->GetComponent<SpriteRenderer>());
    // No local position is set for the two end glows, because LayBeam moves them to the beam's
    // ends in world space.
    generator->lineStart = Picture("Beam start", "beam_glow.svg", object->transform(), kBeamOrder + 1)
                               ->GetComponent<SpriteRenderer>();
    generator->lineEnd = Picture("Beam end", "beam_glow.svg", object->transform(), kBeamOrder + 1)
                             ->GetComponent<SpriteRenderer>();
    generator->line1 = Beam("Beam", kBeamWidth, 1.0f, object->transform());
    generator->line_child = Beam("Beam halo", kHaloWidth, 0.35f, object->transform());
    return object;
}

// Ties each kind name to its builder and to the range of its tunable field. Both bubbles accept a
// shieldSize from 0.5 to 20, under the same key that Bubble reads; the generator has no tunable
// fields, so its list is empty.
void ShieldKinds::RegisterLevelKinds() {
    LevelObjectKinds::Register(LevelObjectCategory::Shield,
                               {kShield, {{"shieldSize", kShieldSize}}, BuildShield});
    LevelObjectKinds::Register(LevelObjectCategory::Shield,
                               {kShieldNew, {{"shieldSize", kShieldSize}}, BuildShieldNew});
    LevelObjectKinds::Register(LevelObjectCategory::Shield, {kGenerator, {}, BuildGenerator});
}

}  // namespace ff
