// Cool-downs, casting other skills and further events of the same area.
#include <gtest/gtest.h>

#include <memory>

#include "EventStage.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "npc/AIContorller.h"
#include "npc/NPCFightAction.h"
#include "presentation/GamePlayCameraCtr.h"
#include "skills/SkillCoolTimeInfo.h"
#include "world/GateController.h"

using Model::InstanceModel::IMRoleSkillCast;

// Runs skill events against characters built for each test and checks the traces they leave:
// remaining cool-downs, a forbidden-turn time, or the clip an animator shows. Most tests build an
// event by hand with Event, pass it to Run with an actor and its targets, and read the result
// straight away; delayed casts need Frames in between. Two fixtures derive from this one: one adds
// event rows that name each other, the other adds castable skills, a gate camera and slimes that
// know them. Tables and shared pointers such as the gate camera have to be in place before the
// event that uses them runs.
class SkillControl : public eventstage::Stage {
protected:
    // Cast records of these skills, each cooling down for 5 s.
    static void CoolingDown(CharCtr& c, std::initializer_list<int> skills) {
        for (int id : skills) {
            auto cast = std::make_shared<IMRoleSkillCast>();
            cast->SkillID = id;
            cast->CurrentCoolingTime = 5;
            c.model->RoleStatus->SkillCastList->push_back(cast);
        }
    }
    // Returns the first record with this id. The -1 tells a missing record from a cool-down that
    // has ended, which reads 0.
    static float CoolingOf(CharCtr& c, int skill) {
        for (const auto& cast : *c.model->RoleStatus->SkillCastList)
            if (cast->SkillID == skill) return cast->CurrentCoolingTime;
        return -1;
    }
};

TEST_F(SkillControl, ClearingTheOtherCoolDownsKeepsEveryIdFoundInsideTheText) {
    CharCtr& c = Make("Heroine", kHeroine, 0);
    // The ids probe a match by contained text: "1012" contains 101 and 12, so both keep their 5 s
    // though nobody named them. 7 does not occur in it, and 1013 shares only the first three
    // digits, so those two drop to 0.
    CoolingDown(c, {1012, 101, 12, 7, 1013});
    Run(Event("ClearOtherSkillCoolingTime", {"1012"}, false), c, {}, false);
    EXPECT_FLOAT_EQ(CoolingOf(c, 1012), 5);
    EXPECT_FLOAT_EQ(CoolingOf(c, 101), 5);
    EXPECT_FLOAT_EQ(CoolingOf(c, 12), 5);
    EXPECT_FLOAT_EQ(CoolingOf(c, 7), 0);
    EXPECT_FLOAT_EQ(CoolingOf(c, 1013), 0);
    // 1012 and 101 still hold 5 s from the run before, so their zeroes below can only come from
    // this event.
    Run(Event("ClearAllSkillCoolingTime", {}, false), c, {}, false);
    EXPECT_FLOAT_EQ(CoolingOf(c, 1012), 0);
    EXPECT_FLOAT_EQ(CoolingOf(c, 101), 0);
}

TEST_F(SkillControl, ASkillWithoutMotionCoolsDownByItsName) {
    WriteTable("Skills", "ID,CharName,ClipName,SkillCoolingTime\n1601,Zirireve,JN_Heal_1601,4\n");
    CharCtr& c = Make("Heroine", kHeroine, 0);
    auto e = Event("TaggerCoolingTime", {}, false);
    e->SkillID = 1601;
    Run(e, c, {}, false);
    // The heroine gets no cast record for 1601 here. The time is kept in a separate list whose key
    // is the clip name from the row, and its 4 s come from the row's SkillCoolingTime.
    const auto info = CharInstanceModel::GetOne(c.model->allNoMotionSkillCoolingTimeList, "JN_Heal_1601");
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->currentCoolingTime, 4);
}

