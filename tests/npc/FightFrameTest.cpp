// One fight frame as the chooser runs it: the motion before a fight and the call to allies, the wait after a
// turn, the walk to the battle position when the depths differ, the end of a fight, the change of fight step at a
// life threshold that swaps the skills, and the branches that end a frame early or take a way of their own.
#include <gtest/gtest.h>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/npc/LNPCAI.h"
#include "Model/Logic/status/Status.h"
#include "characters/StatusRecord.h"
#include "npc/FightFixture.h"

using namespace fighttest;

namespace {

// The fixture sets DisableAI on each monster's controller, so a fight here advances only through
// the explicit UpdateAction and Action calls. Other monsters in a scene, such as allies, change
// only by what the driven one does to them.
class FightFrame : public FightFixture {
protected:
    static IMNPC& Model(NPCFightAction& f) { return *f.SelfAICtrNPCData(); }
    // A frame of the game, then the fight frame the chooser would run in it.
    static void FightFrames(NPCFightAction& f, int n) {
        // The engine frame comes first so that the fight frame works with this frame's time step.
        // UpdateAction and Action then run as a pair: a test that called only Action would leave
        // out the per-frame update, in which for example a chosen skill's time-out runs.
        for (int i = 0; i < n; ++i) {
            zn::Runtime::Frame();
            f.UpdateAction();
            f.Action(Model(f));
        }
    }
};

TEST_F(FightFrame, TheMotionBeforeAFightPlaysOutThenAlliesInCallDistanceJoin) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({3, 0, 0});
    NPCFightAction& caller = Monster(kFighter, {0, 0, 0}, "1*1*0*1*0*0*True*False*0", CampType::Monster, "Caller");
    NPCFightAction& near = Monster(kFighter, {-4.5f, 0, 0}, "", CampType::Monster, "Near");
    NPCFightAction& far = Monster(kFighter, {-5.5f, 0, 0}, "", CampType::Monster, "Far");
    NPCFightAction& rival = Monster(kFighter, {-1, 0, 0}, "", CampType::ZYZX, "Rival");
    caller.FightBeforeMotion = "Alert";
    caller.HostilityList = {Entry(hero, 3)};
    Ready();

    // The Alert clip lasts 0.5 s, which is 30 frames at 60 a second. After 20 frames (0.33 s) it
    // is still playing.
    FightFrames(caller, 20);
    EXPECT_FALSE(caller.FightBeforeMotionEnd);
    EXPECT_TRUE(near.HostilityList.empty()) << "nobody is called while it looks round";
    EXPECT_EQ(CharOf(caller).ani->GetCurrentStateInfo().nameHash, zn::Animator::StringToHash("Alert"));

    // 35 frames in all make 0.58 s, just past the clip's 0.5 s, so the motion has ended and the
    // call has gone out.
    FightFrames(caller, 15);
    ASSERT_TRUE(caller.FightBeforeMotionEnd);
    // CallDistance keeps its default here. The ally 4.5 away joins and the one 5.5 away does not,
    // so a default outside that range breaks this test.
    ASSERT_EQ(near.HostilityList.size(), 1u);
    EXPECT_EQ(near.HostilityList[0], caller.CurrentTarget) << "the ally shares the caller's entry";
    EXPECT_TRUE(far.HostilityList.empty());
    EXPECT_TRUE(rival.HostilityList.empty()) << "another side is no ally";
    // One entry was put in by the test. The second comes from the call, which also finds the
    // caller among the allies within its distance.
    EXPECT_EQ(caller.HostilityList.size(), 2u) << "the caller counts itself, without a check for duplicates";

    // The next fight looks round again.
    caller.EndAction();
    // Clearing the flag is what lets the motion play again; without it the next fight would skip
    // straight to the call.
    EXPECT_FALSE(caller.FightBeforeMotionEnd);
    EXPECT_EQ(caller.State, NPCActionState::End);
}

