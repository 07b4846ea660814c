#pragma once
// The offer a skill slot opens when a skill is dragged without enough mana: a0 and a1 mana for
// manaPrice gems each, a2 mana for a rewarded advertisement. Its advertisement tile can be used
// once per level, rewarded or not.
#include "src/level/ExtraOfferPopup.h"

namespace ff {

class PopupExtraMana : public ExtraOfferPopup {
public:
    static constexpr int kDefaultManaPrice = 100;

    int manaPrice = kDefaultManaPrice;  // gems per mana point
    std::array<int, kTiles> amounts{1, 3, 5};

    // The offer of the running Level scene; null elsewhere.
    static PopupExtraMana* Instance() { return current.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OpenPopup(bool independentUpdate, Action onComplete) override;
    void ClosePopup(bool independentUpdate, Action onComplete) override;

private:
    void Buy(int tile);
    void WatchAd();
    void Grant(int amount);

    std::vector<Subscription> clicks;
    static inline Ref<PopupExtraMana> current;
};

}  // namespace ff
