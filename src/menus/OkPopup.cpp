/*
 * Subscribes the OK button to the virtual ClosePopup, which drops the completion it is given, runs
 * the base close and then plays the click.
 */
#include "src/menus/OkPopup.h"

#include "src/frame/SoundManager.h"

namespace ff {

void OkPopup::Awake() {
    PopUp::Awake();
    if (!okBtn) return;
    Ref<OkPopup> self = this;
    okClicked = okBtn->onClick.Subscribe([self] {
        if (self) self->ClosePopup(true, nullptr);
    });
}

void OkPopup::ClosePopup(bool independentUpdate, Action) {
    PopUp::ClosePopup(independentUpdate, nullptr);
    SoundManager::PlayButtonClick();
}

}  // namespace ff
