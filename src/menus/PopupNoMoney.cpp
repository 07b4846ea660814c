#include "src/menus/PopupNoMoney.h"

#include "engine/core/Log.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

void PopupNoMoney::Awake() {
    PopUp::Awake();
    sceneIndex = ScenesLoader::CurrentScene();
    // After the base wiring, which closes on real time first; this second call finds the close
    // running and is dropped.
    if (closeBtn) closeClicked = closeBtn->onClick.Subscribe([this] { ClosePopup(false, nullptr); });
    if (yesBtn) yesClicked = yesBtn->onClick.Subscribe([this] { BuyMore(); });
}

bool PopupNoMoney::RealTimeHere(bool asked) const {
    return asked || sceneIndex == ScenesLoader::Level_Scene_Index;
}

void PopupNoMoney::OpenPopup(bool independentUpdate, Action onComplete) {
    PopUp::OpenPopup(RealTimeHere(independentUpdate), std::move(onComplete));
}

void PopupNoMoney::ClosePopup(bool independentUpdate, Action onComplete) {
    SoundManager::PlayButtonClick();
    PopUp::ClosePopup(RealTimeHere(independentUpdate), std::move(onComplete));
}

// The money shop is not in the game yet: the offer says so in the log and closes, so the button
// never leads nowhere.
void PopupNoMoney::BuyMore() {
    SoundManager::PlayButtonClick();
    PopUp::ClosePopup(true, nullptr);
    if (!MoneyUIManager::openMoneyShop) {
        Log::Warning("PopupNoMoney: no money shop to open at its ", isGold ? "gold" : "gems", " section");
        return;
    }
    MoneyUIManager::openMoneyShop(isGold ? MoneyUIManager::kGoldSection : MoneyUIManager::kGemsSection);
}

}  // namespace ff
