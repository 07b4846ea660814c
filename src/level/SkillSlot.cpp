/*
 * Lets the player drag a skill out of its slot and use it where the finger lets go. A press claims
 * the activator's shared dragData, and later events act only for the pointer that holds it. Each
 * drag event judges the skill again, moves the slot and shows or hides the preview, depending on
 * whether the finger is over the deactivate area. Release judges once more, then uses the skill,
 * drops it or cancels. Using it costs mana, may start a countdown that blocks the slot, and
 * toggles the book.
 */
#include "src/level/SkillSlot.h"

#include <algorithm>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/DebugManager.h"
#include "src/level/LevelProgression.h"
#include "src/level/PopupExtraMana.h"
#include "src/level/SkillsUI.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/SkillActivator.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {
constexpr float kShakeSeconds = 0.4f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kSquashScale = 0.8f;

bool PlayerAlive() {
    PlayerController* gunner = PlayerDynamicHolder::Gunner();
    return gunner && !gunner->Health().IsDead();
}

int CurrentMana() {
    // Without progress the mana reads as 0, so any skill with a positive cost is refused.
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->CurrentMana() : 0;
}

// The screen rectangle an interface object covers; none outside a drawn canvas.
std::optional<Rect> ScreenRect(const Image& image) {
    Canvas* canvas = image.canvas();
    Affine2 toScreen;
    if (!canvas || !canvas->WorldToScreen(toScreen)) return std::nullopt;
    Vec2 corners[4];
    image.GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Both extremes start at the first corner and grow over all four, so a turned or mirrored
    // canvas still gives a positive, upright box. Corners spanning x 10 to 90 and y 20 to 60 give
    // a rectangle at (10, 20), 80 wide and 40 high.
    Vec2 low = toScreen.Apply(corners[0]), high = low;
    for (const Vec2& corner : corners) {
        const Vec2 p = toScreen.Apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}
}  // namespace

// The order decides which answer the player gets when several apply: with 3 mana, a cost of 5 and
// a countdown running, the result is NeedMana. Mana equal to the cost is enough.
SkillDragVerdict SkillSlot::Judge(bool hasSkill, bool available, int mana, int cost, bool countingDown) {
    if (!hasSkill) return SkillDragVerdict::NoSkill;
    if (!available) return SkillDragVerdict::Unavailable;
    if (mana < cost) return SkillDragVerdict::NeedMana;
    if (countingDown) return SkillDragVerdict::CountingDown;
    return SkillDragVerdict::Accept;
}

SkillDragVerdict SkillSlot::Verdict() const {
    return Judge(skill != nullptr, skill && SkillActivator::IsAvailable(*skill), CurrentMana(), manaCost,
                 isCountdownRunning);
}

// A null skill empties the slot: the icon is cleared and the cost shows 0. Verdict still refuses
// it, since NoSkill is tested before mana.
void SkillSlot::Setup(const SkillRef& bound) {
    skill = bound;
    manaCost = skill ? skill->manaCost : 0;
    std::shared_ptr<Sprite> icon = skill ? ItemSprites::Load(skill->imageRef) : nullptr;
    if (skillImage) skillImage->sprite = icon;
    SetupDummy(manaCost);
    if (tutorialHandUseSkill && dummySkillImage) dummySkillImage->sprite = icon;
}

void SkillSlot::SetupDummy(int cost) {
    if (manaCostText) manaCostText->text = std::to_string(cost);
}

SkillSlot::SkillSlot() {
    // Shake schedules EndShake by this name, so the two strings must match.
    BindMethod("EndShake", &SkillSlot::EndShake);
}

void SkillSlot::Start() {
    if (LevelProgression* progression = LevelProgression::Instance()) {
        Ref<SkillSlot> self(this);
        // Passing a stage ends the countdown early, so the skill can be used again in the next
        // one.
        stagePassed = progression->stagePassed.Subscribe([self] {
            if (self) self->ResetCountdown();
        });
    }
}

bool SkillSlot::OwnsDrag(const PointerEventData& data) const {
    SkillActivator* activator = SkillActivator::Instance();
    // Ownership is the identity of the event object, so a second finger on a slot does not count
    // as the owner.
    return activator && activator->dragData == &data;
}

void SkillSlot::OnPointerDown(PointerEventData& data) {
    // The first finger down keeps its claim; a later one cannot take it over.
    if (SkillActivator* activator = SkillActivator::Instance(); activator && !activator->dragData) {
        activator->dragData = &data;
    }
    if (SkillsUI* book = SkillsUI::Instance()) book->LowerDragThreshold();
}

