#pragma once
// One skill of the open skills book, dragged out onto the battlefield to use it. While the finger
// moves outside the book, an aimable skill's plane or chooser is already there and follows it;
// lifting the finger outside the book uses the skill: its mana is spent once, the slot counts the
// skill's effect down and the book closes. Short of mana, the drag opens the extra-mana offer;
// counting down, or a skill the game cannot start, the drag is refused with a shake. Nothing is
// spent for a refused or cancelled drag.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "src/progress/SkillManager.h"

namespace ff {

class PopupExtraMana;

// What a drag of a slot may do now, in the order the rules are judged.
enum class SkillDragVerdict {
    Accept,
    NoSkill,       // nothing bound: the drag is ignored
    Unavailable,   // the game cannot start the skill: refused, as a countdown is
    NeedMana,      // the extra-mana offer opens
    CountingDown,  // the last use's countdown runs: refused with a shake
};

class SkillSlot : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    static constexpr float kShakeStrength = 15.0f;
    static constexpr int kShakeVibrato = 10;

    Ref<Image> skillImage;
    Ref<Image> skillCountdown;  // filled image, shown only while a countdown runs
    Ref<Text> manaCostText;
    Ref<PopupExtraMana> extraMana;
    Ref<Image> deactivateArea;  // the book: a skill let go inside it is put back
    Ref<GameObject> tutorialHandUseSkill;
    Ref<Image> dummySkillImage;  // the icon the tutorial hand carries
    bool isDraggingSkill = false;

    SkillSlot();

    static SkillDragVerdict Judge(bool hasSkill, bool available, int mana, int manaCost, bool countingDown);

    void Setup(const SkillRef& bound);
    void SetupDummy(int cost);
    const SkillRef& BoundSkill() const { return skill; }
    bool IsCountdownRunning() const { return isCountdownRunning; }

    void Start() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void CancelDragging(PointerEventData* data, bool callEndDrag);

private:
    SkillDragVerdict Verdict() const;
    bool OwnsDrag(const PointerEventData& data) const;
    // The end of a drag, or of a cancelled one (no event): the slot snaps back into the book.
    void EndDrag(PointerEventData* data);
    bool InsideDeactivateArea(Vec2 screenPoint) const;
    void FollowPointer(Vec2 screenPoint);
    void SnapBack();
    void ShowPreview(PointerEventData& data);
    void HidePreview();
    void UseSkill(PointerEventData& data);
    void StartCountdown();
    void ResetCountdown();
    void Shake();
    void EndShake() { isShaking = false; }

    SkillRef skill;
    int manaCost = 0;
    bool isCountdownRunning = false;
    bool isShaking = false;
    bool isPreviewShown = false;
    Ref<GameObject> preview;
    bool previewTakesDrag = false;
    Tween countdownTween;
    Subscription stagePassed;
};

}  // namespace ff
