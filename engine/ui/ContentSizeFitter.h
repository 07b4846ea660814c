#pragma once
#include "engine/core/Component.h"

namespace ff {

class RectTransform;

// Sizes its own RectTransform from its layout sizes (a row whose group decides its length).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& rect) const;
};

}  // namespace ff
