/*
 * Checks the order and timing of component callbacks, scene changes, cloning and destruction by
 * running whole frames of the engine. Recorder components write their callbacks as text into one
 * global journal, and the tests compare that journal, a counter or a handle with what the frames
 * so far should have produced. Destruction and scene loading are completed by a later frame, so
 * the place of an assertion relative to Frames or Run is part of what is tested.
 */
#include <string>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// Outlives single tests because it is global, so entries left by one test would show up in the
// next without the clear in SetUp.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    // Read when a callback runs, not when the component is added: a label set after AddComponent
    // misses Awake and OnEnable unless those are deferred.
    std::string label = "r";
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { updates++; }
    void FixedUpdate() override { fixedUpdates++; }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_F(LifecycleTest, CallbacksFollowCreateDisableEnableDestroy) {
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    Frames(1);
    // Start waits for the first frame and comes before Update there: one frame yields both this
    // entry and an update count of 1.
    EXPECT_EQ(journal.back(), "r.Start");
    EXPECT_EQ(recorder->updates, 1);

    object->SetActive(false);
    Frames(2);
    EXPECT_EQ(recorder->updates, 1) << "an inactive object is not updated";
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(recorder->updates, 2);

    Destroy(object);
    EXPECT_TRUE(object->IsDestroyed()) << "destroyed at once for everyone who asks";
    Frames(1);
    // Start appears once, since enabling the object again repeats OnEnable only. Destroying an
    // active object disables it first, hence the second OnDisable before OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnEnable",
                                                 "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    {
        // The scope ends at the closing brace and releases the held callbacks there, so the label
        // must be set inside the block.
        ObjectRegistry::BuildScope scope;
        GameObject* object = GameObject::Create("A");
        auto* recorder = object->AddComponent<Recorder>();
        recorder->label = "configured";
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, SceneChangeDestroysSceneObjectsButKeepsPersistentOnes) {
    SceneManager::RegisterScene(0, "First", [] {
        GameObject::Create("Scenery")->AddComponent<Recorder>()->label = "scenery";
        GameObject* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Recorder>()->label = "keeper";
        DontDestroyOnLoad(keeper);
    });
    SceneManager::RegisterScene(1, "Second", [] {});
    SceneManager::LoadScene(0);
    Frames(2);  // built at the end of the first frame, started in the second
    // Drops the entries from building and starting the first scene, so only the change of scene is
    // compared.
    journal.clear();
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"scenery.OnDisable", "scenery.OnDestroy"}));
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Scenery"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

TEST_F(LifecycleTest, FixedUpdateRunsFiftyTimesPerGameSecondAndNotWhilePaused) {
    auto* recorder = GameObject::Create("A")->AddComponent<Recorder>();
    Frames(60);  // one second of virtual time at 60 frames per second
    // 50 steps in 60 frames means a step of 0.02 s, not one step per frame; the margin of 1 covers
    // a step that falls just across the last frame.
    EXPECT_NEAR(recorder->fixedUpdates, 50, 1);
    Time::SetTimeScale(0.0f);
    int before = recorder->fixedUpdates;
    Frames(30);
    EXPECT_EQ(recorder->fixedUpdates, before);
}

struct Linked : Component {
    Ref<GameObject> target;
    Ref<Linked> sibling;
    int value = 0;
};

TEST_F(LifecycleTest, InstantiateCopiesTreeAndRemapsInnerHandles) {
    GameObject* original = GameObject::Create("Gun");
    GameObject* barrel = GameObject::Create("Barrel", original->transform());
    GameObject* outsider = GameObject::Create("Outsider");
    auto* link = original->AddComponent<Linked>();
    auto* barrelLink = barrel->AddComponent<Linked>();
    link->target = barrel;
    link->sibling = barrelLink;
    barrelLink->target = outsider;
    link->value = 7;

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Gun(Clone)");
    auto* copiedLink = copy->GetComponent<Linked>();
    Transform* copiedBarrel = copy->transform()->Find("Barrel");
    ASSERT_NE(copiedBarrel, nullptr);
    EXPECT_EQ(copiedLink->value, 7);
    EXPECT_EQ(copiedLink->target.Get(), copiedBarrel->gameObject()) << "inner handle follows the copy";
    EXPECT_EQ(copiedLink->sibling.Get(), copiedBarrel->gameObject()->GetComponent<Linked>());
    EXPECT_EQ(copiedBarrel->gameObject()->GetComponent<Linked>()->target.Get(), outsider)
        << "outer handle keeps its target";
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* object = GameObject::Create("Debris");
    // The handle turns false once the object is gone, so it can be tested where the raw pointer
    // could not.
    Ref<GameObject> handle = object;
    Destroy(object, 0.5f);
    // 0.4 s is short of the delay of 0.5 s; 0.4 + 0.2 = 0.6 s is past it.
    Run(0.4);
    EXPECT_TRUE(handle);
    Run(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingParentAndChildInOneFrameIsSafe) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>()->label = "child";
    Destroy(parent);
    // The parent already takes its child along, so the child's destruction is requested twice in
    // this frame.
    Destroy(child);
    Frames(1);
    EXPECT_EQ(journal.back(), "child.OnDestroy");
    EXPECT_EQ(ObjectRegistry::ObjectCount(), 0u);
}

}  // namespace
}  // namespace ff
