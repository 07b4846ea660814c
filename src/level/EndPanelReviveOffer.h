#pragma once
// The end panel's revive offer: once per level, over the paused battle, a revive for a rewarded
// advertisement. Granted, it shows a confirmation popup whose OK (or close) brings the player back
// and lets time run again; declined, it closes with time running. The panel decides when.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/menus/OkPopup.h"

namespace ff {

class EndPanelReviveOffer {
public:
    struct Refs {
        Ref<GameObject> revivePanel;
        Ref<Button> reviveBtn;
        Ref<Button> dontReviveBtn;
        Ref<OkPopup> revivePopup;
    };

    void Attach(Refs sceneRefs) { refs = std::move(sceneRefs); }
    const Refs& Objects() const { return refs; }

    // The revive was offered in this level.
    bool Offered() const { return offered; }
    // Pauses the battle and opens the offer in the panel, hiding the HUD's next-stage button.
    void Open(const Ref<GameObject>& panel);
    // The advertisement was watched: the popup opens over the battle, the panel and the offer
    // close and the next-stage button the offer hid comes back.
    void Grant(const Ref<GameObject>& panel);
    // The popup's OK or close, whichever comes first: the player stands again and time runs.
    void AnswerPopup();
    // Declined, or the advertisement was not watched to its end: time runs, the offer closes.
    void Decline();

private:
    Refs refs;
    bool offered = false;
    bool nextButtonHidden = false;  // the offer hid the HUD's next-stage button
    bool popupAnswered = false;
};

}  // namespace ff
