/*
 * Counts the scene's structures, enemies and barrels and writes the result into a text overlay.
 * AddInDebugBuilds creates the canvas, the text and the component; from then on Update calls
 * CountScene and Describe at a fixed interval.
 */
#include "src/level/ObjectsCounter.h"

#include "engine/time/Time.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/UiBuilder.h"
#include "src/world/StoneBarricade.h"
#include "src/world/WoodBarricade.h"

namespace ff {

namespace {
constexpr const char* kBarrelTag = "Barrel";
constexpr int kSortingOrder = 90;  // over the HUD and the panels, under the curtain
}  // namespace

ObjectsCounter::Counts ObjectsCounter::CountScene() {
    Counts counts;
    counts.wood = static_cast<int>(GameObject::FindObjectsOfType<WoodBarricade>(true).size());
    counts.stone = static_cast<int>(GameObject::FindObjectsOfType<StoneBarricade>(true).size());
    counts.enemies = static_cast<int>(GameObject::FindObjectsOfType<EnemyController>(true).size());
    // Structures and enemies are found by component, barrels by tag, so this pass walks all
    // transforms. An object that has both the tag and one of the counted components adds to two
    // counts, and to the total twice.
    for (const Transform* node : GameObject::FindObjectsOfType<Transform>(true)) {
        if (node->gameObject()->CompareTag(kBarrelTag)) ++counts.barrels;
    }
    return counts;
}

std::string ObjectsCounter::Describe(const Counts& counts) {
    return "Wood: " + std::to_string(counts.wood) + "\nStone: " + std::to_string(counts.stone) +
           "\nEnemies: " + std::to_string(counts.enemies) + "\nBarrels: " + std::to_string(counts.barrels) +
           "\n\nTotal: " + std::to_string(counts.Total());
}

void ObjectsCounter::AddInDebugBuilds() {
#ifndef NDEBUG
    Canvas* canvas = UiBuilder::CreateScreenCanvas("ObjectsCounter", kSortingOrder);
    RectTransform* rect =
        UiBuilder::CreateAnchored("Counts", canvas->transform(), {0.0f, 0.0f}, {140, 130}, {8, 8});
    Text* text = UiBuilder::AddText(rect, "", 16, TextAnchor::LowerLeft);
    // The text must not catch touches meant for the controls beneath it, as its canvas sorts above
    // the HUD.
    text->raycastTarget = false;
    canvas->gameObject()->AddComponent<ObjectsCounter>()->text = text;
#endif
}

void ObjectsCounter::Update() {
    // Searching the whole scene is costly, so it's done at intervals and not per frame. Real time
    // keeps the count going while the game is paused, and nextCount starts at 0, so the first
    // update already counts.
    if (Time::realtimeSinceStartup() < nextCount) return;
    nextCount = Time::realtimeSinceStartup() + kRecountSeconds;
    if (text) text->text = Describe(CountScene());
}

}  // namespace ff
