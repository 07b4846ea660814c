#pragma once
// Forgets whatever answers the level flow, as a new process would start without it.
#include "src/level/LevelCamera.h"
#include "src/level/LevelEndPanel.h"
#include "src/level/LevelImpacts.h"
#include "src/level/LevelPlayer.h"
#include "src/level/LevelRescueActors.h"
#include "src/level/LevelShopOffers.h"

namespace ff::test {

inline void ResetLevelProviders() {
    Provider<LevelPlayer>::Reset();
    Provider<LevelCamera>::Reset();
    Provider<LevelEndPanel>::Reset();
    Provider<LevelImpacts>::Reset();
    Provider<LevelRescueActors>::Reset();
    Provider<LevelShopOffers>::Reset();
}

}  // namespace ff::test
