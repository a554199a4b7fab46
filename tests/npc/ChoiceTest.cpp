// The common work of every action, and the chooser that runs, breaks, resumes and switches them.
#include <gtest/gtest.h>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/npc/LNPCAI.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "NpcFixture.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "npc/ActionTimeLine.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "npc/NPCTownActions.h"

using namespace npctest;
using Model::Entity::MoveType;
using Model::Entity::NPCActionType;

// Exercises a running action and the chooser that decides which action runs. The first tests call
// an action's own methods: countdown, time line, movement, arrival and the story callback. The
// later ones call LNPCAI directly, one call standing for one frame, and read the outcome from the
// NPC's CurrentAction and PreviousAction and from the action's State. A running action goes on
// until a higher one breaks it or it ends, and the next call then switches, resumes or starts a
// new run. The last group changes life between calls to move a fight from one step to another.
class Choice : public NpcFixture {};

TEST_F(Choice, AnActionCountsItsTimeDownAndStartsItsTimeLineOnceARunAndEndsItOnExit) {
    // The event row belongs to owner 12, so the action with ID 12 gets a time line and the one
    // with ID 13 does not.
    WriteTable("ActionEvent", "ID,IndexID,Type,OwnerID,Frame\n1,1,ShowTips,12,0\n");
    AIContorller& ai = MakeNpc(kGuard);
    NPCAction owned(ai.Owner());
    NPCAction plain(ai.Owner());
    owned.ActionID = 12;
    plain.ActionID = 13;
    EXPECT_EQ(owned.SelfAICtr.Get(), &ai);
    EXPECT_EQ(owned.State, NPCActionState{});
    owned.Init();
    EXPECT_EQ(owned.State, NPCActionState::Run);
    // The base class declares itself unable to act. The chooser tests below therefore need a
    // subclass that overrides this.
    EXPECT_FALSE(owned.CanAction());

    // A frame has to pass first so that the time step is above zero; otherwise the countdown check
    // would hold even if nothing were subtracted.
    zn::Runtime::Frame();
    owned.CurrentLastTime = plain.CurrentLastTime = 1;
    owned.Action(*ai.imNPC);
    plain.Action(*ai.imNPC);
    EXPECT_FLOAT_EQ(owned.CurrentLastTime, 1 - zn::Time::Delta());
    EXPECT_GT(zn::Time::Delta(), 0);
    ASSERT_TRUE(owned.TimeLine) << "its event rows give it a time line";
    EXPECT_EQ(owned.TimeLine->Owner().Name(), "StoryObj");
    EXPECT_FALSE(plain.TimeLine);
    // EndAction drops the action's own link to the time line, so a separate reference is kept here
    // to see later whether the object itself went.
    const zn::Ref<zn::SceneObject> holder = owned.TimeLine->OwnerRef();
    owned.Action(*ai.imNPC);
    EXPECT_EQ(owned.TimeLine->OwnerRef(), holder) << "the entry work runs once a run";

    owned.BreakAction();
    EXPECT_EQ(owned.State, NPCActionState::Break);
    owned.EndAction();
    EXPECT_EQ(owned.State, NPCActionState::End);
    // Clearing the entry flag lets the next run do its entry work again, including a new time
    // line.
    EXPECT_FALSE(owned.IsEnterAction);
    EXPECT_FALSE(owned.TimeLine);
    zn::Runtime::Frame();
    EXPECT_FALSE(holder) << "the time line's object went";
}

