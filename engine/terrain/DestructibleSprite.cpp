/*
 * Carries each change of a sprite's alpha mask through to its colliders, mass, picture and island
 * map. A stamp is mapped from world space into texels and applied to the mask; then the island map
 * follows, the touched outline tiles are retraced and their colliders refreshed, and listeners
 * hear of it before a cut may split the object. Splitting copies the object for each further large
 * island and lets each copy clear what is not its own. The outlines must be built before a stamp
 * lands, because that step also finds the body on which collider kind, mass and splitting depend.
 */
#include "engine/terrain/DestructibleSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"

namespace ff {

namespace {

std::vector<DestructibleSprite*>& Registry() {
    static std::vector<DestructibleSprite*> sprites;
    return sprites;
}

void Unregister(DestructibleSprite* sprite) {
    std::erase(Registry(), sprite);
}

template <class T>
void ApplyMaterial(T* collider, const DestructibleSpriteDef& def) {
    collider->SetFriction(def.friction);
    collider->SetBounciness(def.bounciness);
    collider->SetDensity(def.density);
}

}  // namespace

const std::vector<DestructibleSprite*>& DestructibleSprite::All() {
    return Registry();
}

DestructibleSprite::~DestructibleSprite() {
    Unregister(this);
}

void DestructibleSprite::OnEnable() {
    // A duplicate entry would make a world stamp visit this sprite twice, so a second enable adds
    // nothing.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    EnsureOutlines();
}

void DestructibleSprite::OnDisable() {
    Unregister(this);
}

bool DestructibleSprite::splits() const {
    return def.splitsIntoChunks && body && body->gameObject() == gameObject() &&
           body->bodyType() == RigidbodyType2D::Dynamic;
}

void DestructibleSprite::SetPicture(Bitmap picture) {
    colours = std::move(picture);
    mask = AlphaMask(colours.width(), colours.height());
    for (int y = 0; y < mask.height(); ++y) {
        uint8_t* row = mask.Row(y);
        // The picture's rows run from the top and the mask's from the bottom: with 64 rows, mask
        // row 0 reads picture row 63.
        for (int x = 0; x < mask.width(); ++x) row[x] = AlphaOf(colours.At(x, mask.height() - 1 - y));
    }
    original = mask;
    solidTexels = mask.CountSolid();
    massPerTexel = -1.0f;
    islandMap.reset();
    looseFaint.Clear();
    // Nothing is known yet about the new picture's faint texels, so any of them may be loose.
    looseFaint.Add(mask.Bounds());
    pictureChanges = mask.Bounds();
    ReleaseColliders();
    outlinesBuilt = false;
    if (isActiveAndEnabled()) EnsureOutlines();
}

bool DestructibleSprite::LoadPicture(const std::string& path) {
    Bitmap picture = Bitmap::Load(path, def.texelsPerUnit / Sprite::kAuthoredPixelsPerUnit);
    if (picture.empty()) {
        Log::Error("DestructibleSprite: no picture in \"", path, "\"");
        return false;
    }
    SetPicture(std::move(picture));
    return true;
}

// With a 64 x 32 mask, a centred pivot and 16 texels per unit, texel (0, 0) lands at ((0 - 32) /
// 16, (0 - 16) / 16) = (-2, -1).
Vec2 DestructibleSprite::TexelToLocal(Vec2 texel) const {
    return (texel -
            Vec2::Scale(def.pivot, {static_cast<float>(mask.width()), static_cast<float>(mask.height())})) /
           def.texelsPerUnit;
}

Vec2 DestructibleSprite::LocalToTexel(Vec2 local) const {
    return local * def.texelsPerUnit +
           Vec2::Scale(def.pivot, {static_cast<float>(mask.width()), static_cast<float>(mask.height())});
}

Rect DestructibleSprite::localBounds() const {
    Vec2 low = TexelToLocal({0, 0});
    return {low.x, low.y, mask.width() / def.texelsPerUnit, mask.height() / def.texelsPerUnit};
}

// Outline points count half texels: (3, 4) is the texel position (1.5, 2).
Vec2 DestructibleSprite::OutlineToLocal(OutlinePoint p) const {
    return TexelToLocal({p.x * 0.5f, p.y * 0.5f});
}

TexelRect DestructibleSprite::TakePictureChanges() {
    TexelRect changes = pictureChanges;
    pictureChanges = {};
    return changes;
}

bool DestructibleSprite::Stamp(const StampDef& stamp) {
    // The density test is a negated comparison so that NaN is refused as well as zero or a
    // negative value.
    if (!stamp.shape || mask.width() == 0 || !(def.texelsPerUnit > 0.0f)) return false;
    EnsureOutlines();
    // The stamp's rectangle in texel space: any rotation, scale or mirror of the object carries over.
    Affine2 toLocal = transform()->worldToLocal();
    // The centre goes through as a point, the two sides as vectors without the translation. On an
    // unscaled object at 16 texels per unit, a stamp 2 units wide gets a side 32 texels long.
    StampPlacement placement{
        LocalToTexel(toLocal.Apply(stamp.centre)),
        toLocal.ApplyVector(Vec2::Rotate({stamp.width, 0.0f}, stamp.angle)) * def.texelsPerUnit,
        toLocal.ApplyVector(Vec2::Rotate({0.0f, stamp.height}, stamp.angle)) * def.texelsPerUnit,
    };
    TexelRect area = placement.TexelBounds(mask.Bounds());
    if (area.IsEmpty()) return false;
    // Must come before ApplyStamp, which updates solidTexels: the body's mass still belongs to the
    // old count.
    CaptureMassPerTexel();
    TexelRect changed = ApplyStamp(mask, original, *stamp.shape, placement, stamp.mode, &solidTexels);
    if (changed.IsEmpty()) return false;
    FollowIslands(stamp.mode, changed);
    // One texel wider than the change, since a faint texel just outside it may have lost its last
    // solid neighbour.
    looseFaint.Add(TexelRect::Intersect(changed.Expanded(1), mask.Bounds()));
    ApplyChanges(changed);
    Vec2 low = TexelToLocal({static_cast<float>(changed.xMin), static_cast<float>(changed.yMin)});
    modified.Raise(
        Rect{low.x, low.y, changed.Width() / def.texelsPerUnit, changed.Height() / def.texelsPerUnit});
    if (stamp.mode == StampMode::Cut && !IsDestroyed() && splits()) SplitIntoChunks();
    return true;
}

void DestructibleSprite::CaptureMassPerTexel() {
    if (massPerTexel >= 0.0f || !body || body->gameObject() != gameObject() || solidTexels <= 0) return;
    // A body of 10 kg on 1000 solid texels gives 0.01 kg each; with 250 cut away, ApplyChanges
    // sets 7.5 kg. Copies inherit the value, so chunks weigh by their own texels.
    massPerTexel = body->mass() / solidTexels;
}

void DestructibleSprite::EnsureOutlines() {
    if (outlinesBuilt || mask.width() == 0 || !isActiveAndEnabled()) return;
    // The body found here fixes the outline kind of all tiles until the outlines are next built.
    body = GetComponentInParent<Rigidbody2D>();
    outlines = OutlineTiles(mask.width(), mask.height(),
                            body ? OutlineKind::SolidRings : OutlineKind::SurfaceChains, def.outline);
    tileColliders.assign(outlines.TileCount(), {});
    outlinesBuilt = true;
    for (int tile : outlines.Rebuild(mask)) RefreshTile(tile);
}

void DestructibleSprite::ReleaseColliders() {
    for (TileColliders& tile : tileColliders) {
        for (Ref<EdgeCollider2D>& chain : tile.chains) {
            if (!chain) continue;
            chain->SetEnabled(false);
            spareChains.push_back(chain);
        }
        if (tile.rings) {
            // Disabled first: a destroy takes effect at the end of the frame, a disable at once.
            tile.rings->SetEnabled(false);
            Destroy(tile.rings.Get());
        }
    }
    tileColliders.clear();
}

void DestructibleSprite::ApplyChanges(const TexelRect& changed) {
    pictureChanges = TexelRect::Union(pictureChanges, changed);
    for (int tile : outlines.Update(mask, changed)) RefreshTile(tile);
    // A body whose mass comes from its colliders follows their areas by itself; one shared with
    // other parts (the sprite below the body's object) keeps the mass it was given.
    if (!body || massPerTexel < 0.0f || body->gameObject() != gameObject()) return;
    // solidTexels must already match the mask here. At zero the body keeps its last mass rather
    // than getting none.
    if (!body->useAutoMass() && solidTexels > 0) body->SetMass(massPerTexel * solidTexels);
}

// Hands out an enabled chain, newest spare first, and adds a component only when no living spare
// remains. A reused chain still has its old points until RefreshTile sets new ones.
EdgeCollider2D* DestructibleSprite::TakeChainCollider() {
    while (!spareChains.empty()) {
        Ref<EdgeCollider2D> spare = spareChains.back();
        spareChains.pop_back();
        if (!spare) continue;
        spare->SetEnabled(true);
        return spare.Get();
    }
    auto* chain = gameObject()->AddComponent<EdgeCollider2D>();
    chain->SetSmoothChain(true);
    ApplyMaterial(chain, def);
    return chain;
}

PolygonCollider2D* DestructibleSprite::MakePolygonCollider() {
    auto* polygon = gameObject()->AddComponent<PolygonCollider2D>();
    ApplyMaterial(polygon, def);
    return polygon;
}

void DestructibleSprite::RefreshTile(int index) {
    const TileOutline& outline = outlines.Tile(index);
    TileColliders& colliders = tileColliders[index];
    if (outlines.kind() == OutlineKind::SolidRings) {
        if (outline.rings.empty()) {
            // Disabling takes the shapes out of the world at once.
            if (colliders.rings) colliders.rings->SetEnabled(false);
            // The polygon stays with the tile, ready for a heal to fill it again.
            return;
        }
        if (!colliders.rings) colliders.rings = MakePolygonCollider();
        PolygonCollider2D* polygon = colliders.rings.Get();
        polygon->SetPathCount(static_cast<int>(outline.rings.size()));
        for (size_t i = 0; i < outline.rings.size(); ++i) {
            std::vector<Vec2> path;
            for (OutlinePoint p : outline.rings[i]) path.push_back(OutlineToLocal(p));
            polygon->SetPath(static_cast<int>(i), std::move(path));
        }
        polygon->SetEnabled(true);
        return;
    }
    // Dead references go first: the loops below call through back() and count on every entry being
    // a living collider.
    std::erase_if(colliders.chains, [](const Ref<EdgeCollider2D>& chain) { return !chain; });
    // With 3 colliders and 1 chain, 2 become spares that any other tile of this sprite can take.
    while (colliders.chains.size() > outline.chains.size()) {
        colliders.chains.back()->SetEnabled(false);
        spareChains.push_back(colliders.chains.back());
        colliders.chains.pop_back();
    }
    while (colliders.chains.size() < outline.chains.size()) colliders.chains.push_back(TakeChainCollider());
    for (size_t i = 0; i < outline.chains.size(); ++i) {
        const OutlineChain& chain = outline.chains[i];
        std::vector<Vec2> points;
        // An open chain runs on by one segment into each neighbouring tile, over that tile's own
        // first segment, so a body crossing the tile border is always on a smooth joint.
        if (!chain.loop) points.push_back(OutlineToLocal(chain.ghostPrev));
        for (OutlinePoint p : chain.points) points.push_back(OutlineToLocal(p));
        if (!chain.loop) points.push_back(OutlineToLocal(chain.ghostNext));
        EdgeCollider2D* collider = colliders.chains[i].Get();
        collider->SetLoop(chain.loop);
        collider->SetPoints(std::move(points));
    }
}

// Works on the mask after the stamp, with the map from before it. A map that missed a stamp would
// be wrong, so it is dropped when this sprite does not split, and SplitIntoChunks then labels the
// whole mask.
void DestructibleSprite::FollowIslands(StampMode mode, const TexelRect& changed) {
    if (!islandMap || !splits()) {
        islandMap.reset();
    } else if (mode == StampMode::Cut) {
        RelabelAfterCut(*islandMap, mask, changed);
    } else {
        RelabelAfterHeal(*islandMap, mask, changed);
    }
}

void DestructibleSprite::SplitIntoChunks() {
    // Taken out while the mask is split up: the chunks copied from this object start without one.
    IslandMap islands = islandMap ? std::move(*islandMap) : LabelIslands(mask);
    islandMap.reset();
    int kept = 0;
    // Islands come largest first, so counting can stop at the first small one. Sizes 900, 40 and 5
    // with a minimum of 16 give kept = 2: island 1 becomes a chunk and the 5 texels vanish from
    // both.
    while (kept < static_cast<int>(islands.islands.size()) &&
           islands.islands[kept].texelCount >= def.minChunkTexels)
        ++kept;
    if (kept == 0) {
        // Nothing worth a body is left.
        KeepIsland(islands, -1);
        Destroy(gameObject());
        return;
    }
    if (islands.islands.size() == 1) {
        islandMap = std::move(islands);
        return;
    }
    if (kept == 1) {
        // Only crumbs came off: they go, the sprite stays whole.
        DropCrumbs(std::move(islands));
        return;
    }
    // Read before KeepIsland changes this body's shape and mass, and with them its centre.
    Vec2 velocity = body->velocity();
    float spin = body->angularVelocity() * kDeg2Rad;  // rad/s
    Vec2 centre = body->worldCenterOfMass();
    std::vector<Ref<DestructibleSprite>> chunks{this};
    for (int i = 1; i < kept; ++i) {
        GameObject* copy = Instantiate(gameObject(), transform()->parent());
        DestructibleSprite* chunk = copy ? copy->GetComponent<DestructibleSprite>() : nullptr;
        if (!chunk) continue;
        chunk->KeepIsland(islands, i);
        // Each chunk moves on as its part of the body moved.
        const TexelRect& b = islands.islands[i].bounds;
        Vec2 middle =
            transform()->TransformPoint(TexelToLocal({(b.xMin + b.xMax) * 0.5f, (b.yMin + b.yMax) * 0.5f}));
        Vec2 offset = middle - centre;
        if (Rigidbody2D* chunkBody = chunk->body.Get()) {
            // Velocity at an offset from the centre is v + spin x offset: at 2 rad/s, a middle 1.5
            // units to the right gets (0, 3) added.
            chunkBody->SetVelocity(velocity + Vec2{-spin * offset.y, spin * offset.x});
            chunkBody->SetAngularVelocity(spin * kRad2Deg);
        }
        chunks.push_back(chunk);
    }
    // This object is trimmed last, because each copy is made from its full mask.
    KeepIsland(islands, 0);
    split.Raise(chunks);
}

TexelRect DestructibleSprite::ClearAllBut(const IslandMap& islands, int index, const TexelRect& area) {
    // Faint texels (not solid, so in no island) go with an island they touch; beyond a texel of the
    // island's bounds nothing can belong to it.
    const TexelRect reach =
        index >= 0 ? islands.islands[static_cast<size_t>(index)].bounds.Expanded(1) : TexelRect{};
    auto belongs = [&](int x, int y) {
        // For index -1 the empty reach must answer first: unlabelled neighbours carry -1 too and
        // would otherwise match.
        if (!reach.Contains(x, y)) return false;
        int32_t label = islands.LabelAt(x, y);
        // A solid texel goes by its own label. A faint one counts through any of its neighbours,
        // so one that touches two islands stays with both.
        if (label >= 0) return label == index;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (islands.LabelAt(x + dx, y + dy) == index) return true;
            }
        }
        return false;
    };
    TexelRect cleared;
    for (int y = area.yMin; y < area.yMax; ++y) {
        uint8_t* row = mask.Row(y);
        int rowFirst = -1, rowLast = -1;
        for (int x = area.xMin; x < area.xMax; ++x) {
            if (row[x] == 0 || belongs(x, y)) continue;
            row[x] = 0;
            if (rowFirst < 0) rowFirst = x;
            rowLast = x;
        }
        // One union per row: texels 4 and 9 cleared in row 2 add {4, 2, 10, 3}.
        if (rowFirst >= 0) cleared = TexelRect::Union(cleared, {rowFirst, y, rowLast + 1, y + 1});
    }
    return cleared;
}

