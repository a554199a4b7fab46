/*
 * Checks the in-memory tables: how rows get their keys on loading, and how saving, deleting and
 * failed loads change what can be found. DBTable keeps rows both by key and in order, and the
 * tests look at the two together because each change has to reach both. DB holds one table for
 * each record type.
 */
#include <gtest/gtest.h>

#include "Quarn/CacheDB/DB.h"
#include "engine/core/Check.h"

using namespace Quarn::CacheDB;

namespace {

struct Item : IData {
    explicit Item(int id, std::string n = "") : name(std::move(n)) { ID = id; }
    std::string name;
};
struct Other : IData {};

// Names each row after its position, r0, r1 and so on, so that rows with equal IDs can be told
// apart.
Rows Make(std::initializer_list<int> ids) {
    Rows rows;
    for (int id : ids) rows.push_back(std::make_shared<Item>(id, "r" + std::to_string(rows.size())));
    return rows;
}

// Reports which of the probed keys are taken, in the order of the probe; a key that was not probed
// goes unnoticed.
std::vector<int> Keys(const DBTable& t, std::initializer_list<int> probe) {
    std::vector<int> found;
    for (int k : probe)
        if (t.Get(k)) found.push_back(k);
    return found;
}

std::string LoadFailure(const Rows& rows) {
    DBTable t;
    try {
        t.Load(rows);
    } catch (const zn::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TableCache, NumbersRowsWithoutAnIdAndNeverUsesKeyZero) {
    DBTable t;
    auto rows = Make({0, 5, 0});
    t.Load(rows);
    // The rows without an ID take 1 and 2 in their order, and the 5 between them does not move the
    // count.
    EXPECT_EQ(Keys(t, {0, 1, 2, 3, 5}), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(t.Get(1), rows[0]);
    EXPECT_EQ(t.Get(2), rows[2]);
    EXPECT_EQ(t.Get(1)->ID, 0);
    ASSERT_EQ(t.GetAll().size(), 3u);
    EXPECT_EQ(t.GetAll()[1], rows[1]);
    // Loading again empties the table first.
    t.Load(Make({7}));
    EXPECT_EQ(Keys(t, {1, 2, 5, 7}), (std::vector<int>{7}));
}

TEST(TableCache, ATakenKeyStopsTheLoad) {
    EXPECT_EQ(LoadFailure(Make({0, 1})), "请检查(anonymous namespace)::Item ID1是否重复！");
    // The row with ID 0 tries key 1, which is taken. The message names the row's own ID and not
    // that key.
    EXPECT_EQ(LoadFailure(Make({1, 0})), "请检查(anonymous namespace)::Item ID0是否重复！");
    EXPECT_EQ(LoadFailure(Make({4, 4})), "请检查(anonymous namespace)::Item ID4是否重复！");
    DBTable t;
    EXPECT_THROW(t.Load(Make({3, 6, 3, 9})), zn::Error);
    // Rows before the clash stay in the table, and 9, which comes after it, is never reached.
    EXPECT_EQ(Keys(t, {3, 6, 9}), (std::vector<int>{3, 6}));
    // The lock was given back.
    EXPECT_TRUE(t.TableLock.try_lock());
    t.TableLock.unlock();
}

TEST(TableCache, SavesInPlaceAppendsAndDeletes) {
    DBTable t;
    t.Load(Make({1, 2, 3}));
    auto replacement = std::make_shared<Item>(2, "new");
    t.Save(replacement);
    t.Save(std::make_shared<Item>(9, "appended"));
    std::vector<std::string> names;
    for (auto& item : t.GetAll<Item>()) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"r0", "new", "r2", "appended"}));
    // 0 tells that a row was removed, -1 that the key was not there.
    EXPECT_EQ(t.Delete(2), 0);
    EXPECT_EQ(t.Delete(2), -1);
    EXPECT_EQ(t.Delete(0), -1);
    // The rows behind the deleted one move up by one place, so their keys must lead to the new
    // places; the two lookups below check that.
    EXPECT_EQ(t.GetAll<Item>()[1].name, "r2");
    EXPECT_EQ(static_cast<Item&>(*t.Get(9)).name, "appended");
    EXPECT_EQ(t.Get(3)->ID, 3);
    EXPECT_EQ(t.Count(), 3u);
}

TEST(TableCache, KeepsOneTablePerTypeAndDropsItWhenALoadFails) {
    DB db;
    EXPECT_EQ(db.Name, "");
    EXPECT_FALSE(db.HasTable<Item>());
    EXPECT_EQ(db.GetTable<Item>(), nullptr);
    db.AddTable(typeid(Item), Make({1, 2}));
    db.AddTable(typeid(Other), {});
    EXPECT_TRUE(db.HasTable<Item>());
    EXPECT_EQ(db.GetTable<Item>()->Count(), 2u);
    EXPECT_EQ(db.GetTable<Other>()->Count(), 0u);
    EXPECT_THROW(db.AddTable(typeid(Item), Make({1, 1})), zn::Error);
    // The failed load replaced a good table, and the old rows are gone with it, so the next
    // request starts from nothing.
    EXPECT_FALSE(db.HasTable<Item>());
    EXPECT_TRUE(db.HasTable<Other>());
    db.RemoveTable(typeid(Other));
    // Removing a table that is not there does nothing.
    db.RemoveTable(typeid(Other));
    EXPECT_FALSE(db.HasTable<Other>());
}
