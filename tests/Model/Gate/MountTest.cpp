// Mounting the gate-object rows: what each kind attaches and writes, the guard around a malformed row, rows mounted
// once, NPCs replacing their placeholders, and the role and effect lists of a gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/NpcType.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMRole.h"
#include "combat/GameObjectBase.h"
#include "combat/MissileBorn.h"
#include "npc/AIContorller.h"
#include "npc/CharGroupObj.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/LevelTriggers.h"
#include "world/MoveBoxObj.h"
#include "world/SavePointCtr.h"
#include "world/SmallLevelObjects.h"
#include "world/Spawners.h"
#include "world/SwitchObjCtr.h"

using Model::Entity::CampType;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

// Twenty-two columns: four that identify the row and eighteen parameters. Line() writes its cells
// in exactly this order and number, so a column added here needs the same change in its padding.
constexpr const char* kHeader =
    "ID,GateID,Name,Type,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,Paramet8,Paramet9,"
    "Paramet10,Paramet11,Paramet12,Paramet13,Paramet14,Paramet15,Paramet16,Paramet17,Paramet18";

// One csv line of gate 1 on the object "O<id>" unless a name is given.
std::string Line(int id, const std::string& type, std::vector<std::string> p, const std::string& name = "") {
    // Pads a short list with empty cells up to the eighteen parameter columns, so a test spells
    // out only the cells it cares about. A nineteenth cell would be cut off silently. Values are
    // joined without quotes, so none may hold a comma; lists inside a cell use | and * instead.
    p.resize(18);
    // The default name "O" plus the id is what Comp() and ComponentCount() look up. A row given a
    // name of its own has to be fetched through gate->FindObj.
    std::string s = std::to_string(id) + ",1," + (name.empty() ? "O" + std::to_string(id) : name) + "," + type;
    for (const auto& v : p) s += "," + v;
    return s + "\n";
}

// Adds lookups by row id to the gate fixture. They ask the gate's registry rather than the scene,
// so they see the object that the mounting code sees, even when that object is inactive.
class Mount : public zn::test::GateFixture {
protected:
    // Returns a reference, so it can't use ASSERT_NE, which needs a void function. It records the
    // failure with the object's name and then throws, which ends the test before a null component
    // is read. The object itself must be registered: FindObj's result is used unchecked.
    template <class T>
    T& Comp(int id) {
        T* c = gate->FindObj("O" + std::to_string(id))->GetComponent<T>();
        EXPECT_NE(c, nullptr) << "O" << id;
        if (!c) throw std::runtime_error("component missing");
        return *c;
    }
    // Counts components of every type, which lets a test show that a kind attaches nothing at all.
    // Compare it with a count taken before the mount, not with a fixed number.
    int ComponentCount(int id) {
        return static_cast<int>(gate->FindObj("O" + std::to_string(id))->Components().size());
    }
};

