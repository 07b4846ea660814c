#pragma once
// The skills book's pages: they open with "open 1" to "open 3" and close with "close 1" to
// "close 3", the number being how many skills the book holds. The pages stop drawing once closed.
#include <string>
#include <vector>

#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "src/frame/Singleton.h"

namespace ff {

class SkillBookAnimator : public Singleton<SkillBookAnimator> {
public:
    static constexpr float kPageSeconds = 0.2f;
    static constexpr float kClosedScale = 0.6f;

    Ref<GameObject> pages;               // what opens and closes
    std::vector<Ref<Image>> skillSlots;  // the slot images

    // "open N" or "close N"; other names do nothing.
    void SetTrigger(const std::string& trigger);
    // The closing pages have gone.
    void DeactivateAnim();
    // The slots stop taking touches at once (a skill was used).
    void HideSkills();
    bool IsOpen() const { return pages && pages->activeSelf(); }

private:
    Tween pageTween;  // a new trigger cuts the running one short
};

}  // namespace ff
