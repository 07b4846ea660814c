#include "src/menus/Level.h"

#include "src/progress/PlayerProgress.h"

namespace ff {

void Level::Start() {
    PlayerProgress* progress = PlayerProgress::Instance();
    const int passed = progress ? progress->NumberPassedLevels() : 0;
    const int starCount =
        progress && globalNumber - 1 < passed ? progress->GetStarsForLevel(globalNumber) : -1;
    if (starsParent) starsParent->SetActive(starCount >= 0);
    for (int i = 0; i < starCount && i < static_cast<int>(stars.size()); ++i) {
        if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->sprite = fullStar;
    }
    if (!progress) return;
    auto entry = progress->LevelChests().find(globalNumber);
    chestShown = entry != progress->LevelChests().end() && !entry->second;
    if (chest) chest->SetActive(chestShown);
}

void Level::RemoveChest() {
    if (!chestShown) return;
    chestShown = false;
    if (chest) chest->SetActive(false);
    if (PlayerProgress* progress = PlayerProgress::Instance()) progress->SetLevelChestOpened(globalNumber);
}

}  // namespace ff
