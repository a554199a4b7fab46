/*
 * Writes small tables and looks rows up through LObjectIndex, which groups the rows of a table by
 * one or more columns. The tests fix which rows a lookup gives, in what order, and what stands for
 * no result, which differs between lookups: an empty list, nullptr or a shared empty record.
 * Indexes are built from the tables on first use and then kept, so a changed table shows only
 * after its index is cleared. The role name map is the exception: it is filled by InitAllIndex
 * alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/TableFixture.h"

using Model::Logic::LObjectIndex;
using namespace Model::Entity;

namespace {

class Index : public zn::test::TableFixture {
protected:
    // Gate 3 has rows 1, 2 and 4, and gate 4 has row 3. Door appears twice with different types,
    // so a lookup by name alone and one by name and type can give different rows.
    void WriteGateObjects() {
        WriteTable("GateObject",
                   "ID,GateID,Name,Type\n"
                   "1,3,Door,PlayerBorn\n"
                   "2,3,Door,NPCBorn\n"
                   "3,4,Guard,NPCBorn\n"
                   "4,3,Chest,None\n");
    }
};

// Reduces rows to their IDs in the order given, so comparing with a list of numbers checks both
// the selection and the table order. It reads through each pointer, so no row may be null.
std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r->ID);
    return ids;
}

}  // namespace

TEST_F(Index, ListsAreTheIndexsOwnAndOneSharedEmptyListStandsForNone) {
    WriteGateObjects();
    const auto& gate3 = LObjectIndex::ListGateObjByGateID(3);
    EXPECT_EQ(Ids(gate3), (std::vector<int>{1, 2, 4}));
    // The addresses are compared, not the contents: the second call must hand out the same stored
    // list and not build another.
    EXPECT_EQ(&LObjectIndex::ListGateObjByGateID(3), &gate3);
    EXPECT_EQ(LObjectIndex::ListGateObjByGateID(3)[0], LObjectIndex::ListGateObjByGateID(3)[0]);

    const auto& none = LObjectIndex::ListGateObjByGateID(9);
    EXPECT_TRUE(none.empty());
    // Gates 9 and 10 both have no rows and must share one object. Whatever was written into that
    // list would appear in every lookup that finds nothing.
    EXPECT_EQ(&LObjectIndex::ListGateObjByGateID(10), &none);
    // The two status-event lookups share one empty list.
    EXPECT_EQ(&LObjectIndex::ListStatusEventByEventTypeAndOwnerId(ModelType::Status, 1),
              &LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(ModelType::Status, 1, 1));
}

TEST_F(Index, OwnerKindTextsReadAsExactNamesNumbersOrJoinedNames) {
    // Each row tries one way of writing the owner kind. Row 1 is the exact name and row 4 the
    // number of the same kind. Row 2 has the wrong case, row 3 is empty and row 7 is no known
    // name, so none of these three is found under Status.
    WriteTable("GameCondition",
               "ID,Type,OwnerID\n"
               "1,Status,5\n"
               "2,status,5\n"
               "3,,5\n"
               "4,8,5\n"
               "5,\"Props, GetProps\",5\n"
               "6,Status,-1\n"
               "7,Nonsense,5\n");
    EXPECT_EQ(Ids(LObjectIndex::ListGameConditionByTypeAndOwnerID(ModelType::Status, 5)), (std::vector<int>{1, 4}));
    // Props (2) and GetProps (4) combine to 6, which is PassiveSkills.
    EXPECT_EQ(Ids(LObjectIndex::ListGameConditionByTypeAndOwnerID(ModelType::PassiveSkills, 5)), (std::vector<int>{5}));
    // An owner of -1 is never indexed, so nothing is ever found under it.
    EXPECT_TRUE(LObjectIndex::ListGameConditionByTypeAndOwnerID(ModelType::Status, -1).empty());
    // Row 5 names Props but is filed only under the combined value 6, so it is not found under
    // Props alone.
    EXPECT_TRUE(LObjectIndex::ListGameConditionByTypeAndOwnerID(ModelType::Props, 5).empty());

    // The same kind of lookup with the other owner enum, GateModelType: the Drama row has the same
    // owner 2 but stays out of the Task list.
    WriteTable("GateGameEvent", "ID,Type,OwnerID\n1,Task,2\n2,Drama,2\n3,Task,2\n");
    EXPECT_EQ(Ids(LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType::Task, 2)), (std::vector<int>{1, 3}));
}

TEST_F(Index, TwoAndThreeKeyListsNeedEveryKeyToMatch) {
    // IndexID is the column the layer is compared with. Rows 1 to 3 share type and owner, and the
    // layer 1 then leaves out row 2.
    WriteTable("StatusEvent",
               "ID,Type,OwnerID,IndexID\n"
               "1,StatusLoopEvent,7,1\n"
               "2,StatusLoopEvent,7,2\n"
               "3,StatusLoopEvent,7,1\n"
               "4,StatusEnd,7,1\n");
    EXPECT_EQ(Ids(LObjectIndex::ListStatusEventByEventTypeAndOwnerId(ModelType::StatusLoopEvent, 7)),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(ModelType::StatusLoopEvent, 7, 1)),
              (std::vector<int>{1, 3}));
    // The only StatusEnd row has layer 1, so layer 2 finds nothing although type and owner match.
    EXPECT_TRUE(LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(ModelType::StatusEnd, 7, 2).empty());

    // Owner 2 has all three rows, so only the frame tells them apart: 10 gives rows 1 and 3, and
    // 12 gives none.
    WriteTable("StoryEvent", "ID,OwnerID,Frame\n1,2,10\n2,2,11\n3,2,10\n");
    EXPECT_EQ(Ids(LObjectIndex::ListStoryEventByOwnerIDAndFrame(2, 10)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(LObjectIndex::ListStoryEventByOwnerIDAndFrame(2, 12).empty());
}

TEST_F(Index, NameLookupsGiveTheFirstRowOrNewListsInTableOrder) {
    WriteTable("Role", "ID,RoleName\n1,Knight\n2,Knight\n3,Archer\n");
    EXPECT_EQ(LObjectIndex::GetRoleByRoleName("Knight")->ID, 1);
    // A single-record lookup answers nullptr for an unknown name, so callers have to check before
    // they read from it.
    EXPECT_EQ(LObjectIndex::GetRoleByRoleName("Mage"), nullptr);

    WriteGateObjects();
    // Row 1 is also a Door but has the type PlayerBorn, so it is passed over. The Guard asked for
    // next exists only as NPCBorn, and a match on the name alone is not enough.
    EXPECT_EQ(LObjectIndex::GetGateObjectByNameAndType("Door", GateObjectType::NPCBorn)->ID, 2);
    EXPECT_EQ(LObjectIndex::GetGateObjectByNameAndType("Guard", GateObjectType::PlayerBorn), nullptr);
    EXPECT_EQ(LObjectIndex::GetGateObjectByName("Door")->ID, 1);

    // The code of a skill is the number after the underscore in its ClipName: Attack_101 has 101,
    // Shoot_7 has 7 and Slash_102 has 102.
    WriteTable("Skills", "ID,CharName,ClipName\n1,Knight,Attack_101\n2,Archer,Shoot_7\n3,Knight,Slash_102\n");
    auto list = LObjectIndex::ListSkillByCharName("Knight");
    auto other = LObjectIndex::GetSkillByCharName("Knight");
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list, other);
    // The list held here is a separate one, so emptying it must not take rows away from the next
    // lookup, which still finds two.
    list.clear();
    EXPECT_EQ(LObjectIndex::ListSkillByCharName("Knight").size(), 2u);
    EXPECT_TRUE(LObjectIndex::ListSkillByCharName("Mage").empty());
    EXPECT_EQ(LObjectIndex::GetSkillByClipName("Shoot_7")->ID, 2);
    EXPECT_EQ(LObjectIndex::GetSkillByCharNameCode("Knight", 102)->ID, 3);
    // Code 102 exists, but on a Knight's clip; name and code must meet in the same row.
    EXPECT_EQ(LObjectIndex::GetSkillByCharNameCode("Archer", 102), nullptr);
    EXPECT_EQ(LObjectIndex::GetSkillByCode(7)->ID, 2);
    EXPECT_EQ(LObjectIndex::GetSkillByCode(8), nullptr);
}

TEST_F(Index, KeysJoinWithoutEscapingSoUnderscoresInNamesMeet) {
    // The two columns are joined by an underscore into one key: a_b with c and a with b_c both
    // become a_b_c. Both lookups therefore reach row 1, the first with that key, and row 2 cannot
    // be found this way.
    WriteTable("SkillEndParam", "ID,CharName,ClipName\n1,a_b,c\n2,a,b_c\n");
    EXPECT_EQ(LObjectIndex::GetSkillEndParamByRoleNameAndClipName("a", "b_c")->ID, 1);
    EXPECT_EQ(LObjectIndex::GetSkillEndParamByRoleNameAndClipName("a_b", "c")->ID, 1);
    EXPECT_EQ(LObjectIndex::GetSkillEndParamByRoleNameAndClipName("a", "c"), nullptr);
}

TEST_F(Index, AnUnreadableAttributeIsLoggedAndTheRowFiledUnderTheShorterKey) {
    // The message is announced to the log before the lookup that provokes it.
    log.Expect("no clip");
    WriteTable("SkillEndParam", "ID,CharName,ClipName\n1,Knight,\n2,Knight,End\n");
    // Stands for an attribute that cannot be read: it throws for row 1, whose ClipName is empty.
    // The exception does not reach the caller; that part is left out of the key, so row 1 is filed
    // under Knight alone and row 2 under Knight with End.
    const LObjectIndex::AttrFunc<ESkillEndParam> clip = [](ESkillEndParam& p) -> std::string {
        if (p.ClipName.empty()) throw std::runtime_error("no clip");
        return p.ClipName;
    };
    auto byName = [](ESkillEndParam& p) { return p.CharName; };
    EXPECT_EQ(Ids(LObjectIndex::GetObjectBy<ESkillEndParam>("Test", {"Knight"}, {byName, clip})),
              (std::vector<int>{1}));
    // Same index name and same attributes as before, but two values, so the longer key is looked
    // up and row 1 is not in the result.
    EXPECT_EQ(Ids(LObjectIndex::GetObjectBy<ESkillEndParam>("Test", {"Knight", "End"}, {byName, clip})),
              (std::vector<int>{2}));
    EXPECT_TRUE(log.Saw("no clip"));
}

TEST_F(Index, AttributeAndDropLookupsGiveASharedEmptyRecordForNone) {
    WriteTable("DropModel", "ID,ModelName,PropsID\n1,World,30\n2,World,31\n3,Boss,30\n");
    // Rows 1 and 3 both drop props 30, and the first in the table is the one given.
    EXPECT_EQ(LObjectIndex::GetDropModeByPropsID(30)->ID, 1);
    // For unknown props the lookup gives a record with ID 0 instead of nullptr, so callers
    // recognise a miss by the ID. Props 98 gives the very same record, so a change made to it
    // would be seen after every later miss.
    const auto none = LObjectIndex::GetDropModeByPropsID(99);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->ID, 0);
    EXPECT_EQ(LObjectIndex::GetDropModeByPropsID(98), none);
    EXPECT_EQ(Ids(LObjectIndex::ListDropModelByModelName("World")), (std::vector<int>{1, 2}));
}

TEST_F(Index, TheRoleNameMapIsFilledOnlyByTheStartUpBuildAndTheFirstRowWins) {
    WriteTable("SkillRelatedRole", "ID,RoleName,RelatedName\n1,Knight,Squire\n2,Knight,Page\n");
    // The table is already written, yet the answer is nullptr: this lookup does not build its map
    // on demand as the others do.
    EXPECT_EQ(LObjectIndex::GetSkillRelatedRoleByRoleName("Knight"), nullptr);
    WriteGateObjects();
    LObjectIndex::InitAllIndex();
    EXPECT_EQ(LObjectIndex::GetSkillRelatedRoleByRoleName("Knight")->RelatedName, "Squire");
    // Page stands only in the RelatedName column, and the map is keyed by RoleName.
    EXPECT_EQ(LObjectIndex::GetSkillRelatedRoleByRoleName("Page"), nullptr);
    // The start-up build reads the tables it indexes, but leaves the group events to their first use.
    EXPECT_TRUE(Model::DAL::DBase::db().HasTable<EGateObject>());
    EXPECT_TRUE(Model::DAL::DBase::db().HasTable<EStatusEvent>());
    EXPECT_FALSE(Model::DAL::DBase::db().HasTable<ECharGroupEvent>());

    // Only the first build does anything; the map never changes afterwards.
    Model::DAL::DBase::UnLoad<ESkillRelatedRole>();
    WriteTable("SkillRelatedRole", "ID,RoleName,RelatedName\n1,Knight,Other\n");
    LObjectIndex::InitAllIndex();
    EXPECT_EQ(LObjectIndex::GetSkillRelatedRoleByRoleName("Knight")->RelatedName, "Squire");
}

TEST_F(Index, ClearingARecordTypeRebuildsItsIndexesFromTheChangedTable) {
    WriteGateObjects();
    WriteTable("RoleLevel", "ID,ModelName\n1,Knight\n");
    WriteTable("Role", "ID,RoleName\n1,Knight\n");
    // These lookups are here to build every index from the old tables; an index not yet built
    // would read the new rows anyway and prove nothing about clearing.
    ASSERT_EQ(LObjectIndex::ListGateObjByGateID(3).size(), 3u);
    ASSERT_NE(LObjectIndex::GetGateObjectByName("Door"), nullptr);
    ASSERT_NE(LObjectIndex::GetGateObjectByNameAndType("Door", GateObjectType::PlayerBorn), nullptr);
    ASSERT_EQ(LObjectIndex::ListRoleLevelByModelName("Knight").size(), 1u);
    ASSERT_NE(LObjectIndex::GetRoleByRoleName("Knight"), nullptr);

    // Unloading drops the loaded rows so that the next build reads the new file. It does not touch
    // the indexes, which are cleared separately.
    Model::DAL::DBase::UnLoad<EGateObject>();
    Model::DAL::DBase::UnLoad<ERoleLevel>();
    WriteTable("GateObject", "ID,GateID,Name,Type\n7,3,Gate,NPCBorn\n");
    WriteTable("RoleLevel", "ID,ModelName\n");
    // Until cleared, the indexes keep the rows they were built from.
    EXPECT_EQ(LObjectIndex::ListGateObjByGateID(3).size(), 3u);
    // One call clears all the indexes of the record type: by gate, by name, and by name and type.
    // Each of them then sees only the new row 7.
    LObjectIndex::ClearIndex(typeid(EGateObject));
    LObjectIndex::ClearIndex(typeid(ERole));
    EXPECT_EQ(Ids(LObjectIndex::ListGateObjByGateID(3)), (std::vector<int>{7}));
    EXPECT_EQ(LObjectIndex::GetGateObjectByName("Door"), nullptr);
    EXPECT_EQ(LObjectIndex::GetGateObjectByNameAndType("Gate", GateObjectType::NPCBorn)->ID, 7);
    // The role's indexes do not reach those of the role levels.
    EXPECT_EQ(LObjectIndex::ListRoleLevelByModelName("Knight").size(), 1u);

    // ClearAll reaches the role levels too, and the rebuilt index then finds the empty table.
    LObjectIndex::ClearAll();
    EXPECT_TRUE(LObjectIndex::ListRoleLevelByModelName("Knight").empty());
}

TEST_F(Index, AFailedTableLoadReachesTheCallerAndTheTypedIndexStaysEmptyUntilCleared) {
    // Both rows have the ID 1, which makes the load fail.
    WriteTable("GateObject", "ID,GateID,Name\n1,3,Door\n1,3,Door\n");
    // The first failure must not be swallowed, and the second lookup must fail too, as the table
    // is still not loaded.
    EXPECT_ANY_THROW(LObjectIndex::ListGateObjByGateID(3));
    EXPECT_ANY_THROW(LObjectIndex::GetGateObjectByName("Door"));
    WriteGateObjects();
    // The typed index was marked built before its table failed; the text index tries again.
    EXPECT_TRUE(LObjectIndex::ListGateObjByGateID(3).empty());
    EXPECT_EQ(LObjectIndex::GetGateObjectByName("Door")->ID, 1);
    // Clearing also removes the mark that the index is built, so the next lookup builds it from
    // the good table and finds rows 1, 2 and 4.
    LObjectIndex::ClearIndex(typeid(EGateObject));
    EXPECT_EQ(LObjectIndex::ListGateObjByGateID(3).size(), 3u);
}

// Each lookup reads the column its rows belong by: rows 1 and 3 belong to owner 5, row 2 to owner 6.
TEST_F(Index, EachListLooksRowsUpByItsOwnColumn) {
    // One entry for each lookup: the table to write, its columns, and the call to make. The call
    // is wrapped in a function because it may run only after its table has been written. A new
    // lookup is covered by adding an entry whose header ends with the owner column, or with Frame
    // after it.
    const struct {
        const char* table;
        const char* header;
        std::function<std::vector<int>()> lookup;
    } cases[] = {
        {"DramaItem", "ID,DramaID", [] { return Ids(LObjectIndex::ListDramaItemByDramaID(5)); }},
        {"TaskExcute", "ID,TaskID", [] { return Ids(LObjectIndex::ListTaskExcuteByTaskID(5)); }},
        {"GameObjectEvent", "ID,ObjectID", [] { return Ids(LObjectIndex::ListGameObjectEventByObjectID(5)); }},
        {"CharActionList", "ID,ConfigID", [] { return Ids(LObjectIndex::ListCharActionByModelID(5)); }},
        {"CharFightActionStep", "ID,ModelID", [] { return Ids(LObjectIndex::ListCharFightActionStepByModelID(5)); }},
        {"Greeting", "ID,OwnerID", [] { return Ids(LObjectIndex::ListGreetingByOwnerID(5)); }},
        {"StatusFuncEvent", "ID,OwnerID", [] { return Ids(LObjectIndex::ListStatusFuncByModelID(5)); }},
        {"GameEvent", "ID,Type,OwnerID",
         [] { return Ids(LObjectIndex::ListGameEventByTypeAndOwnerID(ModelType::Role, 5)); }},
        {"GateGameCondition", "ID,Type,OwnerID",
         [] { return Ids(LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::Tips, 5)); }},
        {"ActionEvent", "ID,OwnerID,Frame", [] { return Ids(LObjectIndex::ListActionEventByOwnerIDAndFrame(5, 2)); }},
        {"CharGroupEvent", "ID,OwnerID,Frame",
         [] { return Ids(LObjectIndex::ListCharGroupEventByOwnerIDAndFrame(5, 2)); }},
        {"FBX", "ID,Name", [] { return Ids(LObjectIndex::ListFBXEffectByCharName("5")); }},
        {"RoleSkillCastInit", "ID,RoleName", [] { return Ids(LObjectIndex::ListRoleSkillCastInitByCharName("5")); }},
        {"RoleLevel", "ID,ModelName", [] { return Ids(LObjectIndex::ListRoleLevelByModelName("5")); }},
    };
    for (const auto& c : cases) {
        const std::string header = c.header;
        const std::string table = c.table;
        // Owner kinds: gate rows read a GateModelType, the others a ModelType.
        const std::string kind =
            header.find("Type") == std::string::npos ? "" : (table.starts_with("Gate") ? "Tips," : "Role,");
        // All rows get the same frame 2, so the owner alone decides which of them are found.
        const std::string frame = header.ends_with("Frame") ? ",2" : "";
        // For GateGameCondition this writes the rows 1,Tips,5 then 2,Tips,6 then 3,Tips,5, and for
        // ActionEvent 1,5,2 then 2,6,2 then 3,5,2.
        WriteTable(c.table, header + "\n1," + kind + "5" + frame + "\n2," + kind + "6" + frame + "\n3," + kind + "5" +
                                frame + "\n");
        EXPECT_EQ(c.lookup(), (std::vector<int>{1, 3})) << c.table;
    }
}

namespace Model::Logic {

// Attribute rows of an owner: the first row, or one shared empty set for an owner without any.
TEST_F(Index, AttributeRowsOfAnOwnerAreNeverNone) {
    // Owner 540 has two Role rows and one Props row. The first Role row wins with Attack 12, the
    // 99 is never given, and the type keeps the 7 of the Props row apart.
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,Attack\n1,Role,540,12\n2,Role,540,99\n3,Props,540,7\n");
    WriteTable("StatusFightAttribute", "ID,Type,OwnerID\n1,Status,30\n");
    WriteTable("RoleBaseAttributeList", "ID,RoleName\n1,Zirireve\n");
    EXPECT_EQ(LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType::Role, 540)->Attack, 12);
    EXPECT_EQ(LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType::Props, 540)->Attack, 7);
    auto none = LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType::Role, 1);
    ASSERT_TRUE(none);
    // A different type and owner without rows give the same object as before, so the empty set is
    // one for the whole lookup and must not be written to.
    EXPECT_EQ(none, LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType::Gate, 540));
    EXPECT_EQ(LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID(Entity::ModelType::Status, 30)->ID, 1);
    EXPECT_TRUE(LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID(Entity::ModelType::Status, 31));
    EXPECT_EQ(LObjectIndex::GetRoleBaseAttributeByRoleName("Zirireve")->ID, 1);
    // The lookup by role name is different: an unknown role gives nullptr, not an empty set.
    EXPECT_FALSE(LObjectIndex::GetRoleBaseAttributeByRoleName("Nobody"));
}

}  // namespace Model::Logic
