/*
 * Exercises the list helpers, the object pool and the route follower at their edges: empty lists,
 * a busy pool, the end of a route. The list helpers are plain functions and need no engine. The
 * other two are components, so their tests build objects in the engine fixture, and the route test
 * also runs time forward. The pool is filled when its host is activated, so its items have to be
 * set before that.
 */
#include <vector>

#include "src/frame/CollectionHelpers.h"
#include "src/frame/FollowRoute.h"
#include "src/frame/ObjectPooler.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

TEST(CollectionHelpersTest, EmptyAndEdgeCases) {
    std::vector<int> empty;
    std::vector<int> one{7};
    std::vector<int> many{1, 2, 3, 4};
    EXPECT_FALSE(CollectionHelpers::RandomElement(empty).has_value());
    EXPECT_FALSE(CollectionHelpers::RandomElement(many, 9).has_value());
    CollectionHelpers::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // An empty list is contained in full by any list, yet shares no element with one, hence true
    // here and false on the next line.
    EXPECT_TRUE(CollectionHelpers::ContainsAll(many, empty));
    EXPECT_FALSE(CollectionHelpers::ContainsAny(many, empty));
    EXPECT_TRUE(CollectionHelpers::ContainsAny(many, std::vector<int>{9, 3}));

    std::vector<int> moved = many;
    // Index 2 holds 3; taking it to the front shifts 1 and 2 one place back.
    CollectionHelpers::MoveToFront(moved, 2);
    EXPECT_EQ(moved, (std::vector<int>{3, 1, 2, 4}));
    moved = many;
    CollectionHelpers::MoveElement(moved, 3, 1);
    EXPECT_EQ(moved, (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(CollectionHelpers::Slice(many, 1, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(CollectionHelpers::RemoveAtCopy(many, 0), (std::vector<int>{2, 3, 4}));

    std::vector<int> shuffled = many;
    CollectionHelpers::Shuffle(shuffled);
    // The order after a shuffle is random, so sorting first leaves only the contents to compare.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many) << "a shuffle keeps every element";
}

class FrameHelpersTest : public test::EngineTest {};

TEST_F(FrameHelpersTest, PoolHandsOutInTurnAndGrowsWhenAllAreBusy) {
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->SetActive(false);
    GameObject* host = GameObject::Create("Pooler");
    // The host stays inactive while the component is added, so the pool is not built before
    // itemsToPool has its entry; SetActive(true) below builds it.
    host->SetActive(false);
    auto* pooler = host->AddComponent<ObjectPooler>();
    pooler->itemsToPool.emplace_back(bullet, 1, true);  // raised to 2
    host->SetActive(true);
    ASSERT_EQ(pooler->GetAllPooledObjects(PooledObjectType::RegularRocket).size(), 2u);

    // Objects handed out with true are active, and active means busy. The search starts after the
    // slot handed out last: slot 1, then slot 0, then slot 1 again because it was switched off in
    // between. The fourth request finds both busy and adds a third object.
    GameObject* first = pooler->GetPooledObject(PooledObjectType::RegularRocket, true);
    EXPECT_EQ(first, pooler->pooledObjectsList[0][1].Get()) << "slot 0 is the last handed; slot 1 is tested";
    first->SetActive(false);
    GameObject* second = pooler->GetPooledObject(PooledObjectType::RegularRocket, true);
    EXPECT_EQ(second, pooler->pooledObjectsList[0][0].Get());
    GameObject* grown = pooler->GetPooledObject(PooledObjectType::RegularRocket, true);
    ASSERT_NE(grown, nullptr) << "slot 1 is free again";
    GameObject* third = pooler->GetPooledObject(PooledObjectType::RegularRocket, true);
    EXPECT_EQ(pooler->GetAllPooledObjects(PooledObjectType::RegularRocket).size(), 3u);
    EXPECT_FALSE(third->activeSelf()) << "a grown copy comes as made";
    // No pool was set up for this type, so the answer is null.
    EXPECT_EQ(pooler->GetPooledObject(static_cast<PooledObjectType>(5), true), nullptr);
}

TEST_F(FrameHelpersTest, RouteFollowerTakesTwoSecondsPerRouteAndStartsOver) {
    GameObject* route = GameObject::Create("Route");
    const Vec2 points[4] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    for (Vec2 p : points) GameObject::Create("p", route->transform())->transform()->SetPosition(p);
    auto* follower = GameObject::Create("Bird")->AddComponent<FollowRoute>();
    follower->routes.push_back(route->transform());
    // The four points steer a cubic Bezier curve. Halfway, after one of its two seconds, it is at
    // (p0 + 3 p1 + 3 p2 + p3) / 8, which gives x = (12 + 4) / 8 = 2 and y = (12 + 12) / 8 = 3.
    Run(1.0);
    EXPECT_NEAR(follower->transform()->position().x, 2.0f, 0.2f);
    EXPECT_NEAR(follower->transform()->position().y, 3.0f, 0.2f);
    // 2.1 seconds in total is 0.1 into the second round, with x close to 0; a follower that
    // stopped at the end would stand at x = 4.
    Run(1.1);
    EXPECT_LT(follower->transform()->position().x, 0.5f) << "round again from p0";
}

}  // namespace
}  // namespace ff
