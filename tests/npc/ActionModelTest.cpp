// Building an NPC's action list from its action model's rows.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Model/Entity/ActionRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "NpcFixture.h"
#include "engine/core/Check.h"
#include "npc/CharPartCtr.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "npc/NPCRestActions.h"
#include "npc/NPCTownActions.h"

using namespace npctest;
using Model::Entity::MoveType;
using Model::Entity::NPCActionType;

namespace {

// Feeds small tables to an NPC and checks the action list that loading builds from them: which
// rows become actions, how their cells are read, which defaults fill empty cells and in what order
// the list ends up. The fixture writes the model, fight model and fight step tables, and the tests
// add action rows or write a table again with their own. Tables, controller settings and life have
// to be in place before LoadActionModel or ChangeActionModel runs, since the load reads them.
// Tests then fetch an action by row ID or position and cast it to its concrete class to see its
// fields.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<NPCAction>& a) {
    auto t = std::dynamic_pointer_cast<T>(a);
    // A gtest ASSERT can only be used in a function returning void, so this is an EXPECT: a wrong
    // class is reported and the null pointer still goes back to the caller.
    EXPECT_TRUE(t) << "action " << (a ? a->ActionID : -1) << " is not of the expected class";
    return t;
}

// Returns the first action with the ID. Actions appended by the loader have ID 0 rather than a
// row's ID, and one list can hold two of them, so tests reach those by position instead.
std::shared_ptr<NPCAction> ById(const IMNPC& m, int id) {
    for (const auto& a : m.ActionList)
        if (a->ActionID == id) return a;
    ADD_FAILURE() << "no action " << id;
    return nullptr;
}

}  // namespace

class ActionModel : public NpcFixture {
protected:
    void SetUp() override {
        // The override replaces the base version, so the fixture's own preparation has to be
        // called explicitly before tables are written.
        NpcFixture::SetUp();
        // Only Town has guide cells. The loader copies them to the controller, which is what the
        // first test reads back.
        WriteTable("CharActionModel",
                   "ID,ModelName,IsGuideMode,IsGuideModeLoop,GuidModelActions\n"
                   "1,Town,True,False,WalkTo|Talk\n"
                   "2,Fighter,False,False,\n"
                   "3,Broken,False,False,\n");
        WriteTable("CharFightActionModel",
                   "ID,Name,WarnDistance,WarnDistanceY,IgnoreObstacles,ChaseDistanceLimit\n"
                   "7,Fighter,6,3,True,12\n"
                   "8,Other,9,4,False,20\n");
        // MinHP and MaxHP are shares of full life, and steps 70 and 71 share the edge 0.5. In
        // SkillList a bar separates skills and a star separates the fields of one skill, the first
        // field being its command. Step 80 has no skills, so a fight on model 8 finds a step but
        // ends with an empty skill list.
        WriteTable("CharFightActionStep",
                   "ID,ModelID,MinHP,MaxHP,BeforeFightMotion,SkillList,TransitionTime,IsSelectedSkillByDistance\n"
                   "70,7,0.5,1,Alert,CS_Bite*1*0*2*-1*1*True*False*3,0,False\n"
                   "71,7,0,0.5,Roar,CS_Bite*1*0*2*-1*1*True*False*3|CS_Spit*2*2*6*-1*1*False*False*4,1,True\n"
                   "80,8,0,1,,,0,False\n");
    }
};

