#pragma once
// Shows the current island's backdrop: its static picture when the selector has a sprite
// renderer, otherwise the island's season scenery, made from its template under the selector.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace ff {

class BackgroundSelector : public Component {
public:
    Ref<SpriteRenderer> sr;
    std::vector<std::shared_ptr<Sprite>> staticBackgrounds;  // one per island
    std::vector<std::string> seasons;                        // template keys, one per island

    void Start() override;
};

}  // namespace ff
