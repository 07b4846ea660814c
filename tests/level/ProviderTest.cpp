// The single slot behind each of the level flow's interfaces: the first provider keeps it while its
// token lives, and only its own token empties it.
#include <gtest/gtest.h>

#include <utility>

#include "src/level/LevelCamera.h"

namespace ff {
namespace {

// Registers two cameras with Provider<LevelCamera> and asks Current() which of them holds the slot
// while their tokens go out of scope, are reset, moved or copied. The slot outlives a single test,
// so the fixture empties it before and after each one. The cameras are fixture members and so
// outlive the tokens, which are locals of the test bodies.
struct CountingCamera final : LevelCamera {
    int moves = 0;
    void MoveCamera(float, float, int, std::function<void()>) override { ++moves; }
};

class ProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Provider<LevelCamera>::Reset(); }
    void TearDown() override { Provider<LevelCamera>::Reset(); }
    CountingCamera first;
    CountingCamera second;
};

TEST_F(ProviderTest, TheSlotAnswersWhileTheTokenLives) {
    EXPECT_EQ(Provider<LevelCamera>::Current(), nullptr);
    {
        // The inner block exists to end the token's life: its destructor is what empties the slot.
        ProviderToken token = Provider<LevelCamera>::Register(first);
        EXPECT_TRUE(token.IsActive());
        EXPECT_EQ(Provider<LevelCamera>::Current(), &first);
    }
    EXPECT_EQ(Provider<LevelCamera>::Current(), nullptr);
}

TEST_F(ProviderTest, ASecondProviderGetsAnEmptyTokenThatLeavesTheFirstInPlace) {
    ProviderToken kept = Provider<LevelCamera>::Register(first);
    {
        // The refused token dies at the closing brace, and its destructor must not take the first
        // camera's registration with it.
        ProviderToken refused = Provider<LevelCamera>::Register(second);
        EXPECT_FALSE(refused.IsActive());
    }
    ASSERT_EQ(Provider<LevelCamera>::Current(), &first);
    kept.Reset();
    ProviderToken next = Provider<LevelCamera>::Register(second);
    EXPECT_EQ(Provider<LevelCamera>::Current(), &second) << "the slot is free once the first goes";
}

TEST_F(ProviderTest, AMovedTokenKeepsTheRegistrationAndACopyStartsEmpty) {
    ProviderToken original = Provider<LevelCamera>::Register(first);
    ProviderToken moved = std::move(original);
    // The moved-from token is used on purpose: it must be inactive, and resetting it must not
    // touch the slot that moved now holds.
    EXPECT_FALSE(original.IsActive());
    original.Reset();
    EXPECT_EQ(Provider<LevelCamera>::Current(), &first);

    ProviderToken copy = moved;  // a copied component must not share its registration
    EXPECT_FALSE(copy.IsActive());
    copy.Reset();
    EXPECT_EQ(Provider<LevelCamera>::Current(), &first);
    moved.Reset();
    EXPECT_EQ(Provider<LevelCamera>::Current(), nullptr);
}

TEST_F(ProviderTest, AStaleTokenDoesNotEmptyTheSlotOfALaterProvider) {
    ProviderToken stale = Provider<LevelCamera>::Register(first);
    // Empties the slot without going through the token, which leaves stale referring to a
    // registration that is over.
    Provider<LevelCamera>::Reset();  // between runs
    ProviderToken current = Provider<LevelCamera>::Register(second);
    stale.Reset();
    EXPECT_EQ(Provider<LevelCamera>::Current(), &second);
}

}  // namespace
}  // namespace ff
