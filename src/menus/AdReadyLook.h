#pragma once
// The look of advertisement buttons: in colour while a rewarded advertisement is
// ready, grey while none is. The buttons stay usable either way.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ff {

class AdReadyLook {
public:
    // Follows the advertisement's readiness; changes the pictures only when it changed.
    void Update(std::initializer_list<Ref<Button>> buttons);

private:
    // A button's own picture and its grey copy.
    struct Look {
        Ref<Image> image;
        std::shared_ptr<Sprite> colour;
        std::shared_ptr<Sprite> grey;
    };

    std::vector<Look> looks;
    bool inColour = true;
};

}  // namespace ff
