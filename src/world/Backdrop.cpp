/*
 * Turns the tables below into object templates and sets up the two scene objects that use them.
 * RegisterTemplates stores a builder under each scenery key and cloud type name, skipping keys
 * already taken. Build creates no hills or clouds itself: it hands the same keys to a
 * BackgroundSelector and a CloudController. The island index links it all, as it picks the art
 * suffix, the scenery key and the slot in the per-island lists.
 */
#include "src/world/Backdrop.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/world/BackgroundSelector.h"
#include "src/world/Cloud.h"
#include "src/world/CloudController.h"

namespace ff {

namespace {
constexpr const char* kBackdropLayer = "Background";
// Indexed by island and used as the file suffix: stem "hills_far" on island 1 gives
// "assets/art/backdrop/hills_far_desert.svg". If kIslandCount grows without new entries here and
// in kSceneryKeys, the arrays still compile but end in null pointers.
constexpr std::array<const char*, Backdrop::kIslandCount> kIslandLooks = {"summer", "desert"};
constexpr std::array<const char*, Backdrop::kIslandCount> kSceneryKeys = {"Scenery_Island1",
                                                                          "Scenery_Island2"};

// The scenery's hills: a far and a near band, each a row of tiles wide enough for the longest
// level, behind the clouds and in front of them.
struct HillBand {
    const char* picture;  // file stem before the island's look
    float bottom;         // units, world y of the tile's bottom edge
    int sortingOrder;
};
constexpr HillBand kBands[] = {{"hills_far", -16.0f, -4300}, {"hills_near", -18.0f, -4100}};
constexpr float kHillPixelsPerUnit = 32.0f;  // the tiles are large and soft; 1536 px make 48 units
// Must stay equal to the picture width divided by kHillPixelsPerUnit, or neighbouring tiles
// overlap or leave gaps.
constexpr float kTileWidth = 48.0f;          // units
// Tile centres run from -120 in steps of 48 up to 888, the last one not above 900, which makes 22
// tiles per band.
constexpr float kFirstTileX = -120.0f, kLastTileX = 900.0f;

// The ten cloud templates: three shapes at several sizes, speeds and depths.
struct CloudLook {
    int shape;
    float scale;
    float speed;     // units per physics step
    float parallax;  // share of the camera's motion
};
// Entry i belongs to kCloudTypes[i]. Larger clouds get a smaller parallax share, so keep the two
// in step when adding a look.
constexpr std::array<CloudLook, 10> kClouds = {{{1, 1.0f, 0.010f, 0.55f},
                                                {2, 0.9f, 0.012f, 0.60f},
                                                {3, 1.1f, 0.008f, 0.50f},
                                                {1, 0.7f, 0.006f, 0.70f},
                                                {2, 1.3f, 0.014f, 0.45f},
                                                {3, 0.8f, 0.007f, 0.65f},
                                                {1, 1.4f, 0.011f, 0.40f},
                                                {2, 0.6f, 0.005f, 0.75f},
                                                {3, 1.5f, 0.013f, 0.35f},
                                                {1, 0.85f, 0.009f, 0.60f}}};
// A plain array read with the indices of kClouds, so it must be at least as long. Build passes the
// whole list on, so a type added here without a look would have no template from this code.
constexpr PooledObjectType kCloudTypes[] = {
    PooledObjectType::Cloud1, PooledObjectType::Cloud2, PooledObjectType::Cloud3, PooledObjectType::Cloud4,
    PooledObjectType::Cloud5, PooledObjectType::Cloud6, PooledObjectType::Cloud7, PooledObjectType::Cloud8,
    PooledObjectType::Cloud9, PooledObjectType::Cloud10};

std::string ArtPath(const std::string& stem, int island) {
    return "assets/art/backdrop/" + stem + "_" + kIslandLooks[static_cast<size_t>(island)] + ".svg";
}

// One picture is loaded per band and shared by its tiles. If it fails to load, the height counts
// as 0 and the tiles are still created, just without a picture.
void BuildScenery(GameObject& root, int island) {
    for (const HillBand& band : kBands) {
        const auto picture = Sprite::Load(ArtPath(band.picture, island), kHillPixelsPerUnit);
        const float height = picture ? picture->size().y : 0.0f;
        for (float x = kFirstTileX; x <= kLastTileX; x += kTileWidth) {
            GameObject* tile = GameObject::Create(band.picture, root.transform());
            // The position is the tile's centre, so half the height is added to put its lower edge
            // on band.bottom: a far tile 16 units high sits at y = -16 + 8 = -8.
            tile->transform()->SetLocalPosition({x, band.bottom + 0.5f * height});
            auto* look = tile->AddComponent<SpriteRenderer>();
            look->sprite = picture;
            look->sortingLayerName = kBackdropLayer;
            look->sortingOrder = band.sortingOrder;
        }
    }
}

void BuildCloud(GameObject& root, const CloudLook& look) {
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sortingLayerName = kBackdropLayer;
    renderer->sortingOrder = CloudController::kReferenceSortingOrder;
    root.transform()->SetLocalScale({look.scale, look.scale});
    auto* cloud = root.AddComponent<Cloud>();
    cloud->speed = look.speed;
    cloud->parallaxEffect = look.parallax;
    // Pushed in island order, even when a load yields nothing, so an index into cloudSprites is
    // the island index.
    for (int island = 0; island < Backdrop::kIslandCount; ++island)
        cloud->cloudSprites.push_back(Sprite::Load(ArtPath("cloud_" + std::to_string(look.shape), island)));
    renderer->sprite = cloud->cloudSprites.front();
}
}  // namespace

int Backdrop::CurrentIsland() {
    const int island = Storage::GetInt(SaveKeys::CurrentIsland);
    if (island >= 0 && island < kIslandCount) return island;
    Log::Warning("Backdrop: stored island ", island, " is not one of the ", kIslandCount,
                 "; island 1 is shown");
    // The stored value is left as it is, so a bad one is logged again on each call. The message
    // counts islands from 1, the index from 0.
    return 0;
}

const char* Backdrop::SceneryKey(int island) {
    return kSceneryKeys[static_cast<size_t>(island >= 0 && island < kIslandCount ? island : 0)];
}

void Backdrop::RegisterTemplates() {
    for (int island = 0; island < kIslandCount; ++island) {
        if (!Templates::Has(SceneryKey(island)))
            Templates::Register(SceneryKey(island),
                                [island](GameObject& root) { BuildScenery(root, island); });
    }
    for (size_t i = 0; i < kClouds.size(); ++i) {
        const std::string key = ToString(kCloudTypes[i]);
        const CloudLook look = kClouds[i];
        if (!Templates::Has(key))
            Templates::Register(key, [look](GameObject& root) { BuildCloud(root, look); });
    }
}

void Backdrop::Build() {
    auto* selector = GameObject::Create("Background")->AddComponent<BackgroundSelector>();
    // Added in island order, because the selector picks its entry by island index.
    for (int island = 0; island < kIslandCount; ++island) selector->seasons.emplace_back(SceneryKey(island));
    auto* clouds = GameObject::Create("Clouds")->AddComponent<CloudController>();
    clouds->clouds.assign(std::begin(kCloudTypes), std::end(kCloudTypes));
}

}  // namespace ff