// Adds event rows whose ids and indexes disagree: 7, 9 and 5 carry the indexes 1, 2 and 3. Row 10
// names itself, 11 and 12 name each other, and 12 also names 7, so that something is left to run
// after the circle is cut. The quotes around "11,7" keep the two ids in one cell.
class FurtherEvents : public SkillControl {
protected:
    void SetUp() override {
        SkillControl::SetUp();
        // Each "ForbidChangeForward" leaves its number on the actor, so the last one run shows.
        WriteTable("ModelEvents",
                   "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4\n"
                   "7,1,SkillEvent,ForbidChangeForward,1,,\n"
                   "5,3,SkillEvent,ForbidChangeForward,3,,\n"
                   "9,2,SkillEvent,ForbidChangeForward,2,,\n"
                   "10,1,SkillEvent,AreaEventTrigger,10,,\n"
                   "11,1,SkillEvent,AreaEventTrigger,12,,\n"
                   "12,1,SkillEvent,AreaEventTrigger,\"11,7\",,\n"
                   "13,1,SkillEvent,Knockback,10,2,0.5\n");
    }
    // The event of a row, run on an area as the executor would build it.
    static SkillEventsAct::EventPtr RowEvent(int id) {
        // The row is dereferenced at once, so the id must be in the ModelEvents table written
        // before this call.
        auto e =
            std::make_shared<SkillEventAnalysisInfo>(0, *Model::Logic::LBase::Get<Model::Entity::EModelEvents>(id));
        // AreaEventTrigger does nothing off an area, so without this flag the tests on repeats and
        // depth would have nothing to see.
        e->BaseOnArea = true;
        return e;
    }
};

TEST_F(FurtherEvents, RunInTheOrderOfTheirIndexWhateverTheWrittenOrder) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    // By index the rows run 7, 9, 5 and leave 1, 2, then 3. Written order or order by id would
    // both end with row 9 and leave 2. The comma at the end names no further event.
    Run(Event("AreaEventTrigger", {"7,5,9,"}), actor, {&target});
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 3);

    log.Expect("AreaEventTrigger not find event id:4");
    // Id 4 has no row. It is logged and skipped, and row 9 after it still runs and leaves 2.
    Run(Event("AreaEventTrigger", {"4,9"}), actor, {&target});
    EXPECT_TRUE(log.Saw("Heroine skill 0 AreaEventTrigger not find event id:4"));
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 2);

    // Only on an area.
    Run(Event("AreaEventTrigger", {"7"}, false), actor, {}, false);
    // Row 7 would have left 1, so the 2 of the run before shows that nothing ran.
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 2);
}

TEST_F(FurtherEvents, AnEventThatNamesItselfRunsOnceAndIsLoggedNotRepeated) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    log.Expect("AreaEventTrigger repeats event id:");
    Run(RowEvent(10), actor, {&target});
    EXPECT_TRUE(log.Saw("repeats event id:10"));

    // Two rows that name each other: the circle is cut where it closes, the rest still runs.
    Run(RowEvent(11), actor, {&target});
    EXPECT_TRUE(log.Saw("repeats event id:11"));
    // Row 11 calls 12, which calls 11 again and is stopped there; 12 then goes on to its second
    // id, 7, which leaves this 1.
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 1);
}

TEST_F(FurtherEvents, AChainTooDeepIsCutAndSaysSo) {
    // Rows 100 to 139 each name the next: no row repeats, but the chain is cut where it grows too deep.
    std::string rows = "ID,IndexID,FunctionName,Paramet1,Paramet2\n";
    // Forty rows lead to row 140, far past the 16 levels the log line names, so the 4 it would
    // leave must not appear.
    for (int id = 100; id < 140; ++id)
        rows += std::to_string(id) + ",1,SkillEvent,AreaEventTrigger," + std::to_string(id + 1) + "\n";
    rows += "140,1,SkillEvent,ForbidChangeForward,4\n";
    WriteTable("ModelEvents", rows);
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    log.Expect("AreaEventTrigger calls further events more than 16 deep");
    Run(RowEvent(100), actor, {&target});
    EXPECT_TRUE(log.Saw("AreaEventTrigger calls further events more than 16 deep"));
    // Tells the two guards apart: the depth limit cut this chain, not the check for repeated ids.
    EXPECT_FALSE(log.Saw("repeats"));
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 0) << "the end of the chain is never reached";
}

