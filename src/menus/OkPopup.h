#pragma once
// A popup with one OK button: OK closes it like the close button, and either plays the click.
// Openers hang their own actions on the buttons.
#include "engine/ui/Button.h"
#include "src/menus/PopUp.h"

namespace ff {

class OkPopup : public PopUp {
public:
    Ref<Button> okBtn;

    void Awake() override;
    // Closes with the click; the completion is not passed on.
    void ClosePopup(bool independentUpdate, Action onComplete) override;

private:
    Subscription okClicked;
};

}  // namespace ff
