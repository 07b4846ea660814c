#pragma once
// An invisible interface graphic that only catches touches: it draws nothing and keeps the
// rectangle hit test of every graphic.
#include "engine/ui/Graphic.h"

namespace ff {

class NonDrawableGraphic : public Graphic {
public:
    void Draw(const UiDrawContext&) override {}
};

}  // namespace ff