// Every kind of the mount table from one row each: the component it attaches and the fields it writes; empty
// "when set" cells keep the component's own default.
TEST_F(Mount, EachKindAttachesItsComponentAndWritesItsFieldsFromTheRow) {
    // Events reach an object through OwnerID, the id of its gate-object row, and Type picks the
    // list they go to. Event 1 belongs to the spawner in row 9. Events 2 and 3 belong to the door
    // in row 10, and event 4 gives that door a death event which must turn up in neither of its
    // two lists.
    WriteTable("GateGameEvent",
               "ID,Type,OwnerID,EventName\n1,GateObjDeath,9,GetGold\n2,DoorOpened,10,GetGold\n"
               "3,DoorBeforOpen,10,GetGold\n4,GateObjDeath,10,GetGold\n");
    // Cell positions matter: the first string in each list is Paramet1. Blank cells are
    // deliberate, because the checks below pin what a blank becomes for that kind, and this
    // differs between kinds and even between the cells of one row.
    WriteGateObjects(
        kHeader, Line(4, "NPCBornTrigger", {"", "3", "2.5", "true"}) +
                     Line(7, "ObstacleTrigger", {"fxL", "fxR", "false", "true"}) + Line(8, "PlayerBorn", {"Zirireve"}) +
                     Line(9, "NPCBorn",
                          {"true", "Slime:lv1:60|Golem:lv2:40", "", "1.5", "", "7", "", "1*2*3", "1*0*0||2*0*0",
                           "Guard", "true", "dropA", "true", "4", "", "ZYZX"}) +
                     Line(10, "Door", {"true", "O11*1*2", "1", "3", "", "rest_2"}) +
                     Line(11, "Swtich", {"false", "O10|O9", "true", "0*1*-4", "", "2", "1", "2"}) +
                     Line(12, "BreakItem", {"true", "5", "fxB", "0.2", "0.3", "0.4", "hit", "break", "x", "y", "900"}) +
                     Line(13, "Chair", {}) + Line(14, "Bed", {}) + Line(15, "Move_Box", {"false", "fs", "ls", "ms"}) +
                     Line(16, "Missile", {"42"}) + Line(17, "TipsTrigger", {"", "9", "1*2*0"}) +
                     Line(18, "DramaTrigger", {"2.5", "abc"}) + Line(19, "DialogBoxTrigger", {"", "true", "1.5"}) +
                     Line(20, "Char", {"700"}) + Line(21, "StoryTrigger", {"x", "5", "2"}) + Line(22, "ObjStatus", {}) +
                     Line(23, "NormalTriger", {"Player", "8", "3", "false", "0.5", "true", "true", "Zirireve", "2"}) +
                     Line(24, "TreasureChestObj", {"1"}) + Line(25, "SavePoint", {"1|2"}) +
                     Line(26, "MonsterLairObj", {"60*1*2*0*Slime*3|120*0*0*0*Golem*1*Boss*5*6", ""}) +
                     Line(27, "MissileBorn", {"true", "a|b", "0.5", "true"}) + Line(28, "MusicTrigger", {"1"}) +
                     Line(29, "GreetingTrigger", {"3", "7", ""}) + Line(30, "CharGroup", {"5", "8"}) +
                     Line(31, "None", {}));
    // Row 15 is left out of this list because its object is made separately, together with a
    // Rigidbody. An object missing here would leave its row unmounted and Comp() without anything
    // to look in.
    for (int id : {4, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        Obj("O" + std::to_string(id));
    // A push box brings its body.
    Obj("O15").AddComponent<zn::Rigidbody>();
    // Taken before the mount: rows 24, 28 and 31 are expected to add nothing, and the later
    // comparison holds whatever components the fixture puts on a fresh object.
    const int chestBefore = ComponentCount(24), musicBefore = ComponentCount(28), noneBefore = ComponentCount(31);

    LMapStatus::MountAllWithOutNPCScript(*gate, Mounted());

    // Row 4 and rows 7 to 31 make 26. The three kinds that attach nothing are included, so being
    // recorded as mounted doesn't mean that a component was added.
    EXPECT_EQ(Mounted().size(), 26u);
    // Each check is a lambda of its own, so a failing ASSERT leaves only that lambda and the
    // remaining rows are still examined.
    const std::vector<std::pair<int, std::function<void()>>> checks = {
        {4,
         [&] {
             auto& c = Comp<NPCBornTrigger>(4);
             EXPECT_EQ(c.LimitEffCount, 3);
             EXPECT_FLOAT_EQ(c.CoolingTime, 2.5f);
             EXPECT_TRUE(c.InRangeTrigger);
         }},
        {7,
         [&] {
             auto& c = Comp<ObstacleTrigger>(7);
             EXPECT_EQ(c.LeftEffectName, "fxL");
             EXPECT_EQ(c.RightEffectName, "fxR");
             EXPECT_FALSE(c.UseLeft);
             EXPECT_TRUE(c.UseRight);
             // The row fills only four cells; with the rest blank the trigger doesn't wait for an
             // event.
             EXPECT_FALSE(c.NeedEventTrigger);
         }},
        {8,
         [&] {
             auto& c = Comp<PlayerBorn>(8);
             EXPECT_EQ(c.m_PlayerPrefab, "Zirireve");
             // Besides attaching the component, this kind hands it to the gate, which keeps a
             // single PlayerBorn rather than a list.
             EXPECT_EQ(gate->PlayerBorn.Get(), &c);
         }},
        {9,
         [&] {
             auto& c = Comp<NPCBorn>(9);
             EXPECT_TRUE(c.sureDestory);
             // Split at | only. The role, level and weight inside an entry stay together as one
             // string, such as "Slime:lv1:60".
             EXPECT_EQ(c.m_MaybeEnemyList, (std::vector<std::string>{"Slime:lv1:60", "Golem:lv2:40"}));
             EXPECT_FLOAT_EQ(c.BornTime, 1.5f);
             EXPECT_FALSE(c.AutoBorn);
             // The table leaves Paramet5 blank, yet after the mount the row in memory is expected
             // to read "false". The row is therefore not read-only input: code that looks at it
             // later sees the filled-in value.
             EXPECT_EQ(Row(9)->Paramet5, "false");
             EXPECT_FLOAT_EQ(c.WarnDistanceX, 7);
             EXPECT_FLOAT_EQ(c.ChaseDistanceLimit, 0);
             EXPECT_EQ(c.WorkPosition, zn::Vec3(1, 2, 3));
             // The blank entry between the two bars is dropped, so "1*0*0||2*0*0" gives two
             // points. A blank entry in a monster lair's list is treated differently and fails its
             // row.
             EXPECT_EQ(c.WalkGuardPointList, (std::vector<zn::Vec3>{{1, 0, 0}, {2, 0, 0}}));
             EXPECT_EQ(c.ActionModel, "Guard");
             // Only event 1 has OwnerID 9 and the type GateObjDeath; event 4 has the same type but
             // belongs to the door.
             ASSERT_EQ(c.DeathEvents.size(), 1u);
             EXPECT_EQ(c.DeathEvents[0]->ID, 1);
             EXPECT_TRUE(c.IsOnlyUseSelfDrop);
             EXPECT_EQ(c.SelfDropName, "dropA");
             // Paramet13 holds "true" in this row and the field is still expected to be false. The
             // NPC row in SetUpGuard pins the same result with "true" in its Paramet15.
             EXPECT_FALSE(c.ShowBossBloodVolume);
             EXPECT_FLOAT_EQ(c.WarnDistanceY, 4);
             EXPECT_FALSE(c.PlayBornMotion);
             EXPECT_EQ(c.InitCampType, CampType::ZYZX);
             ASSERT_EQ(gate->NPCBornList.size(), 1u);
             EXPECT_EQ(gate->NPCBornList[0].Get(), &c);
         }},
        {10,
         [&] {
             auto& c = Comp<DoorObj>(10);
             EXPECT_TRUE(c.SaveStatus);
             // "O11*1*2" reads as switch, switch step, door step: when O11 is at step 1, this door
             // belongs at step 2.
             ASSERT_EQ(c.AutoOpenDoorList.size(), 1u);
             EXPECT_EQ(c.AutoOpenDoorList[0].SwitchName, "O11");
             EXPECT_EQ(c.AutoOpenDoorList[0].SwitchStep, 1);
             EXPECT_EQ(c.AutoOpenDoorList[0].DoorStep, 2);
             EXPECT_EQ(c.DefaultStep, 1);
             EXPECT_EQ(c.MaxSetp, 3);
             EXPECT_EQ(c.Tag, "rest_2");
             // Type separates the two lists: DoorOpened lands here and DoorBeforOpen in
             // DoorOpeningEventList. A count of one in each also shows that event 4 was filtered
             // out.
             ASSERT_EQ(c.DoorOpenedEventList.size(), 1u);
             EXPECT_EQ(c.DoorOpenedEventList[0]->ID, 2);
             ASSERT_EQ(c.DoorOpeningEventList.size(), 1u);
             EXPECT_EQ(c.DoorOpeningEventList[0]->ID, 3);
             ASSERT_EQ(LGameObjectManager::AllDoorList.size(), 1u);
             // The shared list holds the door's scene object, not its DoorObj, so a reader of the
             // list has to fetch the component itself.
             EXPECT_EQ(LGameObjectManager::AllDoorList[0].Get(), &c.Owner());
         }},
        {11,
         [&] {
             auto& c = Comp<SwitchObjCtr>(11);
             EXPECT_FALSE(c.SaveStatus);
             // Kept as the raw cell, bars included, unlike the spawner's list, which is split
             // during the mount.
             EXPECT_EQ(c.DoorListName, "O10|O9");
             EXPECT_TRUE(c.IsFocusDoor);
             EXPECT_EQ(c.FocusCameraRelativePos, zn::Vec3(0, 1, -4));
             EXPECT_FLOAT_EQ(c.FocusMoveToTime, 0);  // the empty cell gives the row's default, not the component's
             EXPECT_FLOAT_EQ(c.FocusTime, 2);
             EXPECT_EQ(c.MaxSetp, 1);
             // A default of 2 above a maximum of 1 is stored as given: the mount neither compares
             // nor clamps the two. The cells also run the other way round from a door's, with the
             // maximum in Paramet7 and the default in Paramet8, where a door has its default in
             // Paramet3 and its maximum in Paramet4.
             EXPECT_EQ(c.DefaultStep, 2);
             ASSERT_EQ(LGameObjectManager::AllSwitchList.size(), 1u);
             EXPECT_EQ(LGameObjectManager::AllSwitchList[0].Get(), &c.Owner());
         }},
        {12,
         [&] {
             auto& c = Comp<BreakItemCtr>(12);
             // Comes from the row's ID column, not from a parameter.
             EXPECT_EQ(c.EntityID, 12);
             EXPECT_TRUE(c.SaveStatus);
             EXPECT_EQ(c.HP, 5);
             EXPECT_EQ(c.EffectName, "fxB");
             EXPECT_FLOAT_EQ(c.ShakeTime, 0.2f);
             EXPECT_FLOAT_EQ(c.ShakeRange, 0.3f);
             EXPECT_FLOAT_EQ(c.ShakeLostParam, 0.4f);
             EXPECT_EQ(c.HitSound, "hit");
             EXPECT_EQ(c.BreakSound, "break");
             // Read from Paramet11. The "x" and "y" before it fill Paramet9 and Paramet10, so a
             // reader that slipped by one or two cells would meet text instead of 900.
             EXPECT_FLOAT_EQ(c.BreakPow, 900);
         }},
        {13,
         [&] {
             ASSERT_EQ(gate->GateChairs.size(), 1u);
             EXPECT_EQ(gate->GateChairs[0].Get(), &Comp<ChairObj>(13));
         }},
        {14,
         [&] {
             ASSERT_EQ(gate->GateBeds.size(), 1u);
             EXPECT_EQ(gate->GateBeds[0].Get(), &Comp<BedObj>(14));
         }},
        {15,
         [&] {
             auto& c = Comp<MoveBoxObj>(15);
             EXPECT_FALSE(c.SaveStatus);
             EXPECT_EQ(c.FloatSound, "fs");
             EXPECT_EQ(c.LandingSound, "ls");
             EXPECT_EQ(c.MoveSound, "ms");
         }},
        {16, [&] { EXPECT_EQ(Comp<GameObjectBase>(16).MissileID, 42); }},
        {17,
         [&] {
             auto& c = Comp<TipsTrigger>(17);
             // The blank first cell overwrites the distance with 0; it doesn't leave the
             // component's own value in place.
             EXPECT_FLOAT_EQ(c.m_DetectionDistance, 0);
             EXPECT_EQ(c.m_TipsID, 9);
             EXPECT_EQ(c.m_TipsPosition, zn::Vec3(1, 2, 0));
         }},
        {18,
         [&] {
             auto& c = Comp<DramaTrigger>(18);
             EXPECT_FLOAT_EQ(c.m_DetectionDistance, 2.5f);
             EXPECT_EQ(c.m_DramaID, 0);  // "abc" is no integer: the default, silently
         }},
        {19,
         [&] {
             auto& c = Comp<DialogBoxTrigger>(19);
             EXPECT_EQ(c.groupName, "");
             EXPECT_TRUE(c.SaveStatus);
             EXPECT_FLOAT_EQ(c.LazyTime, 1.5f);
         }},
        {20,
         [&] {
             // The row carries nothing but 700, so the role name, the movement figures and the
             // dead prefab are all looked up from that number. The figures run from 1 to 10
             // without a repeat, so two swapped fields can't go unnoticed.
             auto& c = Comp<CharCtr>(20);
             EXPECT_EQ(c.m_RoleName, "Slime");
             EXPECT_TRUE(c.IsStatic);
             EXPECT_FLOAT_EQ(c.m_ExtraJumpingLimit, 1);
             EXPECT_FLOAT_EQ(c.m_MovePower, 2);
             EXPECT_FLOAT_EQ(c.m_WalkPower, 3);
             EXPECT_FLOAT_EQ(c.m_StandardRunVelocity, 4);
             EXPECT_FLOAT_EQ(c.m_MinStepVelocity, 5);
             EXPECT_FLOAT_EQ(c.m_StandardClimbVelocity, 6);
             EXPECT_FLOAT_EQ(c.m_MinClimbVelocity, 7);
             EXPECT_FLOAT_EQ(c.m_FloatMovePow, 8);
             EXPECT_FLOAT_EQ(c.m_JumpPower, 9);
             EXPECT_FLOAT_EQ(c.m_ClimbForce, 10);
             EXPECT_TRUE(c.m_IsIngoreBackAndDown);
             EXPECT_EQ(c.m_CharDeadPrefabName, "SlimeDead");
             auto* model = c.Owner().GetComponent<CharInstanceModel>();
             ASSERT_TRUE(model && model->RoleStatus);
             EXPECT_EQ(model->RoleStatus->Level, 1);
         }},
        {21,
         [&] {
             auto& c = Comp<StoryTrigger>(21);
             EXPECT_EQ(c.m_StoryID, 5);
             EXPECT_EQ(c.m_CanTriggerTimes, 2);
         }},
        {22,
         [&] {
             // All cells of this row are blank, and the three flags don't share one fallback:
             // IsFarDisable comes out true, the two save flags false. To switch it off, a row must
             // say "false", as row 51 in SetUpGuard does.
             auto& c = Comp<ObjStatus>(22);
             EXPECT_FALSE(c.SaveStatus);
             EXPECT_TRUE(c.IsFarDisable);
             EXPECT_FALSE(c.SaveGlobalStatus);
         }},
        {23,
         [&] {
             auto& c = Comp<NormalTriger>(23);
             // Compares the pointers, so the trigger must hold the very row from the table and not
             // a copy with equal contents.
             EXPECT_EQ(c.GateObj, Row(23));
             EXPECT_EQ(c.Tag, "Player");
             EXPECT_EQ(c.Layer, 8);
             EXPECT_EQ(c.CanTrigerTimes, 3);
             EXPECT_FALSE(c.SaveStatus);
             EXPECT_FLOAT_EQ(c.DelayTime, 0.5f);
             EXPECT_TRUE(c.IsNotDiablePlayerAndDrag);
             EXPECT_TRUE(c.SaveGlobalStatus);
             EXPECT_EQ(c.CharName, "Zirireve");
             EXPECT_FLOAT_EQ(c.IntervalTime, 2.f);
         }},
        {24, [&] { EXPECT_EQ(ComponentCount(24), chestBefore); }},
        {25, [&] { EXPECT_EQ(Comp<SavePointCtr>(25).CheckItemIDs, "1|2"); }},
        {26,
         [&] {
             // An entry is frame*x*y*z*name*count, optionally followed by action*warnX*warnY.
             // "60*1*2*0*Slime*3" stops after six parts and leaves ActionModel unset and the
             // warning distance 0; the Golem entry has all nine. The blank second cell leaves
             // MaxCount at 50.
             auto& c = Comp<MonsterLairObj>(26);
             EXPECT_EQ(c.MaxCount, 50);
             ASSERT_EQ(c.MonsterObjs.size(), 2u);
             const MonsterObj& a = c.MonsterObjs[0];
             EXPECT_EQ(a.BornFrame, 60);
             EXPECT_EQ(a.BornPosition, zn::Vec3(1, 2, 0));
             EXPECT_EQ(a.CharName, "Slime");
             EXPECT_EQ(a.Count, 3);
             EXPECT_FALSE(a.ActionModel);
             EXPECT_EQ(a.WarningDistanceX, 0);
             const MonsterObj& b = c.MonsterObjs[1];
             EXPECT_EQ(b.CharName, "Golem");
             EXPECT_EQ(b.ActionModel, "Boss");
             EXPECT_EQ(b.WarningDistanceX, 5);
             EXPECT_EQ(b.WarningDistanceY, 6);
         }},
        {27,
         [&] {
             auto& c = Comp<MissileBorn>(27);
             EXPECT_TRUE(c.SureDestory);
             EXPECT_EQ(c.ObjectList, (std::vector<std::string>{"a", "b"}));
             EXPECT_FLOAT_EQ(c.BornLazyTime, 0.5f);
             EXPECT_TRUE(c.AutoBorn);
         }},
        {28, [&] { EXPECT_EQ(ComponentCount(28), musicBefore); }},
        {29,
         [&] {
             auto& c = Comp<GreetingTrigger>(29);
             EXPECT_FLOAT_EQ(c.TriggerDistanceX, 3);
             EXPECT_EQ(c.GreetingID, 7);
             EXPECT_FLOAT_EQ(c.TriggerDistanceY, 1);  // an empty cell keeps the default
         }},
        // The group keeps no fields of its own yet: only the attached component shows here, not the values the
        // mount hands to SetCharGroup (5 and 8).
        {30, [&] { Comp<CharGroupObj>(30); }},
        {31, [&] { EXPECT_EQ(ComponentCount(31), noneBefore); }},
    };
    // The trace adds the row id to a failure message, since the checks themselves mostly name only
    // a field.
    for (const auto& [id, check] : checks) {
        SCOPED_TRACE("row " + std::to_string(id));
        check();
    }
    // Needed beside the count of 26: the mount catches a failing row, logs it and still records
    // it, so only the log tells a clean run from one with a broken row.
    EXPECT_FALSE(log.Saw("绑定脚本出错"));
}

// A row that fails part-way is logged with the gate, the object, the failure and the kind, counts as mounted, and
// the rows after it still mount.
TEST_F(Mount, AMalformedRowIsLoggedAndCountsAsMountedAndTheNextRowStillMounts) {
    log.Expect("绑定脚本出错");
    // Each entry breaks at a cell its kind insists on: blank numbers, words where numbers belong,
    // a lair entry one part short, a camp cell of "Nobody" and a role number 999. Strictness goes
    // by cell, not by kind: a blank GreetingID fails here, while a blank third cell of the same
    // kind keeps its default, and "abc" as a DramaID becomes 0 without a log line.
    const struct {
        int id;
        const char* type;
        std::vector<std::string> params;
    } bad[] = {
        {1, "NPCBornTrigger", {"", ""}},
        {2, "BreakItem", {"true", "many"}},
        {3, "Missile", {""}},
        {4, "GreetingTrigger", {"1", ""}},
        {5, "CharGroup", {"", "2"}},
        {6, "MonsterLairObj", {"x*0*0*0*Slime*1"}},
        {7, "MonsterLairObj", {"1*0*0*0*Slime"}},
        {8, "NPCBorn", {"true", "Slime", "", "1", "", "", "", "", "", "", "", "", "", "", "", "Nobody"}},
        {9, "Char", {"999"}},
    };
    std::string rows;
    for (const auto& b : bad) rows += Line(b.id, b.type, b.params);
    // The good row comes last, so it mounts only if all nine failures before it were contained.
    rows += Line(10, "Door", {"true", "", "2"});
    WriteGateObjects(kHeader, rows);
    for (int id = 1; id <= 10; ++id) Obj("O" + std::to_string(id));

    LMapStatus::MountAllWithOutNPCScript(*gate, Mounted());

    // Failed rows are recorded in table order like the others, so a later call passes over them
    // instead of failing and logging again.
    EXPECT_EQ(Mounted(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (const auto& b : bad) {
        // The id is followed directly by the message text, so the pattern for O1 can't also match
        // a line about O10. Both parts must be found in the same line, and exactly one such line
        // is allowed for each row.
        const std::string head = "Silent_Creek 关卡，对象O" + std::to_string(b.id) + "绑定脚本出错";
        const std::string kind = std::string(" type ") + b.type + " ";
        int seen = 0;
        for (const auto& line : log.Lines())
            seen += line.find(head) != std::string::npos && line.find(kind) != std::string::npos;
        EXPECT_EQ(seen, 1) << head << kind;
    }
    // A row fails where its first bad cell is read: what came before stays set.
    EXPECT_TRUE(gate->FindObj("O2")->GetComponent<BreakItemCtr>()->SaveStatus);
    // Checks a value from the row as well as the component, which shows that the last row was read
    // and not merely recorded.
    EXPECT_EQ(Comp<DoorObj>(10).DefaultStep, 2);
}

// The registry decides: an object missing from the scene is not mounted and not recorded, a later call mounts
// it; a row already recorded, or a second row with the same id, attaches nothing more.
TEST_F(Mount, ARowMountsOnceAndOnlyWhenItsObjectIsThere) {
    WriteGateObjects(kHeader, Line(1, "Chair", {}) + Line(2, "Bed", {}));
    const auto chair = Row(1), bed = Row(2);

    // The object doesn't exist yet. Had the row been recorded here, the calls further down would
    // skip it and the chair would never be mounted.
    LMapStatus::MountOneScript(*gate, Mounted(), chair);
    EXPECT_TRUE(Mounted().empty());

    Obj("O1");
    Obj("O2");
    LMapStatus::MountOneScript(*gate, Mounted(), chair);
    LMapStatus::MountOneScript(*gate, Mounted(), chair);
    // The twin is still a Bed row for O2, which exists by now; only its ID is changed to 1. If
    // rows were told apart by name, type or address, a bed would be attached. Because the id alone
    // decides, GateBeds stays empty.
    auto twin = std::make_shared<Model::Entity::EGateObject>(*bed);
    twin->ID = 1;
    LMapStatus::MountOneScript(*gate, Mounted(), twin);
    EXPECT_EQ(Mounted(), (std::vector<int>{1}));
    EXPECT_EQ(gate->GateChairs.size(), 1u);
    EXPECT_EQ(gate->FindObj("O1")->GetComponents<ChairObj>().size(), 1u);
    EXPECT_TRUE(gate->GateBeds.empty());
}

// ObjStatus and NormalTriger keep a component the scene already gave the object; the save point goes to the object
// the scene-wide search finds by name, and to nothing when there is none.
TEST_F(Mount, StatusAndTriggerRowsKeepTheSceneComponentAndASavePointNeedsItsObject) {
    // The ObjStatus cells are the opposite of what blank cells give, so the flags checked below
    // can only have come from the row.
    WriteGateObjects(kHeader, Line(1, "ObjStatus", {"true", "false", "true"}) +
                                  Line(2, "NormalTriger", {"Player", "8", "1", "true"}) + Line(3, "SavePoint", {"7"}));
    // Added before the mount and held by reference, so the checks can tell a component that was
    // reused from a second one attached beside it.
    auto& status = Obj("O1").AddComponent<ObjStatus>();
    auto& trigger = Obj("O2").AddComponent<NormalTriger>();
    zn::SceneObject& point = Obj("O3");
    point.SetActive(false);  // the registry still holds it; the scene-wide search sees only active objects

    LMapStatus::MountAllWithOutNPCScript(*gate, Mounted());

    EXPECT_EQ(gate->FindObj("O1")->GetComponents<ObjStatus>().size(), 1u);
    EXPECT_TRUE(status.SaveStatus);
    EXPECT_FALSE(status.IsFarDisable);
    EXPECT_TRUE(status.SaveGlobalStatus);
    EXPECT_EQ(gate->FindObj("O2")->GetComponents<NormalTriger>().size(), 1u);
    EXPECT_EQ(gate->FindObj("O2")->GetComponent<NormalTriger>(), &trigger);
    EXPECT_EQ(point.GetComponent<SavePointCtr>(), nullptr);
    // The save point's row counts as mounted although nothing was attached and no error was
    // logged, so activating the object afterwards and mounting again wouldn't bring the component.
    EXPECT_EQ(Mounted().size(), 3u);
    EXPECT_FALSE(log.Saw("绑定脚本出错"));
}

// A lair entry that is empty fails the row like a short one: the entries before it stay, the count keeps its
// default and the failure is logged.
TEST_F(Mount, AnEmptyLairEntryFailsTheRow) {
    // The two rows differ only in the doubled bar. In row 1 the Slime entry is stored, the blank
    // entry fails, and neither the Golem nor the count of 7 is reached. Row 2 gets two entries and
    // the count 7.
    WriteGateObjects(kHeader, Line(1, "MonsterLairObj", {"60*1*2*0*Slime*3||120*0*0*0*Golem*1", "7"}) +
                                  Line(2, "MonsterLairObj", {"60*1*2*0*Slime*3|120*0*0*0*Golem*1", "7"}));
    Obj("O1");
    Obj("O2");
    log.Expect("绑定脚本出错");

    LMapStatus::MountAllWithOutNPCScript(*gate, Mounted());

    const auto& failed = Comp<MonsterLairObj>(1);
    ASSERT_EQ(failed.MonsterObjs.size(), 1u);
    EXPECT_EQ(failed.MonsterObjs[0].CharName, "Slime");
    EXPECT_EQ(failed.MaxCount, 50);  // its default
    EXPECT_EQ(Comp<MonsterLairObj>(2).MonsterObjs.size(), 2u);
    EXPECT_EQ(Comp<MonsterLairObj>(2).MaxCount, 7);
    // Exactly one line: row 2 must mount without a complaint.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("绑定脚本出错") != std::string::npos; }),
              1);
}

// Set-up is a method to be called, not a SetUp override, because several tests here write their
// own rows and fill the pool from those.
class MountNPC : public Mount {
protected:
    // Gate 1 with the NPC "Guard1" (a Slime) and an ObjStatus row on the same object.
    void SetUpGuard() {
        // The blanks around "Patrol" are there to be trimmed. Most filled cells differ from one
        // another, so a value read from a neighbouring column shows up in the checks.
        std::vector<std::string> p = {"Slime", "true",  " Patrol ", "0.5",   "ZYZX",    "9",    "",      "",     "",
                                      "",      "Store", "",         "dropX", "Monster", "true", "Slime", "true", "4"};
        // Rows 50 and 51 share the object Guard1, which makes 51 depend on 50. The chair sits on
        // an object of its own and so can be mounted without waiting for any NPC.
        WriteGateObjects(kHeader, Line(50, "NPC", p, "Guard1") + Line(51, "ObjStatus", {"", "false"}, "Guard1") +
                                      Line(52, "Chair", {}, "Seat"));
        // Order matters: the template has to exist before the pool is loaded, and the pool has to
        // be loaded before an NPC row mounts. A role the pool lacks yields a log line and no
        // character.
        Template("Slime");
        CharPoolManager::LoadGateCharToPool(*gate);
        // A position and a scale unlike the defaults, so the test can see both carried over to the
        // character.
        placeholder = &Obj("Guard1", {5, 1, 0});
        placeholder->SetLocalScale({2, 2, 2});
        Obj("Seat");
    }
    // The record is put into the game's list first and returned as a shared pointer, so what a
    // test sets on it afterwards is what the mount reads.
    static std::shared_ptr<Model::InstanceModel::IMRole> Saved(const std::string& name) {
        auto r = std::make_shared<Model::InstanceModel::IMRole>();
        r->Name = name;
        Game().RoleStatusList.push_back(r);
        return r;
    }
    // The object the row first names. Once its NPC is mounted, the registry returns the character
    // under that name, so this pointer is the only way to compare the two.
    zn::SceneObject* placeholder = nullptr;
};

// The character from the pool takes the placeholder's name, place, scale, parent and registry entry, gets the tag
// "NPC" and its controller set from the row; the other row on the same object lands on the character.
TEST_F(MountNPC, TheCharacterReplacesItsPlaceholderAndTakesTheRowsOnTheSameObject) {
    SetUpGuard();
    Game().DifficultyLevel = 2;

    LMapStatus::MountAllWithOutNPCScript(*gate, Mounted());
    EXPECT_EQ(Mounted(), (std::vector<int>{52}));  // rows on an NPC's object wait for the NPC
    // The second pass mounts the NPC and, straight after it, the other rows on its object; hence
    // 50 and then 51 behind the 52 of the first pass.
    LMapStatus::SynchronousMountAllNPC(*gate);

    EXPECT_EQ(Mounted(), (std::vector<int>{52, 50, 51}));
    zn::SceneObject* npc = gate->FindObj("Guard1").Get();
    ASSERT_TRUE(npc);
    EXPECT_NE(npc, placeholder);
    EXPECT_EQ(npc->Name(), "Guard1");
    // Renamed so that a search for "Guard1" can't find the old object beside the character that
    // now bears the name.
    EXPECT_EQ(placeholder->Name(), "Guard1_Destroy");
    EXPECT_EQ(npc->Tag(), "NPC");
    EXPECT_EQ(npc->Parent(), &gate->Owner());
    EXPECT_EQ(npc->Position(), zn::Vec3(5, 1, 0));
    EXPECT_EQ(npc->LocalScale(), zn::Vec3(2, 2, 2));
    EXPECT_TRUE(npc->ActiveSelf());
    EXPECT_EQ(npc->GetComponent<CharCtr>()->m_CharDeadPrefabName, "SlimeDead");
    auto* model = npc->GetComponent<CharInstanceModel>();
    ASSERT_TRUE(model && model->RoleStatus);
    EXPECT_NE(npc->GetComponent<ObjStatus>(), nullptr);
    // Row 51 says "false" where a blank would give true, so the value shows that the row was read
    // onto the character.
    EXPECT_FALSE(npc->GetComponent<ObjStatus>()->IsFarDisable);

    auto* ai = npc->GetComponent<AIContorller>();
    ASSERT_TRUE(ai);
    EXPECT_TRUE(ai->Enabled());
    EXPECT_TRUE(ai->SaveStatus);
    EXPECT_EQ(ai->AppointModel, "Patrol");
    EXPECT_FLOAT_EQ(ai->LimitHP, 0.5f);
    EXPECT_EQ(ai->ChangeSideNum, CampType::ZYZX);
    EXPECT_FLOAT_EQ(ai->WarnDistanceX, 9);
    // Paramet7 is blank and gives 0, the same as for a spawner.
    EXPECT_FLOAT_EQ(ai->ChaseDistanceLimit, 0);
    EXPECT_EQ(ai->SelfType, Model::Entity::NpcType::Store);
    EXPECT_FALSE(ai->IsOnlyUseSelfDrop);
    EXPECT_EQ(ai->SelfDropName, "dropX");
    EXPECT_EQ(ai->InitSideNum, CampType::Monster);
    EXPECT_FALSE(ai->ShowBossBloodVolume);
    EXPECT_EQ(ai->GrowthModel, "Slime");
    EXPECT_TRUE(ai->DisableAI);
    EXPECT_FLOAT_EQ(ai->WarnDistanceY, 4);
}

// A saved record of the NPC, or of its caster double, that is dead or out of life keeps the NPC away; the row
// still counts and the placeholder stays. A living saved record puts the NPC where it was saved.
TEST_F(MountNPC, ASavedDeadRecordKeepsTheNpcAwayAndALivingOnePlacesIt) {
    // The flag and the life count each keep the NPC away on their own: dead with 5 life left, and
    // not dead with 0. The living case must stay last, because it replaces the placeholder that
    // the other cases expect to find untouched.
    const struct {
        const char* name;
        bool dead;
        int hp;
        bool created;
    } cases[] = {{"Guard1", true, 5, false},
                 {"Guard1", false, 0, false},
                 {"Guard1_Caster", true, 5, false},
                 {"Guard1", false, 5, true}};
    SetUpGuard();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.dead ? " dead" : " alive") + " hp " + std::to_string(c.hp));
        Game().RoleStatusList.clear();
        // Without this, row 50 would still be recorded from the previous case and would be
        // skipped, so the new record would never be looked at.
        Mounted().clear();
        auto record = Saved(c.name);
        record->IsDead = c.dead;
        record->CurHP = c.hp;
        // Differs from the placeholder's (5, 1, 0), so the position shows which of the two sources
        // was used.
        record->PositionX = 12;
        record->PositionY = 3;
        LMapStatus::SynchronousMountAllNPC(*gate);
        // Only the first id is compared: row 50 has to be recorded in all four cases, including
        // those where no character is made.
        EXPECT_EQ(Mounted().front(), 50);
        zn::SceneObject* now = gate->FindObj("Guard1").Get();
        EXPECT_EQ(now != placeholder, c.created);
        if (c.created) {
            EXPECT_EQ(now->Position(), zn::Vec3(12, 3, 0));
        } else {
            EXPECT_EQ(placeholder->Name(), "Guard1");
        }
    }
}

