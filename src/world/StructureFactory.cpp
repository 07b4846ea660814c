/*
 * BuildStructure turns a definition into an inactive object, adds its picture, collider, body and
 * Explodable, then the parts its material needs, and activates it last. Outlines stay in the
 * shape's drawn units throughout; the transform's scale brings them to the wanted size, while area
 * and mass are worked out for the scaled size. ConnectStructures runs afterwards on the built
 * objects, because it needs their bodies and their final placement.
 */
#include "src/world/StructureFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleSpriteRenderer.h"
#include "src/world/D2DConnection.h"
#include "src/world/Explodable.h"
#include "src/world/FragmentPieces.h"
#include "src/world/MaterialDef.h"
#include "src/world/MetalBarricade.h"
#include "src/world/PolygonClipHelper.h"
#include "src/world/SimplePolygon.h"
#include "src/world/StoneBarricade.h"
#include "src/world/StructureArt.h"
#include "src/world/StructureConnection.h"
#include "src/world/WoodBarricade.h"

namespace ff {

namespace {

constexpr int kPieceOrder = 1;  // pieces draw over the structure's own sprite

// Rejects zero, negative, infinite and NaN sides, since the size becomes the transform's scale and
// a factor of the mass.
bool IsUsableSize(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f;
}

// The count grows with the area and is then held between the material's limits. With 2 pieces per
// area, a minimum of 3 and a maximum of 10, area 1 gives 2 + 3 = 5, while area 4 gives 11 and is
// held at 10.
int ExtraPoints(const MaterialDef& build, float area) {
    return std::clamp(Mathf::RoundToInt(build.piecesPerArea * area) + build.minExtraPoints,
                      build.minExtraPoints, build.maxExtraPoints);
}

// The two halves of a metal outline, cut across its long side through its centre.
std::vector<std::vector<Vec2>> Halves(const std::vector<Vec2>& outline, Vec2 drawn) {
    // A square outline counts as lying along x, so a block is cut at x = 0.
    bool alongX = drawn.x >= drawn.y;
    // Makes the clipping rectangles reach well past the outline, so that only their shared edge
    // through the centre cuts it. A beam 4 long gets a reach of 8, though its corners lie only 2
    // from the centre.
    float reach = 2.0f * std::max(drawn.x, drawn.y);
    std::vector<Vec2> first =
        alongX ? std::vector<Vec2>{{-reach, -reach}, {0, -reach}, {0, reach}, {-reach, reach}}
               : std::vector<Vec2>{{-reach, -reach}, {reach, -reach}, {reach, 0}, {-reach, 0}};
    std::vector<Vec2> second =
        alongX ? std::vector<Vec2>{{0, -reach}, {reach, -reach}, {reach, reach}, {0, reach}}
               : std::vector<Vec2>{{-reach, 0}, {reach, 0}, {reach, reach}, {-reach, reach}};
    std::vector<std::vector<Vec2>> halves;
    for (const auto& side : {first, second}) {
        // The outlines are rectangles or a triangle, all convex, so a side holds at most one
        // polygon and taking the first loses nothing.
        auto clipped = PolygonClipHelper::ClipPolygon({outline}, side);
        if (!clipped.empty()) halves.push_back(std::move(clipped.front()));
    }
    return halves;
}

// Each half becomes a child with its own body, barricade and pieces. The outline is in the whole's
// local units and the children inherit its scale, whereas area and mass arrive already scaled.
void AddMetalHalves(GameObject& whole, const std::vector<Vec2>& outline, Vec2 drawn, float area, float mass,
                    uint32_t seed) {
    const MaterialDef& build = MaterialDef::Of(MaterialKind::Metal);
    FragmentSource source = FragmentPieces::SourceOf(whole);
    FragmentLook look;
    look.material = FragmentPieces::CreateFragmentMaterial(whole);
    look.sortingOrder = kPieceOrder;
    look.tag = whole.tag;
    std::vector<std::vector<Vec2>> halves = Halves(outline, drawn);
    for (size_t i = 0; i < halves.size(); ++i) {
        GameObject* half = GameObject::Create(whole.name + " half", whole.transform());
        half->tag = whole.tag;
        auto* body = half->AddComponent<Rigidbody2D>();
        // The halves share the whole's mass equally: 8 becomes 4 and 4.
        body->SetMass(mass / static_cast<float>(halves.size()));
        body->SetSimulated(false);  // rides on the whole until the split
        half->AddComponent<MetalBarricade>();
        // Only the outline changes from half to half, which confines the shards to this half; the
        // rest of the source is shared.
        source.outline = {halves[i]};
        // Each half gets its own repeatable cut: seed 7 gives generators seeded with 7 and 8.
        // Changing the order of the halves would change how existing levels break.
        std::mt19937 rng(seed + static_cast<uint32_t>(i));
        auto shards =
            SpriteFragmenter::ShatterIntoVoronoiCells(source, ExtraPoints(build, area * 0.5f), 0, rng);
        FragmentPieces::Build(shards, whole, half->transform(), look, false);
    }
}

// The metal's cut mask takes over drawing and colliding from the plain sprite and the outline
// collider. Its islands stay on the one body: metal comes apart through its halves only. One tile
// covers the whole mask, so the structure keeps a single collider, and an explosion or a contact
// reaches it once.
void AddMetalCutMask(GameObject& metal, const std::string& path) {
    // Loaded before anything is switched off, so a failed load leaves the sprite and collider
    // working.
    Bitmap picture = Bitmap::Load(path);
    if (picture.empty()) return;  // reported by the loader; the metal keeps its plain look, without holes
    metal.GetComponent<SpriteRenderer>()->SetEnabled(false);
    metal.GetComponent<PolygonCollider2D>()->SetEnabled(false);
    auto* mask = metal.AddComponent<DestructibleSprite>();
    mask->def.texelsPerUnit = Sprite::kAuthoredPixelsPerUnit;
    mask->def.splitsIntoChunks = false;
    // One cell more than the longer side, so a single tile spans the picture: a 256 x 32 beam gets
    // 257.
    mask->def.outline.tileCells = std::max(picture.width(), picture.height()) + 1;
    // The picture is moved away here, so its width and height have to be read before this line.
    mask->SetPicture(std::move(picture));
    metal.AddComponent<DestructibleSpriteRenderer>();
}

// Structures are made of wood, stone or metal; any other kind is reported and built as wood.
StructureDef WithStructureMaterial(StructureDef def) {
    if (def.material == MaterialKind::Wood || def.material == MaterialKind::Stone ||
        def.material == MaterialKind::Metal)
        return def;
    Log::Error("Structure material kind ", static_cast<int>(def.material),
               " is not one structures are built of; wood is used");
    def.material = MaterialKind::Wood;
    return def;
}

}  // namespace

GameObject* BuildStructure(const StructureDef& given, Transform* parent) {
    // Works on a corrected copy, so everything below can rely on one of the three materials.
    const StructureDef def = WithStructureMaterial(given);
    const MaterialDef& build = MaterialDef::Of(def.material);
    const Vec2 drawn = StructureArt::DrawnSize(def.shape);
    Vec2 size = def.size;
    if (!IsUsableSize(size)) {
        // A size of zero on both axes is the normal way to ask for the drawn size and passes
        // silently. One such as 3 x 0 is reported.
        if (size != Vec2{})
            Log::Warning("Structure size ", size.x, " x ", size.y, " is not usable; the drawn size is used");
        size = drawn;
    }
    const std::vector<Vec2> outline = StructureArt::Outline(def.shape);
    // The outline's area is scaled on both axes. The triangle drawn at 2 x 1.5 covers 1.5, and
    // built at 4 x 1.5 it covers 3.
    const float area =
        static_cast<float>(SimplePolygon(outline).Area()) * (size.x / drawn.x) * (size.y / drawn.y);

    GameObject* object = GameObject::Create(
        std::string(StructureArt::Tag(def.material)) + " " + StructureArt::ShapeName(def.shape), parent);
    object->SetActive(false);  // every part is in place before anything wakes
    object->tag = build.name;
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    Transform* t = object->transform();
    t->SetLocalPosition(def.position);
    t->SetLocalRotation(def.rotation);
    // A beam built at 8 x 0.5 gets scale (2, 1). The collider points below must therefore stay
    // unscaled, or the size would count twice.
    t->SetLocalScale({size.x / drawn.x, size.y / drawn.y});

    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Load(StructureArt::SpritePath(def.material, def.shape));
    if (!renderer->sprite)
        Log::Error("Structure picture ", StructureArt::SpritePath(def.material, def.shape), " is missing");
    object->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    auto* body = object->AddComponent<Rigidbody2D>();
    // Set before the material switch, because the metal halves take their shares from this body's
    // mass.
    body->SetMass(build.density * area);
    if (def.isStatic) body->SetBodyType(RigidbodyType2D::Static);

    auto* explodable = object->AddComponent<Explodable>();
    // These settings come before PrepareFragments, which cuts the pieces in the switch below.
    explodable->material = def.material;
    explodable->shatterType = build.shatter;
    explodable->extraPoints = ExtraPoints(build, area);
    explodable->orderInLayer = kPieceOrder;
    explodable->doShowPiecesOnStart = false;  // the whole sprite shows until the break

    switch (def.material) {
        case StructureMaterial::Stone:
            // The single cracked sprite serves twice: ChangeSprite shows the first entry and
            // CrackedPicture hands out the last for the pieces.
            object->AddComponent<StoneBarricade>()->damagedSprites = {
                Sprite::Load(StructureArt::SpritePath(def.material, def.shape, true))};
            explodable->PrepareFragments(def.fractureSeed);
            break;
        case StructureMaterial::Metal:
            // Only the whole gets the split step; the halves made next carry a plain
            // MetalBarricade. PrepareFragments is not called for metal, as its pieces hang under
            // the halves.
            object->AddComponent<MetalBarricade>()->hasSubshatterStep = true;
            AddMetalHalves(*object, outline, drawn, area, body->mass(), def.fractureSeed);
            AddMetalCutMask(*object, StructureArt::SpritePath(def.material, def.shape));
            break;
        default:  // wood, the only kind left after the check
            object->AddComponent<WoodBarricade>();
            explodable->PrepareFragments(def.fractureSeed);
            break;
    }
    object->SetActive(true);
    return object;
}

void ConnectStructures(const std::vector<GameObject*>& structures,
                       const std::vector<StructureJointDef>& joints) {
    const int count = static_cast<int>(structures.size());
    for (const StructureJointDef& def : joints) {
        // The range checks come first, so the list is never read outside its bounds. Joining a
        // structure to itself and null entries are refused as well.
        bool valid = def.a >= 0 && def.a < count && def.b >= 0 && def.b < count && def.a != def.b &&
                     structures[def.a] && structures[def.b];
        // A structure without a body takes the same path as a bad index: logged and skipped, while
        // the remaining joints are still made.
        auto* connected = valid ? structures[def.b]->GetComponent<Rigidbody2D>() : nullptr;
        if (!connected) {
            Log::Warning("Structure joint ", def.a, " - ", def.b, " names no pair of structures; skipped");
            continue;
        }
        GameObject* owner = structures[def.a];
        // Retargeting wins over hinge: with both set, the joint is a fixed one.
        Joint2D* joint = def.hinge && !def.retargets
                             ? static_cast<Joint2D*>(owner->AddComponent<HingeJoint2D>())
                             : static_cast<Joint2D*>(owner->AddComponent<FixedJoint2D>());
        // The anchor is converted with the owner's present placement, so the structures must
        // already stand where they belong. For an unrotated owner at (5, 0) with scale 1, the
        // world anchor (7, 0) becomes (2, 0).
        joint->SetAnchor(owner->transform()->InverseTransformPoint(def.anchor));
        joint->SetConnectedBody(connected);
        if (std::isfinite(def.breakForce) && def.breakForce > 0.0f) joint->SetBreakForce(def.breakForce);
        if (def.retargets) {
            owner->AddComponent<D2DConnection>()->joint = joint;
        } else {
            // The watcher is added per joint, so a structure owning three joints carries three of
            // them.
            owner->AddComponent<StructureConnection>()->joint = joint;
        }
    }
}

}  // namespace ff
