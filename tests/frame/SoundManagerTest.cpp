/*
 * Checks how the sound service turns event types and sound names into playing audio sources. An
 * event gets a cloned object of its own for a play, while a named sound reuses a source on the
 * service's object. Tests that need known lengths put a TestEvent into entry 0 of audioEvents and
 * play it as Enemy_Death, so they depend on that type being index 0. Others store settings before
 * StartService or switch them afterwards, then count the clones left in the scene to see what was
 * played or cleaned up.
 */
#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/frame/SoundManagerFixture.h"

namespace ff {
namespace {

using SoundManagerTest = test::SoundManagerFixture;

TEST_F(SoundManagerTest, EveryEventPlaysOneOfItsClipsOnAFreshSourceWithinItsRanges) {
    SoundManager* manager = StartService();
    // The loop uses the enum value as an index, so the list needs one entry per type, in enum
    // order. The name check inside the loop catches entries that have been swapped or shifted.
    ASSERT_EQ(manager->audioEvents.size(), static_cast<size_t>(kAudioEventTypeCount));
    for (int i = 0; i < kAudioEventTypeCount; ++i) {
        auto type = static_cast<AudioEventType>(i);
        SCOPED_TRACE(AudioEventTypeName(type));
        const SimpleAudioEvent& event = *manager->audioEvents[i];
        EXPECT_EQ(event.name, AudioEventTypeName(type));
        AudioSource* source = manager->PlayEvent(type);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject()->name, "EventAudioSource(Clone)");
        // Clips are compared by pointer, so the source must hold one of the event's own clip
        // objects, not an equal copy.
        EXPECT_NE(std::find(event.AudioClips.begin(), event.AudioClips.end(), source->clip()),
                  event.AudioClips.end());
        EXPECT_GE(source->volume(), event.Volume.minValue);
        EXPECT_LE(source->volume(), event.Volume.maxValue);
        EXPECT_GE(source->pitch(), event.Pitch.minValue);
        EXPECT_LE(source->pitch(), event.Pitch.maxValue);
        EXPECT_FALSE(source->loop());
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(SoundManagerTest, DrawsCoverEveryClipAndTheWholeRanges) {
    SoundManager* manager = StartService();
    const SimpleAudioEvent& coins = *manager->audioEvents[static_cast<int>(AudioEventType::Coins)];
    // With a single clip the coverage check further down would prove nothing.
    ASSERT_GE(coins.AudioClips.size(), 2u);
    std::set<const AudioClip*> clips;
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        AudioSource* source = manager->PlayEvent(AudioEventType::Coins);
        clips.insert(source->clip().get());
        lowest = std::min(lowest, source->pitch());
        highest = std::max(highest, source->pitch());
        Destroy(source->gameObject());
    }
    EXPECT_EQ(clips.size(), coins.AudioClips.size());
    const float span = coins.Pitch.maxValue - coins.Pitch.minValue;
    // Over 300 even draws, the chance of never landing in the lowest twentieth of the range is
    // 0.95 to the power 300, about 2 in 10 million. The same holds for the highest twentieth.
    EXPECT_LT(lowest, coins.Pitch.minValue + 0.05f * span);
    EXPECT_GT(highest, coins.Pitch.maxValue - 0.05f * span);
}

TEST_F(SoundManagerTest, NamedSoundsPlayWithTheirAuthoredSettings) {
    SoundManager* manager = StartService();
    for (const char* name : {"ButtonClick", "Win", "Lose", "MenuMusic", "LevelMusic"}) {
        SCOPED_TRACE(name);
        auto sound = std::find_if(manager->sounds.begin(), manager->sounds.end(),
                                  [&](const Sound& s) { return s.name == name; });
        ASSERT_NE(sound, manager->sounds.end());
        AudioSource* source = manager->Play(name);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source, sound->source.Get());
        // Named sounds live on the service's own object, so destroying the object of such a source
        // would take the service with it.
        EXPECT_EQ(source->gameObject(), manager->gameObject());
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->name(), sound->audioRef);
        EXPECT_EQ(source->volume(), sound->volume);
        EXPECT_EQ(source->pitch(), sound->pitch);
        EXPECT_EQ(source->loop(), sound->loop);
        // This holds for LevelMusic too, although the menu is loaded: playing a track by name does
        // not depend on the scene.
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(SoundManagerTest, AMissingNamedSoundWarnsAndPlaysNothing) {
    SoundManager* manager = StartService();
    Log::Capture log;
    EXPECT_EQ(manager->Play("Kazoo"), nullptr);
    manager->Volume("Kazoo", 0.5f);
    EXPECT_FALSE(manager->HasSound("Kazoo"));
    // Three lookups miss but two warnings are expected, so a change in which calls warn has to
    // change this count.
    EXPECT_EQ(log.Count("Sound Kazoonot found!"), 2);
}

// HasSound is more than a query: when the name is found it starts the sound, even with effects
// off.
TEST_F(SoundManagerTest, HasSoundStartsTheSoundWhateverTheSettings) {
    SoundManager* manager = StartService();
    manager->StopSoundFX();
    EXPECT_TRUE(manager->HasSound("Win"));
    auto win = std::find_if(manager->sounds.begin(), manager->sounds.end(),
                            [](const Sound& s) { return s.name == "Win"; });
    EXPECT_TRUE(win->source->isPlaying());
}

TEST_F(SoundManagerTest, FirstStartHasBothKindsOnAndWritesNoKey) {
    SoundManager* manager = StartService();
    EXPECT_TRUE(manager->isInited);
    EXPECT_TRUE(manager->canPlayMusic);
    EXPECT_TRUE(manager->canPlaySoundFX);
    // Both kinds are on by default without anything being stored; a key appears once its own
    // switch is used, as StopMusic shows below.
    EXPECT_FALSE(Storage::HasKey("Music"));
    EXPECT_FALSE(Storage::HasKey("SoundFX"));
    manager->StopMusic();
    EXPECT_TRUE(Storage::HasKey("Music"));
    EXPECT_EQ(Storage::GetInt("Music"), 0);
    EXPECT_FALSE(Storage::HasKey("SoundFX"));
}

TEST_F(SoundManagerTest, StoredSettingsAreReadAtStartUp) {
    // Storage is opened and filled before the service exists, since the flags are read at start
    // up.
    Storage::Init();
    Storage::SetBool("Music", false);
    Storage::SetBool("SoundFX", false);
    SoundManager* manager = StartService();
    EXPECT_FALSE(manager->canPlayMusic);
    EXPECT_FALSE(manager->canPlaySoundFX);
}

TEST_F(SoundManagerTest, EffectsOffSilencesEveryEffectButNotTheMusic) {
    SoundManager* manager = StartService();
    manager->StopSoundFX();
    EXPECT_EQ(Storage::GetInt("SoundFX"), 0);
    // Without this wait PlayScaredSound would return null because of its interval, and the check
    // would say nothing about the switch.
    Engine::RunForSeconds(6.0);  // past the scared-sound interval
    EXPECT_EQ(manager->PlayEvent(AudioEventType::Coins), nullptr);
    EXPECT_EQ(manager->PlayDistantAudio({0, 0}, AudioEventType::Coins), nullptr);
    EXPECT_EQ(manager->PlayEventRepeatable(AudioEventType::Coins, 0.1f), nullptr);
    EXPECT_EQ(manager->PlayScaredSound(), nullptr);
    EXPECT_EQ(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
    manager->PlayEventDelayed(AudioEventType::Coins, false, 0.1f);
    // Effects come back on before the 0.1 s delay ends. A play that tested the switch at its end
    // would therefore go through and leave a clone to be counted.
    manager->PlaySoundFX();  // the delayed play was refused at the call, not at its end
    Engine::RunForSeconds(0.3);
    EXPECT_EQ(EventSourceObjects(), 0);

    manager->StopSoundFX();
    // A named sound differs from an event here: with effects off, Play still returns its source,
    // just not started, where PlayEvent returns null.
    AudioSource* click = manager->Play("ButtonClick");
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_TRUE(manager->menuMusicSource->isPlaying());
}

// The switch is tested when a play begins and does not reach sources that are already running.
TEST_F(SoundManagerTest, SwitchingEffectsOffLetsPlayingEffectsEnd) {
    SoundManager* manager = StartService();
    AudioSource* source = manager->PlayEvent(AudioEventType::Thunder_Storm);
    manager->StopSoundFX();
    Engine::RunFrame();
    EXPECT_TRUE(source->isPlaying());
    manager->PlaySoundFX();
    EXPECT_EQ(Storage::GetInt("SoundFX"), 1);
    EXPECT_NE(manager->PlayEvent(AudioEventType::Coins), nullptr);
}

// The fresh object must last until its clip has played out, whatever the drawn pitch.
TEST_F(SoundManagerTest, NoEventSourceOutlivesItsClipOrEndsBeforeIt) {
    SoundManager* manager = StartService();
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        // Pitch scales the playing time: the 1 s clip lasts 2 s at pitch 0.5 and half a second at
        // pitch 2. The checks fall 0.05 s either side of that end, for example at 1.95 s and 2.05
        // s.
        manager->audioEvents[0] = TestEvent(1.0f, {pitch, pitch});
        // A Ref is needed because it turns false once the source is destroyed, while a raw pointer
        // would dangle.
        Ref<AudioSource> source = manager->PlayEvent(AudioEventType::Enemy_Death);
        ASSERT_TRUE(source);
        Engine::RunForSeconds(1.0f / pitch - 0.05f);
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->isPlaying());
        Engine::RunForSeconds(0.1);
        EXPECT_FALSE(source);
    }
    EXPECT_EQ(EventSourceObjects(), 0);
}

TEST_F(SoundManagerTest, AnEventWithNoClipsPlaysNothingAndLeavesNoObject) {
    SoundManager* manager = StartService();
    manager->audioEvents[0] = std::make_shared<SimpleAudioEvent>();
    EXPECT_EQ(manager->PlayEvent(AudioEventType::Enemy_Death), nullptr);
    EXPECT_EQ(manager->PlayEventRepeatable(AudioEventType::Enemy_Death, 0.1f), nullptr);
    // A frame runs before the count so that an object made and destroyed by the calls above would
    // be gone by now.
    Engine::RunFrame();
    EXPECT_EQ(EventSourceObjects(), 0);
    Log::Capture log;
    EXPECT_FALSE(manager->audioEvents[0]->HasClips());
    // Checked before GetClips is called, so the message has to come from HasClips.
    EXPECT_TRUE(log.Contains("There are NO Audio Clips in the AudioEvent Scriptable Object!"));
    EXPECT_EQ(manager->audioEvents[0]->GetClips(), nullptr);
}

TEST_F(SoundManagerTest, ALoopingEventPlaysUntilItsObjectIsDestroyedOrTheSceneChanges) {
    SoundManager* manager = StartService();
    manager->audioEvents[0] = TestEvent(0.5f);
    Ref<AudioSource> first = manager->PlayEvent(AudioEventType::Enemy_Death, true);
    Ref<AudioSource> second = manager->PlayEvent(AudioEventType::Enemy_Death, true);
    // Two seconds are four rounds of the half-second clip, so the clean-up that ends a normal play
    // must not apply to loops. The first source is then destroyed by hand and the second is left
    // for the scene load to remove.
    Engine::RunForSeconds(2.0);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->loop());
    EXPECT_TRUE(first->isPlaying());
    Destroy(first->gameObject());
    Engine::RunFrame();
    EXPECT_FALSE(first);
    LoadScene(kShop);
    EXPECT_FALSE(second);
}

