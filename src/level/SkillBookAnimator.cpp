/*
 * Scales the skills book's pages between closed and full size with one shared tween, keeping them
 * active until a closing shrink completes.
 */
#include "src/level/SkillBookAnimator.h"

#include "engine/time/Tween.h"

namespace ff {

void SkillBookAnimator::SetTrigger(const std::string& trigger) {
    if (!pages) return;
    Transform* page = pages->transform();
    // A close still running would otherwise switch off pages that have just been reopened.
    if (pageTween.IsActive()) pageTween.Kill();
    if (trigger.starts_with("open ")) {
        pages->SetActive(true);
        page->SetLocalScale({kClosedScale, kClosedScale});
        pageTween = Tweens::Scale(page, Vec2{1.0f, 1.0f}, kPageSeconds).SetEase(Ease::OutBack);
    } else if (trigger.starts_with("close ")) {
        // The callback tests this reference because the book may be gone by then.
        Ref<SkillBookAnimator> self(this);
        pageTween = Tweens::Scale(page, Vec2{kClosedScale, kClosedScale}, kPageSeconds).OnComplete([self] {
            if (self) self->DeactivateAnim();
        });
    }
}

void SkillBookAnimator::DeactivateAnim() {
    if (pages) pages->SetActive(false);
}

void SkillBookAnimator::HideSkills() {
    for (const Ref<Image>& slot : skillSlots) {
        if (slot) slot->raycastTarget = false;
    }
}

}  // namespace ff