TEST_F(FurtherEvents, TakeOverTheAreaOfTheEventThatNamesThem) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& target = Make("Slime", kSlime, 2);
    Run(Event("AreaEventTrigger", {"13"}), actor, {&target});
    EXPECT_TRUE(S(target).m_IsDisable) << "the knock-back ran on the area's target";
}

TEST_F(SkillControl, RecognisedKindsThatDoNothingOnlyReadTheirParameter) {
    CharCtr& c = Make("Heroine", kHeroine, 0);
    Run(Event("SetSkillCast", {}, false), c, {}, false);
    // The missing parameter at index 0 gives exactly one info line, the one trace this event is
    // checked for.
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:SetSkillCast index:0"), 1);
}

// Sets up skills whose clip names end in their ids, so a cast can be recognised by the clip shown.
// Only 501 has a cool-down, 4 s, which the last test reads back.
class Casting : public SkillControl {
protected:
    void SetUp() override {
        SkillControl::SetUp();
        WriteTable("Skills",
                   "ID,CharName,ClipName,IsBreakOther,SkillCoolingTime\n"
                   "500,Slime,CS_Hit_500,True,0\n"
                   "501,Slime,CS_Hit_501,True,4\n"
                   "502,Slime,CS_Hit_502,True,0\n");
        // Skills start only in a gate, which has its camera.
        zn::SceneObject& camera = zn::SceneObject::Create("Gate Camera");
        camera.AddComponent<GamePlayCameraCtr>();
        Model::Logic::LWeather::GateCameraObj = camera;
    }
    // A slime that knows the skills (it has their cast records).
    CharCtr& Slime(const std::string& name, float x, std::initializer_list<int> skills = {500, 501, 502}) {
        // Names may repeat between slimes, as several tests need. An empty skill list gives a
        // slime without cast records, which then cannot cast by event.
        CharCtr& c = Make(name, kSlime, x);
        for (int id : skills) {
            auto cast = std::make_shared<IMRoleSkillCast>();
            cast->SkillID = id;
            cast->CommandID = 1;
            c.model->RoleStatus->SkillCastList->push_back(cast);
        }
        return c;
    }
    // Compares the clip shown now, so it answers for the present moment and does not remember a
    // cast whose clip has given way to another.
    static bool Casts(CharCtr& c, int skill) {
        return Shown(c) == zn::Animator::StringToHash("CS_Hit_" + std::to_string(skill));
    }
};

TEST_F(Casting, AnotherSkillIsCastByChanceOnTheFirstTargetOfThatName) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& shell = Slime("Slime_Caster", 2);
    CharCtr& first = Slime("Slime_1", 4);
    CharCtr& second = Slime("Slime_2", 6);
    // The name matches as part of a target's name: all three contain "Slime". The shell is
    // skipped, the next match casts, and the search ends there, so the second slime stays idle.
    Run(Event("ExcuteOtherSkill", {"501", "Slime", "0"}), actor, {&shell, &first, &second});
    EXPECT_FALSE(Casts(shell, 501)) << "caster shells are passed over";
    EXPECT_TRUE(Casts(first, 501));
    EXPECT_FALSE(Casts(second, 501));

    // A fixed seed makes the thirty draws below the same on every run.
    zn::Random::Seed(7);
    for (int i = 0; i < 30; ++i) Run(Event("ExcuteOtherSkill", {"502", "Slime_2", "0", "0.005"}), actor, {&second});
    EXPECT_FALSE(Casts(second, 502)) << "0.5 in 100 never reaches the lowest draw";

    // Without a cast record of it, a character does not cast the skill.
    CharCtr& stranger = Slime("Slime_3", 8, {});
    Run(Event("ExcuteOtherSkill", {"501", "Slime_3", "0"}), actor, {&stranger});
    EXPECT_FALSE(Casts(stranger, 501));
    EXPECT_TRUE(stranger.model->RoleStatus->SkillCastList->empty()) << "it is asked as already cast: no record is made";
}