TEST_F(FightFrame, AfterATurnOnlyThePausesRunDownForFourFifthsOfASecond) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({-0.8f, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*1*0*1*0*0*True*False*0");
    f.HostilityList = {Entry(hero, 0.8f)};
    Ready();
    CharCtr& c = CharOf(f);
    // The heroine stands at x -0.8, so facing her means false. FightBranch has her at x 1 and sets
    // the same flag to true.
    c.m_CharStatesParams->IsCharForword = false;
    // Longer than the wait, so the pause is still running when the loop ends and what is left of
    // it can be compared.
    f.NormalSkillChaseInterval = 3;
    f.FightActionState = NPCFightActionState::BackToSky;  // a ground NPC never chooses it
    int waited = 0;
    // The start value doubles as a marker: the loop ends on the first frame that makes a choice.
    // The limit of 120 turns a fight that never chooses into a failed expectation instead of an
    // endless loop.
    while (f.FightActionState == NPCFightActionState::BackToSky && waited < 120) {
        FightFrames(f, 1);
        ++waited;
    }
    // After 47 frames the sum is 0.016 + 47/60 = 0.799 s, not yet past 0.8; one more frame gives
    // 0.816 s. The tolerance of one accepts 48 to 50 frames.
    EXPECT_NEAR(waited, 49, 1) << "0.016 s, then frames until more than 0.8 s";
    // The pause loses 1/60 s on each waited frame, so about 2.18 s of the 3 remain after 49
    // frames. The wait blocks the choice, not the countdown.
    EXPECT_NEAR(f.NormalSkillChaseInterval, 3 - waited / 60.f, 0.05f);
}

TEST_F(FightFrame, AFlyerWithoutSkillsGoesToItsBattlePositionAtTheTargetsHeight) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    NPCFightAction& f = Monster(kFlyer, {0, 3, 2});
    f.HostilityList = {Entry(hero, 4)};
    Ready();
    FightFrames(f, 1);
    // The ground below the battle point lies beyond the probe's reach: the battle point is the player's.
    const auto& lookAt = Model(f).CurrentLookAt;
    ASSERT_TRUE(lookAt.has_value());
    EXPECT_NEAR(lookAt->x, 4, 1e-4f);
    EXPECT_NEAR(lookAt->y, 0 + 0 + 1.6f, 1e-4f) << "no skill: no height above the target's box";
    EXPECT_NEAR(lookAt->z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(Model(f).AdditionSpeed, 2);
    // Only that the time is running is checked, not its length.
    EXPECT_GT(CharOf(f).IgnoreCharColliderLastTime, 0);
}

TEST_F(FightFrame, AGroundFighterStopsShortOfTheBattlePointByItsFirstSpecialSkill) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 2}, "1*0*0*1*0*0*True*False*0|2*0*1.5*3*0*0*False*False*0");
    f.HostilityList = {Entry(hero, 4)};
    Ready();
    FightFrames(f, 1);
    ASSERT_TRUE(Model(f).CurrentLookAt.has_value());
    // The fighter is 2 away from the heroine in depth, which gives 2 * 0.36397 = 0.728. Taking off
    // the special skill's minimum reach of 1.5 leaves -0.772. The normal skill comes first in the
    // list but has a minimum of 0, so using it would give 0.728.
    EXPECT_NEAR(Model(f).CurrentLookAt->x, 2 * 0.36397022f - 1.5f, 1e-4f);
    EXPECT_NEAR(Model(f).CurrentLookAt->y, 0, 1e-4f);
}

