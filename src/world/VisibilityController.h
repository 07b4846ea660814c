#pragma once
// Shows an interface image (or, without one, a text) only while its rectangle is on screen, as
// the main camera or the camera of the object "PlayerViewCamera" sees it. It touches the graphic
// only when the answer changes.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ff {

class VisibilityController : public Component {
public:
    static constexpr const char* kPlayerViewCamera = "PlayerViewCamera";

    bool isVisible() const { return visible; }

    void Start() override;
    void Update() override;

private:
    Ref<RectTransform> rectTransform;
    Ref<Image> image;
    Ref<Text> text;
    Ref<Camera> mainCamera, playerViewCamera;
    bool visible = true;
};

}  // namespace ff