TEST_F(ActionModel, EveryKindIsBuiltFromItsRowAndTheListRunsHighestLevelFirst) {
    // Twelve rows give thirteen actions: row 11 of type None is dropped, and one talk and one
    // walk-to are appended. Row 12 asks for level 0 and weight 7 to show that a fight ignores both
    // cells.
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5\n"
               "1,1,Stand,1,4,True,2,4,Idle|Sneak,,\n"
               "2,1,Work,2,1,False,1,3,1*2*0,Forge,\n"
               "3,1,WalkGuard,2,1,True,1*0*0|5*0*0,true,Run,1,2\n"
               "4,1,LayDown,2,1,True,8,6,40,Nap,\n"
               "5,1,SitDown,2,1,True,9,7,50,,\n"
               "6,1,Follow,4,1,True,Leader,1.5,6,,\n"
               "7,1,WalkTo,1,1,False,Sneak,,,,\n"
               "8,1,Talk,1,1,False,,,,,\n"
               "9,1,CustomAction2,2,1,True,1,2,Wave,,\n"
               "10,1,Custom3Action4,3,1,True,1,2,Dig,,\n"
               "11,1,None,9,1,True,,,,,\n"
               "12,1,Fight,0,7,False,1*2*3,4,8,,\n");
    AIContorller& ai = MakeNpc(kGuard);
    IMNPC& m = *ai.imNPC;
    m.LoadActionModel(ai, "Town");

    EXPECT_TRUE(ai.IsGuideMode);
    EXPECT_FALSE(ai.IsGuideModeLoop);
    EXPECT_EQ(ai.GuideActions, "WalkTo|Talk");
    // The level-0 row and its kind-9 neighbour go; the appended talk (level 5) and walk-to (level 2) come last
    // among their equals.
    std::vector<std::pair<int, int>> order;
    // Both appended actions have ID 0, so the level is recorded beside the ID to tell them apart.
    for (const auto& a : m.ActionList) order.emplace_back(a->ActionID, static_cast<int>(a->ExcuteLevel));
    // Equal levels keep the order in which the actions were added: rows 2, 3, 4, 5 and 9 stay in
    // sequence at level 2 and the appended walk-to follows them. A sort that is not stable would
    // break this.
    const std::vector<std::pair<int, int>> want{{0, 5}, {6, 4}, {10, 3}, {12, 3}, {2, 2}, {3, 2}, {4, 2},
                                                {5, 2}, {9, 2}, {0, 2},  {1, 1},  {7, 1}, {8, 1}};
    EXPECT_EQ(order, want);
    EXPECT_EQ(m.ActionList[0]->Type, NPCActionType::Talk);
    EXPECT_EQ(m.ActionList[0]->MotionName, "NPCTalk");
    EXPECT_TRUE(m.ActionList[0]->IsAuto);
    EXPECT_EQ(m.ActionList[9]->Type, NPCActionType::WalkTo);
    EXPECT_EQ(m.ActionList[9]->MotionName, "NPCWalk");

    // For a stand the first two cells bound its duration and the third is a list of motions split
    // at the bar.
    auto stand = As<NPCStandAction>(ById(m, 1));
    EXPECT_EQ(stand->MotionList, (std::vector<std::string>{"Idle", "Sneak"}));
    EXPECT_FLOAT_EQ(stand->MinLastTime, 2);
    EXPECT_FLOAT_EQ(stand->MaxLastTime, 4);
    EXPECT_EQ(stand->ExcuteWeight, 4);
    auto work = As<NPCWorkAction>(ById(m, 2));
    EXPECT_EQ(work->WorkPosition, zn::Vec3(1, 2, 0));
    EXPECT_EQ(work->MotionName, "Forge");
    EXPECT_FALSE(work->IsAuto);
    auto guard = As<NPCWalkGuardAction>(ById(m, 3));
    // A bar separates the points and a star the coordinates, so 1*0*0|5*0*0 becomes two points.
    EXPECT_EQ(guard->PointList, (std::vector<zn::Vec3>{{1, 0, 0}, {5, 0, 0}}));
    EXPECT_TRUE(guard->InOrderOf);
    EXPECT_EQ(guard->MoveType, MoveType::Run);
    EXPECT_FLOAT_EQ(guard->MinLastTime, 1);
    EXPECT_FLOAT_EQ(guard->MaxLastTime, 2);
    auto lay = As<NPCLayDownAction>(ById(m, 4));
    EXPECT_FLOAT_EQ(lay->LayLastTime, 8);
    EXPECT_FLOAT_EQ(lay->LineOfSight, 6);
    EXPECT_FLOAT_EQ(lay->ActionIdleLastTime, 40);
    EXPECT_EQ(lay->MotionName, "Nap");
    auto sit = As<NPCSitDownAction>(ById(m, 5));
    EXPECT_FLOAT_EQ(sit->SiteLastTime, 9);
    // Row 5 leaves the motion cell empty and gets the default of its kind, while the lay-down row
    // above names Nap and keeps it.
    EXPECT_EQ(sit->MotionName, "NPCSitDown");
    auto follow = As<NPCFollowAction>(ById(m, 6));
    EXPECT_EQ(follow->FollowTargetName, "Leader");
    EXPECT_FLOAT_EQ(follow->FollowDistance, 1.5f);
    EXPECT_FLOAT_EQ(follow->FightFollowRange, 6);
    auto walk = As<NPCWalkToAction>(ById(m, 7));
    EXPECT_TRUE(walk->IsAuto) << "a walk-to is always auto";
    EXPECT_EQ(walk->MotionName, "Sneak");
    // Row 8 says False, yet a talk comes out auto, like the walk-to. The work action of row 2
    // shows that other kinds keep a False.
    EXPECT_TRUE(ById(m, 8)->IsAuto);
    EXPECT_EQ(ById(m, 8)->MotionName, "NPCTalk");
    auto custom = As<NPCCustomAction>(ById(m, 9));
    // One class serves several numbered custom kinds, so Type has to keep the exact kind from the
    // row.
    EXPECT_EQ(custom->Type, NPCActionType::CustomAction2);
    EXPECT_EQ(custom->ActionName, "Wave");
    auto custom3 = As<NPCCustom3Action>(ById(m, 10));
    EXPECT_EQ(custom3->Type, NPCActionType::Custom3Action4);
    EXPECT_EQ(custom3->MotionName, "Dig");
    // The fight keeps its own level and weight.
    auto fight = As<NPCFightAction>(ById(m, 12));
    EXPECT_EQ(fight->ExcuteLevel, Model::Entity::NPCActionExcuteLevel::Enforce1);
    EXPECT_EQ(fight->ExcuteWeight, 1);
    EXPECT_FALSE(fight->IsAuto);
    // The fight's cells are the point to run to, the call distance 4 and the fight model ID 8. The
    // warn distance 9 and step 80 below come from the tables of that model.
    EXPECT_EQ(fight->FightBeforeRunTo, zn::Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(fight->CallDistance, 4);
    EXPECT_FLOAT_EQ(fight->WarnDistanceX, 9);
    EXPECT_EQ(m.CurrentFightStepID, 80);
    EXPECT_TRUE(fight->SkillList.empty());
}

