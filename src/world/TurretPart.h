#pragma once
// Sits on a turret's pieces and hands their destruction to the turret (a bomb that finds a piece
// shoots the whole turret apart).
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/world/MachineWreck.h"

namespace ff {

class TurretController;

class TurretPart : public Component {
public:
    Ref<TurretController> turret;

    void DestroyTurret(const std::optional<BlastCircle>& blast = std::nullopt);
};

}  // namespace ff