TEST_F(Choice, MovingHeadsForThePointWithTheRunOrTheLastWalkToMotion) {
    WriteTable("CharActionModel", "ID,ModelName\n1,Town\n");
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1\n"
               "1,1,WalkTo,1,1,True,Sneak\n");
    AIContorller& ai = MakeNpc(kGuard);
    IMNPC& m = *ai.imNPC;
    NPCAction a(ai.Owner());
    a.MoveTo({4, 0, 0}, MoveType::Run);
    // The animator is evaluated by hand before asking which motion plays, because no frame runs
    // between the request and the check.
    ai.charCtr->ani->Evaluate();
    EXPECT_EQ(m.CurrentLookAt, zn::Vec3(4, 0, 0));
    EXPECT_EQ(m.MoveType, MoveType::Run);
    EXPECT_EQ(m.NPCAnimatorState, NPCAnimatorState::NPCRun);
    EXPECT_TRUE(ai.IsMotionPlay("NPCRun"));

    // No walk-to: the plain walk.
    a.MoveTo({5, 0, 0}, MoveType::Walk);
    ai.charCtr->ani->Evaluate();
    EXPECT_TRUE(ai.IsMotionPlay("NPCWalk"));
    EXPECT_EQ(m.NPCAnimatorState, NPCAnimatorState::NPCWalk);
    // The animator's integer parameter carries the same number as the state enum, so the two have
    // to change together.
    EXPECT_EQ(ai.charCtr->ani->GetInt("NPCState"), static_cast<int>(NPCAnimatorState::NPCWalk));

    // The row's walk-to is level 1, the appended one level 2: the last in the list is the row's own.
    m.LoadActionModel(ai, "Town");
    // One row yields two walk-to actions, the row's own with motion Sneak and the appended one.
    // Which of them supplies the walking motion depends on their order in the list.
    ASSERT_EQ(m.ActionList.size(), 2u);
    a.MoveTo({6, 0, 0}, MoveType::Walk);
    ai.charCtr->ani->Evaluate();
    EXPECT_TRUE(ai.IsMotionPlay("Sneak"));

    // Stopped in the last frame: nothing changes.
    ai.charCtr->m_CharStatesParams->bLastFreamStop = true;
    a.MoveTo({9, 0, 0}, MoveType::Run);
    // Point and move type are still those of the previous call, so the request for 9 and Run was
    // dropped as a whole.
    EXPECT_EQ(m.CurrentLookAt, zn::Vec3(6, 0, 0));
    EXPECT_EQ(m.MoveType, MoveType::Walk);
}

TEST_F(Choice, ArrivingIsWithinAThirdOfAUnitAndAPointAtDepthZeroPullsTheNpcOntoIt) {
    AIContorller& ai = MakeNpc(kGuard);
    NPCAction a(ai.Owner());
    struct Case {
        zn::Vec3 at, target;
        bool arrived;
        zn::Vec3 after;
    };
    // The first two cases are about 0.22 away and count as arrived. Only the first has a target
    // depth of exactly 0, so only there is the NPC's depth set to 0; 0.01 leaves it at 0.1. An
    // offset of 0.3 or more is not arrival, and then the position stays untouched.
    for (const Case c :
         {Case{{0, 0, 0.1f}, {0.2f, 0, 0}, true, {0, 0, 0}}, Case{{0, 0, 0.1f}, {0.2f, 0, 0.01f}, true, {0, 0, 0.1f}},
          Case{{0, 0, 0}, {0.3f, 0, 0}, false, {0, 0, 0}}, Case{{1, 1, 0.2f}, {1, 1.31f, 0}, false, {1, 1, 0.2f}}}) {
        ai.Owner().SetPosition(c.at);
        EXPECT_EQ(a.IsMoveTo(c.target), c.arrived) << c.target.x << "," << c.target.y << "," << c.target.z;
        // In the first case x stays 0 although the target is at 0.2: arriving corrects the depth
        // alone.
        EXPECT_EQ(ai.Owner().Position(), c.after);
    }
}

TEST_F(Choice, AStayIsDrawnBetweenItsBounds) {
    bool low = false, high = false;
    // With an even draw, 400 tries miss the lowest or highest sixth of the range with a chance of
    // about 1 in 10 to the 31st, so the two flags do not make the test flaky.
    for (int i = 0; i < 400; ++i) {
        const float t = NPCAction::RandomLastTime(3, 6);
        ASSERT_GE(t, 3);
        ASSERT_LE(t, 6);
        low = low || t < 3.5f;
        high = high || t > 5.5f;
    }
    EXPECT_TRUE(low && high);
    EXPECT_FLOAT_EQ(NPCAction::RandomLastTime(2, 2), 2);
}

