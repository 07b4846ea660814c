/*
 * Runs the audio in three strands: named sounds played on sources that stay on the service's own
 * object, event sounds played on throwaway copies of a template, and two music tracks swapped by
 * scene. Initialize comes first, because the settings, sources, events and template it sets up are
 * what the play methods read. Both settings are checked at the moment of playing, and routines
 * carry whatever must happen later: repeats, delayed plays, the end of a duck and the release of
 * collision counters. Scene loads re-enter through a subscription that picks the track and
 * restarts the collision counts.
 */
#include "src/frame/SoundManager.h"

#include "engine/audio/AudioClipWorker.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneTable.h"
#include "src/frame/SoundBank.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {

constexpr const char* kMenuMusic = "MenuMusic";
constexpr const char* kLevelMusic = "LevelMusic";
constexpr const char* kEventSourceTemplate = "EventAudioSource";

bool InLevelScene() {
    return SceneManager::GetActiveScene().buildIndex == static_cast<int>(SceneIndex::Level);
}

bool IsMusic(const std::string& name) {
    return name == kMenuMusic || name == kLevelMusic;
}

// `generation` is copied at the call while `currentGeneration` is read after the wait, so the two
// differ if a scene load came between. A release begun at generation 3 finds 4 after a load and
// leaves the new scene's count alone. Both references must outlive the wait, which the static
// counters passed here do.
Routine LowerCounterLater(int& counter, float time, int generation, const int& currentGeneration) {
    co_await WaitForSeconds(time);
    if (generation == currentGeneration && counter > 0) --counter;
}

}  // namespace

SoundManager* SoundManager::Instance() {
    // While no service exists the cache stays empty, so each call searches the scene again.
    if (!cachedInstance) cachedInstance = GameObject::FindObjectOfType<SoundManager>();
    return cachedInstance.Get();
}

void SoundManager::PlayButtonClick() {
    if (SoundManager* sound = Instance()) sound->Play("ButtonClick");
}

void SoundManager::PlayIfPresent(AudioEventType type) {
    if (SoundManager* sound = Instance()) sound->PlayEvent(type);
}

void SoundManager::Initialize() {
    // A second call would stack a second set of named sources on the object.
    if (isInited) return;
    // The root is kept, so a service placed on a child object survives together with its whole
    // hierarchy.
    DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    woodCollisionsLimit = stoneCollisionsLimit = metalCollisionsLimit = 0;
    ReadSettings();
    MakeNamedSources();
    // Must follow MakeNamedSources, since it collects the clips from the sources made there.
    RenderMusicAhead();
    const SoundBank& bank = SoundBank::Shared();
    audioEvents.clear();
    // The position in the list is the enum value, which is how EventOf finds an event again.
    for (int i = 0; i < kAudioEventTypeCount; ++i)
        audioEvents.push_back(bank.Event(static_cast<AudioEventType>(i)));
    MakeEventSourceTemplate();
    StartCoroutine(StartMusic());
    RegisterSceneHandler();
    isInited = true;
}

void SoundManager::ReadSettings() {
    // The boot initialises the store first; a store that was not would hide both keys.
    if (!Storage::IsInitialized()) Storage::Init();
    // A key that was never written means the setting is on, so a new player hears both music and
    // effects.
    canPlayMusic = Storage::HasKey(SaveKeys::Music) ? Storage::GetBool(SaveKeys::Music) : true;
    canPlaySoundFX = Storage::HasKey(SaveKeys::SoundFX) ? Storage::GetBool(SaveKeys::SoundFX) : true;
}

void SoundManager::MakeNamedSources() {
    const SoundBank& bank = SoundBank::Shared();
    // A list that was filled beforehand is kept as it is, and only the sources are added to it.
    if (sounds.empty()) {
        for (const NamedSoundDef& def : bank.NamedSounds()) {
            sounds.push_back({def.name, def.clip, def.volume, def.pitch, def.loop, {}});
        }
    }
    for (Sound& sound : sounds) {
        auto* source = gameObject()->AddComponent<AudioSource>();
        sound.source = source;
        // A sound without a clip key still gets a source, just with no clip, so lookups by name
        // work for it too.
        if (!sound.audioRef.empty()) source->SetClip(bank.Clip(sound.audioRef));
        source->SetVolume(sound.volume);
        source->SetPitch(sound.pitch);
        source->SetLoop(sound.loop);
    }
}

