/*
 * Bridges game objects and the shatter code in both directions. SourceOf reads the outline and
 * texture mapping of an object, and Build turns the resulting fragments into new objects, drawn
 * with the material in the look, which CreateFragmentMaterial can supply.
 */
#include "src/world/FragmentPieces.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/SpriteRenderer.h"

namespace ff {

namespace {

// The texture coordinates a mesh spans, minimum and size.
Rect UvRange(const Mesh2D& mesh) {
    // Without coordinates the whole texture is assumed. Otherwise (0.2, 0.1), (0.6, 0.1) and (0.6,
    // 0.5) give minimum (0.2, 0.1) and size (0.4, 0.4).
    if (mesh.uv.empty()) return {0, 0, 1, 1};
    Vec2 lo = mesh.uv[0], hi = mesh.uv[0];
    for (Vec2 uv : mesh.uv) {
        lo = {std::min(lo.x, uv.x), std::min(lo.y, uv.y)};
        hi = {std::max(hi.x, uv.x), std::max(hi.y, uv.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

FragmentSource FragmentPieces::SourceOf(const GameObject& source) {
    FragmentSource result;
    // A polygon collider without paths falls through to the box; with neither, the outline stays
    // empty.
    if (auto* polygon = source.GetComponent<PolygonCollider2D>(); polygon && polygon->pathCount() > 0) {
        std::vector<Vec2> path;
        // Path points are relative to the collider's offset, so it is added to bring them into the
        // object's frame.
        for (Vec2 p : polygon->GetPath(0)) path.push_back(p + polygon->offset());
        result.outline.push_back(std::move(path));
    } else if (auto* box = source.GetComponent<BoxCollider2D>()) {
        result.outline.push_back(SpriteFragmenter::BoxOutline(box->offset(), box->size()));
    }
    // A renderer whose sprite is null does not count here, and the mesh gets its turn.
    if (auto* sprite = source.GetComponent<SpriteRenderer>(); sprite && sprite->sprite) {
        result.spriteRect = sprite->sprite->bounds();
        result.uvRect = sprite->sprite->uvRect();
    } else if (auto* mesh = source.GetComponent<MeshRenderer2D>(); mesh && mesh->mesh) {
        result.spriteRect = mesh->mesh->Bounds();
        result.uvRect = UvRange(*mesh->mesh);
    }
    return result;
}

std::shared_ptr<Material> FragmentPieces::CreateFragmentMaterial(const GameObject& source) {
    if (auto* renderer = source.GetComponent<SpriteRenderer>()) {
        auto material = std::make_shared<Material>();
        material->shader = Material::kDefaultShader;
        if (renderer->sprite) material->mainTexture = renderer->sprite->texture;
        material->color = renderer->color;
        return material;
    }
    // This is the source's own shared material, not a new one, so changing it also changes the
    // look of the source.
    if (auto* mesh = source.GetComponent<MeshRenderer2D>()) return mesh->sharedMaterial;
    return nullptr;
}

std::vector<GameObject*> FragmentPieces::Build(const std::vector<Fragment>& fragments,
                                               const GameObject& source, Transform* parent,
                                               const FragmentLook& look, bool withBody) {
    auto* sourceBody = source.GetComponent<Rigidbody2D>();
    // Read once for all pieces, and zero if the source has no body; the source's spin is not
    // passed on.
    Vec2 velocity = sourceBody ? sourceBody->velocity() : Vec2{};
    std::vector<GameObject*> pieces;
    pieces.reserve(fragments.size());
    for (const Fragment& fragment : fragments) {
        GameObject* piece = GameObject::Create(source.name + " piece", parent);
        piece->tag = look.tag;
        piece->layer = look.layer;
        piece->transform()->SetLocalPosition(fragment.centroid);

        auto mesh = std::make_shared<Mesh2D>();
        // The outline is relative to the centroid, where the piece was just placed, so mesh and
        // collider use it unchanged.
        mesh->vertices = fragment.outline;
        mesh->uv = fragment.uvs;
        mesh->triangles = fragment.triangles;
        auto* renderer = piece->AddComponent<MeshRenderer2D>();
        renderer->mesh = std::move(mesh);
        renderer->SetMaterial(look.material);
        renderer->sortingLayerName = look.sortingLayerName;
        renderer->sortingOrder = look.sortingOrder;

        piece->AddComponent<PolygonCollider2D>()->SetPoints(fragment.outline);
        if (withBody) piece->AddComponent<Rigidbody2D>()->SetVelocity(velocity);
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace ff
