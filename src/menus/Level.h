#pragma once
// A level node on the level map: the stars of its best result and the level chest that waits
// after it.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace ff {

class Level : public Component {
public:
    int globalNumber = 0;
    Ref<GameObject> starsParent;
    std::array<Ref<Image>, 3> stars;
    std::shared_ptr<Sprite> fullStar;
    Ref<GameObject> chest;

    bool hasChest() const { return chestShown; }
    void Start() override;
    // The chest has been opened: it leaves the node for good.
    void RemoveChest();

private:
    bool chestShown = false;
};

}  // namespace ff