TEST_F(SoundManagerTest, ARepeatableEventRepeatsWithNewDrawsUntilItsObjectIsDestroyed) {
    SoundManager* manager = StartService();
    // A half-second clip at pitch 0.5 takes 1 s, and the pause adds 0.25 s, so the next play is
    // due at 1.25 s. The checks fall at 1.1 s, in the silent gap, and at 1.35 s, inside the second
    // play.
    manager->audioEvents[0] = TestEvent(0.5f, {0.5f, 0.5f});  // each play lasts 1 s
    Ref<AudioSource> source = manager->PlayEventRepeatable(AudioEventType::Enemy_Death, 0.25f);
    ASSERT_TRUE(source);
    Engine::RunForSeconds(1.1);
    ASSERT_TRUE(source);  // released by its caller only
    EXPECT_FALSE(source->isPlaying());
    Engine::RunForSeconds(0.25);
    EXPECT_TRUE(source->isPlaying());
    Destroy(source->gameObject());
    // Longer than two full cycles of 1.25 s, so a repeat that survived its object would show up.
    Engine::RunForSeconds(3.0);
    EXPECT_EQ(EventSourceObjects(), 0);
}

TEST_F(SoundManagerTest, ADelayedEventPlaysOnlyIfTheSceneIndexIsUnchanged) {
    SoundManager* manager = StartService();
    // The play is requested in the menu, but the shop is loaded when the delay ends, so it is
    // dropped.
    manager->PlayEventDelayed(AudioEventType::Coins, false, 1.0f);
    Engine::RunForSeconds(0.5);
    LoadScene(kShop);
    Engine::RunForSeconds(1.0);
    EXPECT_EQ(EventSourceObjects(), 0);

    manager->PlayEventDelayed(AudioEventType::Coins, false, 1.0f);
    LoadScene(kShop);  // a reload of the same scene does not cancel it
    Engine::RunForSeconds(0.9);
    EXPECT_EQ(EventSourceObjects(), 0);
    Engine::RunForSeconds(0.2);
    // The clone is counted soon after it starts, which relies on the Coins clip outlasting that
    // short time.
    EXPECT_EQ(EventSourceObjects(), 1);
}

