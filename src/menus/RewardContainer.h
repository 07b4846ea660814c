#pragma once
// One reward tile: gold, gems, ammunition or an armour with its amount. The chest screen flies
// tiles out of the chest one per tap and slides the earlier ones aside; the reward popup uses one
// for its single reward.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/progress/RewardRecords.h"

namespace ff {

class RewardContainer : public Component {
public:
    static constexpr float kLaunchRise = 100.0f;  // canvas units a launched tile rises

    Ref<Image> background;
    Ref<Image> itemImage;   // gold, gems and ammunition
    Ref<Image> armorImage;  // armour
    Ref<GameObject> shadow;
    Ref<Text> quantity;
    std::array<std::shared_ptr<Sprite>, 4> backgrounds;  // by RewardType
    std::array<std::shared_ptr<Sprite>, 6> gold;         // by amount band
    std::array<std::shared_ptr<Sprite>, 6> gems;

    // The picture band of an amount: gold up to 200, 500, 1000, 2000, 5000, above; gems up to 20,
    // 50, 100, 200, 500, above.
    static int GoldBand(int amount);
    static int GemsBand(int amount);

    void Setup(RewardType type, int amount, int weaponIndex, int armorIndex);
    // Flies a filled tile out to delta along the row (canvas units).
    void Launch(float delta, bool independentUpdate);
    // Slides the tile left by delta.
    void Move(float delta, bool independentUpdate);
    // Counts the shown amount up by the amount once more (a doubling).
    void DoubleReward(bool independentUpdate);
    void ResetContainer();

    bool isSet() const { return set; }
    int amount() const { return tileAmount; }

    void Awake() override;

private:
    void SetPicture(const std::shared_ptr<Sprite>& sprite, bool armor);

    Ref<RectTransform> rect;
    Ref<CanvasGroup> group;
    bool set = false;
    int tileAmount = 0;
};

}  // namespace ff