TEST_F(FightFrame, WithoutATargetTheFightEndsUnlessItWaitsForOne) {
    Floor(-30, 30);
    Heroine({20, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    CharCtr& c = CharOf(f);
    // This has to follow Ready, which clears IsStatic on every monster it made.
    c.IsStatic = true;
    // The hostility list is empty and the heroine, 20 away, is outside the warn distance of 6, so
    // only this waiting time keeps the fight alive. One frame is within 0.1 s; seven frames (0.117
    // s) are past it.
    Model(f).SetFightFindTime(0.1f);
    FightFrames(f, 1);
    EXPECT_EQ(f.State, NPCActionState::Run);
    EXPECT_FALSE(c.IsStatic) << "waiting for its target it leaves the stillness of the town";
    FightFrames(f, 6);
    EXPECT_EQ(f.State, NPCActionState::End);
}

TEST_F(FightFrame, CastingOnDemandNeedsASkillOfTheListAndATarget) {
    Floor(-30, 30);
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "7*0*0*2*0*0*True*False*0");
    CharCtr& c = CharOf(f);
    AddCast(c, 7, 2001);
    Ready();
    // Command 8 is not in the skill list, so the call must leave CurrentSkill empty.
    Model(f).NPCSkillAttack(8, c);
    EXPECT_FALSE(f.CurrentSkill);
    // No hostility entry was given, so the target has to come from the warn detection, which looks
    // only on such frames. The heroine at distance 1 is well inside the warn distance.
    ToWarnFrame();
    Model(f).NPCSkillAttack(7, c);
    EXPECT_EQ(f.FightActionState, NPCFightActionState::Skill);
    EXPECT_EQ(f.CurrentSkill, f.SkillList[0]);
    EXPECT_TRUE(c.skillCtr->GetIsInSkill());
}

TEST_F(FightFrame, BelowALifeThresholdTheNextStepBringsItsOwnSkills) {
    WriteTable("CharActionModel", "ID,ModelName,IsGuideMode,IsGuideModeLoop,GuidModelActions\n1,Biter,False,False,\n");
    // Paramet2 arrives as the call distance (7), and Paramet3 names the fight model row (4), whose
    // steps are the rows with ModelID 4 below.
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n"
               "1,1,Fight,3,1,True,,7,4\n");
    WriteTable("CharFightActionModel",
               "ID,Name,WarnDistance,WarnDistanceY,IgnoreObstacles,ChaseDistanceLimit\n"
               "4,Biter,6,3,True,12\n");
    WriteTable("CharFightActionStep",
               "ID,ModelID,MinHP,MaxHP,BeforeFightMotion,SkillList,TransitionTime,IsSelectedSkillByDistance\n"
               "1,4,0.5,1,Alert,1*1*0*2*0*0*True*False*3,0,False\n"
               "2,4,0,0.5,Roar,2*1*0*3*0*0*True*True*3|3*1*0*4*0*0*False*False*3,0,True\n");
    Floor(-30, 30);
    CharCtr& hero = Heroine({2, 0, 0});
    NPCFightAction& first = Monster(kFighter, {0, 0, 0});
    CharCtr& c = CharOf(first);
    AIContorller& ai = *c.Owner().GetComponent<AIContorller>();
    Ready();
    // Loading puts its own fight action at the front of the list; the one from Monster has no
    // skills, whereas this one has skill 1. The reference `first` stays valid because the
    // fixture's `made` also holds that object.
    ai.imNPC->LoadActionModel(ai, "Biter");
    auto before = std::dynamic_pointer_cast<NPCFightAction>(ai.imNPC->ActionList.at(0));
    ASSERT_TRUE(before);
    ASSERT_EQ(before->SkillList.size(), 1u);
    EXPECT_EQ(before->SkillList[0]->SkillCommand, "1");
    // Filled so that the empty list checked after the change shows that targets are not carried
    // over.
    before->HostilityList = {Entry(hero, 2)};

    // The step is picked by the share of life left. At loading it lay in the 0.5 to 1 band of step
    // 1; with 40 it falls into the 0 to 0.5 band of step 2.
    c.model->RoleStatus->CurHP = 40;
    Model::Logic::LNPCAI::ChooseFightStep(*ai.imNPC);
    auto after = std::dynamic_pointer_cast<NPCFightAction>(ai.imNPC->ActionList.at(0));
    ASSERT_TRUE(after);
    // The step change replaces the object in the list instead of altering it, so a pointer kept
    // from before still refers to the old step.
    ASSERT_NE(after, before);
    std::vector<std::string> commands;
    for (const Skill& s : after->SkillList) commands.push_back(s->SkillCommand);
    EXPECT_EQ(commands, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(after->FightBeforeMotion, "Roar");
    EXPECT_TRUE(after->IsSelectedSkillByDistance);
    EXPECT_FLOAT_EQ(after->CallDistance, 7);
    EXPECT_FLOAT_EQ(after->WarnDistanceX, 6);
    EXPECT_TRUE(after->IgnoreObstacles);
    EXPECT_FLOAT_EQ(after->ChaseDistanceLimit, 12);
    EXPECT_TRUE(after->HostilityList.empty()) << "the new step waits for a hit, a call or a warn detection";

    // The new object chooses its skills afresh: by distance, the last that reaches.
    after->Init();
    // A fight frame would normally fill this in; none has run on the new object, so the test sets
    // it by hand.
    after->CurrentTargetPosition = hero.Owner().Position();
    // At distance 2 both skills reach: skill 2 covers 0 to 3 and skill 3 covers 0 to 4. The later
    // one wins even though skill 2 is marked as a priority skill, so choosing by distance goes
    // before priority.
    EXPECT_EQ(after->GetEnableSkill()->SkillCommand, "3");
}

// Branch takes the fixture in its function pointers, and the fixture takes Branch as its parameter
// type, so one of them has to be declared ahead.
class FightBranch;

// One branch of a fight frame: what the test changes before the frame, and what it sees after it.
struct Branch {
    // This becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Plain function pointers accept only lambdas without captures. Whatever a branch needs must
    // be reachable through the fixture, which is why its members are public.
    void (*prepare)(FightBranch&);
    void (*check)(FightBranch&);
};

// A biter beside the heroine, within its bite's reach, with a kinsman behind it. A free fight frame casts the
// bite; each branch either ends the frame before the choice or takes a way of its own.
class FightBranch : public FightFrame, public ::testing::WithParamInterface<Branch> {
public:
    void SetUp() override {
        FightFrame::SetUp();
        log.Expect(kEventFailed);
        // The status an aura hands on.
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,isBuff,SuccessScale,AddSuccessScale\n77,Dread,5,true,100,100\n");
        Floor(-30, 30);
        hero = &Heroine({1, 0, 0});
        f = &Monster(kFighter, {0, 0, 0}, "7*0*0*2*0*0*True*False*0");
        kin = &Monster(kFighter, {-2, 0, 0}, "", CampType::Monster, "Kin");
        AddCast(CharOf(*f), 7, 2001);
        f->HostilityList = {Entry(*hero, 1)};
        Ready();
        C().m_CharStatesParams->IsCharForword = true;
        // A ground biter never chooses it: a frame that keeps it made no choice.
        f->FightActionState = NPCFightActionState::BackToSky;
    }

    CharCtr& C() const { return CharOf(*f); }
    CharStatesParams& P() const { return *C().m_CharStatesParams; }
    AIContorller& Ai() const { return *C().Owner().GetComponent<AIContorller>(); }
    int StateNow() const {
        // Play takes effect when the animator is evaluated, so without this the state read could
        // be the one from before the fight frame.
        C().ani->Evaluate();
        return C().ani->GetCurrentStateInfo().nameHash;
    }
    void Frame() { FightFrames(*f, 1); }
    // The gate events raised so far, by their first parameter: an event kind without a handler logs each row.
    std::vector<std::string> Raised() const {
        // Five characters are cut after the marker because the tags in use, "enter" and "leave",
        // are both five long. A tag of another length would be read wrongly.
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (const auto at = line.find(kEventFailed); at != std::string::npos)
                out.push_back(line.substr(at + std::string(kEventFailed).size(), 5));
        return out;
    }
    static std::shared_ptr<Model::Entity::EGateGameEvent> Event(const std::string& tag) {
        auto row = std::make_shared<Model::Entity::EGateGameEvent>();
        row->EventName = Model::Entity::GameEventType::ChoosableRewards;
        row->Paramet1 = tag;
        return row;
    }

    // The trailing space belongs to the marker, since Raised reads the tag directly after it. The
    // event kind in the text must stay the one that Event sets.
    static constexpr const char* kEventFailed = "执行游戏事件出错:ChoosableRewards ";
    CharCtr* hero = nullptr;
    // These pointers own nothing; the fixture's `made` list keeps both fight actions alive.
    NPCFightAction* f = nullptr;
    NPCFightAction* kin = nullptr;
};

// GoogleTest finds this function by its name and prints the branch's name instead of the raw bytes
// of the struct.
void PrintTo(const Branch& b, std::ostream* os) { *os << b.name; }

int Hash(const char* state) { return zn::Animator::StringToHash(state); }

// In the checks, a FightActionState still at BackToSky means that the frame ended before the
// choice, and Skill means that the bite was chosen.
const Branch kBranches[] = {
    {"AFreeFrameCastsTheBite", [](FightBranch&) {},
     [](FightBranch& b) {
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::Skill);
         EXPECT_EQ(b.f->CurrentSkill, b.f->SkillList[0]);
         EXPECT_TRUE(b.C().skillCtr->GetIsInSkill());
     }},
    {"InASkillOnlyTheOtherKindsPauseRunsDown",
     [](FightBranch& b) {
         b.C().skillCtr->SetInSkill(true);
         b.f->CurrentSkill = b.f->SkillList[0];
         // Both pauses start at 1 so that the check can tell which of the two ran down.
         b.f->NormalSkillChaseInterval = 1;
         b.f->CurrentSpecialSkillChaseInterval = 1;
     },
     [](FightBranch& b) {
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
         EXPECT_FLOAT_EQ(b.f->NormalSkillChaseInterval, 1) << "after a normal skill the special pause runs";
         EXPECT_NEAR(b.f->CurrentSpecialSkillChaseInterval, 1 - 1 / 60.f, 1e-3f);
     }},
    {"GettingUpStopsTheBodyAndWaits",
     [](FightBranch& b) {
         b.C().ani->Play("Getup");
         // Evaluating here makes Getup the current state before the fight frame looks at it.
         b.C().ani->Evaluate();
         b.f->NormalSkillChaseInterval = 1;
     },
     [](FightBranch& b) {
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
         EXPECT_EQ(b.C().body->Velocity(), zn::Vec3(0));
         EXPECT_NEAR(b.f->NormalSkillChaseInterval, 1 - 1 / 60.f, 1e-3f) << "no skill yet: the normal pause";
     }},
    {"ADeadSkillPlaysItsStateAndNothingElse", [](FightBranch& b) { b.P().m_DeadSkill = "CS_Dead"; },
     [](FightBranch& b) {
         EXPECT_EQ(b.StateNow(), Hash("CS_Dead"));
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
     }},
    {"APendingSkillBreakPlaysItsStateOnce",
     [](FightBranch& b) {
         b.P().m_InSkillBreak = true;
         b.P().m_SkillBreakName = "CS_Charge";
     },
     [](FightBranch& b) {
         EXPECT_EQ(b.StateNow(), Hash("CS_Charge"));
         // The frame uses up the flag, so the following frames do not start the state again.
         EXPECT_FALSE(b.P().m_InSkillBreak);
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
     }},
    {"ASkillBreakAlreadyPlayingWaits",
     [](FightBranch& b) {
         b.C().ani->Play("CS_Charge");
         b.C().ani->Evaluate();
         b.P().m_InSkillBreak = true;
         b.P().m_SkillBreakName = "CS_Charge";
     },
     [](FightBranch& b) {
         // The flag stays set here because the state it asks for is already the current one; the
         // frame neither restarts it nor goes on to a choice.
         EXPECT_TRUE(b.P().m_InSkillBreak);
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
     }},
    {"HeldInAGraspNothingHappens", [](FightBranch& b) { b.C().GraspTheCastTarget = b.hero->OwnerRef(); },
     [](FightBranch& b) {
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
         EXPECT_FALSE(b.C().skillCtr->GetIsInSkill());
     }},
    {"AStaticCharacterEntersTheFightWithItsEvents",
     [](FightBranch& b) {
         b.C().IsStatic = true;
         b.Ai().EnterFightEvents = {FightBranch::Event("enter")};
         // Filled as well, to show that entering the fight does not raise the exit events.
         b.Ai().ExitFightEvents = {FightBranch::Event("leave")};
     },
     [](FightBranch& b) {
         EXPECT_FALSE(b.C().IsStatic);
         EXPECT_EQ(b.Raised(), std::vector<std::string>{"enter"});
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::Skill) << "and fights in the same frame";
         b.Frame();
         EXPECT_EQ(b.Raised(), std::vector<std::string>{"enter"}) << "only once";
     }},
    {"WithoutATargetTheFightEndsWithItsExitEvents",
     [](FightBranch& b) {
         b.Ai().ExitFightEvents = {FightBranch::Event("leave")};
         b.f->HostilityList.clear();
     },
     [](FightBranch& b) {
         EXPECT_EQ(b.f->State, NPCActionState::End);
         EXPECT_EQ(b.Raised(), std::vector<std::string>{"leave"});
     }},
    {"OnItsWayToTheRunToPointItOnlyRuns",
     [](FightBranch& b) {
         b.f->FightBeforeRunTo = {4, 0, 0};
     },
     [](FightBranch& b) {
         EXPECT_FALSE(b.f->FightBeforeMoveToComplated);
         EXPECT_EQ(b.Ai().imNPC->CurrentLookAt, std::optional<zn::Vec3>(zn::Vec3(4, 0, 0)));
         EXPECT_EQ(b.Ai().imNPC->NPCAnimatorState, NPCAnimatorState::NPCRun);
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::BackToSky);
         // The kin stands 2 away and is called in the next branch, so the call is held back until
         // the run is over.
         EXPECT_TRUE(b.kin->HostilityList.empty());
     }},
    {"AtTheRunToPointItCallsItsKinAndFights",
     [](FightBranch& b) {
         // A tenth of a unit away already counts as arrived, so the frame goes on to the call and
         // the bite.
         b.f->FightBeforeRunTo = {0.1f, 0, 0};
     },
     [](FightBranch& b) {
         EXPECT_TRUE(b.f->FightBeforeMoveToComplated);
         ASSERT_EQ(b.kin->HostilityList.size(), 1u);
         EXPECT_EQ(b.kin->HostilityList[0]->TargetChar, b.hero);
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::Skill);
         // Done for the life of the object: it does not run back when it is pushed away.
         b.C().Owner().SetPosition({-1, 0, 0});
         // The biter is now 1.1 from the point, far enough to run if the point still counted. The
         // empty look-at shows that it does not.
         b.Frame();
         EXPECT_FALSE(b.Ai().imNPC->CurrentLookAt.has_value());
     }},
    {"APlantNeitherWalksToItsDepthNorTakesTheHeroines",
     [](FightBranch& b) {
         b.C().model->RoleStatus->Species = Model::Entity::SpeciesType::Plant;
         // Two units of depth from the heroine would make a ground animal walk to its battle
         // position first, as the FightFrame tests show.
         b.C().Owner().SetPosition({0, 0, 2});
     },
     [](FightBranch& b) {
         EXPECT_FLOAT_EQ(b.C().Owner().Position().z, 2);
         EXPECT_FALSE(b.Ai().imNPC->CurrentLookAt.has_value());
         EXPECT_EQ(b.f->FightActionState, NPCFightActionState::Skill);
         EXPECT_TRUE(b.C().skillCtr->GetIsInSkill());
     }},
    {"AnAuraReachesEveryEntry",
     [](FightBranch& b) {
         auto aura = chartest::OneRowStatus(Model::Entity::StatusFuncType::Aura, 90, 100);
         // The aura's first parameter is the ID of the status to hand on, here the Dread row that
         // SetUp writes.
         aura->statusFuncEventList[Model::Entity::StatusFuncType::Aura][0]->Paramet1 = "77";
         b.C().model->m_CharStatusResList.push_back(aura);
     },
     [](FightBranch& b) { EXPECT_TRUE(Model::Logic::Status::GetStatus(b.hero->OwnerRef(), 77)); }},
};

