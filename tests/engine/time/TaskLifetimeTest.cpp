// What tasks keep alive: a continuation of a task that is never answered goes with the task, and a
// task coroutine still waiting when the engine shuts down is destroyed with everything it holds.
#include <memory>

#include "engine/time/Task.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class TaskLifetimeTest : public test::EngineTest {};

TEST_F(TaskLifetimeTest, AContinuationOfATaskNobodyAnswersGoesWithTheTask) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    {
        TaskCompletionSource<bool> completion;
        completion.GetTask().ContinueWith([held](bool) {});
    }
    held.reset();
    EXPECT_TRUE(watch.expired());
}

Task<> WaitHolding(Task<bool> wait, std::shared_ptr<int> held) {
    co_await wait;
}
Task<> WaitOnInner(std::shared_ptr<int> held) {
    co_await WaitHolding(Task<>::Delay(60'000, DelayScope::Persistent), held);
}

TEST_F(TaskLifetimeTest, TaskCoroutinesStillWaitingAtShutdownAreDestroyedWithTheirLocals) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    WaitOnInner(std::move(held));  // the caller awaits a coroutine that awaits a long delay
    Frames(2);
    ASSERT_FALSE(watch.expired()) << "both still wait";
    Engine::Shutdown();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace ff
