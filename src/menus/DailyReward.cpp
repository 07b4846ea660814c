/*
 * Fills one calendar tile with its reward, its status label and its highlight, through references
 * that are tested before use. Setup handles the reward, SetupStatus the label and Highlight the
 * look, and none of them depends on another having run.
 */
#include "src/menus/DailyReward.h"

#include <string>
#include <utility>

#include "src/frame/LocalizationText.h"

namespace ff {

namespace {
void ShowDay(Text* text, int day) {
    LocalizationText::SetLocalizedText("00000119", "Day {0}", text, false, false, std::to_string(day));
}
}  // namespace

void DailyReward::Setup(RewardType type, int amount, std::shared_ptr<Sprite> picture) {
    rewardType = type;
    if (quantityText) quantityText->text = "+" + std::to_string(amount);
    if (itemImage) {
        itemImage->sprite = std::move(picture);
        // The picture has been moved from, so the test reads the stored sprite; with none, the
        // image object is hidden.
        itemImage->gameObject()->SetActive(itemImage->sprite != nullptr);
    }
}

void DailyReward::SetupStatus(DailyRewardsCalendar::Status status, int day) {
    using Status = DailyRewardsCalendar::Status;
    // Set before the label check, so a tile without day text still shows its mark.
    if (claimedMark) claimedMark->SetActive(status == Status::Claimed);
    if (!dayText) return;
    switch (status) {
        case Status::Day: {
            ShowDay(dayText.Get(), day);
            break;
        }
        case Status::Today:
            LocalizationText::SetLocalizedText("00000118", "Today", dayText.Get());
            break;
        case Status::Tomorrow:
            LocalizationText::SetLocalizedText("00000120", "Tomorrow", dayText.Get());
            break;
        case Status::Claimed:
            LocalizationText::SetLocalizedText("00000121", "Claimed", dayText.Get());
            break;
    }
}

void DailyReward::ShowDayNumber(const Button& button, int day) {
    Transform* label = button.transform()->Find("Label");
    // A button with no child named Label is left unchanged.
    if (!label) return;
    if (Text* text = label->gameObject()->GetComponent<Text>()) ShowDay(text, day);
}

void DailyReward::Highlight(bool on) {
    if (innerBackground) innerBackground->gameObject()->SetActive(on);
    if (background) background->sprite = backgroundSprites[on ? 0 : 1];
}

}  // namespace ff
