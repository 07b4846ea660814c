#pragma once
// The skills book of the battle HUD: the book button opens up to three slots, one per equipped
// skill, beside the mana and health readouts. Players who have passed few levels and own no skill
// see neither the book nor the mana; later on, an empty book answers with a speech box. The book
// also keeps the interface's drag threshold while a slot lowers it, so a press that never becomes
// a drag gives it back as well.
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level/SkillBookAnimator.h"
#include "src/level/SkillSlot.h"

namespace ff {

class SkillsUI : public Component {
public:
    static constexpr int kFewPassedLevels = 15;      // at most this many: the short HUD
    static constexpr float kHealthShift = -160.0f;   // the health readout's offsets on the short HUD
    static constexpr int kSkillDragThreshold = 5;    // pixels while a skill is pressed
    static constexpr float kBookInputDelay = 0.4f;   // seconds until an opened book takes touches
    static constexpr float kBookButtonPause = 0.3f;  // seconds the book button rests after a press
    static constexpr float kSpeechSeconds = 2.0f;

    Ref<SkillBookAnimator> skillBookAnim;
    Ref<Button> skillsBookBtn;
    Ref<GameObject> noSkillsSpeechBox;
    Ref<GameObject> manabar;
    Ref<Text> manaQuantity;
    Ref<SkillSlot> skill_1, skill_2, skill_3;
    std::vector<Ref<Image>> skillSlots;  // the slot images the book switches input on and off
    Ref<RectTransform> healthbar;
    Ref<Text> healthValue;
    Ref<GameObject> tutorialHandOnBook;
    Ref<GameObject> tutorialHandUseSkill;

    // The scene's skills book, looked up when none is cached.
    static SkillsUI* Instance();

    int EquippedSkillCount() const { return equippedSkillCount; }
    bool IsBookOpen() const { return isBookOpen; }
    std::array<SkillSlot*, 3> Slots() const { return {skill_1.Get(), skill_2.Get(), skill_3.Get()}; }

    void Start() override;
    void OnDestroy() override;

    void OpenCloseSkillsBook();
    void UpdateHealth();
    void CancelDraggedSkills();
    void ShakeMana();

    // A slot's press lowers the threshold, keeping the interface's own; the release gives it back.
    void LowerDragThreshold();
    void RestoreDragThreshold();

private:
    void SetupSkills();
    void SetupHealth();
    void ShowMana(int value);
    void SetSlotInput(bool on);
    void ShowNoSkillsSpeech();
    void WatchActivePlayer();

    int equippedSkillCount = 0;
    bool isBookOpen = false;
    bool isManaShaking = false;
    bool isNoSkillsSpeechShown = false;
    std::optional<int> savedDragThreshold;
    std::vector<Subscription> subscriptions;
    Subscription playerHp;
    static inline Ref<SkillsUI> cached;
};

}  // namespace ff
