/*
 * Checks the limits the sound service puts on scared, collision and distant sounds. Scared sounds
 * wait for an interval of game time. A collision sound takes a place in a static counter for its
 * material, and the place comes back after half the clip or when a scene loads. Distant sounds are
 * measured against the static levelCamera and muted beyond the range. TestEvent clips at pitch 1
 * replace the real events where a test needs exact times or volumes.
 */
#include "engine/time/Time.h"
#include "tests/frame/SoundManagerFixture.h"

namespace ff {
namespace {

using SoundThrottleTest = test::SoundManagerFixture;

TEST_F(SoundThrottleTest, TheScaredSoundPlaysAtMostOncePerIntervalOfGameTime) {
    SoundManager* manager = StartService();
    EXPECT_EQ(manager->PlayScaredSound(), nullptr);  // the timer starts at 0 with the service
    Engine::RunForSeconds(5.1);
    AudioSource* first = manager->PlayScaredSound();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(
        std::find(manager->audioEvents[static_cast<int>(AudioEventType::Enemy_Scared)]->AudioClips.begin(),
                  manager->audioEvents[static_cast<int>(AudioEventType::Enemy_Scared)]->AudioClips.end(),
                  first->clip()),
        manager->audioEvents[static_cast<int>(AudioEventType::Enemy_Scared)]->AudioClips.end());
    // The first sound played at 5.1 s. A call 4.9 s later is too early, and one 5.1 s later goes
    // through, so the refused calls between them must not restart the timer.
    Engine::RunForSeconds(4.9);
    EXPECT_EQ(manager->PlayScaredSound(), nullptr);
    Time::SetTimeScale(0.0f);
    Engine::RunFrames(120);  // time spent paused does not count
    // Game time stands still at scale 0, so without this line the waits below would never reach
    // the interval.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(manager->PlayScaredSound(), nullptr);
    Engine::RunForSeconds(0.2);
    EXPECT_NE(manager->PlayScaredSound(), nullptr);
}

TEST_F(SoundThrottleTest, AtMostTwoCollisionSoundsOfAMaterialAreCountedAtOnce) {
    SoundManager* manager = StartService();
    for (auto type :
         {AudioEventType::Wood_Collision, AudioEventType::Stone_Collision, AudioEventType::Metal_Hit}) {
        manager->audioEvents[static_cast<int>(type)] = TestEvent(1.0f);
    }
    EXPECT_NE(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
    EXPECT_NE(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
    // Despite its name, the field holds the number of places taken, not the maximum.
    EXPECT_EQ(SoundManager::woodCollisionsLimit, 2);
    EXPECT_EQ(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
    // Wood is full at this point, so these plays show that materials are counted apart.
    EXPECT_NE(manager->PlayCollisionSound(CollisionSoundMaterial::Stone, {0, 0}), nullptr);
    EXPECT_NE(manager->PlayCollisionSound(CollisionSoundMaterial::Metal, {0, 0}), nullptr);
    EXPECT_EQ(manager->PlayCollisionSound(CollisionSoundMaterial::Metal, {0, 0})->clip(),
              manager->audioEvents[static_cast<int>(AudioEventType::Metal_Hit)]->AudioClips[0]);
    // Each counts for half its clip.
    Engine::RunForSeconds(0.45);
    // A 1 s clip holds its place for 0.5 s. At 0.45 s wood is still full, and at 0.55 s the
    // counter is back at 0 although the sounds themselves are still playing.
    EXPECT_EQ(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
    Engine::RunForSeconds(0.1);
    EXPECT_EQ(SoundManager::woodCollisionsLimit, 0);
    EXPECT_NE(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
}

TEST_F(SoundThrottleTest, EverySceneLoadResetsTheCollisionCounters) {
    SoundManager* manager = StartService();
    // A 10 s clip would hold its place for 5 s, so the free places after the load come from the
    // reset and not from time running out.
    manager->audioEvents[static_cast<int>(AudioEventType::Wood_Collision)] = TestEvent(10.0f);
    manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0});
    manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0});
    ASSERT_EQ(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
    LoadScene(kLevel);  // the routine host drops the pending releases here
    EXPECT_EQ(SoundManager::woodCollisionsLimit, 0);
    EXPECT_NE(manager->PlayCollisionSound(CollisionSoundMaterial::Wood, {0, 0}), nullptr);
}

// Without a routine host the releases run on the service and outlive the load; one that began
// before the reset must not lower the count of sounds played after it.
TEST_F(SoundThrottleTest, AReleaseFromBeforeASceneLoadLowersNoLaterCount) {
    // The host must be gone before the sounds are played, so that their releases are not started
    // on it.
    Destroy(RoutineHost::Instance()->gameObject());
    Engine::RunFrame();
    SoundManager* manager = StartService();
    manager->audioEvents[static_cast<int>(AudioEventType::Stone_Collision)] = TestEvent(1.0f);
    manager->PlayCollisionSound(CollisionSoundMaterial::Stone, {0, 0});
    manager->PlayCollisionSound(CollisionSoundMaterial::Stone, {0, 0});
    // The first two releases are due at 0.5 s and the load comes at 0.3 s. The next two sounds are
    // due shortly after 0.8 s, so the count must still be 2 at about 0.6 s and reach 0 by about
    // 0.9 s.
    Engine::RunForSeconds(0.3);
    LoadScene(kShop);
    manager->PlayCollisionSound(CollisionSoundMaterial::Stone, {0, 0});
    manager->PlayCollisionSound(CollisionSoundMaterial::Stone, {0, 0});
    Engine::RunForSeconds(0.3);  // the old releases fall due now
    EXPECT_EQ(SoundManager::stoneCollisionsLimit, 2);
    EXPECT_EQ(manager->PlayCollisionSound(CollisionSoundMaterial::Stone, {0, 0}), nullptr);
    Engine::RunForSeconds(0.3);
    EXPECT_EQ(SoundManager::stoneCollisionsLimit, 0);
}

TEST_F(SoundThrottleTest, DistantSoundsBeyondAHundredUnitsFromTheLevelCameraPlaySilently) {
    SoundManager* manager = StartService();
    manager->audioEvents[static_cast<int>(AudioEventType::Rocket_Explosion)] = TestEvent(1.0f);
    GameObject* camera = GameObject::Create("LevelCamera");
    camera->transform()->SetPosition({10.0f, 5.0f});
    SoundManager::levelCamera = camera->transform();
    struct Row {
        Vec2 position;
        float volume;
    };
    // The camera stands at (10, 5), so the first two rows are exactly 100 units away and keep the
    // event's fixed volume of 0.6: the limit itself is still audible. The third row, at 100.01
    // units, is muted.
    const Row table[] = {
        {{110.0f, 5.0f}, 0.6f}, {{10.0f, -95.0f}, 0.6f}, {{110.01f, 5.0f}, 0.0f}, {{-200, 300}, 0.0f}};
    for (const auto& row : table) {
        AudioSource* source = manager->PlayDistantAudio(row.position, AudioEventType::Rocket_Explosion);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->volume(), row.volume) << row.position.x << ", " << row.position.y;
        // Being too far away sets the volume to 0 but still plays the source, so callers get a
        // valid pointer.
        EXPECT_TRUE(source->isPlaying());
    }
    Destroy(camera);
    Engine::RunFrame();
    // Once the camera is destroyed there is nothing to measure from, and even a sound at (1000, 0)
    // keeps its full volume.
    EXPECT_EQ(manager->PlayDistantAudio({1000, 0}, AudioEventType::Rocket_Explosion)->volume(), 0.6f);
}

}  // namespace
}  // namespace ff
