#pragma once
// The persistent host of routines that must outlive the component that started them (a closing
// panel, a destroyed object). Every scene load stops everything running on it.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Button;

class RoutineHost : public Component {
public:
    static RoutineHost* Instance() { return instance.Get(); }
    // Creates the host on its own persistent object unless one exists.
    static RoutineHost* CreateIfMissing();

    // Ends once real time has passed delay seconds; a delay of 0 or less ends at once.
    static Routine WaitForRealSeconds(float delay);
    // Makes the button not interactable for time seconds (real time when independentUpdate).
    static Routine ReactivatButton(Button* button, float time, bool independentUpdate);
    // Waits time seconds (real time when independentUpdate), then runs the action.
    static Routine Invoke(std::function<void()> action, float time, bool independentUpdate);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<RoutineHost> instance;
    Subscription sceneLoaded;
};

}  // namespace ff
