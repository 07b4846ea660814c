/*
 * Sells mana for gems during the battle, with a further tile for a rewarded advertisement. Start
 * fills the tiles once, as the amounts don't depend on a weapon, and opening just shows them. Buy
 * and WatchAd both lead to Grant, which raises the player's mana and closes the tiles.
 */
#include "src/level/PopupExtraMana.h"

#include <string>

#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"
#include "src/services/AdsManager.h"

namespace ff {

void PopupExtraMana::Awake() {
    ExtraOfferPopup::Awake();
    // The latest popup to wake becomes current.
    current = this;
}

void PopupExtraMana::OnDestroy() {
    // If another popup has taken over current, destroying this one must not clear it.
    if (current.Get() == this) current.Reset();
}

void PopupExtraMana::Start() {
    for (size_t tile = 0; tile < pricesTexts.size() && tile < static_cast<size_t>(kAdTile); ++tile) {
        // The product is taken in 64 bits, as in Buy, so the price shown and the price charged
        // agree: 50 mana at 2 gems each would read 100.
        if (pricesTexts[tile]) pricesTexts[tile]->text = std::to_string(int64_t{amounts[tile]} * manaPrice);
    }
    for (int tile = 0; tile < kTiles; ++tile) ShowQuantity(tile, amounts[static_cast<size_t>(tile)]);
    for (int tile = 0; tile < kAdTile; ++tile) {
        if (buyBtns[static_cast<size_t>(tile)])
            clicks.push_back(
                buyBtns[static_cast<size_t>(tile)]->onClick.Subscribe([this, tile] { Buy(tile); }));
    }
    if (buyBtns[kAdTile]) clicks.push_back(buyBtns[kAdTile]->onClick.Subscribe([this] { WatchAd(); }));
}

void PopupExtraMana::OpenPopup(bool independentUpdate, Action onComplete) {
    // A repeated call returns before the battle is covered a second time; ClosePopup has the
    // matching check.
    if (IsOpen()) return;
    ExtraOfferPopup::OpenPopup(independentUpdate, std::move(onComplete));
    CoverBattle();
    OpenTiles();
}

void PopupExtraMana::ClosePopup(bool independentUpdate, Action onComplete) {
    if (!IsOpen()) return;
    Time::SetTimeScale(1.0f);
    ExtraOfferPopup::ClosePopup(independentUpdate, std::move(onComplete));
    UncoverBattle();
}

void PopupExtraMana::Buy(int tile) {
    SoundManager::PlayButtonClick();
    if (!IsOpen()) return;
    const int amount = amounts[static_cast<size_t>(tile)];
    // A refused payment leaves the tiles open and the mana unchanged.
    if (!Charge(Currency::Gems, int64_t{amount} * manaPrice)) return;
    Grant(amount);
}

// The tile is used up by the press itself, whatever the advertisement brings.
void PopupExtraMana::WatchAd() {
    ShowAdTile(false);
    Ref<PopupExtraMana> self = this;
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        // The popup may be destroyed before the advertisement ends, so the callback holds a Ref
        // and tests it before use.
        if (!self || !rewarded) return;
        self->Grant(self->amounts[kAdTile]);
        self->OpenConfirmation();
    });
}

void PopupExtraMana::Grant(int amount) {
    if (PlayerProgress* progress = PlayerProgress::Instance())
        progress->SetCurrentMana(progress->CurrentMana() + amount);  // the setter caps at MaxMana
    CloseTiles();
}

}  // namespace ff
