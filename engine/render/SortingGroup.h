#pragma once
// Sorts every renderer under its object as one unit at its own layer and order; inside the
// group, renderers keep their own layer and order.
#include <string>

#include "engine/core/Component.h"

namespace ff {

class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace ff