void SoundManager::RenderMusicAhead() {
    // The songs take long to render, so a worker does it while the first screens run, and the music
    // joins in when ready; effects are short and rendered when first played. With no output nothing
    // ever needs the samples.
    if (!AudioDevice::HasOutput()) return;
    std::vector<AudioClipPtr> songs;
    for (const char* name : {kMenuMusic, kLevelMusic}) {
        // These are the same clips the sources hold, so the worker prepares exactly what will be
        // played.
        const Sound* song = FindSound(name);
        AudioSource* source = song ? song->source.Get() : nullptr;
        if (source && source->clip()) songs.push_back(source->clip());
    }
    AudioClipWorker::Render(songs);
}

void SoundManager::MakeEventSourceTemplate() {
    // Loaded directly and held for the whole run: the asset loader's scene-change release must not
    // take it away from a persistent service.
    if (!Templates::Has(kEventSourceTemplate)) {
        Templates::Register(kEventSourceTemplate, [](GameObject& root) { root.AddComponent<AudioSource>(); });
    }
    if (GameObject* object = Templates::Acquire(kEventSourceTemplate)) {
        eventSourceTemplate = object->GetComponent<AudioSource>();
        // Remembers that one Acquire succeeded, so that OnDestroy gives back exactly that one.
        holdsTemplate = true;
    }
}

Routine SoundManager::StartMusic() {
    co_await EndOfFrame();
    RegisterSceneHandler();
    // Both tracks go through Play even though at most one may go on: Play returns the source
    // whatever the setting, and this fills the two references that scene loads and ducking depend
    // on. The unwanted track is stopped further down.
    menuMusicSource = Play(kMenuMusic);
    levelMusicSource = Play(kLevelMusic);
    if (auto* level = levelMusicSource.Get()) {
        level->SetTime(levelMusicStartTimes[Random::Range(0, static_cast<int>(levelMusicStartTimes.size()))]);
    }
    if (auto* menu = menuMusicSource.Get()) {
        menu->SetTime(menuMusicStartTimes[Random::Range(0, static_cast<int>(menuMusicStartTimes.size()))]);
    }
    auto stop = [](Ref<AudioSource>& track) {
        if (auto* source = track.Get()) source->Stop();
    };
    if (!canPlayMusic) {
        stop(menuMusicSource);
        stop(levelMusicSource);
    } else if (InLevelScene()) {
        stop(menuMusicSource);
    } else {
        stop(levelMusicSource);
    }
}

void SoundManager::RegisterSceneHandler() {
    // Initialize and StartMusic both call this; without the flag each scene load would be handled
    // twice.
    if (sceneHandlerAdded) return;
    sceneLoadedSubscription =
        SceneManager::sceneLoaded.Subscribe([this](const SceneInfo&) { OnSceneLoaded(); });
    sceneHandlerAdded = true;
}

void SoundManager::OnSceneLoaded() {
    // The routine host ends every pending counter release at a scene load, so the counts start over.
    woodCollisionsLimit = stoneCollisionsLimit = metalCollisionsLimit = 0;
    // Makes any release begun before this load stale, so it can't lower a count that belongs to
    // the new scene.
    ++collisionCounterGeneration;
    if (!canPlayMusic) return;
    if (InLevelScene()) {
        if (auto* menu = menuMusicSource.Get()) menu->Stop();
        // A track that is still playing is left alone, so going from level to level doesn't make
        // the music jump to a new start time.
        if (auto* level = levelMusicSource.Get(); level && !level->isPlaying()) {
            levelMusicSource =
                PlayTrack(kLevelMusic, levelMusicStartTimes.data(), levelMusicStartTimes.size());
        }
    } else {
        if (auto* level = levelMusicSource.Get()) level->Stop();
        if (auto* menu = menuMusicSource.Get(); menu && !menu->isPlaying()) {
            menuMusicSource = PlayTrack(kMenuMusic, menuMusicStartTimes.data(), menuMusicStartTimes.size());
        }
    }
}

