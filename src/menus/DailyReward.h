#pragma once
// One tile of the daily calendar: its day label, the reward's amount and picture, highlighted
// while it is the tile claimed next.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/menus/DailyRewardsCalendar.h"
#include "src/progress/RewardRecords.h"

namespace ff {

class DailyReward : public Component {
public:
    Ref<Image> background;
    Ref<Image> innerBackground;
    std::array<std::shared_ptr<Sprite>, 2> backgroundSprites;  // 0 highlighted, 1 normal
    Ref<Text> dayText;
    Ref<Text> quantityText;
    Ref<Image> itemImage;
    Ref<GameObject> claimedMark;  // may be absent

    void Setup(RewardType type, int amount, std::shared_ptr<Sprite> picture);
    void SetupStatus(DailyRewardsCalendar::Status status, int day);
    // "Day 3" on a daily-rewards button's caption, in the player's language.
    static void ShowDayNumber(const Button& button, int day);
    void Highlight(bool on);
    RewardType type() const { return rewardType; }

private:
    RewardType rewardType = RewardType::Gold;
};

}  // namespace ff
