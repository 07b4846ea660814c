#pragma once
// A switch's two looks, exactly one of them shown: the settings, the consent choices and the pause
// menu's sound switches read their state from which look shows.
#include "engine/core/GameObject.h"

namespace ff {

struct OnOffSwitch {
    Ref<GameObject> on;
    Ref<GameObject> off;

    bool IsOn() const { return on && on->activeSelf(); }
    void Show(bool isOn) const {
        if (on) on->SetActive(isOn);
        if (off) off->SetActive(!isOn);
    }
};

// The music and sound-effect switches of the pause menu and the settings, over the sound service.
namespace SoundSwitches {
// Shows "off" for whatever the sound service has switched off; a setting that is on is left alone.
void ShowCurrent(const OnOffSwitch& music, const OnOffSwitch& sound);
// The click comes first, then the music stops or plays.
void ToggleMusic(const OnOffSwitch& music);
// The click comes after the switch: turning effects off is silent, turning them on is heard.
void ToggleSound(const OnOffSwitch& sound);
}  // namespace SoundSwitches

}  // namespace ff