// `count` must be the length of `startTimes`, since the draw is used directly as an index. The
// seek also happens when music is off and Play started nothing.
AudioSource* SoundManager::PlayTrack(const std::string& name, const float* startTimes, size_t count) {
    AudioSource* source = Play(name);
    if (source) source->SetTime(startTimes[Random::Range(0, static_cast<int>(count))]);
    return source;
}

Sound* SoundManager::FindSound(const std::string& name) {
    for (Sound& sound : sounds) {
        if (sound.name == name) return &sound;
    }
    return nullptr;
}

AudioSource* SoundManager::Play(const std::string& name) {
    Sound* sound = FindSound(name);
    if (!sound) {
        Log::Warning("Sound " + name + "not found!");
        return nullptr;
    }
    AudioSource* source = sound->source.Get();
    // The setting decides only whether the sound starts. The source is returned regardless, so a
    // non-null result doesn't mean that anything is audible.
    if (source && (IsMusic(name) ? canPlayMusic : canPlaySoundFX)) {
        source->SetEnabled(true);
        source->Play();
    }
    return source;
}

const std::shared_ptr<SimpleAudioEvent>& SoundManager::EventOf(AudioEventType type) const {
    // The result is a reference, so the "no event" answer needs an object that outlives the call.
    // Before Initialize the list is empty and every type ends up here.
    static const std::shared_ptr<SimpleAudioEvent> kNone;
    size_t index = static_cast<size_t>(type);
    return index < audioEvents.size() ? audioEvents[index] : kNone;
}

AudioSource* SoundManager::MakeEventSource() {
    AudioSource* source = eventSourceTemplate.Get();
    if (!source) {
        Log::Error("SoundManager: the event source template is missing; is the service initialised?");
        return nullptr;
    }
    GameObject* copy = Instantiate(source->gameObject());
    return copy ? copy->GetComponent<AudioSource>() : nullptr;
}

AudioSource* SoundManager::PlayFresh(AudioEventType type, bool loop, bool release) {
    const auto& event = EventOf(type);
    // Checked before a source is made, so a missing event creates no object.
    if (!event) return nullptr;
    AudioSource* fresh = MakeEventSource();
    if (!fresh) return nullptr;
    AudioSource* played = event->PlayAndRelease(fresh, loop, release);
    // An event with nothing to play must not leave its fresh object behind.
    if (!played) Destroy(fresh->gameObject());
    return played;
}

AudioSource* SoundManager::PlayEvent(AudioEventType type, bool loop) {
    if (!canPlaySoundFX) return nullptr;
    return PlayFresh(type, loop, true);
}

AudioSource* SoundManager::PlayDistantAudio(Vec2 position, AudioEventType type, bool loop) {
    AudioSource* source = PlayEvent(type, loop);
    // Applied after the play has started, because the event draws its own volume then. A distance
    // of exactly 100 is still audible, and without a level camera nothing is silenced.
    if (source && levelCamera && Vec2::Distance(position, levelCamera->position()) > kDistantSilenceRange) {
        source->SetVolume(0.0f);
    }
    return source;
}

AudioSource* SoundManager::PlayEventRepeatable(AudioEventType type, float delay) {
    if (!canPlaySoundFX) return nullptr;
    // Release is off because Repeat plays on this same source; its object must outlast the first
    // clip.
    AudioSource* source = PlayFresh(type, false, false);
    if (source) StartCoroutine(Repeat(source, type, delay));
    return source;
}

Routine SoundManager::Repeat(Ref<AudioSource> source, AudioEventType type, float delay) {
    while (source) {
        // The length is read anew each round, as each draw may differ: 2 s of play with a delay of
        // 0.5 waits 2.5 s.
        co_await WaitForSeconds(source->playSeconds() + delay);
        const auto& event = EventOf(type);
        // The caller may have destroyed the object during the wait, so the reference is tested
        // again before use. This is how a repeat ends.
        if (!source || !event) co_return;
        event->PlayAndRelease(source.Get(), false, false);
    }
}