// A guard walk's move type is written by name; a number, or a name that is no move type, breaks the row.
TEST_F(ActionModel, AGuardWalkTakesItsMoveTypeByNameOnly) {
    // Rejected cases leave type value-initialised. It is not read for them, because the loop
    // continues before the comparison.
    const struct {
        const char* text;
        bool accepted;
        MoveType type;
    } cases[] = {
        {"Walk", true, MoveType::Walk},
        {"Run", true, MoveType::Run},
        {"None", true, MoveType::None},
        {"", true, MoveType::Walk},
        {"1", false, {}},
        {"2", false, {}},
        {"0", false, {}},
        {"-1", false, {}},
        {"+2", false, {}},
        {" 1", false, {}},
        {"Sprint", false, {}},
        {"walk", false, {}},
    };
    // Each case gets a model and a row of its own, since a broken row ends the load it belongs to.
    // Case 3, the empty text, becomes model 13 named Guard3 with row 103.
    std::string models = "ID,ModelName\n";
    std::string rows = "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n";
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        models += std::to_string(10 + i) + ",Guard" + std::to_string(i) + "\n";
        rows += std::to_string(100 + i) + "," + std::to_string(10 + i) + ",WalkGuard,2,1,True,1*0*0,true," +
                cases[i].text + "\n";
    }
    WriteTable("CharActionModel", models);
    WriteTable("CharActionList", rows);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& c = cases[i];
        AIContorller& ai = MakeNpc(kGuard);
        const std::string model = "Guard" + std::to_string(i);
        if (!c.accepted) {
            // Called directly, LoadActionModel lets the error out to its caller.
            // ChangeActionModel, used further down, logs it instead.
            EXPECT_THROW(ai.imNPC->LoadActionModel(ai, model), zn::Error) << '"' << c.text << '"';
            continue;
        }
        ai.imNPC->LoadActionModel(ai, model);
        // A guard walk brings no appended talk or walk-to, so the list holds just the row's
        // action. The ASSERT protects the index below.
        ASSERT_EQ(ai.imNPC->ActionList.size(), 1u) << '"' << c.text << '"';
        EXPECT_EQ(As<NPCWalkGuardAction>(ai.imNPC->ActionList[0])->MoveType, c.type) << '"' << c.text << '"';
    }
}

