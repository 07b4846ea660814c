#pragma once
// A sprite that cut stamps make holes in and heal stamps fill again. Its alpha mask at a fixed
// texel density is the truth; the original alpha is kept for heals. The colliders are traced from
// the mask per tile and rebuilt as soon as a stamp lands:
// - without a Rigidbody2D on its object or above it (ground, concrete): smooth edge chains along
//   the surface; cut and healed, never split;
// - with one (structures): polygon colliders (chains never collide with chains, so a body must not
//   carry them). When the body is on the sprite's own object and dynamic, a cut that leaves
//   separate islands splits the object (unless def.splitsIntoChunks is off): each further island
//   becomes a copy of the object (every component, its own body and mass) that keeps only its own
//   pixels.
// Add the Rigidbody2D before the sprite is enabled with its picture; draw it with
// DestructibleSpriteRenderer.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bitmap.h"
#include "engine/terrain/AlphaMask.h"
#include "engine/terrain/DirtyTexels.h"
#include "engine/terrain/IslandLabeler.h"
#include "engine/terrain/OutlineTiles.h"
#include "engine/terrain/StampDef.h"

namespace ff {

struct DestructibleSpriteDef {
    float texelsPerUnit = 16.0f;   // mask texels per world unit
    Vec2 pivot{0.5f, 0.5f};        // the object's origin on the picture: (0, 0) bottom-left, (1, 1) top-right
    OutlineDef outline;            // tile size (cells) and outline simplification (texels)
    int minChunkTexels = 16;       // islands smaller than this left by a cut are dropped, not split off
    bool splitsIntoChunks = true;  // off: the islands a cut leaves stay together on the one body
    // The colliders it makes.
    float friction = 0.4f;
    float bounciness = 0.0f;
    float density = 1.0f;  // kg per square unit, for bodies with auto mass
};

class DestructibleSprite : public Component {
public:
    DestructibleSpriteDef def;

    // After a stamp changed this sprite: the changed rectangle in the object's local space.
    Event<const Rect&> modified;
    // After a cut split this sprite: every chunk, this one first.
    Event<const std::vector<Ref<DestructibleSprite>>&> split;

    // The picture at def.texelsPerUnit pixels per unit, rows from the top like image files; its
    // alpha becomes the mask and the original. The colliders are built at once when active.
    void SetPicture(Bitmap picture);
    // An SVG or PNG drawn at the game's 64 pixels per unit, rasterised at the mask's density.
    // False (with a log line) when the file cannot be read.
    bool LoadPicture(const std::string& path);

    // Cuts or heals this sprite alone (the layer mask is not looked at); true when a texel changed.
    bool Stamp(const StampDef& stamp);

    const AlphaMask& alpha() const { return mask; }
    const AlphaMask& originalAlpha() const { return original; }
    const Bitmap& picture() const { return colours; }
    int64_t solidTexelCount() const { return solidTexels; }
    // True when a cut into separate islands splits this sprite into chunks.
    bool splits() const;

    // Texel coordinates (texel (i, j) spans [i, i + 1] x [j, j + 1], rows from the bottom) and the
    // object's local space.
    Vec2 TexelToLocal(Vec2 texel) const;
    Vec2 LocalToTexel(Vec2 local) const;
    Rect localBounds() const;

    // For the renderer: the texels whose picture changed since the last call.
    TexelRect TakePictureChanges();

    // The active and enabled sprites.
    static const std::vector<DestructibleSprite*>& All();

    DestructibleSprite() = default;
    DestructibleSprite(const DestructibleSprite& other) = default;
    ~DestructibleSprite() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct TileColliders {
        std::vector<Ref<EdgeCollider2D>> chains;
        Ref<PolygonCollider2D> rings;
    };

    void EnsureOutlines();
    void ReleaseColliders();
    // Colliders, mass and picture follow the mask after texels in `changed` changed.
    void ApplyChanges(const TexelRect& changed);
    void RefreshTile(int index);
    EdgeCollider2D* TakeChainCollider();
    PolygonCollider2D* MakePolygonCollider();
    // Keeps the island map in step with a stamp that changed `changed`, or lets it go.
    void FollowIslands(StampMode mode, const TexelRect& changed);
    void SplitIntoChunks();
    void KeepIsland(const IslandMap& islands, int index);
    // KeepIsland(islands, 0) for islands after the first that are all too small to split off,
    // looking only at their texels and where faint texels may have lost their solid neighbours.
    void DropCrumbs(IslandMap islands);
    // Clears the texels in `area` that island `index` neither holds nor touches (every one for -1);
    // returns the rectangle of those cleared.
    TexelRect ClearAllBut(const IslandMap& islands, int index, const TexelRect& area);
    Vec2 OutlineToLocal(OutlinePoint p) const;
    // The mass per solid texel, taken once from the body before the mask first changes.
    void CaptureMassPerTexel();

    AlphaMask mask;
    AlphaMask original;
    Bitmap colours;
    OutlineTiles outlines;
    bool outlinesBuilt = false;
    Ref<Rigidbody2D> body;  // on the object or above it: polygon colliders instead of chains
    std::vector<TileColliders> tileColliders;
    // The islands of the mask as it is, kept between cuts of a sprite that splits: a cut then
    // labels only the texels around it.
    std::optional<IslandMap> islandMap;
    // Where a faint texel may touch no solid texel: only there, and around crumbs, can dropping
    // crumbs clear faint texels, since everywhere else every faint texel touches the one island.
    DirtyTexels looseFaint;
    std::vector<Ref<EdgeCollider2D>> spareChains;
    TexelRect pictureChanges;
    int64_t solidTexels = 0;
    float massPerTexel = -1.0f;  // kg; below 0 until captured
};

}  // namespace ff