void SoundManager::PlayEventDelayed(AudioEventType type, bool loop, float delay) {
    if (!canPlaySoundFX) return;
    StartCoroutine(PlayAfter(type, loop, delay));
}

Routine SoundManager::PlayAfter(AudioEventType type, bool loop, float delay) {
    const int scene = SceneManager::GetActiveScene().buildIndex;
    co_await WaitForSeconds(delay);
    // PlayEvent checks the effects setting again, so switching effects off during the delay
    // cancels the sound.
    if (SceneManager::GetActiveScene().buildIndex == scene) PlayEvent(type, loop);
}

AudioSource* SoundManager::PlayScaredSound() {
    // The timer must exceed the interval: with 5 s, a call at 5.0 is refused and one at 5.1 plays.
    // It starts at 0, so the first scared sound also has to wait.
    if (scaredSoundTimer <= scaredSoundInterval) return nullptr;
    // Reset before playing, so an attempt with effects off uses up the interval as well.
    scaredSoundTimer = 0.0f;
    return PlayEvent(AudioEventType::Enemy_Scared, false);
}

void SoundManager::PlayWinSound() {
    PlayDucked("Win", 1.0f);
}

void SoundManager::PlayLoseSound() {
    PlayDucked("Lose", 0.5f);
}

void SoundManager::PlayDucked(const std::string& name, float lengthFactor) {
    if (!canPlaySoundFX) return;
    AudioSource* sound = Play(name);
    if (!canPlayMusic) return;
    // The authored level-music volume, not the current one: a second duck while the first still
    // holds the track at 0 would otherwise restore 0 for good.
    const Sound* levelMusic = FindSound(kLevelMusic);
    duckedMusicVolume = levelMusic ? levelMusic->volume : 1.0f;
    if (auto* level = levelMusicSource.Get()) level->SetVolume(0.0f);
    // Ends the earlier duck's wait. If one 4 s duck starts at 0 and another at 3, the first would
    // otherwise bring the music back at 4, in the middle of the second sound.
    StopCoroutine(duckRoutine);
    // A 4 s clip holds the music down for 4 s at factor 1 and for 2 s at 0.5. With no clip the
    // wait is 0.
    float wait = sound && sound->clip() ? sound->clip()->length() * lengthFactor : 0.0f;
    duckRoutine = StartCoroutine(RestoreDuckedMusic(wait));
}

Routine SoundManager::RestoreDuckedMusic(float wait) {
    co_await WaitForSeconds(wait);
    // Restored even when music went off meanwhile: a stopped track is silent anyway, and it must
    // not come back at volume 0 when music is switched on again.
    if (auto* level = levelMusicSource.Get()) level->SetVolume(duckedMusicVolume);
}

void SoundManager::PlayMusic() {
    Storage::SetBool(SaveKeys::Music, true);
    // Must be set before PlayTrack, because Play starts a music track only while this is true.
    canPlayMusic = true;
    if (InLevelScene()) {
        levelMusicSource = PlayTrack(kLevelMusic, levelMusicStartTimes.data(), levelMusicStartTimes.size());
    } else {
        menuMusicSource = PlayTrack(kMenuMusic, menuMusicStartTimes.data(), menuMusicStartTimes.size());
    }
}

void SoundManager::StopMusic() {
    Storage::SetBool(SaveKeys::Music, false);
    canPlayMusic = false;
    // Only the current scene's track is stopped here; start-up and scene loads with music on stop
    // the other.
    Ref<AudioSource>& track = InLevelScene() ? levelMusicSource : menuMusicSource;
    if (auto* source = track.Get()) source->Stop();
}

void SoundManager::PlaySoundFX() {
    Storage::SetBool(SaveKeys::SoundFX, true);
    canPlaySoundFX = true;
}

