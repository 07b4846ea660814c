/*
 * Ties a device to its child cables: ListenToCables makes a break in one of them call Deactivate,
 * and LosePower reports the loss only once.
 */
#include "src/world/PoweredDevice.h"

#include "src/world/Cable.h"

namespace ff {

void PoweredDevice::CollectCables() {
    cables.clear();
    for (Cable* cable : GetComponentsInChildren<Cable>()) cables.push_back(cable);
}

void PoweredDevice::ListenToCables() {
    CollectCables();
    cableBreaks.clear();
    // The handlers hold a Ref, so a cable that breaks after the device is gone does nothing.
    Ref<PoweredDevice> self(this);
    for (const Ref<Cable>& cable : cables) {
        cableBreaks.push_back(cable->breakCable.Subscribe([self] {
            if (self) self->Deactivate();
        }));
    }
}

bool PoweredDevice::LosePower() {
    if (isDeactivated) return false;
    isDeactivated = true;
    hasPower = false;
    return true;
}

}  // namespace ff
