#include "src/level/ScriptedPlayer.h"

#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/EndGamePanel.h"
#include "src/player/PlayerDynamicHolder.h"

namespace ff {

namespace {
// The buttons that lead on from the screens before a battle: the consent question's answers and
// the play buttons of the intro and the menus.
constexpr const char* kAcceptConsent = "ConsentAcceptBtn";
constexpr const char* kRefuseConsent = "ConsentRefuseBtn";
constexpr const char* kPlay = "PlayBtn";

bool GunnerReady() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    PlayerController* player = holder ? holder->ActivePlayer.Get() : nullptr;
    return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Scene_Index && player && player->canShoot;
}

// Taps the first usable button among those; false when none is.
bool TapAny(std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button>& button : buttons) {
        if (!ScriptedAimer::IsUsable(button)) continue;
        ScriptedAimer::Tap(*button);
        return true;
    }
    return false;
}

Ref<Button> ExitButton(const EndGamePanel& panel, EndPanelExit exit) {
    switch (exit) {
        case EndPanelExit::NextLevel:
            return panel.continueBtn;
        case EndPanelExit::Restart:
            return panel.restartBtn;
        case EndPanelExit::Map:
            return panel.mapBtn;
    }
    return {};
}
}  // namespace

int ScriptedPlayer::SettledScene() {
    return ScenesLoader::isChangingScene ? -1 : ScenesLoader::CurrentScene();
}

bool ScriptedPlayer::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::realtimeSinceStartup() + seconds;
    while (!condition()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        Engine::RunFrame();
    }
    return true;
}

Button* ScriptedPlayer::UsableButton(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && ScriptedAimer::IsUsable(button) ? button : nullptr;
}

// Taps what leads on from the screen that is up; false when nothing can be tapped yet.
bool ScriptedPlayer::PassScreen() {
    for (const char* name : {def.acceptConsent ? kAcceptConsent : kRefuseConsent, kPlay}) {
        if (Button* button = UsableButton(name)) {
            ScriptedAimer::Tap(*button);
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::ReachLevel() {
    const double end = Time::realtimeSinceStartup() + def.screenTimeoutSeconds;
    while (!GunnerReady()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        if (!PassScreen()) Engine::RunFrame();
    }
    return true;
}

bool ScriptedPlayer::LeaveEndPanel(EndPanelExit exit) {
    const double end = Time::realtimeSinceStartup() + def.screenTimeoutSeconds;
    while (!ScenesLoader::isChangingScene) {
        EndGamePanel* panel = EndGamePanel::Instance();
        if (!panel || Time::realtimeSinceStartup() >= end) return false;
        const Ref<Button> wanted = ExitButton(*panel, exit);
        const bool tapped = def.aim.acceptRevive ? TapAny({panel->reviveBtn, panel->noThanksBtn, wanted})
                                                 : TapAny({panel->dontReviveBtn, panel->noThanksBtn, wanted});
        // A button that has just shown is still in its opening transition.
        if (!tapped) Engine::RunFrame();
    }
    return true;
}

}  // namespace ff
