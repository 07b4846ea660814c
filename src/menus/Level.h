#pragma once
// A level node on the level map: the stars of its best result and the level chest that waits
// after it, whose bubble tells which level opens it.
#include <array>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ff {

class Level : public Component {
public:
    int globalNumber = 0;
    Ref<GameObject> starsParent;
    std::array<Ref<Image>, 3> stars;
    std::shared_ptr<Sprite> fullStar;
    static constexpr float kBubbleSeconds = 2.0f;

    Ref<GameObject> chest;
    Ref<Button> chestInfoBtn;
    Ref<GameObject> chestBubble;
    Ref<Text> bubbleText;

    bool hasChest() const { return chestShown; }
    bool isBubbleBusy() const { return bubbleBusy; }
    void Start() override;
    // The chest has been opened: it leaves the node for good.
    void RemoveChest();

private:
    bool chestShown = false;
    bool bubbleBusy = false;
    Subscription bubbleClick;

    void ShowBubble();
};

}  // namespace ff
