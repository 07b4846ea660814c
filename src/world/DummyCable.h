#pragma once
// The piece a cut cable loses on its generator side: it hangs from its first point, falls under
// its force and fades out 2 s after it was handed over.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "src/world/VerletChain.h"

namespace ff {

class DummyCable : public Component {
public:
    static constexpr Vec2 kForce{0.0f, -1.0f};
    static constexpr float kLineWidth = 0.3f;  // units
    static constexpr float kFadeDelay = 2.0f;  // s
    static constexpr float kFadeSeconds = 3.0f;

    Ref<LineRenderer> line;

    DummyCable();

    // Takes the cut-off piece (world points, generator side first); later calls do nothing.
    void Setup(const std::vector<Vec2>& points);
    bool isSetup() const { return setUp; }
    const VerletChain& chain() const { return rope; }

    // Fades the line out over kFadeSeconds, then hides it; the fade ends with the owner.
    static void FadeOut(LineRenderer* line);

    void FixedUpdate() override;

private:
    void Disappear();

    VerletChain rope;
    Vec2 anchor;
    bool setUp = false;
};

}  // namespace ff
