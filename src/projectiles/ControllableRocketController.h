#pragma once
// The steerable rocket of the launcher weapons; it is set level again when it ends.
#include "src/projectiles/SteerableRocket.h"

namespace ff {

class ControllableRocketController : public SteerableRocket {
public:
    void OnDisable() override;
};

}  // namespace ff