TEST_F(ActionModel, TheControllersSettingsReplaceTheRowsPointsSpotAndDistances) {
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5\n"
               "1,2,WalkGuard,2,1,True,1*0*0,true,Run,1,2\n"
               "2,2,Work,2,1,True,1,3,1*2*0,,\n"
               "3,2,Work,2,1,True,1,3,,,\n"
               "4,2,Fight,3,1,True,,,8,,\n");
    // The settings go in between creating the NPC and loading, because the load decides there
    // whether the controller or the row supplies a value.
    AIContorller& ai = MakeNpc(kGuard);
    ai.WalkGuardPointList = {{7, 0, 0}};
    ai.WorkPosition = {3, 0, 0};
    ai.CurrentFightActionID = 7;
    ai.WarnDistanceY = 2;
    ai.ChaseDistanceLimit = 30;
    ai.imNPC->LoadActionModel(ai, "Fighter");
    IMNPC& m = *ai.imNPC;

    auto guard = As<NPCWalkGuardAction>(ById(m, 1));
    EXPECT_EQ(guard->PointList, std::vector<zn::Vec3>{zn::Vec3(7, 0, 0)});
    EXPECT_FALSE(guard->InOrderOf) << "the row's other cells are not read";
    // The row says Run and 1 to 2, but with points from the controller the action keeps its
    // defaults, Walk and an upper bound of 6.
    EXPECT_EQ(guard->MoveType, MoveType::Walk);
    EXPECT_FLOAT_EQ(guard->MaxLastTime, 6);
    EXPECT_EQ(As<NPCWorkAction>(ById(m, 2))->WorkPosition, zn::Vec3(3, 0, 0));
    // Row 3 has no position cell at all, and the controller's spot fills it just as it replaces
    // the one in row 2.
    EXPECT_EQ(As<NPCWorkAction>(ById(m, 3))->WorkPosition, zn::Vec3(3, 0, 0));
    auto fight = As<NPCFightAction>(ById(m, 4));
    ASSERT_TRUE(m.FightActionModel);
    EXPECT_EQ(m.FightActionModel->ID, 7) << "the summon's fight model replaces the row's";
    // The controller sets no horizontal distance here, so 6 comes from model 7. The other two are
    // overridden: 3 becomes 2 and 12 becomes 30.
    EXPECT_FLOAT_EQ(fight->WarnDistanceX, 6);
    EXPECT_FLOAT_EQ(fight->WarnDistanceY, 2);
    EXPECT_FLOAT_EQ(fight->ChaseDistanceLimit, 30);
    EXPECT_TRUE(fight->IgnoreObstacles);
    // Steps 70 and 71 belong to model 7. The row's own model 8 would have given a single step.
    EXPECT_EQ(m.FightActionStepList.size(), 2u);
}

