#pragma once
// A sound service without the sound bank, for tests of components that play sound events: every
// event plays a long clip of its own, so the plays of one event are the sources holding its clip.
// Make it after Engine::Init; it lives with the engine's objects.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "src/frame/SoundManager.h"

namespace ff::test {

class SoundEventProbe {
public:
    SoundEventProbe() {
        manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        for (int i = 0; i < kAudioEventTypeCount; ++i) {
            auto event = std::make_shared<SimpleAudioEvent>();
            event->AudioClips.push_back(
                std::make_shared<AudioClip>("probe", 1000, std::vector<int16_t>(60000, 0)));
            manager->audioEvents.push_back(event);
        }
        manager->eventSourceTemplate = GameObject::Create("EventAudioSource")->AddComponent<AudioSource>();
    }

    // Plays of the event since the probe was made (its sources live for a minute).
    int Plays(AudioEventType type) const {
        const AudioClipPtr& clip = manager->audioEvents[static_cast<size_t>(type)]->AudioClips[0];
        int count = 0;
        for (AudioSource* source : GameObject::FindObjectsOfType<AudioSource>(true))
            count += source->clip() == clip && source->gameObject()->name == "EventAudioSource(Clone)";
        return count;
    }

    SoundManager* manager = nullptr;
};

}  // namespace ff::test