TEST_F(Casting, OffAnAreaTheCasterIsTheObjectOfExactlyThatName) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    // Made first and with a name that begins with "Slime_2", so a search by partial name could
    // pick it in place of the right one.
    CharCtr& longer = Slime("Slime_22", 2);
    CharCtr& named = Slime("Slime_2", 4);
    Run(Event("ExcuteOtherSkill", {"501", "Slime", "0"}, false), actor, {}, false);
    EXPECT_FALSE(Casts(longer, 501));
    EXPECT_FALSE(Casts(named, 501));
    Run(Event("ExcuteOtherSkill", {"501", "Slime_2", "0"}, false), actor, {}, false);
    EXPECT_FALSE(Casts(longer, 501));
    EXPECT_TRUE(Casts(named, 501));
}

TEST_F(Casting, ADelayedCastWithNothingToWaitOnIsDroppedWithALogLine) {
    CharCtr& actor = Slime("Slime", 0);
    log.Expect("has nothing to wait on");
    Run(Event("ExcuteOtherSkill", {"501", "", "0.5"}, false), actor, {}, false);
    Run(Event("ExcuteCharSkill", {"502", "Slime", "0.5"}), actor, {&actor});
    EXPECT_TRUE(log.Saw("the delayed cast of skill 501 has nothing to wait on"));
    EXPECT_TRUE(log.Saw("the delayed cast of skill 502 has nothing to wait on"));
    // Half a second is about 30 frames, so 40 would have shown a cast that was merely late.
    Frames(40);
    EXPECT_FALSE(Casts(actor, 501));
    EXPECT_FALSE(Casts(actor, 502));
}

TEST_F(Casting, ADelayedCastWaitsForGameTime) {
    CharCtr& actor = Slime("Slime", 0);
    // The last argument is the object the delayed cast waits on; without it the cast is dropped,
    // as the test above shows.
    Run(Event("ExcuteOtherSkill", {"501", "", "0.5"}, false), actor, {}, false, &actor);
    Frames(20);
    EXPECT_FALSE(Casts(actor, 501));
    zn::Time::SetScale(0);
    // Counted, these 30 frames would make 50 with the 20 before, well past the delay. Only 20 + 12
    // = 32 frames of running time count in the end.
    Frames(30);
    EXPECT_FALSE(Casts(actor, 501)) << "a stopped game does not count";
    zn::Time::SetScale(1);
    Frames(12);
    EXPECT_TRUE(Casts(actor, 501));
}

TEST_F(Casting, AChargeReleasesTheSkillOfTheLongestChargeItReached) {
    // Each entry pairs the frames needed with a skill, and the highest threshold reached wins
    // wherever it stands: 45 reaches 0 and 30 but not 60, so 501 is cast. In the last table 10
    // misses 30 and the other entry names no skill, so 0 stands for no cast.
    const struct {
        const char* table;
        int held, skill;
    } cases[] = {{"30,501|60,502|0,500", 45, 501},
                 {"30,501|60,502|0,500", 10, 500},
                 {"30,501|60,502|0,500", 90, 502},
                 {"30,501|junk", 10, 0}};
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& c = Slime("Slime", x += 20);
        // PowerStorage holds the frame the charge began, so the time held is the current frame
        // less this value. No frame may pass between this line and the run, or the charge would
        // grow.
        c.PowerStorage = static_cast<int>(zn::Time::FrameCount()) - k.held;
        Run(Event("ExcutePowerStorageSkill", {k.table, "", "0"}, false), c, {}, false);
        for (int skill : {500, 501, 502}) EXPECT_EQ(Casts(c, skill), skill == k.skill) << k.table << " " << k.held;
    }
}

TEST_F(Casting, EveryCharacterOfTheRoleCastsButNoClone) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& slime = Slime("Slime", 2);
    CharCtr& clone = Slime("Slime_Goust", 4);
    clone.Owner().AddComponent<ReplisomeObj>();
    CharCtr& bat = Make("Bat", kBat, 6);
    Run(Event("ExcuteCharSkill", {"502", "Slime", "0"}), actor, {&slime, &clone, &bat});
    EXPECT_TRUE(Casts(slime, 502));
    EXPECT_FALSE(Casts(clone, 502));
    EXPECT_FALSE(Casts(bat, 502));
}