TEST_F(Choice, EndingAScriptedActionCallsItsCallbackOnceAndClearsIt) {
    AIContorller& ai = MakeNpc(kGuard);
    NPCAction a(ai.Owner());
    int calls = 0;
    // A story ID that is not empty marks the action as scripted. EndAction looks at it before
    // calling the callback.
    ai.StoryActionID = "77";
    ai.OnComplatedEvent = [&] { ++calls; };
    a.EndAction();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ai.StoryActionID.empty());
    EXPECT_FALSE(ai.OnComplatedEvent);
    EXPECT_TRUE(ai.Enabled()) << "an NPC keeps its controller";
    // Without a scripted action nothing is called.
    ai.OnComplatedEvent = [&] { ++calls; };
    a.EndAction();
    // A callback is set again but the story ID was cleared by the first end, so the count stays at
    // 1.
    EXPECT_EQ(calls, 1);
}

namespace {

using Model::Entity::NPCActionExcuteLevel;
using Model::Logic::LNPCAI;

// An action whose ability the test sets, counting what the chooser asks of it.
class Probe : public NPCAction {
public:
    // The level comes as a plain number so tests can use values without naming an enum entry.
    // IsAuto is switched on because the chooser passes over actions without it.
    Probe(zn::SceneObject& self, int id, int level, NPCActionType type = NPCActionType::Stand) : NPCAction(self) {
        ActionID = id;
        Type = type;
        ExcuteLevel = static_cast<NPCActionExcuteLevel>(level);
        IsAuto = true;
    }
    bool able = true;
    int inits = 0, runs = 0, breaks = 0, updates = 0;
    void Init() override {
        ++inits;
        NPCAction::Init();
    }
    // Only counts. Init, Action and BreakAction also hand on to the base class, so state, entry
    // flag and countdown behave as in a real action.
    void UpdateAction() override { ++updates; }
    bool CanAction() override { return able; }
    void Action(IMNPC& m) override {
        ++runs;
        NPCAction::Action(m);
    }
    void BreakAction() override {
        ++breaks;
        NPCAction::BreakAction();
    }
};

}  // namespace

class Chooser : public NpcFixture {
protected:
    void SetUp() override {
        NpcFixture::SetUp();
        ai = &MakeNpc(kGuard);
        m = ai->imNPC.get();
    }
    // Appends without sorting, so the tests that let the chooser pick add their actions from the
    // highest level down, as a loaded list would have them.
    std::shared_ptr<Probe> Add(int id, int level, NPCActionType type = NPCActionType::Stand) {
        auto p = std::make_shared<Probe>(ai->Owner(), id, level, type);
        m->ActionList.push_back(p);
        return p;
    }
    AIContorller* ai = nullptr;
    IMNPC* m = nullptr;
};

TEST_F(Chooser, AHigherAbleActionBreaksTheRunningOneAndTheBrokenOneResumesAfterIt) {
    auto high = Add(1, 3);
    auto same = Add(2, 2);
    auto low = Add(3, 2);
    // With the level 3 action unable, the two of level 2 are the candidates. Either may be drawn,
    // so the test works with whichever came first.
    high->able = false;
    LNPCAI::ActionExcute(*m);
    const auto first = m->CurrentAction;
    ASSERT_TRUE(first == same || first == low);
    const auto other = first == same ? low : same;
    EXPECT_EQ(first->State, NPCActionState::Run);
    EXPECT_EQ(std::static_pointer_cast<Probe>(first)->runs, 1) << "the new action runs its first frame at once";

    // An able action of the same level never interrupts.
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(m->CurrentAction, first);
    EXPECT_EQ(other->runs, 0);

    // A higher one breaks it in this frame and is switched to in the next.
    high->able = true;
    first->CurrentLastTime = 5;
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(first->State, NPCActionState::Break);
    EXPECT_EQ(m->CurrentAction, first);
    // The two runs are from the first and second call. The third call only broke the action, and
    // its switch to the higher one waits for the fourth.
    EXPECT_EQ(std::static_pointer_cast<Probe>(first)->runs, 2) << "the broken action did not run";
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(m->CurrentAction, high);
    EXPECT_EQ(m->PreviousAction, first);
    EXPECT_EQ(high->inits, 1);

    // The breaker ends: the broken one resumes without Init, its time and entry kept.
    high->able = false;
    high->EndAction();
    // The remaining time is read before the resuming call, which both resumes the action and runs
    // it, taking one time step off.
    const float left = first->CurrentLastTime;
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(m->CurrentAction, first);
    EXPECT_EQ(first->State, NPCActionState::Run);
    EXPECT_EQ(std::static_pointer_cast<Probe>(first)->inits, 1);
    EXPECT_TRUE(first->IsEnterAction);
    EXPECT_FLOAT_EQ(first->CurrentLastTime, left - zn::Time::Delta());
    // PreviousAction holds the broken action only until it is resumed; keeping it longer could
    // resume it a second time.
    EXPECT_FALSE(m->PreviousAction);
    // Every action was updated every frame, running or not.
    EXPECT_EQ(low->updates, 5);
    EXPECT_EQ(high->updates, 5);
}

