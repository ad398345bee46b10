/*
 * Checks Pool without an engine: objects move between a ready list and an active list, and the
 * initializer runs once for each object made, up front or on demand. Returns are accepted only for
 * objects that are currently out, which covers repeated, foreign and null ones.
 */
#include "framework/poolsystem/Pool.h"

#include <gtest/gtest.h>

using Essentials::PoolSystem::Pool;

namespace {

struct Item {
    int value = 0;
};

TEST(Pool, MakesInitialObjectsThroughTheInitializer) {
    int made = 0;
    // Numbers the items in the order they are made, so a value also tells when its item was
    // created.
    Pool<Item> pool(3, [&](Item& item) { item.value = ++made; });
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.DeactiveObjects().size(), 3u);
    EXPECT_TRUE(pool.ActiveObjects().empty());
}

TEST(Pool, EmptyReadyListMakesOneMoreWithTheInitializer) {
    int made = 0;
    Pool<Item> pool(1, [&](Item& item) { item.value = ++made; });
    Item* first = pool.GetObject();
    Item* second = pool.GetObject();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.ActiveObjects().size(), 2u);
    EXPECT_TRUE(pool.DeactiveObjects().empty());
}

TEST(Pool, ReusesReturnedObjectsFirstInFirstOut) {
    Pool<Item> pool(0);
    Item* a = pool.GetObject();
    Item* b = pool.GetObject();
    pool.ReturnObjectToPool(b);
    pool.ReturnObjectToPool(a);
    // b went back first and so comes out first; a stack would give a.
    EXPECT_EQ(pool.GetObject(), b);
    EXPECT_EQ(pool.GetObject(), a);
}

TEST(Pool, ASecondReturnDoesNotHandTheObjectOutTwice) {
    Pool<Item> pool(0);
    Item* a = pool.GetObject();
    pool.ReturnObjectToPool(a);
    pool.ReturnObjectToPool(a);
    EXPECT_EQ(pool.DeactiveObjects().size(), 1u);
    Item* first = pool.GetObject();
    Item* second = pool.GetObject();
    // With a listed twice in the ready list, both calls would return the same item.
    EXPECT_NE(first, second);
}

TEST(Pool, ForeignObjectsAreNotAdopted) {
    Pool<Item> pool(1);
    // Lives on the test's stack, so a pool that adopted it would keep a pointer it does not own.
    Item outside;
    pool.ReturnObjectToPool(&outside);
    pool.ReturnObjectToPool(nullptr);
    EXPECT_EQ(pool.DeactiveObjects().size(), 1u);
    EXPECT_NE(pool.GetObject(), &outside);
}

}  // namespace
