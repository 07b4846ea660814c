#include "engine/physics/ProxyPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace ff::detail {
namespace {

struct Item {
    ProxyId<Item> self;
    int value = 0;
};

std::vector<int> Values(ProxyPool<Item>& pool) {
    std::vector<int> values;
    pool.ForEach([&](const Item& item) { values.push_back(item.value); });
    return values;
}

TEST(ProxyPoolTest, AnIdOutlivingItsProxyReadsAsInvalid) {
    ProxyPool<Item> pool;
    ProxyId<Item> first = pool.Create().self;
    pool.Get(first)->value = 1;
    ProxyId<Item> second = pool.Create().self;
    pool.Get(second)->value = 2;

    pool.Destroy(first);
    EXPECT_EQ(pool.Get(first), nullptr);
    ProxyId<Item> reused = pool.Create().self;
    EXPECT_EQ(reused.index, first.index) << "the freed slot is taken again";
    EXPECT_EQ(pool.Get(first), nullptr) << "the old id must not reach the slot's new proxy";
    EXPECT_EQ(pool.Get(reused)->value, 0) << "a reused slot starts afresh";

    pool.Destroy(first);  // a second destroy through the stale id frees nothing
    EXPECT_NE(pool.Get(reused), nullptr);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.Get(ProxyId<Item>{}), nullptr);
    EXPECT_EQ(pool.Get(ProxyId<Item>{99, 1}), nullptr);
}

TEST(ProxyPoolTest, IdsSurviveThePhysicsLibrarysUserData) {
    ProxyPool<Item> pool;
    for (int i = 0; i < 3; ++i) pool.Destroy(pool.Create().self);  // generations past the first
    ProxyId<Item> id = pool.Create().self;
    EXPECT_EQ(ProxyId<Item>::FromPacked(id.Packed()), id);
    EXPECT_NE(id.Packed(), 0u) << "0 is the user data of library objects that belong to no proxy";
    EXPECT_EQ(pool.Get(ProxyId<Item>::FromPacked(0)), nullptr);
}

// The order the physics steps visit bodies in decides the order the library meets contacts in,
// and with it the simulation: it must stay what it has always been.
TEST(ProxyPoolTest, ProxiesAreVisitedInCreationOrderWithTheLastFillingEachGap) {
    ProxyPool<Item> pool;
    std::vector<ProxyId<Item>> ids;
    for (int i = 1; i <= 4; ++i) {
        Item& item = pool.Create();
        item.value = i;
        ids.push_back(item.self);
    }
    pool.Destroy(ids[1]);
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 4, 3}));
    pool.Create().value = 5;  // into the freed slot, visited last
    EXPECT_EQ(Values(pool), (std::vector<int>{1, 4, 3, 5}));
    pool.Destroy(ids[0]);
    pool.Destroy(ids[3]);
    EXPECT_EQ(Values(pool), (std::vector<int>{5, 3}));

    std::vector<ProxyId<Item>> live;
    pool.ForEach([&](const Item& item) { live.push_back(item.self); });
    for (ProxyId<Item> id : live) pool.Destroy(id);
    EXPECT_TRUE(pool.empty());
    for (int i = 6; i <= 9; ++i) pool.Create().value = i;
    EXPECT_EQ(Values(pool), (std::vector<int>{6, 7, 8, 9}));
    for (ProxyId<Item> id : ids) EXPECT_EQ(pool.Get(id), nullptr) << "a refilled pool keeps old ids dead";
}

}  // namespace
}  // namespace ff::detail
