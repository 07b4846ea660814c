/*
 * Decides the shop mark from the new items and the levels passed, giving an empty result for
 * "leave it" as distinct from false for "hide it".
 */
#include "src/menus/ShopExclamationMark.h"

#include <algorithm>

#include "src/progress/Armor.h"
#include "src/progress/Weapon.h"

namespace ff::ShopExclamationMark {

std::optional<bool> Shown(const std::vector<GameItemRef>& newItems, int passedLevels) {
    if (newItems.empty()) return std::nullopt;
    if (passedLevels >= kAnyItemFromPassed) return true;
    // At 15 levels passed, skills alone give false; one weapon among them gives true.
    return std::any_of(newItems.begin(), newItems.end(), [](const GameItemRef& item) {
        return dynamic_cast<const Weapon*>(item.get()) || dynamic_cast<const Armor*>(item.get());
    });
}

}  // namespace ff::ShopExclamationMark
