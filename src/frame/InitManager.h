#pragma once
// The screen-awake keeper: one instance survives every scene change and keeps the display from
// sleeping while the game has focus; on focus loss and on quit the system's sleep setting applies.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class InitManager : public Component {
public:
    static InitManager* Instance() { return instance.Get(); }
    // Creates the keeper on its own persistent object unless one exists.
    static InitManager* CreateIfMissing();

    bool wasFocused = false;  // the focus state last acted on

    void Awake() override;
    void OnDestroy() override;

private:
    void OnApplicationFocus(bool focused);

    static inline Ref<InitManager> instance;
    Subscription focusChanged;
    Subscription quitting;
};

}  // namespace ff
