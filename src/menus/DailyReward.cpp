#include "src/menus/DailyReward.h"

#include <string>
#include <utility>

#include "src/frame/LocalizationText.h"

namespace ff {

void DailyReward::Setup(RewardType type, int amount, std::shared_ptr<Sprite> picture) {
    rewardType = type;
    if (quantityText) quantityText->text = "+" + std::to_string(amount);
    if (itemImage) {
        itemImage->sprite = std::move(picture);
        itemImage->gameObject()->SetActive(itemImage->sprite != nullptr);
    }
}

void DailyReward::SetupStatus(DailyRewardsCalendar::Status status, int day) {
    using Status = DailyRewardsCalendar::Status;
    if (claimedMark) claimedMark->SetActive(status == Status::Claimed);
    if (!dayText) return;
    switch (status) {
        case Status::Day: {
            const std::string number = std::to_string(day);
            LocalizationText::SetTextNow("00000119", "Day " + number, dayText.Get());
            // The translation carries "{0}" for the day's number.
            const size_t slot = dayText->text.find("{0}");
            if (slot != std::string::npos) dayText->text.replace(slot, 3, number);
            break;
        }
        case Status::Today:
            LocalizationText::SetTextNow("00000118", "Today", dayText.Get());
            break;
        case Status::Tomorrow:
            LocalizationText::SetTextNow("00000120", "Tomorrow", dayText.Get());
            break;
        case Status::Claimed:
            LocalizationText::SetTextNow("00000121", "Claimed", dayText.Get());
            break;
    }
}

void DailyReward::Highlight(bool on) {
    if (innerBackground) innerBackground->gameObject()->SetActive(on);
    if (background) background->sprite = backgroundSprites[on ? 0 : 1];
}

}  // namespace ff
