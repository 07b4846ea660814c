#pragma once
// The game as it ships, headless from its own boot, brought into the Shop scene by a player with
// the balances, stars and passed levels a test gives, with probes of the cards and slots.
#include <algorithm>
#include <string>

#include "src/frame/ScenesLoader.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/RemoteData.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/shop/ShopManager.h"
#include "src/shop/ShopTransitions.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {

struct ShopVisit {
    int passed = 5;
    int64_t gold = 0;
    int64_t gems = 0;
    int stars = 0;
    bool shopHintSeen = true;  // past the shopkeeper's first-visit hint
    bool skillsHintSeen = false;
};

class ShopFixture : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        PassFirstRun();
    }

    // The save's weapon variant: shots for free or paid in ammunition. The game starts again so
    // its catalogues are read for that variant.
    void PlayWithShots(bool free) {
        RemoteWeaponData variant;
        variant.FreeProjectiles = free;
        variant.WeaponDBIndex = 3;
        Storage::SetString(SaveKeys::cachedWeaponData, variant.ToJson());
        Storage::SetBool(SaveKeys::FreeProjectiles, free);
        RestartGame();
        ASSERT_TRUE(player.ReachMenu());
        ASSERT_EQ(PlayerProgress::Instance()->FreeProjectiles(), free);
    }

    // Sets the player up, opens the shop and waits until its cards exist and its buttons work.
    void OpenShop(const ShopVisit& visit) {
        PlayerProgress* progress = PlayerProgress::Instance();
        progress->SetNumberPassedLevels(visit.passed);
        progress->SetGold(visit.gold);
        progress->SetGems(visit.gems);
        StoreStars(visit.passed, visit.stars);
        progress->SetHintOpenShop(visit.shopHintSeen);
        progress->SetHintOpenSkills(visit.skillsHintSeen);
        ScenesLoader::LoadScene(ScenesLoader::Shop_Scene_Index, false);
        ASSERT_TRUE(Within(20.0, [] {
            return ScriptedPlayer::SettledScene() == ScenesLoader::Shop_Scene_Index && Shop() &&
                   !Shop()->Cards().empty();
        }));
    }
    // The progress counts its stars from the stored level results when a scene loads: the first
    // levels get three stars each until the total is reached, the rest none.
    static void StoreStars(int passed, int stars) {
        ASSERT_LE(stars, 3 * passed);
        for (int level = 1; level <= passed; ++level) {
            const int given = std::clamp(stars, 0, 3);
            stars -= given;
            constexpr float kRates[] = {0.0f, 0.4f, 0.7f, 1.0f};
            Storage::SetFloat(SaveKeys::Level(level), kRates[given]);
        }
    }
    static ShopManager* Shop() { return ShopManager::Instance(); }
    static ShopTransitions* Transitions() { return ShopTransitions::Instance(); }
    static ShopElement* Card(const std::string& itemName) {
        for (const Ref<ShopElement>& card : Shop()->Cards()) {
            if (card && card->Item() && card->Item()->name == itemName) return card.Get();
        }
        return nullptr;
    }
    static bool Shown(const Ref<Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // Taps a button once it can be used; false when it never could.
    bool TapWhenUsable(const Ref<Button>& button, double seconds = 5.0) {
        if (!Within(seconds, [&] { return Usable(button); })) return false;
        ScriptedAimer::Tap(*button);
        return true;
    }
    // Opens the inventory on a kind's menu from the shop front.
    void OpenInventory(const Ref<Button>& mainButton) {
        ASSERT_TRUE(TapWhenUsable(mainButton));
        ASSERT_TRUE(Within(3.0, [] {
            RectTransform* panel = Transitions()->RectOf(ShopUiElement::InventoryMenu);
            return panel && panel->offsetMin().y == ShopTransitions::kInventoryOpenOffset;
        }));
    }
};

}  // namespace ff::test
