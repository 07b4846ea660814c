/*
 * Checks how audio sources and listeners behave as components of a running engine: copying, the
 * advance of time, deactivation, destruction and the choice of the current listener. The fixture
 * brings the engine up before each test and shuts it down after. Where time matters, a test steps
 * whole frames and compares the playback position with the length of a synthetic clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace ff {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Init({}); }
    void TearDown() override { Engine::Shutdown(); }

    // At 1000 samples per second the sample count equals the length in milliseconds: Clip(0.5f)
    // holds 500 samples. The value 100 plays no part, since these tests read playback state and
    // not samples.
    static AudioClipPtr Clip(float seconds) {
        return std::make_shared<AudioClip>("clip", 1000,
                                           std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 100));
    }
};

TEST_F(AudioSourceTest, CopiesOfATemplateTakeItsSettingsAndStartStopped) {
    GameObject* templateObject = GameObject::Create("SourceTemplate");
    auto* original = templateObject->AddComponent<AudioSource>();
    original->SetClip(Clip(1.0f));
    original->SetVolume(0.3f);
    original->SetPitch(0.8f);
    original->SetLoop(true);
    // The original is playing when it is copied, so the stopped copy below shows that playback
    // state is left behind.
    original->Play();

    GameObject* copy = Instantiate(templateObject);
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), original->clip());
    EXPECT_EQ(source->volume(), 0.3f);
    EXPECT_EQ(source->pitch(), 0.8f);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourcesAdvanceWithRealTimeEvenWhileTheGameIsPaused) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(Clip(10.0f));
    source->Play();
    // A scale of zero freezes scaled time; a source driven by it would still stand at 0 after the
    // thirty frames instead of at 30/60 = 0.5 s.
    Time::SetTimeScale(0.0f);
    Engine::RunFrames(30);  // headless frames are 1/60 s of real time each
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_TRUE(source->isPlaying());
}

// The frame step is capped after a hitch; the sound card plays on, so the sources must too.
TEST_F(AudioSourceTest, SourcesFollowRealTimeThroughLongFrames) {
    // The rate is a static, so it is saved here and put back before the checks rather than left
    // changed for later tests.
    const int frameRate = Application::targetFrameRate;
    Application::targetFrameRate = 1;  // headless frames of one second each
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(Clip(10.0f));
    source->Play();
    Engine::RunFrames(3);
    Application::targetFrameRate = frameRate;
    // Shows that the cap was at work: three steps below 0.5 s add up to less than 1.5 s, so a
    // source fed by this value could not reach the 3 s expected next.
    EXPECT_LT(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_NEAR(source->time(), 3.0f, 1e-3f);
}

TEST_F(AudioSourceTest, ASourceEndsAtTheEndOfItsClip) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(Clip(0.5f));
    source->Play();
    // 0.45 s lies just inside the 0.5 s clip; the further 0.1 s takes the source past its end.
    Engine::RunForSeconds(0.45);
    EXPECT_TRUE(source->isPlaying());
    Engine::RunForSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingStopsADisabledSourceCannotPlayAndDestroyingReleasesTheVoice) {
    // Later counts are relative to this one, so voices that already exist do not matter.
    const int voicesBefore = AudioDevice::VoiceCount();
    GameObject* object = GameObject::Create("Source");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip(1.0f));
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Play is called again after reactivation; whether the source would resume by itself is not
    // checked here.
    object->SetActive(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioDevice::VoiceCount(), voicesBefore + 1);
    Destroy(object);
    // A frame is run between Destroy and the count, so that the destruction has been carried out
    // by then.
    Engine::RunFrame();
    EXPECT_EQ(AudioDevice::VoiceCount(), voicesBefore);
}

TEST_F(AudioSourceTest, TheNewestEnabledListenerIsCurrent) {
    auto* first = GameObject::Create("CameraA")->AddComponent<AudioListener>();
    GameObject* second = GameObject::Create("CameraB");
    auto* secondListener = second->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Current(), secondListener);
    // Losing the newest listener must hand the role back to the older one, without that one being
    // enabled again.
    Destroy(second);
    Engine::RunFrame();
    EXPECT_EQ(AudioListener::Current(), first);
}

}  // namespace
}  // namespace ff