void DestructibleSprite::KeepIsland(const IslandMap& islands, int index) {
    TexelRect cleared = ClearAllBut(islands, index, mask.Bounds());
    looseFaint.Clear();
    // A chunk heals back to what it had when it split off, never into its siblings' pixels.
    original = mask;
    // What stays solid is the island itself: the map labels every solid texel of the mask.
    solidTexels = index >= 0 ? islands.islands[static_cast<size_t>(index)].texelCount : 0;
    if (index >= 0 && splits()) islandMap = KeepOnlyIsland(islands, index);
    ApplyChanges(cleared);
}

void DestructibleSprite::DropCrumbs(IslandMap islands) {
    std::vector<TexelRect> areas = looseFaint.Rects();
    for (size_t i = 1; i < islands.islands.size(); ++i) {
        areas.push_back(TexelRect::Intersect(islands.islands[i].bounds.Expanded(1), mask.Bounds()));
        solidTexels -= islands.islands[i].texelCount;
    }
    std::vector<TexelRect> cleared;
    // The labels must be intact here: ClearAllBut reads them to tell crumbs from the main island,
    // so they are erased only afterwards.
    for (const TexelRect& area : areas) cleared.push_back(ClearAllBut(islands, 0, area));
    looseFaint.Clear();
    for (size_t i = 1; i < islands.islands.size(); ++i) {
        const TexelRect& b = islands.islands[i].bounds;
        for (int y = b.yMin; y < b.yMax; ++y) {
            for (int x = b.xMin; x < b.xMax; ++x) {
                int32_t& label = islands.labels[static_cast<size_t>(y) * islands.width + x];
                // Crumb bounds can overlap the main island's, so only the crumb's own texels lose
                // their label.
                if (label == static_cast<int32_t>(i)) label = -1;
            }
        }
    }
    islands.islands.resize(1);
    islandMap = std::move(islands);
    original = mask;
    // Applied one by one, so crumbs far apart do not retrace the tiles between them.
    for (const TexelRect& rect : cleared) ApplyChanges(rect);
}

}  // namespace ff