TEST_F(Chooser, TheTopLevelWithAnAbleActionIsDrawnEvenlyWhateverTheWeights) {
    // Level 5 is unable and level 4 is not auto, so level 3 is the highest that can be drawn from,
    // and the able action of level 2 must not appear.
    auto unable = Add(1, 5);
    auto manual = Add(2, 4);
    auto a = Add(3, 3);
    auto b = Add(4, 3);
    auto low = Add(5, 2);
    unable->able = false;
    manual->IsAuto = false;
    a->ExcuteWeight = 1;
    b->ExcuteWeight = 10;
    int pickedA = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto pick = LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::None, nullptr);
        ASSERT_TRUE(pick == a || pick == b);
        pickedA += pick == a;
    }
    // Even odds give 500 with a standard deviation of about 16, so 80 is five deviations. If the
    // weights 1 and 10 counted, the first would be drawn about 91 times.
    EXPECT_NEAR(pickedA, 500, 80);
    // The candidate list is shared and keeps the result of the last search: the two actions of
    // level 3, without the lower one.
    EXPECT_EQ(LNPCAI::canActionList.size(), 2u);

    // Above level 3 nothing is able but the current action itself, which is taken again.
    EXPECT_EQ(LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::Enforce1, nullptr), nullptr);
    unable->able = true;
    EXPECT_EQ(LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::Enforce1, unable), unable);
    // Its level 5 does not help the current action here: the other able actions of level 3 are
    // taken ahead of it.
    EXPECT_NE(LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::Normal, unable), unable)
        << "the current action only when nothing else is able";
    // The fallback to the current action obeys the auto flag as well, so an able action without it
    // is not taken again.
    unable->IsAuto = false;
    EXPECT_EQ(LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::Enforce1, unable), nullptr);
    // Only a strictly higher level counts: above level 3 the able level-3 current action is not taken again.
    EXPECT_EQ(LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::Enforce1, a), nullptr);
    const auto pick = LNPCAI::FindCanActionByUpLevel(m->ActionList, NPCActionExcuteLevel::Normal, a);
    EXPECT_EQ(pick, b) << "the current action is not among the others";
}

TEST_F(Chooser, AnEndedActionThatIsTheOnlyAbleOneStartsANewRun) {
    auto only = Add(1, 2);
    LNPCAI::ActionExcute(*m);
    only->EndAction();
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(m->CurrentAction, only);
    EXPECT_EQ(only->State, NPCActionState::Run);
    EXPECT_EQ(only->inits, 2);
    // This break has no higher action behind it and nothing was switched to, so the next call
    // starts a fresh run with Init instead of resuming.
    only->BreakAction();
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(only->inits, 3);

    // With nothing able an ended action stays current and is asked again each frame.
    only->able = false;
    only->EndAction();
    LNPCAI::ActionExcute(*m);
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(m->CurrentAction, only);
    EXPECT_EQ(only->State, NPCActionState::End);
    // A never initialised current action is left alone.
    auto fresh = Add(2, 2);
    // A current action that skipped Init has the default state, which is neither running, broken
    // nor ended. The chooser does not run it although it is able.
    m->CurrentAction = fresh;
    LNPCAI::ActionExcute(*m);
    EXPECT_EQ(fresh->runs, 0);
}

TEST_F(Chooser, ASleepingOrPulledNpcUpdatesItsActionsButRunsNone) {
    auto a = Add(1, 2);
    CharStatesParams& s = *ai->charCtr->m_CharStatesParams;
    // The flags are raised one at a time and lowered again, so each is shown to be enough by
    // itself. The two updates counted below are one per flag.
    for (bool* flag : {&s.m_bSleepStatus, &s.m_IsGravity}) {
        *flag = true;
        LNPCAI::ActionExcute(*m);
        *flag = false;
    }
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(a->runs, 0);
    EXPECT_FALSE(m->CurrentAction);
}

