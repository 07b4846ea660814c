#pragma once
// Base of the machines a power generator feeds through cables (fans and turrets). A device works
// while its feed holds; it loses it for good when one of its own cables is cut, when the walk from
// a broken generator or an upstream cable reaches it, or when it is destroyed.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/world/Cable.h"

namespace ff {

class PoweredDevice : public Component {
public:
    bool isPowerDriven = true;  // it needs power to work
    bool isDeactivated = false;
    bool hasPower = true;
    std::vector<Ref<Cable>> cables;

    // The feed is lost; devices act on the first call only.
    virtual void Deactivate() {}

    // cables = every active Cable among the children.
    void CollectCables();

protected:
    // CollectCables, and Deactivate on each listed cable's breakCable.
    void ListenToCables();
    // Once: isDeactivated and no power. False when it was deactivated before.
    bool LosePower();

private:
    std::vector<Subscription> cableBreaks;
};

}  // namespace ff
