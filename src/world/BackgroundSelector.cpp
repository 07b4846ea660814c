/*
 * Runs once at start: it reads the stored island, picks that island's entry from one of two lists,
 * and either swaps the renderer's sprite or instantiates the scenery template. Empty lists leave
 * the scene unchanged.
 */
#include "src/world/BackgroundSelector.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "src/world/Backdrop.h"

namespace ff {

namespace {
// A list shorter than the islands (a data fault) falls back to its first entry.
template <class T>
const T* EntryFor(const std::vector<T>& list, int island) {
    if (list.empty()) return nullptr;
    if (static_cast<size_t>(island) < list.size()) return &list[static_cast<size_t>(island)];
    Log::Warning("Backdrop: no entry for island ", island, "; the first island's is shown");
    return &list.front();
}
}  // namespace

void BackgroundSelector::Start() {
    const int island = Backdrop::CurrentIsland();
    if (sr) {
        if (const auto* picture = EntryFor(staticBackgrounds, island)) sr->sprite = *picture;
        return;
    }
    const std::string* key = EntryFor(seasons, island);
    if (!key) return;
    GameObject* season = Templates::Acquire(*key);
    if (!season) {
        Log::Warning("Backdrop: no scenery template \"", *key, "\"");
        return;
    }
    // The copy is made before the template is released, so each successful Acquire is paired with
    // one Release, and it is activated explicitly.
    Instantiate(season, transform())->SetActive(true);
    Templates::Release(*key);
}

}  // namespace ff