TEST_F(ActionModel, LoadingTakesTheFirstFightStepThatHoldsTheLife) {
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n"
               "1,2,Fight,3,1,True,,,7\n");
    // HP on a band's edge belongs to it; 50 of 100 is in both bands, and the first wins at loading.
    struct Case {
        int hp;
        int step;
        size_t skills;
        const char* motion;
    };
    for (const Case c :
         {Case{100, 70, 1, "Alert"}, Case{50, 70, 1, "Alert"}, Case{49, 71, 2, "Roar"}, Case{0, 71, 2, "Roar"}}) {
        AIContorller& ai = MakeNpc(kGuard);
        // Life is set before loading because the step is picked during the load. With a limit of
        // 100, 49 is 0.49, just below the lower edge of step 70, so step 71 is taken.
        ai.GetComponent<CharInstanceModel>()->RoleStatus->CurHP = c.hp;
        ai.imNPC->LoadActionModel(ai, "Fighter");
        auto fight = As<NPCFightAction>(ai.imNPC->ActionList.at(0));
        EXPECT_EQ(ai.imNPC->CurrentFightStepID, c.step) << "HP " << c.hp;
        ASSERT_EQ(fight->SkillList.size(), c.skills) << "HP " << c.hp;
        EXPECT_EQ(fight->SkillList[0]->SkillCommand, "CS_Bite");
        EXPECT_EQ(fight->FightBeforeMotion, c.motion);
        EXPECT_EQ(fight->IsSelectedSkillByDistance, c.step == 71);
    }
    // Above the life limit no band holds: the fight has no skills and the log says why.
    AIContorller& ai = MakeNpc(kGuard);
    // 101 of 100 is 1.01, past the upper edge 1 of step 70. The fight action is still built and
    // listed, and the step ID stays 0.
    ai.GetComponent<CharInstanceModel>()->RoleStatus->CurHP = 101;
    ai.imNPC->LoadActionModel(ai, "Fighter");
    EXPECT_TRUE(As<NPCFightAction>(ai.imNPC->ActionList.at(0))->SkillList.empty());
    EXPECT_EQ(ai.imNPC->CurrentFightStepID, 0);
    // The count covers the whole test, so one line also shows that the four loads in the loop
    // logged no mismatch.
    EXPECT_EQ(InfoLinesWith("因为血量阶段不匹配"), 1);
}

TEST_F(ActionModel, AMissingFightModelIsLoggedAndTheFightKeepsItsDefaults) {
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n"
               "1,2,Fight,3,1,True,,,99\n");
    // The NPC is named because the logged text contains its name along with the missing model ID
    // 99.
    AIContorller& ai = MakeNpc(kGuard, zn::Vec3(0), "Wolf");
    ai.imNPC->LoadActionModel(ai, "Fighter");
    auto fight = As<NPCFightAction>(ai.imNPC->ActionList.at(0));
    EXPECT_FALSE(ai.imNPC->FightActionModel);
    EXPECT_FLOAT_EQ(fight->WarnDistanceX, 0);
    // The call distance cell is empty, so 5 is the action's own default and does not depend on a
    // fight model being found.
    EXPECT_FLOAT_EQ(fight->CallDistance, 5);
    EXPECT_EQ(InfoLinesWith("没找到角色Wolf的战斗行为99"), 1);
}