TEST_F(Chooser, SwitchingToAFightHandsTheCharacterItsOwnControlAndAnyOtherActionTakesItBack) {
    CharCtr& c = *ai->charCtr;
    auto stand = Add(1, 2);
    auto fight = Add(2, 3, NPCActionType::Fight);
    // The character starts movable and disabled for 2 seconds, so the checks after the switch show
    // that these values were really reset.
    c.IsStatic = false;
    c.m_CharStatesParams->m_DisableLastTime = 2;
    c.m_CharStatesParams->m_IsDisable = true;
    LNPCAI::SwitchAction(*m, stand, true);
    EXPECT_TRUE(c.IsStatic);
    EXPECT_FALSE(c.m_CharStatesParams->m_IsDisable);
    EXPECT_FLOAT_EQ(c.m_CharStatesParams->m_DisableLastTime, 0);
    EXPECT_EQ(c.m_CharStatesParams->m_HandController, 1);
    // For an ordinary action the collider is ignored practically without end; the fight below sets
    // the time back to 0 so that it counts again.
    EXPECT_GT(c.IgnoreCharColliderLastTime, 1e30f);
    EXPECT_EQ(m->NPCAnimatorState, NPCAnimatorState::NPCStandBy);

    LNPCAI::SwitchAction(*m, fight, true);
    EXPECT_EQ(c.m_CharStatesParams->m_HandController, 0);
    EXPECT_FLOAT_EQ(c.IgnoreCharColliderLastTime, 0);
    EXPECT_EQ(m->PreviousAction, stand);
    EXPECT_EQ(m->CurrentAction, fight);
    // Switching to no action is accepted and leaves the current one in place.
    LNPCAI::SwitchAction(*m, nullptr, true);
    EXPECT_EQ(m->CurrentAction, fight);
}

TEST_F(Chooser, TheGuideTextRunsItsActionsInOrderAndThenStops) {
    auto walk = Add(1, 1, NPCActionType::WalkTo);
    auto talk = Add(2, 9, NPCActionType::Talk);
    walk->IsAuto = false;
    walk->able = talk->able = false;
    // A number, even that of a type the list has, is no name and is dropped like a wrong word.
    const std::string talkNumber = std::to_string(static_cast<int>(NPCActionType::Talk));
    std::string guide = "WalkTo|Nonsense|" + talkNumber + "|Follow|Talk";
    // The guide text is passed by reference and used up from the front: a word is removed when it
    // is read, so the caller's string shows what is still to come.
    LNPCAI::ActionExcute(*m, guide);
    EXPECT_EQ(m->CurrentAction, walk) << "a guide word switches whatever the action's auto flag and ability";
    EXPECT_EQ(guide, "Nonsense|" + talkNumber + "|Follow|Talk");
    LNPCAI::ActionExcute(*m, guide);
    // While a guided action runs no further word is taken, so the second call just runs the walk
    // again.
    EXPECT_EQ(walk->runs, 2);
    walk->EndAction();
    // One word goes per call. Nonsense, the number and Follow, which has no action in this list,
    // each use up a call without a switch, and the fourth call starts the talk.
    for (int i = 0; i < 4; ++i) LNPCAI::ActionExcute(*m, guide);
    EXPECT_EQ(m->CurrentAction, talk);
    EXPECT_EQ(guide, "");
    talk->EndAction();

    ai->AfterStoryActionAutoToStandby = true;
    // The NPC is given a speed and a walking state so that the stop at the end of the guide text
    // can be seen.
    ai->charCtr->SetVelocity({3, 0, 0});
    m->NPCAnimatorState = NPCAnimatorState::NPCWalk;
    LNPCAI::ActionExcute(*m, guide);
    EXPECT_EQ(ai->charCtr->body->Velocity(), zn::Vec3(0));
    EXPECT_EQ(m->NPCAnimatorState, NPCAnimatorState::Unknown);
    EXPECT_EQ(ai->charCtr->ani->GetInt("NPCState"), 1) << "the standby was asked for";
    // The talk started only in the last of the four calls and did not run again after its end, so
    // an exhausted guide text starts no new run.
    EXPECT_EQ(talk->runs, 1);
}

