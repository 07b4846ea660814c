#pragma once
// The one audio service. It lives on a persistent object of the initialisation scene and offers
// named sounds (sources on its own object, played by name) and sound events (each play takes a
// fresh source object copied from a template, draws a clip, volume and pitch, and removes the
// object once the clip has played). It keeps the "Music" and "SoundFX" settings, switches the
// music with the scenes, ducks the level music for the win and lose sounds and throttles the
// sounds that physics and enemies would otherwise pile up.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/frame/AudioEvent.h"
#include "src/frame/AudioEventType.h"

namespace ff {

// A named sound: the record `Play` looks up by name.
struct Sound {
    std::string name;      // exact, case-sensitive
    std::string audioRef;  // the clip's key in the sound bank; empty for none
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    Ref<AudioSource> source;  // made at start-up on the service's object
};

// The materials whose collision sounds are throttled.
enum class CollisionSoundMaterial { Wood, Stone, Metal };

class SoundManager : public Component {
public:
    static constexpr float kDistantSilenceRange = 100.0f;  // world units from the level camera
    static constexpr std::array<float, 4> menuMusicStartTimes = {16.67f, 33.38f, 49.97f, 66.47f};  // s
    static constexpr std::array<float, 5> levelMusicStartTimes = {24.94f, 41.74f, 58.42f, 104.33f, 121.02f};

    // The cached service; when empty or destroyed, the scene is searched for one.
    static SoundManager* Instance();
    // The interface click, when there is a sound service.
    static void PlayButtonClick();
    // The event's sound, when there is a sound service.
    static void PlayIfPresent(AudioEventType type);

    // The named sounds; filled from the sound bank at start-up when left empty.
    std::vector<Sound> sounds;
    // One event per AudioEventType value, in value order; filled at start-up.
    std::vector<std::shared_ptr<SimpleAudioEvent>> audioEvents;
    Ref<AudioSource> eventSourceTemplate;
    Ref<AudioSource> menuMusicSource;
    Ref<AudioSource> levelMusicSource;
    float duckedMusicVolume = 0.0f;
    bool sceneHandlerAdded = false;
    float scaredSoundTimer = 0.0f;     // s of game time since the last scared sound
    float scaredSoundInterval = 5.0f;  // s
    bool canPlaySoundFX = true;
    bool canPlayMusic = true;
    bool isInited = false;
    // Collision sounds now counted as playing, per material. Every scene load resets them.
    static inline int woodCollisionsLimit = 0;
    static inline int stoneCollisionsLimit = 0;
    static inline int metalCollisionsLimit = 0;
    std::vector<Ref<AudioSource>> allSources;
    // The level camera sets this while it lives; distant sounds are measured from it.
    static inline Ref<Transform> levelCamera;

    // Makes the service survive scene changes, reads the settings and loads every sound.
    void Initialize();

    // Starts the named sound when its kind (music or effects) is on; returns its source either way.
    AudioSource* Play(const std::string& name);
    // None when effects are off or the event has nothing to play.
    AudioSource* PlayEvent(AudioEventType type, bool loop = false);
    // As PlayEvent, silenced (still playing) when farther than 100 units from the level camera.
    AudioSource* PlayDistantAudio(Vec2 position, AudioEventType type, bool loop = false);
    // Plays, then again after each clip (plus delay) with a new draw, until the caller destroys
    // the returned source's object.
    AudioSource* PlayEventRepeatable(AudioEventType type, float delay);
    // Plays after `delay` s of game time, unless the active scene index changed meanwhile.
    void PlayEventDelayed(AudioEventType type, bool loop, float delay);
    // At most one scared sound per interval.
    AudioSource* PlayScaredSound();
    void PlayWinSound();
    void PlayLoseSound();
    void PlayMusic();
    void StopMusic();
    void PlaySoundFX();
    void StopSoundFX();
    // Each waits `time` s of game time, then lowers its counter by 1; a release that began before
    // the last scene load changes nothing, since that load reset the counters.
    static Routine ReduceMaxWoodCollisions(float time);
    static Routine ReduceMaxStoneCollisions(float time);
    static Routine ReduceMaxMetalCollisions(float time);
    // The collision-sound rule of the structures: effects on and at most two sounds of the
    // material counted; plays distant, counts it for half its clip. None when throttled.
    AudioSource* PlayCollisionSound(CollisionSoundMaterial material, Vec2 position);
    // Starts the named sound whatever the settings; false when there is none.
    bool HasSound(const std::string& name);
    void Volume(const std::string& name, float value);
    void VolumeZeroAllSound();
    void PauseAllSounds();
    void ResumeAllSounds();

    void Update() override;
    void OnDestroy() override;

private:
    void ReadSettings();
    void MakeNamedSources();
    void RenderMusicAhead();
    void MakeEventSourceTemplate();
    Routine StartMusic();
    void OnSceneLoaded();
    void RegisterSceneHandler();
    Sound* FindSound(const std::string& name);
    AudioSource* PlayTrack(const std::string& name, const float* startTimes, size_t count);
    const std::shared_ptr<SimpleAudioEvent>& EventOf(AudioEventType type) const;
    AudioSource* MakeEventSource();
    AudioSource* PlayFresh(AudioEventType type, bool loop, bool release);
    Routine Repeat(Ref<AudioSource> source, AudioEventType type, float delay);
    Routine PlayAfter(AudioEventType type, bool loop, float delay);
    void PlayDucked(const std::string& name, float lengthFactor);
    Routine RestoreDuckedMusic(float wait);
    void CollectActiveSources();

    static inline Ref<SoundManager> cachedInstance;
    static inline int collisionCounterGeneration = 0;
    Subscription sceneLoadedSubscription;
    RoutineHandle duckRoutine;
    bool holdsTemplate = false;
};

}  // namespace ff
