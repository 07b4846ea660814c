/*
 * Drives coroutines, tasks, delayed calls by name and event subscriptions through simulated frames
 * and checks when each one advances and what ends it. The coroutine functions report through
 * pointers to locals of the test, so those locals must live until the routine has finished or been
 * stopped. A test starts the work, steps time with Frames or Run, then reads the locals. The
 * routines belong to the host component that the fixture creates for each test, so stopping,
 * deactivating or destroying the host decides their fate.
 */
#include <thread>

#include "engine/core/Event.h"
#include "engine/time/Task.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// Adds nothing to Component; it exists to own the routines under test.
class Host : public Component {};

class RoutineTest : public test::EngineTest {
protected:
    Host* host = nullptr;
    // The base set-up runs first because creating the host object needs a running engine.
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

Routine SetAfter(WaitForSeconds wait, bool* flag) {
    co_await wait;
    *flag = true;
}
Routine SetAfterReal(WaitForRealSeconds wait, bool* flag) {
    co_await wait;
    *flag = true;
}

// Forty frames at 60 per second are about 0.67 s, past both 0.5 s waits. At time scale 0 game time
// gains nothing, so only the real-time wait finishes.
TEST_F(RoutineTest, GameTimeWaitsStandStillWhilePausedRealTimeWaitsDoNot) {
    struct Case {
        float timeScale;
        bool gameDone;
        bool realDone;
    };
    for (Case c : {Case{1.0f, true, true}, Case{0.0f, false, true}}) {
        bool game = false, real = false;
        Time::SetTimeScale(c.timeScale);
        host->StartCoroutine(SetAfter(WaitForSeconds{0.5f}, &game));
        host->StartCoroutine(SetAfterReal(WaitForRealSeconds{0.5f}, &real));
        Frames(40);  // two thirds of a second of real time
        EXPECT_EQ(game, c.gameDone) << "time scale " << c.timeScale;
        EXPECT_EQ(real, c.realDone) << "time scale " << c.timeScale;
        // In the paused case the game-time routine is still waiting and holds a pointer to a local
        // of this loop pass, so it must be stopped before that local goes.
        host->StopAllCoroutines();
    }
}

// Counts before it waits, so the first step happens inside StartCoroutine. It never returns and
// has to be ended from outside.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenOncePerFrameAndStopsOnDeactivation) {
    int counter = 0;
    host->StartCoroutine(CountFrames(&counter));
    EXPECT_EQ(counter, 1);
    Frames(3);
    // One step at the start plus one for each of three frames.
    EXPECT_EQ(counter, 4);
    // Switching the object straight back on shows that reactivation doesn't revive a routine that
    // deactivation ended.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(counter, 4) << "deactivation stops the owner's routines";
}

// The numbers pushed by this routine and its caller record the order in which the two bodies run.
Routine Inner(std::vector<int>* steps) {
    steps->push_back(2);
    co_await NextFrame();
    steps->push_back(3);
}
Routine Outer(std::vector<int>* steps) {
    steps->push_back(1);
    // Awaiting a routine runs it at once up to its own first wait, which is why 2 is present
    // before any frame has passed.
    co_await Inner(steps);
    steps->push_back(4);
}

TEST_F(RoutineTest, NestedRoutineResumesItsCaller) {
    std::vector<int> steps;
    RoutineHandle handle = host->StartCoroutine(Outer(&steps));
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    Frames(1);
    // One frame is enough for both: the inner routine ends and its caller goes on in the same
    // frame.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(handle.IsRunning());
}

// Keeps a Ref rather than a raw pointer, since the object may be destroyed during the wait and
// only the Ref can then be tested.
Routine WatchTarget(Ref<GameObject> target, bool* sawNull) {
    co_await WaitForSeconds(0.1f);
    *sawNull = !target;
}

TEST_F(RoutineTest, HandleReadsNullInsideRoutineAfterTargetIsDestroyed) {
    GameObject* target = GameObject::Create("Target");
    bool sawNull = false;
    // The host owns the routine, not the target, so destroying the target leaves the routine
    // running to look at its handle.
    host->StartCoroutine(WatchTarget(target, &sawNull));
    Destroy(target);
    Run(0.2);
    EXPECT_TRUE(sawNull);
}

TEST_F(RoutineTest, DestroyingOwnerEndsRoutineWithoutRunningIt) {
    bool done = false;
    host->StartCoroutine(SetAfter(WaitForSeconds{0.1f}, &done));
    Destroy(host->gameObject());
    // Runs well past the 0.1 s wait, so a routine that had outlived its owner would have set the
    // flag.
    Run(0.3);
    EXPECT_FALSE(done);
}

// Stopping from inside can't cut the body short: it runs on to the next co_await and isn't resumed
// from there, so the second increment is never reached.
Routine StopSelf(Host* self, int* steps) {
    ++*steps;
    self->StopAllCoroutines();
    co_await NextFrame();
    ++*steps;
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    int steps = 0;
    host->StartCoroutine(StopSelf(host, &steps));
    Frames(3);
    EXPECT_EQ(steps, 1);
}

