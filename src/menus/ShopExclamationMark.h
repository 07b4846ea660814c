#pragma once
// The mark on the shop button that says new items wait there: with new items it shows once more
// than 15 levels are passed, or before that only for a new weapon or armor (new skills alone do
// not light it yet). Without new items the mark is left as it is.
#include <optional>
#include <vector>

#include "src/progress/PlayerProgress.h"

namespace ff::ShopExclamationMark {

inline constexpr int kAnyItemFromPassed = 16;  // levels passed from which any new item lights it

// Whether the mark shows; nothing when it keeps its state.
std::optional<bool> Shown(const std::vector<GameItemRef>& newItems, int passedLevels);

}  // namespace ff::ShopExclamationMark
