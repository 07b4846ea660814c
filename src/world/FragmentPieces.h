#pragma once
// Dresses the fragments of a shatter as objects: a mesh showing the source's texture, a polygon
// collider along the same outline and, when asked, a dynamic body moving with the source.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "src/world/SpriteFragmenter.h"

namespace ff {

struct FragmentLook {
    std::shared_ptr<Material> material;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int layer = 0;  // physics layer
    std::string tag = "Untagged";
};

class FragmentPieces {
public:
    // What a shatter reads from an object, in its local frame: path 0 of its polygon collider
    // (else the corners of its box collider), and the rectangle and texture coordinates of its
    // sprite (else of its mesh).
    static FragmentSource SourceOf(const GameObject& source);

    // A new material with the sprite's texture and the renderer's colour; for an object drawn by
    // a mesh, that mesh renderer's material. Null when the object draws neither.
    static std::shared_ptr<Material> CreateFragmentMaterial(const GameObject& source);

    // One object per fragment, named "<source name> piece", created under parent at the
    // fragment's centroid. parent must share the source's frame (the source itself, or an object
    // at its origin without turn or scale). withBody adds a dynamic body with the source's velocity.
    static std::vector<GameObject*> Build(const std::vector<Fragment>& fragments, const GameObject& source,
                                          Transform* parent, const FragmentLook& look, bool withBody);
};

}  // namespace ff
