#include "src/menus/TermsAndConditions.h"

namespace ff {

namespace {
constexpr float kAlphaStep = 0.1f;  // per frame
}

void TermsAndConditions::Awake() {
    image = GetComponent<Image>();
    StartCoroutine(FadeAway());
}

Routine TermsAndConditions::FadeAway() {
    if (image) colour = image->color;
    colour.a = 1.0f;
    while (transform()->localScale() != Vec2{0.0f, 0.0f}) {
        if (colour.a > 0.0f) {
            colour.a -= kAlphaStep;
        } else {
            transform()->SetLocalScale({0.0f, 0.0f});
        }
        if (image) image->color = colour;
        co_await NextFrame();
    }
}

void TermsAndConditions::Update() {
    if (!outpanel) return;
    // The third axis (0 in the original layout) has no meaning on a flat canvas.
    transform()->SetLocalScale({1.0f, 1.0f});
    if (colour.a < 1.0f) {
        colour.a += kAlphaStep;
    } else {
        outpanel = false;
    }
    if (image) image->color = colour;
}

}  // namespace ff
