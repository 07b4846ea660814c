// The development overlay's count of the battle's structures, enemies and barrels, in the first
// level of the game as it ships.
#include <gtest/gtest.h>

#include "src/level/ObjectsCounter.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

class ObjectsCounterTest : public GameRunFixture {};

TEST_F(ObjectsCounterTest, CountsTheFirstLevelsTimberAndItsSwordsman) {
    ASSERT_TRUE(player.ReachLevel());
    const ObjectsCounter::Counts counts = ObjectsCounter::CountScene();
    EXPECT_EQ(counts.wood, 12);
    EXPECT_EQ(counts.stone, 0);
    EXPECT_EQ(counts.enemies, 1);
    EXPECT_EQ(counts.barrels, 0);
    EXPECT_EQ(ObjectsCounter::Describe(counts), "Wood: 12\nStone: 0\nEnemies: 1\nBarrels: 0\n\nTotal: 13");
}

}  // namespace
}  // namespace ff::test
