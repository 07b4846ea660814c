/*
 * Drives a Voice by hand, without an engine: the tests set a clip, change the state, call Advance
 * with chosen seconds and read the position back. Timing is plain arithmetic on a one-second clip,
 * so nothing waits for a clock. The last two tests move voices through AudioDevice, which counts
 * the live ones and advances them together.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"

namespace ff {
namespace {

// One second of a constant tone level at 1000 samples per second.
AudioClipPtr OneSecondClip() {
    return std::make_shared<AudioClip>("tone", 1000, std::vector<int16_t>(1000, 1000));
}

TEST(Voice, PlaysForTheClipLengthThenStopsAndRewinds) {
    Voice voice;
    voice.SetClip(OneSecondClip());
    voice.Play();
    voice.Advance(0.6f);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_NEAR(voice.time(), 0.6f, 1e-4f);
    // 0.6 + 0.5 = 1.1 s runs past the end. The extra 0.1 s is dropped and the position returns to
    // exactly 0.
    voice.Advance(0.5f);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.time(), 0.0f);
}

TEST(Voice, PitchScalesTheSpeedAndTheRemainingTime) {
    Voice voice;
    voice.SetClip(OneSecondClip());
    voice.SetPitch(0.5f);
    voice.Play();
    // At half speed one second of clip takes 1 / 0.5 = 2 s. After 1.9 s the voice has covered 0.95
    // s of it; the next 0.2 s brings it to 1.05 s, past the end.
    EXPECT_NEAR(voice.PlaySeconds(), 2.0f, 1e-4f);
    voice.Advance(1.9f);
    EXPECT_TRUE(voice.isPlaying());
    voice.Advance(0.2f);
    EXPECT_FALSE(voice.isPlaying());
}

TEST(Voice, LoopWrapsAndNeverEnds) {
    Voice voice;
    voice.SetClip(OneSecondClip());
    voice.SetLoop(true);
    voice.Play();
    // Two whole rounds are dropped, leaving 0.25 s. SetTime wraps by the same rule on a looping
    // voice: 3.5 becomes 0.5.
    voice.Advance(2.25f);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_NEAR(voice.time(), 0.25f, 1e-4f);
    voice.SetTime(3.5f);
    EXPECT_NEAR(voice.time(), 0.5f, 1e-4f);
}

TEST(Voice, PauseHoldsThePositionAndUnPauseResumes) {
    Voice voice;
    voice.SetClip(OneSecondClip());
    voice.Play();
    voice.Advance(0.3f);
    voice.Pause();
    // Five seconds would end the clip if they counted while paused.
    voice.Advance(5.0f);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.state(), VoiceState::Paused);
    EXPECT_NEAR(voice.time(), 0.3f, 1e-4f);
    voice.UnPause();
    EXPECT_TRUE(voice.isPlaying());
    voice.Advance(0.1f);
    EXPECT_NEAR(voice.time(), 0.4f, 1e-4f);
}

TEST(Voice, PlayStartsAtASetPositionWhenStoppedAndRestartsWhenPlaying) {
    Voice voice;
    voice.SetClip(OneSecondClip());
    voice.SetTime(0.7f);
    voice.Play();
    EXPECT_NEAR(voice.time(), 0.7f, 1e-4f);
    // This call arrives while the voice is playing, so it goes back to 0 and not to the 0.7 s set
    // earlier.
    voice.Play();
    EXPECT_EQ(voice.time(), 0.0f);
}

TEST(Voice, WithoutAClipNothingPlays) {
    Voice voice;
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
    // With no clip there is no length to seek in, so the position stays at 0.
    voice.SetTime(2.0f);
    EXPECT_EQ(voice.time(), 0.0f);
}

TEST(Voice, ValuesAreClampedAndNonFiniteInputIsRefused) {
    Voice voice;
    voice.SetVolume(2.0f);
    EXPECT_EQ(voice.volume(), 1.0f);
    // NaN makes every ordered comparison false, so a clamp built on comparisons alone would let it
    // through. Volume falls back to 0 and pitch to 1.
    voice.SetVolume(std::nanf(""));
    EXPECT_EQ(voice.volume(), 0.0f);
    voice.SetPitch(9.0f);
    EXPECT_EQ(voice.pitch(), 3.0f);
    voice.SetPitch(std::nanf(""));
    EXPECT_EQ(voice.pitch(), 1.0f);
}

TEST(Voice, ACopyTakesTheSettingsButStartsStopped) {
    Voice original;
    original.SetClip(OneSecondClip());
    original.SetVolume(0.4f);
    original.SetPitch(1.2f);
    original.SetLoop(true);
    original.Play();
    // Moves the original away from 0, so that the copy's position of 0 shows it was not carried
    // over.
    original.Advance(0.5f);
    Voice copy(original);
    EXPECT_EQ(copy.clip(), original.clip());
    EXPECT_EQ(copy.volume(), 0.4f);
    EXPECT_EQ(copy.pitch(), 1.2f);
    EXPECT_TRUE(copy.loop());
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.time(), 0.0f);
}

TEST(AudioDevice, AdvancesEveryLiveVoiceAndForgetsDestroyedOnes) {
    const int before = AudioDevice::VoiceCount();
    {
        // Both voices live only in this inner scope; their destruction at its end must bring the
        // count back down.
        Voice a, b;
        a.SetClip(OneSecondClip());
        b.SetClip(OneSecondClip());
        a.Play();
        b.Play();
        EXPECT_EQ(AudioDevice::VoiceCount(), before + 2);
        AudioDevice::Advance(0.5f);
        EXPECT_NEAR(a.time(), 0.5f, 1e-4f);
        EXPECT_NEAR(b.time(), 0.5f, 1e-4f);
    }
    EXPECT_EQ(AudioDevice::VoiceCount(), before);
}

// With ALSOFT_DRIVERS=null (the test environment) OpenAL opens its null backend; on a machine with
// no OpenAL device at all the silent device must carry on the same way.
TEST(AudioDevice, VoicesBehaveTheSameWithOrWithoutAnOutput) {
    for (bool output : {true, false}) {
        AudioDevice::Open({.output = output});
        // Asking for output does not promise a device, so HasOutput is checked only for the run
        // that asked for none.
        if (!output) {
            EXPECT_FALSE(AudioDevice::HasOutput());
        }
        Voice voice;
        voice.SetClip(OneSecondClip());
        voice.SetVolume(0.5f);
        // The quick change of states must leave the voice plainly playing from 0, so that 0.25 s
        // of advance gives a position of 0.25.
        voice.Play();
        voice.Pause();
        voice.UnPause();
        AudioDevice::Advance(0.25f);
        EXPECT_TRUE(voice.isPlaying());
        EXPECT_NEAR(voice.time(), 0.25f, 1e-4f);
        AudioDevice::Advance(1.0f);
        EXPECT_FALSE(voice.isPlaying());
        // The voice is still alive here and is destroyed only after the device has closed, so that
        // order has to work too.
        AudioDevice::Close();
        EXPECT_FALSE(AudioDevice::HasOutput());
    }
}

}  // namespace
}  // namespace ff
