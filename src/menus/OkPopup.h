#pragma once
// A one-button confirmation: its OK button closes it like the close button, with a click.
#include "src/menus/PopUp.h"

namespace ff {

class OkPopup : public PopUp {
public:
    Ref<Button> okBtn;

    void Awake() override;
    // The base close on the given clock, without the caller's completion, then the click.
    void ClosePopup(bool independentUpdate, Action onComplete) override;

private:
    Subscription okClicked;
};

}  // namespace ff