// Born far from the gate camera, the NPC starts switched off; a role the pool lacks is logged and skipped.
TEST_F(MountNPC, FarFromTheCameraItStartsOffAndAMissingTemplateIsLogged) {
    log.Expect("创建NPC失败！角色名：Ghost");
    // Only the role cell is filled. Both rows get an object, so the second can fail only for want
    // of a "Ghost" in the pool.
    WriteGateObjects(kHeader, Line(1, "NPC", {"Slime"}, "Far") + Line(2, "NPC", {"Ghost"}, "Lost"));
    Template("Slime");
    CharPoolManager::LoadGateCharToPool(*gate);
    Obj("Far", {100, 0, 0});
    Obj("Lost");

    LMapStatus::SynchronousMountAllNPC(*gate);

    zn::SceneObject* far = gate->FindObj("Far").Get();
    ASSERT_TRUE(far && far->GetComponent<AIContorller>());
    // The character is switched off only after it is complete: its controller is already attached
    // and the registry already points to it.
    EXPECT_FALSE(far->ActiveSelf());
    EXPECT_FALSE(far->GetComponent<AIContorller>()->AppointModel);  // an empty cell appoints no model
    EXPECT_EQ(gate->FindObj("Lost")->Name(), "Lost");
    EXPECT_TRUE(log.Saw("创建NPC失败！角色名：Ghost"));
    // The row without a character is recorded too, so it isn't tried again on the next call.
    EXPECT_EQ(Mounted(), (std::vector<int>{1, 2}));
}