TEST_F(ActionModel, ABrokenRowLeavesTheActionsBuiltSoFarUnsortedAndTheNameIsKept) {
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n"
               "1,3,Stand,1,1,True,1,2,\n"
               "2,3,Talk,5,1,True,,,\n"
               "3,3,WalkGuard,2,1,True,1*0,,\n"
               "4,3,Stand,3,1,True,1,2,\n");
    log.Expect("对象加载行为Broken失败");
    AIContorller& ai = MakeNpc(kGuard);
    ai.AppointModel = "Broken";
    // The load fails at row 3, yet the call returns normally: the failure is logged and the
    // actions already in the list stay there.
    ai.ChangeActionModel(false);
    std::vector<int> ids;
    for (const auto& a : ai.imNPC->ActionList) ids.push_back(a->ActionID);
    // The stand, the talk and the guard walk whose point has two fields; no appended talk, no sort.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ai.CurrentActionModel, "Broken");
    EXPECT_TRUE(log.Saw("对象加载行为Broken失败"));

    // A name no model has changes nothing but is recorded.
    ai.AppointModel = "Nowhere";
    ai.ChangeActionModel(false);
    // An unknown name does not clear the list, so the three actions of the failed load are still
    // there.
    EXPECT_EQ(ai.imNPC->ActionList.size(), 3u);
    EXPECT_EQ(ai.CurrentActionModel, "Nowhere");
}

TEST_F(ActionModel, TheModelFollowsTheLivingBodyPartsSkipsNightEntriesAndYieldsToAnAppointedOne) {
    // An ActionMode entry is a time, the parts that must live joined by a hash, and a model name.
    // Entries are tried from the left, and an empty part field asks that no part lives.
    WriteTable("Role",
               "ID,RoleName,Type,Species,ActivityRange,ActionMode\n"
               "541,Guard,Boss,Animal,Ground,Night**Sleeper|FullDay*Core#Horn*Whole|Day*Horn*Hornless|Day**Broken\n"
               "542,Bat,NPC,Animal,Air,\n");
    WriteTable("CharActionModel", "ID,ModelName\n1,Whole\n2,Hornless\n3,Broken\n4,Sleeper\n5,Chosen\n6,Bat\n");
    AIContorller& ai = MakeNpc(kGuard);
    // Parts are found through child objects of the NPC, and the PartBox text is what the names in
    // ActionMode are compared with.
    auto part = [&](const char* box) {
        zn::SceneObject& o = zn::SceneObject::Create(box, &ai.Owner());
        auto& p = o.AddComponent<CharPartCtr>();
        p.CharPartEntity = std::make_shared<Model::Entity::ECharPart>();
        p.CharPartEntity->PartBox = box;
        return &p;
    };
    CharPartCtr* core = part("Core");
    CharPartCtr* horn = part("Horn");
    ai.ChangeActionModel(false);
    EXPECT_EQ(ai.CurrentActionModel, "Whole");
    core->IsDead = true;
    ai.ChangeActionModel(false);
    EXPECT_EQ(ai.CurrentActionModel, "Hornless") << "the horn alone lives";
    horn->IsDead = true;
    ai.ChangeActionModel(false);
    // With both parts dead the entries naming a part fail and the one with an empty part field
    // fits. Night**Sleeper has an empty field too and stands first, so this also shows that it is
    // skipped.
    EXPECT_EQ(ai.CurrentActionModel, "Broken");
    // A part that counts must be alive if it is named and dead if it is not. Core is named but
    // dead, so the first call fails; the empty list fits because both are dead.
    EXPECT_FALSE(ai.PartLifeOtherDead({"Core"}));
    EXPECT_TRUE(ai.PartLifeOtherDead({}));
    // A part on an inactive child does not count.
    horn->Owner().SetActive(false);
    core->IsDead = false;
    EXPECT_TRUE(ai.PartLifeOtherDead({"Core"}));

    ai.AppointModel = "Chosen";
    ai.ChangeActionModel(false);
    EXPECT_EQ(ai.CurrentActionModel, "Chosen");
    // An empty appointment counts as none; a role without entries takes the model named like it.
    ai.AppointModel = "";
    ai.ChangeActionModel(false);
    // A named part that does not count cannot fail an entry. With the horn's object inactive, the
    // entry for Core#Horn passes on the core alone and gives Whole, not Hornless.
    EXPECT_EQ(ai.CurrentActionModel, "Whole") << "only the core lives, the horn's object is off";
    AIContorller& bat = MakeNpc(kBat);
    bat.ChangeActionModel(false);
    EXPECT_EQ(bat.CurrentActionModel, "Bat");
}