class FightStep : public NpcFixture {
protected:
    void SetUp() override {
        NpcFixture::SetUp();
        WriteTable("CharActionModel", "ID,ModelName\n2,Fighter\n");
        // The fight row has an ID, a run-to point and a call distance that differ from the
        // defaults, so the test can tell what a replacement action copies and what it drops.
        WriteTable("CharActionList",
                   "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n"
                   "1,2,Stand,1,1,True,1,2,\n"
                   "2,2,Fight,3,1,False,1*1*0,6,7\n");
        WriteTable("CharFightActionModel",
                   "ID,Name,WarnDistance,WarnDistanceY,IgnoreObstacles,ChaseDistanceLimit\n7,Fighter,6,3,True,12\n");
        // 50 lies in both bands: loading takes the first, the frame the last.
        WriteTable("CharFightActionStep",
                   "ID,ModelID,MinHP,MaxHP,BeforeFightMotion,SkillList,TransitionTime,IsSelectedSkillByDistance\n"
                   "70,7,0.5,1,Alert,CS_Bite*1*0*2*-1*1*True*False*3,0.5,False\n"
                   "71,7,0,0.5,Roar,CS_Bite*1*0*2*-1*1*True*False*3|CS_Spit*2*2*6*-1*1*False*False*4,0,True\n");
        ai = &MakeNpc(kGuard);
        m = ai->imNPC.get();
        role = ai->GetComponent<CharInstanceModel>()->RoleStatus.get();
    }
    // Looks the fight up again on each call, because a step change puts a new object into the list
    // and a pointer kept from before still refers to the old one.
    std::shared_ptr<NPCFightAction> Fight() const {
        return std::dynamic_pointer_cast<NPCFightAction>(m->FindByType(NPCActionType::Fight));
    }
    AIContorller* ai = nullptr;
    IMNPC* m = nullptr;
    Model::InstanceModel::IMRole* role = nullptr;
};