// Characters made without a name of their own count on in one run.
TEST_F(MountNPC, UnnamedCharactersAreNumberedAcrossTheRun) {
    WriteGateObjects(kHeader, "");
    Template("Slime");
    Template("Golem");
    CharPoolManager::LoadGateCharToPool(*gate);
    // The counter is static and other tests may have raised it already, so the expected names are
    // worked out from its present value.
    const int before = LMapStatus::NewObjID;
    auto a = LMapStatus::CreateChar(gate, "Slime", std::nullopt, 1, "StandBy");
    // An empty string counts as no name, just like nullopt. Both roles draw on one counter: if it
    // stood at 4, the names would be Slime_new5 and Golem_new6.
    auto b = LMapStatus::CreateChar(gate, "Golem", std::string(), 1, "StandBy");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Name(), "Slime_new" + std::to_string(before + 1));
    EXPECT_EQ(b->Name(), "Golem_new" + std::to_string(before + 2));
    EXPECT_FALSE(LMapStatus::CreateChar(gate, "Nobody", std::nullopt, 1, "StandBy"));
    // The refused "Nobody" returns null and leaves no entry here.
    EXPECT_EQ(LMapStatus::CreatedObjList.size(), 2u);
}

// Collects role names from three kinds of rows of one gate, in table order. For a spawner the name
// is the part before the first colon, for a lair the fifth part of an entry, for an NPC the first
// cell.
TEST_F(Mount, RoleListNamesTheRolesOfSpawnersLairsAndNpcsWithoutWeights) {
    // Blank entries and entries without a name, such as ":lv1:5" and "5*0*0*0**1", are passed over
    // here, although a blank lair entry fails when the row is mounted. Row 3 belongs to gate 1,
    // and the chair's "Sofa" is no role.
    WriteTable("GateObject",
               "ID,GateID,Name,Type,Paramet1,Paramet2\n"
               "1,2,Spawn,NPCBorn,true,Slime:lv1:60||Golem:lv1:40|:lv1:5\n"
               "2,2,Lair,MonsterLairObj,1*0*0*0*Bat*2||5*0*0*0**1,\n"
               "3,1,Other,NPC,Warden,\n"
               "4,2,Guard,NPC,Warden,\n"
               "5,2,Seat,Chair,Sofa,\n");
    // The controller read the gate-object table when it was made: read it again with these rows.
    Model::DAL::DBase::UnLoad<Model::Entity::EGateObject>();
    // The index was built from the old rows, so unloading the table alone would leave lookups by
    // gate on stale data.
    Model::Logic::LObjectIndex::ClearIndex(typeid(Model::Entity::EGateObject));
    EXPECT_EQ(LMapStatus::ListRoleList(2), (std::vector<std::string>{"Slime", "Golem", "Bat", "Warden"}));
}

