/*
 * Covers helpers that rely on one shared instance or on a routine that outlives the current call:
 * the singleton registration, the persistent routine host and the delayed actions. The tests load
 * scenes or stop game time between starting an action and checking it, because what survives a
 * scene load and which clock a delay follows are the rules at stake.
 */
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/Singleton.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class Manager : public Singleton<Manager> {};

class SingleInstanceHelpersTest : public test::EngineTest {};

TEST_F(SingleInstanceHelpersTest, SecondInstanceDestroysItsObjectAndKeepsTheFirst) {
    GameObject* first = GameObject::Create("First");
    auto* registered = first->AddComponent<Manager>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), registered);
    // The duplicate is marked destroyed as soon as its component is added. The frame after this
    // lets the destruction finish, which must not clear the registration of the first.
    EXPECT_TRUE(second->IsDestroyed());
    Frames(1);
    EXPECT_EQ(Manager::Instance(), registered) << "the duplicate's destruction leaves the registration";

    SceneManager::RegisterScene(0, "Next", [] { GameObject::Create("Fresh")->AddComponent<Manager>(); });
    SceneManager::LoadScene(0);
    Frames(1);
    ASSERT_TRUE(Manager::IsInitialized());
    EXPECT_EQ(Manager::Instance()->gameObject()->name, "Fresh") << "the new scene's instance takes over";
}

TEST_F(SingleInstanceHelpersTest, HostStopsItsRoutinesAtEverySceneLoadAndSurvives) {
    SceneManager::RegisterScene(0, "A", [] {});
    RoutineHost* host = RoutineHost::CreateIfMissing();
    EXPECT_EQ(RoutineHost::CreateIfMissing(), host);
    bool ran = false;
    // The delay is 0.5 s and the scene is loaded at once, so the full second run below would have
    // been enough for the action to fire.
    host->StartCoroutine(RoutineHost::Invoke([&] { ran = true; }, 0.5f, true));
    SceneManager::LoadScene(0);
    Run(1.0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(RoutineHost::Instance(), host);

    host->StartCoroutine(RoutineHost::Invoke([&] { ran = true; }, 0.2f, true));
    Time::SetTimeScale(0.0f);
    Frames(15);
    EXPECT_TRUE(ran) << "independent of the time scale";

    // The button is destroyed with its scene, so it is held in a Ref, which then tests false; a
    // raw pointer would dangle.
    Ref<Button> button = GameObject::Create("Button")->AddComponent<Button>();
    host->StartCoroutine(RoutineHost::ReactivatButton(button.Get(), 0.5f, true));
    EXPECT_FALSE(button->interactable);
    SceneManager::LoadScene(0);
    Run(1.0);
    EXPECT_FALSE(button) << "gone with its scene; the routine never touches it again";
    // This button survives the load, so a routine still running would unlock it after 0.5 s. That
    // it stays locked proves the routine was stopped, not merely that its target was gone.
    Button* kept = GameObject::Create("Kept")->AddComponent<Button>();
    DontDestroyOnLoad(kept->gameObject());
    host->StartCoroutine(RoutineHost::ReactivatButton(kept, 0.5f, true));
    SceneManager::LoadScene(0);
    Run(1.0);
    EXPECT_FALSE(kept->interactable) << "a scene load stops the host's routines, the lock stays";
}

TEST_F(SingleInstanceHelpersTest, DelayedActionsTable) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Manager>();
    int frames = 0;
    DelayedActions::InvokeAfterFrames(owner, 0, [&] { frames = Time::frameCount(); });
    Frames(1);
    EXPECT_EQ(frames, 1) << "0 frames counts as one end of frame";

    bool gameTime = false, realTime = false;
    Time::SetTimeScale(0.0f);
    DelayedActions::InvokeAfter(owner, 0.1f, [&] { gameTime = true; }, false);
    DelayedActions::InvokeAfter(owner, 0.1f, [&] { realTime = true; }, true);
    bool nextFrame = false;
    DelayedActions::InvokeNextFrame(owner, [&] { nextFrame = true; });
    // Twenty frames are about 0.33 s, well past the 0.1 s delay, yet only the real-time action may
    // fire while the time scale is 0.
    Frames(20);
    EXPECT_FALSE(gameTime);
    EXPECT_TRUE(realTime);
    EXPECT_FALSE(nextFrame) << "waits while paused";
    Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_TRUE(gameTime);
    EXPECT_TRUE(nextFrame);
}

TEST_F(SingleInstanceHelpersTest, AfterSceneChangeComparesWithTheLatestRecordedName) {
    SceneManager::RegisterScene(0, "A", [] {});
    SceneManager::RegisterScene(1, "B", [] {});
    SceneManager::LoadScene(0);
    Frames(1);
    RoutineHost* host = RoutineHost::CreateIfMissing();
    // The host stops routines at scene loads, so the owner here is a plain persistent object.
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    auto* owner = keeper->AddComponent<Manager>();
    (void)host;
    int fired = 0;
    DelayedActions::InvokeAfterSceneChange(owner, [&] { ++fired; });
    SceneManager::LoadScene(1);
    Frames(2);
    // The name to compare with is shared by all waiting actions. The first call recorded "A"; this
    // one overwrites it with "B", the scene now active, so the first action no longer sees a
    // change either. Loading "A" again differs from "B" and fires both.
    DelayedActions::InvokeAfterSceneChange(owner, [&] { ++fired; });
    Run(2.5);
    EXPECT_EQ(fired, 0) << "both now compare with \"B\"";
    SceneManager::LoadScene(0);
    Run(1.5);
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace ff
