/*
 * Sets up a level node from the player's progress and runs its chest bubble. Start reads
 * globalNumber, so that must be set before; it fills the stars and shows a chest that is listed
 * but unopened. Only with such a chest does a click open the bubble, and RemoveChest hides the
 * chest and records it as opened.
 */
#include "src/menus/Level.h"

#include <string>

#include "engine/time/Tween.h"
#include "src/frame/LocalizationText.h"
#include "src/menus/UIEffects.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

void Level::Start() {
    PlayerProgress* progress = PlayerProgress::Instance();
    const int passed = progress ? progress->NumberPassedLevels() : 0;
    // Levels count from 1: with 4 passed, level 4 gives 3 < 4 and shows its stars, while level 5
    // gives 4 < 4 and gets -1, which hides them.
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
    if (!chestShown) return;
    if (bubbleText) {
        LocalizationText::SetLocalizedText("00000087", "Pass Level {0} To Open", bubbleText.Get(), false,
                                           true, std::to_string(globalNumber));
    }
    if (chestInfoBtn) bubbleClick = chestInfoBtn->onClick.Subscribe([this] { ShowBubble(); });
}

void Level::ShowBubble() {
    // bubbleBusy stays set until the closing transition ends, so clicks meanwhile cannot start a
    // second one.
    if (bubbleBusy || !chestBubble) return;
    bubbleBusy = true;
    UIEffects::PanelOpenTransition(chestBubble.Get(), 1);
    if (bubbleText) bubbleText->FreezeAutoSize();
    Ref<Level> self(this);
    Tweens::DelayedCall(gameObject(), kBubbleSeconds, [self] {
        if (!self || !self->chestBubble) return;
        UIEffects::PanelCloseTransition(self->chestBubble.Get(), 1, 0.0f, [self] {
            if (self) self->bubbleBusy = false;
        });
    });
}

void Level::RemoveChest() {
    if (!chestShown) return;
    chestShown = false;
    if (chest) chest->SetActive(false);
    if (PlayerProgress* progress = PlayerProgress::Instance()) progress->SetLevelChestOpened(globalNumber);
}

}  // namespace ff