// The effects of a role's skill events, its missiles and what those missiles launch and play.
TEST_F(Mount, RoleEffectListFollowsSkillEventsAndMissiles) {
    // The quotes keep "1,2" in one cell; these are two event ids. The Bat's rows are there to be
    // left out of the Slime's list.
    WriteTable("Skills", "ID,ClipName,CharName,EventID\n1,Slime_Spit_1,Slime,\"1,2\"\n2,Bat_Bite_1,Bat,4\n");
    WriteTable("SkillEmphasis", "ID,SkillID,Role,AddEventIDs\n1,1,Slime,3\n2,2,Bat,4\n");
    WriteTable("ModelEvents",
               "ID,Paramet1,Paramet3\n1,PlayEffectByPos,fxA\n2,LaunchMissile,Arrow\n3,PlayObstacleEffect,fxC\n"
               "4,PlayEffectBindObj,fxD\n");
    WriteTable("GameObject", "ID,ObjectName,EffectsName\n10,Arrow,fxArrow\n11,Shard,fxShard\n12,Rock,fxRock\n");
    // A chain of two missiles: event 2 launches Arrow, whose own event launches Shard, which plays
    // fxShardHit. Nothing launches Rock, so neither of its effects may appear.
    WriteTable("GameObjectEvent",
               "ID,ObjectID,EventName,EventParam2\n1,10,LaunchMissile,Shard\n2,11,PlayEffectBindObj,fxShardHit\n"
               "3,12,PlayEffectByPos,fxRockHit\n");
    // The order is part of the result: first the effects of the skill's events, with the one added
    // through SkillEmphasis (event 3, fxC), then each missile's own effect followed by what that
    // missile launches or plays.
    EXPECT_EQ(LMapStatus::ListRoleSkillEffectList("Slime"),
              (std::vector<std::string>{"fxA", "fxC", "fxArrow", "fxShard", "fxShardHit"}));
}

}  // namespace

