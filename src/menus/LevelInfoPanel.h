#pragma once
// The level panel of the level map: it opens when the figure reaches the chosen level and shows
// the level's title, its best result as stars and a bar, the gold each star pays and the Play
// button that starts the level.
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"

namespace ff {

class LevelInfoPanel : public Singleton<LevelInfoPanel> {
public:
    static constexpr float kOpenDelaySeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kDropHeight = 200.0f;  // canvas units the panel falls into place
    static constexpr float kOverlayAlpha = 0.8f;
    static constexpr float kWiggleEvery = 3.0f;

    Ref<Text> levelTitle;
    std::array<Ref<Image>, 3> stars;
    std::shared_ptr<Sprite> fullStar;
    std::shared_ptr<Sprite> emptystar;
    std::array<Ref<RectTransform>, 3> starRewards;
    std::array<Ref<Text>, 3> starRewardsAmounts;
    Ref<Image> progressBar;  // filled horizontally by the best rate
    Ref<Button> playBtn;
    Ref<Button> closeBtn;
    Ref<Image> greyOverlay;
    Ref<GameObject> panel;  // with a canvas group
    Ref<GameObject> handOnPlayBtn;
    Ref<CanvasGroup> levelMapMenu;  // the panel opens only while the map's menu is fully shown

    bool isPanelOpen = false;

    // Stars shown for a best rate; none for a level never completed.
    static int StarsFor(std::optional<float> bestRate);

    void Start() override;
    // The show routine: fills the panel for GameSession::CurrentLevel and opens it.
    Routine ShowLevelInfo();
    void Close();
    void Play();

private:
    Vec2 restPosition;
    RoutineHandle wiggle;
    Subscription closeClick;
    Subscription playClick;

    void Fill(int level);
    void AnimateStars();
    Routine WigglePlay();
};

}  // namespace ff
