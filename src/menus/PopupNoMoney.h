#pragma once
// The offer shown when gold (isGold) or gems are short: "Yes" leads to the money shop at the
// section of the missing currency. In the Level scene, where it opens over the paused battle, it
// always opens and closes on real time.
#include "src/menus/PopUp.h"

namespace ff {

class PopupNoMoney : public PopUp {
public:
    Ref<Button> yesBtn;
    bool isGold = true;  // set by the opener before opening

    // Remembers the scene it lives in, and wires "Yes" and the close button.
    void Awake() override;
    void OpenPopup(bool independentUpdate, Action onComplete) override;
    // A click, then the base close, on real time in the Level scene.
    void ClosePopup(bool independentUpdate, Action onComplete) override;

private:
    bool RealTimeHere(bool asked) const;
    void BuyMore();

    int sceneIndex = -1;
    Subscription closeClicked;
    Subscription yesClicked;
};

}  // namespace ff
