/*
 * Runs the skills corner during a battle: it deals the equipped skills to the slots, keeps the
 * health and mana readouts current and opens and closes the book. Start reads the player's
 * progress, then subscribes to the book button, respawns, health and mana, so later changes arrive
 * as events. isBookOpen holds the book's state, and slot input follows it, with a delay on
 * opening. Several delays are tweens that change no value and matter only for their completion.
 * Callbacks hold a Ref to this component and check it first, since they may fire after it is gone.
 */
#include "src/level/SkillsUI.h"

#include <algorithm>
#include <string>

#include "engine/time/Tween.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
constexpr float kManaShakeSeconds = 0.4f;
constexpr float kManaTurnSeconds = 0.3f;
constexpr float kManaShakeGuard = 0.45f;
constexpr float kShakeStrength = 15.0f;

SkillRef EquippedSkill(const PlayerProgress& progress, EquipmentSlot slot) {
    // The cast gives null both for an empty slot and for equipment that is not a Skill, so callers
    // need a single null check.
    return std::dynamic_pointer_cast<const Skill>(progress.Equipment(slot));
}

bool FewLevelsPassed() {
    PlayerProgress* progress = PlayerProgress::Instance();
    // Missing progress counts as few levels. The limit is inclusive: 15 passed levels still give
    // the short HUD, 16 do not.
    return !progress || progress->NumberPassedLevels() <= SkillsUI::kFewPassedLevels;
}

// Health points are shown whole, at least one digit.
std::string HealthText(int points) {
    return "x" + std::to_string(points);
}

}  // namespace

SkillsUI* SkillsUI::Instance() {
    // The lookup runs again whenever the cached book is gone, and the result is still null when
    // the scene has none.
    if (!cached) cached = GameObject::FindObjectOfType<SkillsUI>();
    return cached.Get();
}

void SkillsUI::Start() {
    SetupSkills();
    SetupHealth();
    PlayerProgress* progress = PlayerProgress::Instance();
    ShowMana(progress ? progress->CurrentMana() : 0);

    Ref<SkillsUI> self(this);
    if (skillsBookBtn) {
        subscriptions.push_back(skillsBookBtn->onClick.Subscribe([self] {
            if (self) self->OpenCloseSkillsBook();
        }));
    }
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) {
        subscriptions.push_back(holder->respawnPlayer.Subscribe([self] {
            if (!self) return;
            self->UpdateHealth();
            self->WatchActivePlayer();
        }));
    }
    WatchActivePlayer();
    if (progress) {
        // Subscribing comes before the saved mana is put back below, so a change raised by that
        // call already reaches the readout.
        subscriptions.push_back(progress->manaChanged.Subscribe([self](int value) {
            if (self) self->ShowMana(value);
        }));
        progress->SetCurrentMana(Storage::GetInt(SaveKeys::CurrentMana));
    }
}

void SkillsUI::OnDestroy() {
    // A HUD destroyed while a skill is pressed would otherwise leave the lowered threshold on the
    // event system.
    RestoreDragThreshold();
}

void SkillsUI::WatchActivePlayer() {
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    if (!gunner) return;
    Ref<SkillsUI> self(this);
    // A respawn can bring another gunner, so this runs again then. The single playerHp field is
    // overwritten, which keeps the readout tied to the current one.
    playerHp = gunner->Health().hpChanged.Subscribe([self] {
        if (self) self->UpdateHealth();
    });
}

void SkillsUI::SetupSkills() {
    PlayerProgress* progress = PlayerProgress::Instance();
    std::array<SkillRef, 3> inSlots;  // skills 1 to 3 as equipped, empty slots included
    if (progress) {
        inSlots = {EquippedSkill(*progress, EquipmentSlot::EqSkill1),
                   EquippedSkill(*progress, EquipmentSlot::EqSkill2),
                   EquippedSkill(*progress, EquipmentSlot::EqSkill3)};
    }
    std::vector<SkillRef> equipped;
    // Closes the gaps between equipped skills while keeping their order. With equipment slots 1
    // and 3 filled, the first two book slots get those skills and the third is hidden.
    for (const SkillRef& skill : inSlots) {
        if (skill) equipped.push_back(skill);
    }
    equippedSkillCount = static_cast<int>(equipped.size());
    if (equipped.empty()) {
        if (skillBookAnim) skillBookAnim->gameObject()->SetActive(false);
        // A new player without skills loses the button and the mana readout. Past the level limit
        // the button stays, and pressing it leads to the speech box.
        if (FewLevelsPassed()) {
            if (skillsBookBtn) skillsBookBtn->gameObject()->SetActive(false);
            if (manabar) manabar->SetActive(false);
        }
        if (Image* look = skillsBookBtn ? skillsBookBtn->GetComponent<Image>() : nullptr)
            look->color = Color::White();
    } else if (progress && !progress->HintOpenSkillsBook() && tutorialHandOnBook) {
        tutorialHandOnBook->SetActive(true);
    }
    // The third slot's cost label shows skill 1's cost when it is alone, or skill 2's when two are.
    if (skill_3 && inSlots[0] && equippedSkillCount == 1) {
        skill_3->SetupDummy(inSlots[0]->manaCost);
    } else if (skill_3 && inSlots[1] && equippedSkillCount == 2) {
        skill_3->SetupDummy(inSlots[1]->manaCost);
    }
    const std::array<SkillSlot*, 3> slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        if (i < equipped.size()) {
            slots[i]->Setup(equipped[i]);
        } else {
            slots[i]->gameObject()->SetActive(false);
        }
    }
}