TEST_F(SoundManagerTest, PauseResumeAndSilenceReachEveryActiveSource) {
    SoundManager* manager = StartService();
    AudioSource* effect = manager->PlayEvent(AudioEventType::Thunder_Storm);
    AudioSource* music = manager->menuMusicSource.Get();
    manager->PauseAllSounds();
    EXPECT_EQ(effect->state(), VoiceState::Paused);
    EXPECT_EQ(music->state(), VoiceState::Paused);
    // A lower bound, as the service's other named sources may be in the list as well.
    EXPECT_GE(manager->allSources.size(), 2u);
    manager->ResumeAllSounds();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    manager->VolumeZeroAllSound();
    EXPECT_EQ(effect->volume(), 0.0f);
    EXPECT_EQ(music->volume(), 0.0f);
}

TEST_F(SoundManagerTest, InstanceFindsTheServiceAndForgetsADestroyedOne) {
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager* manager = StartService();
    EXPECT_EQ(SoundManager::Instance(), manager);
    LoadScene(kShop);
    EXPECT_EQ(SoundManager::Instance(), manager);  // it survives scene changes
    Destroy(manager->gameObject());
    // Destruction completes with the frame, so Instance is asked after it.
    Engine::RunFrame();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

}  // namespace
}  // namespace ff