Routine WaitForTask(Task<int> task, int* seen) { *seen = co_await task; }

TEST_F(RoutineTest, RoutineAwaitsTaskCompletedFromAnotherThread) {
    TaskCompletionSource<int> source;
    int seen = 0;
    host->StartCoroutine(WaitForTask(source.GetTask(), &seen));
    // The lambda holds its own copy of the source, yet completes the task the routine awaits:
    // copies share one task.
    std::thread worker([source] { source.SetResult(42); });
    // Joining first makes the next check free of a race: the result is already set, and only the
    // main thread's frame is still to come.
    worker.join();
    EXPECT_EQ(seen, 0) << "completion waits for the main thread";
    Frames(2);
    EXPECT_EQ(seen, 42);
}

// The awaited delay yields true when it ran its time and false when it was cancelled, which
// becomes 5 or 0.
Task<int> DelayedValue(int ms, bool* cancelled) {
    bool finished = co_await Task<>::Delay(ms);
    *cancelled = !finished;
    co_return finished ? 5 : 0;
}

TEST_F(RoutineTest, WallClockDelaysRunWhilePausedAndAreCancelledBySceneChange) {
    SceneManager::RegisterScene(0, "A", [] {});
    Time::SetTimeScale(0.0f);
    // Starts as true so that the later check for false proves the coroutine wrote it.
    bool cancelled = true;
    Task<int> task = DelayedValue(100, &cancelled);
    Frames(8);  // 133 ms of real time
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_FALSE(cancelled);

    Task<int> pending = DelayedValue(1000, &cancelled);
    SceneManager::LoadScene(0);
    // One frame is far short of the 1000 ms delay, so the task can only be done because the scene
    // change cancelled it.
    Frames(1);
    ASSERT_TRUE(pending.IsDone());
    EXPECT_TRUE(cancelled);
}

class Caller : public Component {
public:
    int calls = 0;
    // Ties the string to the member function, so that Invoke can find it by name.
    Caller() { BindMethod("Fire", &Caller::Fire); }
    void Fire() { ++calls; }
};

TEST_F(RoutineTest, DelayedCallByNameSurvivesDeactivationAndDiesWithObject) {
    auto* caller = GameObject::Create("Caller")->AddComponent<Caller>();
    // Unlike a coroutine, a pending call outlives deactivation: the object is inactive from here
    // on and still receives its calls.
    caller->Invoke("Fire", 0.2f);
    caller->gameObject()->SetActive(false);
    EXPECT_TRUE(caller->IsInvoking("Fire"));
    Run(0.3);
    EXPECT_EQ(caller->calls, 1);

    caller->InvokeRepeating("Fire", 0.1f, 0.1f);
    Run(0.35);
    // One earlier call plus repeats at about 0.1, 0.2 and 0.3 s.
    EXPECT_EQ(caller->calls, 4);
    caller->CancelInvoke("Fire");
    EXPECT_FALSE(caller->IsInvoking("Fire"));

    auto* doomed = GameObject::Create("Doomed")->AddComponent<Caller>();
    // The component is gone by the time of the check, so its counter can't be read; the Ref is
    // tested instead.
    Ref<Caller> handle = doomed;
    doomed->Invoke("Fire", 0.1f);
    Destroy(doomed->gameObject());
    Run(0.3);
    EXPECT_FALSE(handle);
}

TEST(EventTest, ListenersChangedDuringRaiseAndEndedSubscriptions) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures both tokens by reference and changes
    // them while the event is being raised.
    Subscription second;
    Subscription added;
    Subscription first = event.Subscribe([&](int) {
        calls.push_back("first");
        second.Unsubscribe();  // removed during the raise: not called this time
        // The token has to be kept outside the lambda: a local one would end the subscription on
        // return.
        added = event.Subscribe([&](int) { calls.push_back("added"); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "added listeners wait for the next raise";

    calls.clear();
    first.Unsubscribe();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
    {
        Subscription scoped = event.Subscribe([&](int) { calls.push_back("scoped"); });
    }
    calls.clear();
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"})) << "a destroyed token ends its subscription";
}

// The event is static and outlives each component, so the token held as a member is what takes the
// listener off it.
class Listener : public Component {
public:
    static inline Event<> ping;
    static inline int heard = 0;
    Subscription subscription;
    void Awake() override { subscription = ping.Subscribe([] { ++heard; }); }
};

TEST_F(RoutineTest, SubscriptionEndsWhenOwnerIsDestroyed) {
    // Static state carries over between tests in one process, so the count starts from zero here.
    Listener::heard = 0;
    auto* listener = GameObject::Create("L")->AddComponent<Listener>();
    Listener::ping.Raise();
    Destroy(listener->gameObject());
    // Gives the destruction a frame to take effect before the event is raised again.
    Frames(1);
    Listener::ping.Raise();
    EXPECT_EQ(Listener::heard, 1);
    EXPECT_EQ(Listener::ping.ListenerCount(), 0);
}

}  // namespace
}  // namespace ff