TEST_F(Casting, OneDrawDecidesForTheWholeRole) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    zn::Random::Seed(3);
    int all = 0, none = 0;
    float x = 0;
    for (int run = 0; run < 12; ++run) {
        // Entries in braces are evaluated left to right, so x grows in order: 10, 20, 30 in the
        // first run. Fresh slimes each time keep an earlier cast from being counted again.
        std::vector<CharCtr*> slimes = {&Slime("Slime", x += 10), &Slime("Slime", x += 10), &Slime("Slime", x += 10)};
        Run(Event("ExcuteCharSkill", {"502", "Slime", "0", "0.5"}), actor, slimes);
        int cast = 0;
        for (CharCtr* s : slimes) cast += Casts(*s, 502) ? 1 : 0;
        // A draw for each slime would soon give 1 or 2 casts of 3; a single draw for the event
        // gives all or none.
        EXPECT_TRUE(cast == 0 || cast == 3) << "run " << run << ": " << cast << " of 3";
        (cast == 3 ? all : none) += 1;
    }
    // Both results have to occur, or an event that ignored its chance of 0.5 would pass as well.
    EXPECT_GT(all, 0);
    EXPECT_GT(none, 0);
}

TEST_F(Casting, OffAnAreaTheRoleIsLookedUpInTheGateAndMayWait) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& slime = Slime("Slime", 2);
    CharCtr& resting = Slime("Slime", 4);
    resting.Owner().SetLayer(14);
    CharCtr& stray = Slime("Slime", 6);  // not one of the gate's objects
    zn::SceneObject& gate = zn::SceneObject::Create("Gate");
    gate.SetActive(false);  // holds the gate's objects only
    auto& controller = gate.AddComponent<GateController>();
    // The resting slime is in this list and is ruled out by its layer alone; the stray has the
    // right layer but is not listed.
    controller.allObjList = {{"a", slime.OwnerRef()}, {"b", resting.OwnerRef()}, {"c", actor.OwnerRef()}};
    Model::Logic::LMapStatus::GateObjController = &controller;

    Run(Event("ExcuteCharSkill", {"502", "Slime", "0.5"}, false), actor, {}, false, &actor);
    Frames(20);
    EXPECT_FALSE(Casts(slime, 502));
    Frames(20);
    EXPECT_TRUE(Casts(slime, 502));
    // Checked after the first slime has cast, so the wait cannot be what keeps these two idle.
    EXPECT_FALSE(Casts(resting, 502)) << "off the characters' layer";
    EXPECT_FALSE(Casts(stray, 502));
}

TEST_F(Casting, TheNextFightStepIsAskedOfTheActorsOwnNpcRecord) {
    CharCtr& slime = Slime("Slime", 0);
    Run(Event("ExcuteAINextCommand", {}, false), slime, {}, false);  // no NPC controller: nothing to ask
    auto& ai = slime.Owner().AddComponent<AIContorller>();
    // Switched off, the controller does not act by itself, so its character is set by hand and
    // only the event drives the fight action.
    ai.SetEnabled(false);
    ai.charCtr = &slime;
    auto fight = std::make_shared<NPCFightAction>(slime.Owner());
    ai.imNPC->ActionList.push_back(fight);
    Run(Event("ExcuteAINextCommand", {}, false), slime, {}, false);
    EXPECT_TRUE(fight->IsChaseSkillEnd) << "the fight action took the command and closed its last skill";
}

TEST_F(Casting, ACoolDownStartsFromTheSkillRow) {
    CharCtr& c = Slime("Slime", 0);
    auto e = Event("TaggerCoolingTime", {}, false);
    // The event's SkillID picks the row: 501 puts its 4 s on the slime's own cast record, while
    // the record of 500 stays at 0.
    e->SkillID = 501;
    Run(e, c, {}, false);
    EXPECT_FLOAT_EQ(CoolingOf(c, 501), 4);
    EXPECT_FLOAT_EQ(CoolingOf(c, 500), 0);
}
