#pragma once
// The level map's rate-us panel: it asks the player to rate the game beside a dark silhouette of
// the gunner. The map opens it by itself once at 5 and once at 10 passed levels (never after the
// player went to the store page) and from its rate-us button (level -1). Closed or open (isOpen).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/frame/Singleton.h"

namespace ff {

class RateUsController : public Singleton<RateUsController> {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kOverlayFadeOutSeconds = 0.5f;
    static constexpr float kFigureFadeOutSeconds = 0.2f;
    static constexpr int kFromButton = -1;

    std::vector<Ref<Image>> bodyparts;  // the silhouette, drawn black
    Ref<Image> weapon;                  // drawn white
    Ref<CanvasGroup> overlay;
    Ref<GameObject> background;  // the panel
    Ref<Button> yesBtn;
    Ref<Button> cancelBtn;

    bool isOpen = false;
    int promptLevel = kFromButton;

    // Whether the map's automatic prompt opens at this passed count: at 5 and at 10, each once,
    // and never once the player has tapped a rate button.
    static bool PromptsAt(int passed, bool askedAt5, bool askedAt10, bool rateClicked);

    std::vector<std::string> MissingReferences() const;
    void Start() override;
    void OpenPanel(int level);
    void Close();
    void Rate();

private:
    void FadeFigure(float from, float to, float seconds);
    std::vector<Subscription> clicks;
};

}  // namespace ff