TEST_F(FightStep, ALifeInAnotherBandReplacesTheFightActionAndAStepWithTransitionTimeProtects) {
    role->CurHP = 80;
    m->LoadActionModel(*ai, "Fighter");
    const auto before = Fight();
    before->WarnDistanceX = 4;  // changed since loading: the replacement copies what the old one has
    const size_t at = std::find(m->ActionList.begin(), m->ActionList.end(), before) - m->ActionList.begin();
    // The fight is made current so that the change of step can be seen to clear it, which makes
    // the chooser pick again instead of running the replaced object.
    m->CurrentAction = before;
    const size_t statuses = ai->GetComponent<CharInstanceModel>()->m_CharStatusResList.size();

    LNPCAI::ChooseFightStep(*m);
    EXPECT_EQ(m->CurrentFightStepID, 70);
    EXPECT_EQ(Fight(), before) << "the same band keeps the action";

    // 30 of 100 is 0.3, which lies only in the band of step 71.
    role->CurHP = 30;
    ai->charCtr->m_CharStatesParams->m_InSkill = true;
    LNPCAI::ChooseFightStep(*m);
    EXPECT_EQ(m->CurrentFightStepID, 70) << "a change waits for the skill's end";
    ai->charCtr->m_CharStatesParams->m_InSkill = false;
    const int tolerance = role->FightAttribute->Tolerance;
    LNPCAI::ChooseFightStep(*m);
    EXPECT_EQ(m->CurrentFightStepID, 71);
    EXPECT_FALSE(m->CurrentAction);
    const auto after = Fight();
    ASSERT_NE(after, before);
    // The replacement takes the old index, so the order by level is kept without sorting again.
    EXPECT_EQ(m->ActionList.at(at), after);
    EXPECT_EQ(after->SkillList.size(), 2u);
    EXPECT_EQ(after->FightBeforeMotion, "Roar");
    EXPECT_TRUE(after->IsSelectedSkillByDistance);
    // 4 is the value the old action had at that moment; the model's row still says 6.
    EXPECT_FLOAT_EQ(after->WarnDistanceX, 4);
    EXPECT_FLOAT_EQ(after->WarnDistanceY, 3);
    EXPECT_FLOAT_EQ(after->ChaseDistanceLimit, 12);
    EXPECT_FLOAT_EQ(after->CallDistance, 6);
    EXPECT_TRUE(after->IgnoreObstacles);
    EXPECT_FALSE(after->IsAuto);
    // The row's ID 2 and its run-to point 1*1*0 are not carried over, so the new fight has ID 0
    // and no point to run to first.
    EXPECT_EQ(after->ActionID, 0);
    EXPECT_EQ(after->FightBeforeRunTo, zn::Vec3(0));
    EXPECT_EQ(after->ExcuteLevel, NPCActionExcuteLevel::Enforce1);

    // The band left had a transition time: 99 % less damage and 10000 tolerance meanwhile.
    EXPECT_FLOAT_EQ(m->CurrentTime, 0.5f);
    EXPECT_EQ(role->FightAttribute->Tolerance, tolerance + 10000);
    const auto& list = ai->GetComponent<CharInstanceModel>()->m_CharStatusResList;
    ASSERT_EQ(list.size(), statuses + 1);
    const auto& status = *list.back();
    EXPECT_FLOAT_EQ(status.m_CurLastTime, 0.5f);
    EXPECT_EQ(status.m_AddBufferCount, 1);
    EXPECT_EQ(status.SuccessScale, 100);
    EXPECT_EQ(status.MaxTriggerLayer, 1);
    const auto rows = status.statusFuncEventList.at(Model::Entity::StatusFuncType::DamageAdd);
    ASSERT_EQ(rows.size(), 1u);
    // The function row has to name the status as its owner. The share is stored as text, so -0.99
    // stands for the 99 % cut.
    EXPECT_EQ(rows[0]->OwnerID, status.MoldeID);
    EXPECT_EQ(rows[0]->Paramet1, "0");
    EXPECT_EQ(rows[0]->Paramet2, "-0.99");

    // The protection runs out with the frames; then the attributes are counted afresh.
    zn::Runtime::Frame();
    LNPCAI::ChooseFightStep(*m);
    EXPECT_FLOAT_EQ(m->CurrentTime, 0.5f - zn::Time::Delta());
    // What is left is now shorter than a step, so the next call ends the protection. The time
    // stops at 0 rather than going negative.
    m->CurrentTime = 0.001f;
    const auto oldAttributes = role->FightAttribute;
    LNPCAI::ChooseFightStep(*m);
    EXPECT_FLOAT_EQ(m->CurrentTime, 0);
    // The recount puts a new attribute object in place, so a pointer to the old attributes taken
    // earlier no longer shows the role's values.
    EXPECT_NE(role->FightAttribute, oldAttributes);
    EXPECT_LT(role->FightAttribute->Tolerance, 10000) << "the tolerance bonus went with the recount";

    // Back up: band 71 had no transition time, so no protection.
    role->CurHP = 90;
    LNPCAI::ChooseFightStep(*m);
    EXPECT_EQ(m->CurrentFightStepID, 70);
    EXPECT_FLOAT_EQ(m->CurrentTime, 0);
    // The list is a reference to the live one. It still holds just the one status added by the
    // first change, so going back added none.
    EXPECT_EQ(list.size(), statuses + 1);
}

TEST_F(FightStep, OverlappingBandsChangeStepInTheFirstFrameAndNoBandIsLogged) {
    // Loading and the frame search the same bands from different ends: at 0.5 loading settles on
    // 70 and the first ChooseFightStep moves on to 71.
    role->CurHP = 50;
    m->LoadActionModel(*ai, "Fighter");
    EXPECT_EQ(m->CurrentFightStepID, 70);
    LNPCAI::ChooseFightStep(*m);
    EXPECT_EQ(m->CurrentFightStepID, 71);
    role->CurHP = 120;
    LNPCAI::ChooseFightStep(*m);
    // 120 of 100 fits no band. Unlike a load, which then ends with step 0, the frame keeps the
    // step it had and logs the mismatch.
    EXPECT_EQ(m->CurrentFightStepID, 71);
    EXPECT_EQ(InfoLinesWith("因为血量阶段不匹配"), 1);
    // Without a fight model nothing is chosen.
    m->FightActionModel = nullptr;
    // 90 would select step 70 if a model were set, so staying at 71 shows that the search was not
    // made.
    role->CurHP = 90;
    LNPCAI::ChooseFightStep(*m);
    EXPECT_EQ(m->CurrentFightStepID, 71);
}