namespace {

// Spread over time, the NPCs come one per 0.1 s step, each with the rows on its object.
TEST_F(MountNPC, TheRoutineMountsOneNpcPerStep) {
    WriteGateObjects(kHeader,
                     Line(1, "NPC", {"Slime"}, "A") + Line(2, "NPC", {"Slime"}, "B") + Line(3, "ObjStatus", {}, "B"));
    Template("Slime");
    CharPoolManager::LoadGateCharToPool(*gate);
    zn::SceneObject& a = Obj("A");
    zn::SceneObject& b = Obj("B");

    // The first NPC is mounted inside this call, before any frame has run. B still has its
    // placeholder, and its ObjStatus row is waiting along with it.
    LMapStatus::MountAllNPC(*gate);
    EXPECT_EQ(Mounted(), (std::vector<int>{1}));
    EXPECT_NE(gate->FindObj("A").Get(), &a);
    EXPECT_EQ(gate->FindObj("B").Get(), &b);
    // Twelve frames take the routine past its next step, which brings B and then the row on B's
    // object.
    Frames(12);
    EXPECT_EQ(Mounted(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(gate->FindObj("B")->GetComponent<ObjStatus>(), nullptr);
}

// The camera takes a copy of every game component of the gate's art, fields and all; a second call replaces the
// copies; only components of one type copy onto each other.
TEST_F(Mount, TheCameraCopiesTheArtsEffectsAndReplacesThemOnTheNextCall) {
    WriteGateObjects(kHeader, "");
    // Any game component will do as the source; this one offers a string, a number and a vector to
    // compare after the copy.
    auto& source = root->FindChild("Art")->AddComponent<SwitchObjCtr>();
    source.DoorListName = "D1|D2";
    source.FocusTime = 3;
    source.FocusCameraRelativePos = {1, 2, 3};

    LMapStatus::MountCameraAfterEffects(camera);
    // The second call must remove the copies of the first, or the camera would end up with two
    // components and the list with two entries.
    LMapStatus::MountCameraAfterEffects(camera);

    ASSERT_EQ(camera->GetComponents<SwitchObjCtr>().size(), 1u);
    const auto* copy = camera->GetComponent<SwitchObjCtr>();
    EXPECT_EQ(copy->DoorListName, "D1|D2");
    EXPECT_FLOAT_EQ(copy->FocusTime, 3);
    EXPECT_EQ(copy->FocusCameraRelativePos, zn::Vec3(1, 2, 3));
    ASSERT_EQ(LMapStatus::CameraAfterEffectList.size(), 1u);
    // The list has to point to the component now on the camera, not to the one from the first call
    // that was replaced.
    EXPECT_EQ(LMapStatus::CameraAfterEffectList[0].Get(), copy);
    // Copying between two different component types throws; the mismatch isn't skipped silently.
    EXPECT_THROW(LMapStatus::AttrCopy(source, *cameraCtr), zn::Error);
}

}  // namespace