void SkillsUI::SetupHealth() {
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    if (healthValue && gunner) healthValue->text = HealthText(gunner->Health().HealthPoints());
    if (healthbar && FewLevelsPassed()) {
        // Moving both offsets by the same -160 slides the readout left without changing its width.
        // The values are set, not added, so a repeated call would not move it further.
        healthbar->SetOffsetMin({kHealthShift, 0.0f});
        healthbar->SetOffsetMax({kHealthShift, 0.0f});
    }
}

void SkillsUI::UpdateHealth() {
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    // Health can drop below zero on a last hit; -3 points are shown as "x0".
    if (healthValue && gunner) healthValue->text = HealthText(std::max(0, gunner->Health().HealthPoints()));
}

void SkillsUI::ShowMana(int value) {
    if (manaQuantity) manaQuantity->text = "x" + std::to_string(value);
}

void SkillsUI::OpenCloseSkillsBook() {
    if (equippedSkillCount == 0) {
        ShowNoSkillsSpeech();
        return;
    }
    PlayerProgress* progress = PlayerProgress::Instance();
    if (progress && !progress->HintOpenSkillsBook() && tutorialHandOnBook) {
        tutorialHandOnBook->SetActive(!tutorialHandOnBook->activeSelf());
    }
    if (progress && !progress->HintUseSkill() && tutorialHandUseSkill) {
        tutorialHandUseSkill->SetActive(!tutorialHandUseSkill->activeSelf());
    }
    if (skillsBookBtn)
        StartCoroutine(RoutineHost::ReactivatButton(skillsBookBtn.Get(), kBookButtonPause, false));
    // The count is part of the trigger's name, so two equipped skills use "open 2" and "close 2".
    const std::string count = std::to_string(equippedSkillCount);
    if (isBookOpen) {
        // Input goes off before the closing animation starts, so a slot cannot be pressed while
        // the pages fold away.
        SetSlotInput(false);
        if (skillBookAnim) skillBookAnim->SetTrigger("close " + count);
        isBookOpen = false;
        SoundManager::PlayIfPresent(AudioEventType::Skill_Book_Open);
        return;
    }
    if (skillBookAnim) skillBookAnim->SetTrigger("open " + count);
    Ref<SkillsUI> self(this);
    Tweens::To(
        gameObject(), [] { return 0.0f; }, [](float) {}, 1.0f, kBookInputDelay)
        .OnComplete([self] {
            // The book may have been closed during the wait: opened at 0 s and closed at 0.35 s,
            // it is found closed at 0.4 s and the slots stay without input.
            if (self && self->isBookOpen) self->SetSlotInput(true);
        });
    isBookOpen = true;
    SoundManager::PlayIfPresent(AudioEventType::Skill_Book_Closed);
}

void SkillsUI::SetSlotInput(bool on) {
    for (const Ref<Image>& slot : skillSlots) {
        if (!slot) continue;
        slot->raycastTarget = on;
        if (auto* group = slot->GetComponent<CanvasGroup>()) group->blocksRaycasts = on;
    }
}

void SkillsUI::ShowNoSkillsSpeech() {
    // The flag stays set until the closing transition ends, so repeated presses neither restart
    // the box nor stack up timers.
    if (isNoSkillsSpeechShown || !noSkillsSpeechBox) return;
    isNoSkillsSpeechShown = true;
    UIEffects::PanelOpenTransition(noSkillsSpeechBox.Get());
    Ref<SkillsUI> self(this);
    Ref<GameObject> box = noSkillsSpeechBox;
    Tweens::To(
        gameObject(), [] { return 0.0f; }, [](float) {}, 1.0f, kSpeechSeconds)
        .OnComplete([self, box] {
            if (!box) return;
            UIEffects::PanelCloseTransition(box.Get(), 1, 0.0f, [self] {
                if (self) self->isNoSkillsSpeechShown = false;
            });
        });
}

void SkillsUI::CancelDraggedSkills() {
    for (SkillSlot* slot : Slots()) {
        // A cancelled drag has no pointer event, hence the null. Slots that are not being dragged
        // are left alone.
        if (slot && slot->isDraggingSkill) slot->CancelDragging(nullptr, true);
    }
}

void SkillsUI::ShakeMana() {
    if (isManaShaking || !manabar) return;
    isManaShaking = true;
    Transform* panel = manabar->transform();
    Tweens::ShakePosition(panel, kManaShakeSeconds, {kShakeStrength, kShakeStrength});
    Tweens::ShakeRotation(panel, kManaTurnSeconds, kShakeStrength);
    Ref<SkillsUI> self(this);
    // The guard lasts 0.45 s against the longest shake's 0.4 s, so a new shake cannot start while
    // the panel is still displaced by the last one.
    Tweens::To(
        gameObject(), [] { return 0.0f; }, [](float) {}, 1.0f, kManaShakeGuard)
        .OnComplete([self] {
            if (self) self->isManaShaking = false;
        });
}

void SkillsUI::LowerDragThreshold() {
    EventSystem* events = EventSystem::current();
    // A held value also means the threshold is already lowered. Without this check a second press
    // would save 5 as the interface's own value, and the release would restore 5.
    if (!events || savedDragThreshold) return;
    savedDragThreshold = events->pixelDragThreshold;
    events->pixelDragThreshold = kSkillDragThreshold;
}

void SkillsUI::RestoreDragThreshold() {
    if (!savedDragThreshold) return;
    if (EventSystem* events = EventSystem::current()) events->pixelDragThreshold = *savedDragThreshold;
    // Clearing the value makes further restores do nothing, so a release followed by OnDestroy
    // writes the threshold once.
    savedDragThreshold.reset();
}

}  // namespace ff
