#pragma once
// The end panel's way out: the exit buttons revealed one after the other (shop, restart, then
// continue after a win or the level map after a loss; a new player sees no shop and a pointing
// hand), the main one wiggling every few seconds, and the scene change each one asks for.
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"

namespace ff {

class EndPanelExits {
public:
    static constexpr float kButtonStepSeconds = 0.2f;
    static constexpr float kWiggleWait = 4.0f;
    static constexpr Vec2 kButtonsRaised{0, 140};
    static constexpr Vec2 kNewPlayerButtonShift{-124, 0};
    static constexpr int kNewPlayerLevels = 2;  // passed levels up to which the shop button stays hidden
    static constexpr int kLevelMapScene = 5;
    static constexpr int kShopScene = 4;

    enum class Exit { Shop, Restart, Continue, Map };

    struct Refs {
        Ref<Button> shopBtn;
        Ref<Button> restartBtn;
        Ref<Button> continueBtn;
        Ref<Button> mapBtn;
        Ref<GameObject> hand;
        Ref<GameObject> buttonsParent;
    };

    // The host runs the wiggle and dies with it.
    void Attach(Refs sceneRefs, Ref<Component> owner);
    const Refs& Objects() const { return refs; }

    // Shows the wallet's add buttons again, then the exits one by one.
    Routine Reveal(bool win);
    // The doubling's popup pushes the row of exits up.
    void RaiseButtons();
    // The click and the scene change of an exit, after the tutorial's event in the tutorial level.
    static void Go(Exit exit, bool tutorial);

    bool HandShown() const;

private:
    Routine WiggleButton(Ref<Button> button);

    Refs refs;
    Ref<Component> host;
};

}  // namespace ff
