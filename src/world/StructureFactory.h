#pragma once
// Builds the level's wood, stone and metal structures. Levels come without prepared pieces, so a
// structure is cut into its pieces here, as its level loads, from the definition's seed: the
// same level always breaks the same way.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "src/world/MaterialKind.h"

namespace ff {

// Structures are built of Wood, Stone or Metal.
using StructureMaterial = MaterialKind;
// Beams, planks and slabs lie along x and pillars stand along y at rotation 0; the triangle
// points up.
enum class StructureShape { Beam, Plank, Block, Slab, Pillar, Triangle };

struct StructureDef {
    StructureMaterial material;
    StructureShape shape;
    Vec2 size;           // units along the shape's own axes; zero (or unusable) takes the shape's drawn size
    Vec2 position;       // units, world or under the given parent
    float rotation = 0;  // degrees, counter-clockwise
    bool isStatic = false;
    uint32_t fractureSeed = 0;
};

// The physics layer of every structure. Metal holes are cut into the destructible sprites on it,
// and metal is the only structure that carries one.
inline constexpr const char* kStructureLayer = "Default";

// A ready structure: sprite, polygon collider, body, the material's Barricade and an Explodable
// of that material holding its pieces, tagged with the material's name on kStructureLayer. Metal is built in
// two halves that split apart before they break, and it takes holes: a destructible sprite of its picture
// draws it and collides, while the plain sprite and the outline collider, disabled, stay what its pieces are
// cut from. The object is active when it returns.
GameObject* BuildStructure(const StructureDef& def, Transform* parent);

// Indices into the list of structures given to ConnectStructures; anchor in world units.
struct StructureJointDef {
    int a;
    int b;
    bool hinge;        // turns about the anchor; otherwise held rigidly
    Vec2 anchor;       // world units
    float breakForce;  // N; 0, negative or not finite: never breaks
    // Held rigidly; when b goes (or a cut changes a), the joint moves to the body a still touches,
    // and goes when a touches none (D2DConnection). Hinge is then not looked at.
    bool retargets = false;
};

// Joins structures with fixed or hinge joints carried by structure a. A joint goes as soon as
// either side breaks, unless it retargets. Bad indices are logged and skipped.
void ConnectStructures(const std::vector<GameObject*>& structures,
                       const std::vector<StructureJointDef>& joints);

}  // namespace ff