void SoundManager::StopSoundFX() {
    Storage::SetBool(SaveKeys::SoundFX, false);
    // Blocks new effects only; those already sounding play on.
    canPlaySoundFX = false;
}

Routine SoundManager::ReduceMaxWoodCollisions(float time) {
    // The generation goes in twice on purpose: by value as it is now, and by reference to be
    // compared after the wait.
    return LowerCounterLater(woodCollisionsLimit, time, collisionCounterGeneration,
                             collisionCounterGeneration);
}

Routine SoundManager::ReduceMaxStoneCollisions(float time) {
    return LowerCounterLater(stoneCollisionsLimit, time, collisionCounterGeneration,
                             collisionCounterGeneration);
}

Routine SoundManager::ReduceMaxMetalCollisions(float time) {
    return LowerCounterLater(metalCollisionsLimit, time, collisionCounterGeneration,
                             collisionCounterGeneration);
}

AudioSource* SoundManager::PlayCollisionSound(CollisionSoundMaterial material, Vec2 position) {
    // Wood is the default, and the branches below switch counter, event and release together so
    // that a sound is released from the counter it was added to.
    int* counter = &woodCollisionsLimit;
    AudioEventType type = AudioEventType::Wood_Collision;
    Routine (*release)(float) = &ReduceMaxWoodCollisions;
    if (material == CollisionSoundMaterial::Stone) {
        counter = &stoneCollisionsLimit;
        type = AudioEventType::Stone_Collision;
        release = &ReduceMaxStoneCollisions;
    } else if (material == CollisionSoundMaterial::Metal) {
        counter = &metalCollisionsLimit;
        type = AudioEventType::Metal_Hit;
        release = &ReduceMaxMetalCollisions;
    }
    // Counts 0 and 1 let a sound through and 2 refuses it, so at most two of a material are
    // counted at once.
    if (!canPlaySoundFX || *counter > 1) return nullptr;
    AudioSource* source = PlayDistantAudio(position, type, false);
    if (!source) return nullptr;
    // Counted only once a source exists, so a play that failed takes no slot. A 0.8 s clip then
    // holds its slot for 0.4 s.
    ++*counter;
    // The service itself runs the release when there is no routine host; the generation check
    // covers a release that outlasts a scene load there.
    Component* host = RoutineHost::Instance();
    (host ? host : this)->StartCoroutine(release(source->clip()->length() * 0.5f));
    return source;
}

bool SoundManager::HasSound(const std::string& name) {
    Sound* sound = FindSound(name);
    if (!sound) return false;
    if (auto* source = sound->source.Get()) source->Play();
    return true;
}

void SoundManager::Volume(const std::string& name, float value) {
    Sound* sound = FindSound(name);
    if (!sound) {
        Log::Warning("Sound " + name + "not found!");
        return;
    }
    // Changes the source only, not the authored volume in the record. A duck of the level music
    // therefore ends at the authored value, not at one set here.
    if (auto* source = sound->source.Get()) source->SetVolume(value);
}

void SoundManager::CollectActiveSources() {
    // Collected afresh for each call, since event sources come and go with their clips. Sources
    // made afterwards are not affected by that call.
    allSources.clear();
    for (AudioSource* source : GameObject::FindObjectsOfType<AudioSource>()) allSources.emplace_back(source);
}

void SoundManager::VolumeZeroAllSound() {
    CollectActiveSources();
    for (auto& source : allSources) source->SetVolume(0.0f);
}

void SoundManager::PauseAllSounds() {
    CollectActiveSources();
    for (auto& source : allSources) source->Pause();
}

void SoundManager::ResumeAllSounds() {
    CollectActiveSources();
    for (auto& source : allSources) source->UnPause();
}

void SoundManager::Update() {
    scaredSoundTimer += Time::deltaTime();
}

void SoundManager::OnDestroy() {
    sceneLoadedSubscription.Unsubscribe();
    sceneHandlerAdded = false;
    // Released only if it was acquired, and the flag is cleared so that it can't be released
    // twice.
    if (holdsTemplate) Templates::Release(kEventSourceTemplate);
    holdsTemplate = false;
}

}  // namespace ff
