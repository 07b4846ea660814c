#pragma once
// What the level flow and the player ask of the end panel; the defaults are the answers of a panel
// that is absent, so a stand-in overrides only what it is about.
#include "src/level/Provider.h"

namespace ff {

class LevelEndPanel {
public:
    virtual ~LevelEndPanel() = default;
    virtual bool Shown() const { return false; }
    // True when the revive offer opened.
    virtual bool CallContinueOptions(bool /*wantRevive*/) { return false; }
    virtual void ShowLevelCompletedPanel(bool /*win*/, float /*rate*/) {}
    // The figure the panel shows over the level.
    virtual void HideFigure() {}
    virtual void ShowFigure() {}
};

}  // namespace ff