void SkillSlot::OnPointerUp(PointerEventData& data) {
    if (SkillsUI* book = SkillsUI::Instance()) book->RestoreDragThreshold();
    // A tap that never became a drag lets go of skill dragging with the finger.
    if (!data.dragging && OwnsDrag(data)) SkillActivator::Instance()->dragData = nullptr;
}

void SkillSlot::OnDrag(PointerEventData& data) {
    if (!OwnsDrag(data) || !PlayerAlive()) {
        // The player may die in mid-drag, so this is checked on every event and not just at the
        // press.
        CancelDragging(&data, true);
        return;
    }
    const SkillDragVerdict verdict = Verdict();
    if (verdict == SkillDragVerdict::NeedMana) {
        if (extraMana) extraMana->OpenPopup(true, nullptr);
        CancelDragging(&data, true);
        return;
    }
    isDraggingSkill = true;
    // Only a preview shown by an earlier event is fed here; ShowPreview passes the first event on
    // itself.
    if (isPreviewShown && previewTakesDrag) {
        PointerEvents::Send<IDragHandler>(preview.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
    PlayerProgress* progress = PlayerProgress::Instance();
    // The hint counts as learned on the first drag with enough mana, even if the verdict below
    // refuses the skill.
    if (progress && !progress->HintUseSkill() && tutorialHandUseSkill) {
        tutorialHandUseSkill->SetActive(false);
        progress->SetHintOpenSkillsBook(true);
        progress->SetHintUseSkill(true);
    }
    if (verdict != SkillDragVerdict::Accept) {
        // An empty slot ignores the drag silently, while an unavailable or counting-down skill
        // cancels it and shakes.
        if (verdict != SkillDragVerdict::NoSkill) {
            CancelDragging(&data, false);
            Shake();
        }
        return;
    }
    if (deactivateArea) deactivateArea->SetEnabled(true);
    FollowPointer(data.position);
    if (InsideDeactivateArea(data.position)) {
        HidePreview();
    } else {
        ShowPreview(data);
    }
}

void SkillSlot::OnEndDrag(PointerEventData& data) {
    EndDrag(&data);
}

void SkillSlot::EndDrag(PointerEventData* data) {
    SnapBack();
    if (deactivateArea) deactivateArea->SetEnabled(false);
    if (SkillsUI* book = SkillsUI::Instance()) book->RestoreDragThreshold();
    if (data && OwnsDrag(*data) && PlayerAlive()) {
        // Judged anew, because mana, availability or the countdown may have changed since the last
        // drag event.
        const SkillDragVerdict verdict = Verdict();
        if (verdict == SkillDragVerdict::Accept) {
            SkillActivator::Instance()->dragData = nullptr;
            isDraggingSkill = false;
            // Letting go over the deactivate area puts the skill back: no mana is spent and no
            // countdown starts.
            if (InsideDeactivateArea(data->position)) {
                HidePreview();
            } else {
                UseSkill(*data);
            }
            return;
        }
        if (verdict == SkillDragVerdict::NeedMana && extraMana) extraMana->OpenPopup(true, nullptr);
    }
    CancelDragging(data, false);
}

// With callEndDrag set, this and EndDrag call each other once. dragData is already null by then,
// so EndDrag finds no owner, skips its use branch and returns here with callEndDrag false, which
// ends the chain.
void SkillSlot::CancelDragging(PointerEventData* data, bool callEndDrag) {
    if (data) data->pointerDrag = nullptr;
    isDraggingSkill = false;
    if (SkillActivator* activator = SkillActivator::Instance()) activator->dragData = nullptr;
    HidePreview();
    if (callEndDrag) EndDrag(data);
}

bool SkillSlot::InsideDeactivateArea(Vec2 screenPoint) const {
    // Without an area no point is inside, so every accepted release uses the skill.
    if (!deactivateArea) return false;
    const std::optional<Rect> area = ScreenRect(*deactivateArea);
    return area && area->Contains(screenPoint);
}

void SkillSlot::FollowPointer(Vec2 screenPoint) {
    auto* rect = GetComponent<RectTransform>();
    auto* graphic = GetComponent<Graphic>();
    Canvas* canvas = graphic ? graphic->canvas() : nullptr;
    Transform* parent = transform()->parent();
    auto* cell = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    Affine2 toScreen;
    if (!rect || !cell || !canvas || !canvas->WorldToScreen(toScreen)) return;
    // The slot is stretched over its cell: equal offsets move it off the cell's centre.
    const Vec2 local = parent->worldToLocal().Apply(toScreen.Inverse().Apply(screenPoint));
    // Giving both offsets the same shift moves the slot without resizing it: a pointer 30 right of
    // and 20 above the cell's centre makes both (30, 20).
    const Vec2 shift = local - cell->rect().Center();
    rect->SetOffsetMin(shift);
    rect->SetOffsetMax(shift);
}

void SkillSlot::SnapBack() {
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
    }
}

void SkillSlot::ShowPreview(PointerEventData& data) {
    if (isPreviewShown) return;
    // Set even when no preview comes back, so the activator is asked once per showing and not on
    // every drag event. UseSkill then sees the null preview and activates the skill directly.
    isPreviewShown = true;
    SkillActivator* activator = SkillActivator::Instance();
    preview = activator && skill ? activator->ShowPreview(*skill) : nullptr;
    if (preview) {
        previewTakesDrag =
            PointerEvents::Send<IDragHandler>(preview.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void SkillSlot::HidePreview() {
    // After UseSkill the flag is already down, so a later cancel cannot destroy a preview that has
    // been launched.
    if (!isPreviewShown) return;
    if (preview) Destroy(preview.Get());
    preview = nullptr;
    isPreviewShown = false;
    previewTakesDrag = false;
}

void SkillSlot::UseSkill(PointerEventData& data) {
    isPreviewShown = false;
    // The slots stop taking touches before the skill acts, so a second one cannot be started while
    // the book closes.
    if (SkillBookAnimator* book = SkillBookAnimator::Instance()) book->HideSkills();
    if (!preview) {
        if (SkillActivator* activator = SkillActivator::Instance()) activator->ActivateSkill(skill.get());
    } else if (previewTakesDrag) {
        // The plane or chooser launches itself where the finger let go.
        PointerEvents::Send<IEndDragHandler>(preview.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    preview = nullptr;
    previewTakesDrag = false;
    PlayerProgress* progress = PlayerProgress::Instance();
    // EndDrag has just checked that mana covers the cost: 7 mana and a cost of 3 leave 4.
    if (progress && !DebugManager::IsInfSkillON())
        progress->SetCurrentMana(progress->CurrentMana() - manaCost);
    // A negative duration marks a skill without a countdown.
    if (skill && skill->effectDuration >= 0.0f) StartCountdown();
    if (SkillsUI* book = SkillsUI::Instance()) book->OpenCloseSkillsBook();
}

void SkillSlot::StartCountdown() {
    // Verdict reads this flag, not the image, so the slot is blocked from here until
    // ResetCountdown.
    isCountdownRunning = true;
    if (!skillCountdown) return;
    skillCountdown->fillAmount = 1.0f;
    skillCountdown->gameObject()->SetActive(true);
    Ref<Image> fill = skillCountdown;
    Ref<SkillSlot> self(this);
    // The fill runs from 1 to 0 over the skill's effect duration, and completion frees the slot.
    // Both callbacks test their references, as the objects may be gone before the tween ends.
    countdownTween = Tweens::To(
                         gameObject(), [] { return 1.0f; },
                         [fill](float value) {
                             if (fill) fill->fillAmount = value;
                         },
                         0.0f, skill->effectDuration)
                         .OnComplete([self] {
                             if (self) self->ResetCountdown();
                         });
}

void SkillSlot::ResetCountdown() {
    // A stage may pass while the fill is still running; left alive, that tween would keep writing
    // to the image and could later reset a newer countdown.
    if (countdownTween.IsActive()) countdownTween.Kill();
    if (skillCountdown) {
        skillCountdown->fillAmount = 1.0f;
        skillCountdown->gameObject()->SetActive(false);
    }
    isCountdownRunning = false;
}

void SkillSlot::Shake() {
    // Refused drags can follow quickly, and overlapping shakes would start from an already
    // displaced slot.
    if (isShaking) return;
    isShaking = true;
    Transform* slot = transform();
    Tweens::ShakePosition(slot, kShakeSeconds, {kShakeStrength, kShakeStrength}, kShakeVibrato);
    Tweens::ShakeRotation(slot, kTurnSeconds, kShakeStrength, kShakeVibrato);
    // The squash takes 0.1 seconds down to 0.8 and 0.1 back, so it is over well before the 0.4
    // second position shake.
    Tweens::Scale(slot, Vec2{kSquashScale, kSquashScale}, kSquashSeconds)
        .OnComplete([slot = Ref<Transform>(slot)] {
            if (slot) Tweens::Scale(slot.Get(), Vec2{1.0f, 1.0f}, kSquashSeconds);
        });
    // Timed to the longest of the tweens, the position shake.
    Invoke("EndShake", kShakeSeconds);
}

}  // namespace ff