// The branch is prepared between the engine's frame and the fight frame, so that nothing of the frame undoes it.
TEST_P(FightBranch, Frame) {
    zn::Runtime::Frame();
    GetParam().prepare(*this);
    // The two calls are written out because FightFrames would run another engine frame between the
    // preparation and the fight frame.
    f->UpdateAction();
    f->Action(Model(*f));
    GetParam().check(*this);
}

// The empty prefix keeps the test names short: FightBranch.Frame/ followed by the branch's name.
INSTANTIATE_TEST_SUITE_P(, FightBranch, ::testing::ValuesIn(kBranches),
                         [](const ::testing::TestParamInfo<Branch>& i) { return std::string(i.param.name); });

// This is a plain test on the parameterised fixture, so it has no parameter and must not call
// GetParam.
TEST_F(FightBranch, OnItsWayBackToItsBornPointTheFightForgetsItsTargetsUntilAHit) {
    IMNPC& npc = *Ai().imNPC;
    npc.IsBackToBorn = true;
    // CanAction is more than a question: while the way back is on, asking it also empties the
    // hostility list.
    EXPECT_FALSE(f->CanAction());
    EXPECT_TRUE(f->HostilityList.empty());
    // Being hit clears the way back and adds the attacker. The size of 1 at the end shows that the
    // earlier entry did not return.
    npc.AddToFightHostilityList(hero->OwnerRef());
    EXPECT_FALSE(npc.IsBackToBorn);
    EXPECT_TRUE(f->CanAction());
    EXPECT_EQ(f->HostilityList.size(), 1u);
}

}  // namespace
