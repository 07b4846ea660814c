/*
 * Links the switch looks to SoundManager: ShowCurrent turns looks off from its flags, while the
 * toggles read the look shown, command the service and flip the look.
 */
#include "src/menus/OnOffSwitch.h"

#include "src/frame/SoundManager.h"

namespace ff::SoundSwitches {

void ShowCurrent(const OnOffSwitch& music, const OnOffSwitch& sound) {
    SoundManager* service = SoundManager::Instance();
    if (!service) return;
    if (!service->canPlayMusic) music.Show(false);
    if (!service->canPlaySoundFX) sound.Show(false);
}

void ToggleMusic(const OnOffSwitch& music) {
    SoundManager::PlayButtonClick();
    // Read before Show flips it. An unset on object counts as off, so music is then asked to play.
    const bool turnOff = music.IsOn();
    if (SoundManager* service = SoundManager::Instance())
        turnOff ? service->StopMusic() : service->PlayMusic();
    music.Show(!turnOff);
}

void ToggleSound(const OnOffSwitch& sound) {
    const bool turnOff = sound.IsOn();
    if (SoundManager* service = SoundManager::Instance())
        turnOff ? service->StopSoundFX() : service->PlaySoundFX();
    sound.Show(!turnOff);
    SoundManager::PlayButtonClick();
}

}  // namespace ff::SoundSwitches
