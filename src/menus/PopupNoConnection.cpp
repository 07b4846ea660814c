/*
 * Turns a retry tap into a close and a delayed call of Reopen, found by name.
 */
#include "src/menus/PopupNoConnection.h"

#include "src/frame/SoundManager.h"

namespace ff {

namespace {
constexpr const char* kReopen = "Reopen";
}

void PopupNoConnection::Awake() {
    PopUp::Awake();
    // Invoke looks the method up by this name, so it is bound before a tap can arrive.
    BindMethod(kReopen, &PopupNoConnection::Reopen);
    if (tryAgainBtn) tryAgainClicked = tryAgainBtn->onClick.Subscribe([this] { TryAgain(); });
}

void PopupNoConnection::TryAgain() {
    ClosePopup(false, nullptr);
    SoundManager::PlayButtonClick();
    Invoke(kReopen, kReopenSeconds);
}

void PopupNoConnection::Reopen() {
    OpenPopup(false, nullptr);
}

}  // namespace ff
