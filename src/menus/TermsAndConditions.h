#pragma once
// A self-fading overlay image: when created it fades out by 0.1 alpha a frame and then shrinks to
// nothing; while the static outpanel is set it grows back and fades in by 0.1 a frame, then
// clears outpanel.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace ff {

class TermsAndConditions : public Component {
public:
    static inline bool outpanel = false;

    void Awake() override;
    void Update() override;

private:
    Routine FadeAway();

    Ref<Image> image;
    Color colour;
};

}  // namespace ff
