/*
 * Moves the sound service through scene loads, music switches and win or lose sounds, then checks
 * which music track runs, from where and how loud. The fixture has the menu loaded before a test
 * begins, so StartService brings up the menu track, and later loads hand over between the two
 * music sources. A duck drops the level track to volume 0 for a while, and its end is checked by
 * running the engine to just before and just after the moment it falls due.
 */
#include <algorithm>

#include "engine/time/Time.h"
#include "tests/frame/SoundManagerFixture.h"

namespace ff {
namespace {

class SoundManagerMusicTest : public test::SoundManagerFixture {
protected:
    // The match allows a thousandth of a second, so this holds just after a start and fails once
    // playback has moved on.
    static bool AtMenuStart(const AudioSource& track) {
        return IsOneOf(track.time(), SoundManager::menuMusicStartTimes.data(),
                       SoundManager::menuMusicStartTimes.size());
    }
    static bool AtLevelStart(const AudioSource& track) {
        return IsOneOf(track.time(), SoundManager::levelMusicStartTimes.data(),
                       SoundManager::levelMusicStartTimes.size());
    }
    // An unknown name gives -1, which cannot be mistaken for the 0 of a ducked track.
    static float AuthoredVolume(SoundManager* manager, const std::string& name) {
        for (const Sound& sound : manager->sounds) {
            if (sound.name == name) return sound.volume;
        }
        return -1.0f;
    }
};

TEST_F(SoundManagerMusicTest, TheMenuTrackStartsAtOneOfItsStartTimes) {
    SoundManager* manager = StartService();
    // An assertion, since the lines below dereference both sources.
    ASSERT_TRUE(manager->menuMusicSource && manager->levelMusicSource);
    EXPECT_TRUE(manager->menuMusicSource->isPlaying());
    EXPECT_TRUE(AtMenuStart(*manager->menuMusicSource));
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
}

TEST_F(SoundManagerMusicTest, TheTracksFollowTheScenesWithoutRestartingARunningOne) {
    SoundManager* manager = StartService();
    AudioSource* menu = manager->menuMusicSource.Get();
    // Track position and clock are read at the same moment, so equal growth of both later shows
    // that the shop load left the track alone. A restart would throw the position back to a start
    // time.
    const float started = menu->time();
    const double startedAt = Time::realtimeSinceStartup();
    Engine::RunForSeconds(1.0);
    LoadScene(kShop);
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_NEAR(menu->time() - started, Time::realtimeSinceStartup() - startedAt, 0.001);  // no jump

    LoadScene(kLevel);
    EXPECT_FALSE(menu->isPlaying());
    ASSERT_TRUE(manager->levelMusicSource);
    EXPECT_TRUE(manager->levelMusicSource->isPlaying());
    EXPECT_TRUE(AtLevelStart(*manager->levelMusicSource));

    // Coming back from the level starts the menu track afresh at a start time; it does not resume
    // where it stopped.
    LoadScene(kMenu);
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_TRUE(AtMenuStart(*menu));
}

TEST_F(SoundManagerMusicTest, MusicOffAtStartUpPlaysNoTrackUntilSwitchedOn) {
    Storage::Init();
    // The setting must be stored before StartService, because the service reads it while starting
    // up.
    Storage::SetBool("Music", false);
    SoundManager* manager = StartService();
    EXPECT_FALSE(manager->menuMusicSource->isPlaying());
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
    LoadScene(kLevel);
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
    LoadScene(kMenu);
    // PlayMusic stores the setting and also starts the track of the loaded scene, so no further
    // load is needed.
    manager->PlayMusic();
    EXPECT_EQ(Storage::GetInt("Music"), 1);
    EXPECT_TRUE(manager->menuMusicSource->isPlaying());
    EXPECT_TRUE(AtMenuStart(*manager->menuMusicSource));
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
}

TEST_F(SoundManagerMusicTest, StopMusicStopsTheTrackOfTheSceneAndBlocksMusicOnly) {
    SoundManager* manager = StartService();
    LoadScene(kLevel);
    manager->StopMusic();
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
    // With music off, Play still returns the track's source but leaves it stopped, so a non-null
    // result does not mean that something is heard.
    EXPECT_EQ(manager->Play("LevelMusic"), manager->levelMusicSource.Get());
    EXPECT_FALSE(manager->levelMusicSource->isPlaying());
    EXPECT_TRUE(manager->Play("ButtonClick")->isPlaying());
    manager->PlayMusic();
    EXPECT_TRUE(manager->levelMusicSource->isPlaying());
    EXPECT_TRUE(AtLevelStart(*manager->levelMusicSource));
}

TEST_F(SoundManagerMusicTest, TheWinSoundDucksTheLevelMusicForItsLength) {
    SoundManager* manager = StartService();
    LoadScene(kLevel);
    AudioSource* level = manager->levelMusicSource.Get();
    const float authored = AuthoredVolume(manager, "LevelMusic");
    ASSERT_EQ(level->volume(), authored);
    manager->PlayWinSound();
    // Play serves here to reach the win source and its clip. No frame runs between the two calls,
    // so the length counts from the start of the duck.
    AudioSource* win = manager->Play("Win");
    ASSERT_TRUE(win && win->isPlaying());
    EXPECT_EQ(level->volume(), 0.0f);
    // For a clip of 3 s the checks fall at 2.9 s, still silent, and at 3.1 s, restored.
    Engine::RunForSeconds(win->clip()->length() - 0.1);
    EXPECT_EQ(level->volume(), 0.0f);
    Engine::RunForSeconds(0.2);
    EXPECT_EQ(level->volume(), authored);
}

TEST_F(SoundManagerMusicTest, TheLoseSoundDucksForHalfItsLength) {
    SoundManager* manager = StartService();
    LoadScene(kLevel);
    manager->PlayLoseSound();
    // For a clip of 3 s the duck lasts 1.5 s, and the checks fall at 1.4 s and 1.6 s.
    const float half = manager->Play("Lose")->clip()->length() * 0.5f;
    Engine::RunForSeconds(half - 0.1);
    EXPECT_EQ(manager->levelMusicSource->volume(), 0.0f);
    Engine::RunForSeconds(0.2);
    EXPECT_EQ(manager->levelMusicSource->volume(), AuthoredVolume(manager, "LevelMusic"));
}

// With W as the win length, the second duck starts at 0.3 s and ends at W + 0.3. The checks fall
// at W + 0.1, still silent, and at W + 0.5, restored. A duck that saved the volume it found would
// save 0 the second time and leave the track silent.
TEST_F(SoundManagerMusicTest, DuckingTwiceInARowRestoresTheAuthoredVolumeAfterTheLastDuck) {
    SoundManager* manager = StartService();
    LoadScene(kLevel);
    AudioSource* level = manager->levelMusicSource.Get();
    const float winLength = manager->Play("Win")->clip()->length();
    manager->PlayLoseSound();
    Engine::RunForSeconds(0.3);
    manager->PlayWinSound();  // the track is at 0 now
    Engine::RunForSeconds(winLength - 0.2);
    EXPECT_EQ(level->volume(), 0.0f);  // the first duck's restore did not cut the second short
    Engine::RunForSeconds(0.4);
    EXPECT_EQ(level->volume(), AuthoredVolume(manager, "LevelMusic"));
}

TEST_F(SoundManagerMusicTest, TheWinSoundWithMusicOffDucksNothingAndWithEffectsOffDoesNothing) {
    SoundManager* manager = StartService();
    LoadScene(kLevel);
    AudioSource* level = manager->levelMusicSource.Get();
    const float authored = level->volume();
    manager->StopMusic();
    manager->PlayWinSound();
    EXPECT_EQ(level->volume(), authored);
    // The source is taken from the list because calling Play to get it would start the sound and
    // spoil the check.
    auto win = std::find_if(manager->sounds.begin(), manager->sounds.end(),
                            [](const Sound& s) { return s.name == "Win"; });
    EXPECT_TRUE(win->source->isPlaying());
    // Stopped by hand so that the later check sees what the second PlayWinSound does, not the rest
    // of this play.
    win->source->Stop();

    manager->PlayMusic();
    manager->StopSoundFX();
    manager->PlayWinSound();
    EXPECT_FALSE(win->source->isPlaying());
    EXPECT_EQ(level->volume(), authored);
}

TEST_F(SoundManagerMusicTest, MusicSwitchedOffAndOnDuringADuckComesBackAtItsVolume) {
    SoundManager* manager = StartService();
    LoadScene(kLevel);
    manager->PlayWinSound();
    manager->StopMusic();
    // The duck runs out while the music is off, so switching it on must not bring the track back
    // at volume 0.
    Engine::RunForSeconds(manager->Play("Win")->clip()->length() + 0.1);
    manager->PlayMusic();
    EXPECT_TRUE(manager->levelMusicSource->isPlaying());
    EXPECT_EQ(manager->levelMusicSource->volume(), AuthoredVolume(manager, "LevelMusic"));
}

}  // namespace
}  // namespace ff
