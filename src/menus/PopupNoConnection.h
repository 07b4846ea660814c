#pragma once
// The notice that the network is missing. Its opener shows it by activating its object. "Try
// again" closes it with a click and opens it again 2 s later (game time), as long as it exists;
// the close button closes it for good. It tests no connection itself.
#include "src/menus/PopUp.h"

namespace ff {

class PopupNoConnection : public PopUp {
public:
    static constexpr float kReopenSeconds = 2.0f;

    Ref<Button> tryAgainBtn;

    void Awake() override;

private:
    void TryAgain();
    void Reopen();

    Subscription tryAgainClicked;
};

}  // namespace ff
