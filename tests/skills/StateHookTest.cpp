// The animation-state hooks: animation time as frame numbers, the heal state, the cost of a skill state and the
// combo window and end of its end state.
#include <gtest/gtest.h>

#include <functional>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/SoundStage.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillStage.h"

using namespace skilltest;

namespace {

class StateHooks : public SkillStage {
protected:
    CharCtr& Heroine() {
        CharCtr& c = MakeChar("Zirireve_Player", "Player");
        Frames(1);
        return c;
    }
    static AnimatorEventTrigger& Events(CharCtr& c, const char* state) {
        return HookOf<AnimatorEventTrigger>(c, state);
    }
    // Half a frame, so that later times fall between frame numbers: a 1 s state has 59.999996 frames in float.
    static void HalfFrame() { zn::Runtime::Frame(1.0 / 120); }
};

}  // namespace

// Every standard frame passed runs once, however long the rendered frame: a tenth of a second is six frames.
TEST_F(StateHooks, AnimationTimeBecomesFrameNumbers) {
    CharCtr& c = Heroine();
    Show(c, "Wave");
    AnimatorEventTrigger& hook = Events(c, "Wave");
    EXPECT_EQ(hook.m_CurrentStateName, "Wave");
    EXPECT_FLOAT_EQ(hook.totalFrame, 60);
    HalfFrame();
    EXPECT_EQ(hook.m_PreFrame, 0);
    zn::Runtime::Frame(0.1);
    EXPECT_EQ(hook.m_PreFrame, 6);
    Frames(30);
    EXPECT_EQ(hook.m_PreFrame, 36);
    // Past its end a state that does not loop runs up to its last whole frame once, then no more: frame 60 of a
    // 1 s state never runs.
    Frames(40);
    EXPECT_TRUE(hook.IsEnd);
    EXPECT_EQ(hook.m_PreFrame, 59);
}

// A state first entered while the machine stood still learns its length later and then runs its frames.
TEST_F(StateHooks, AStateEnteredAtSpeedZeroRunsItsFramesOnceTheSpeedReturns) {
    CharCtr& c = Heroine();
    c.ani->Speed = 0;
    Show(c, "Wave");
    AnimatorEventTrigger& hook = Events(c, "Wave");
    Frames(5);
    EXPECT_EQ(hook.totalFrame, -1);
    EXPECT_EQ(hook.m_PreFrame, 0) << "no frame runs while the machine stands";
    c.ani->Speed = 1;
    HalfFrame();
    Frames(10);
    EXPECT_FLOAT_EQ(hook.totalFrame, 60);
    EXPECT_EQ(hook.m_PreFrame, 10);
}

// At the wrap of a looping state the last frames of the old cycle and the first of the new one are skipped.
TEST_F(StateHooks, TheWrapOfALoopingStateSkipsFramesAndAChargeCountsOn) {
    CharCtr& c = Heroine();
    Show(c, "Spin");
    AnimatorEventTrigger& spin = Events(c, "Spin");
    HalfFrame();
    Frames(57);
    EXPECT_EQ(spin.m_PreFrame, 57);
    zn::Runtime::Frame(0.08);
    EXPECT_EQ(spin.m_PreFrame, 2) << "frames 58 to 60 and 1 were skipped";
    Show(c, "CS_Hold_201");
    AnimatorEventTrigger& hold = Events(c, "CS_Hold_201");
    HalfFrame();
    Frames(90);
    EXPECT_EQ(hold.m_PreFrame, 90) << "a charge keeps counting past its length";
    EXPECT_NE(c.PowerStorage, 0);
}

TEST_F(StateHooks, FramesWaitWhileTheCharacterIsStoppedOrOutsideAGate) {
    CharCtr& c = Heroine();
    Show(c, "Wave");
    AnimatorEventTrigger& hook = Events(c, "Wave");
    HalfFrame();
    S(c).bLastFreamStop = true;
    Frames(10);
    EXPECT_EQ(hook.m_PreFrame, 0);
    S(c).bLastFreamStop = false;
    Frames(1);
    EXPECT_EQ(hook.m_PreFrame, 11) << "the frames passed meanwhile run in the first call after";
    Model::Logic::LWeather::GateCameraObj = nullptr;
    Frames(5);
    EXPECT_EQ(hook.m_PreFrame, 11);
}

TEST_F(StateHooks, EnteringAStateClearsTheSkillEndedFlagAndNamesTheSkillState) {
    CharCtr& c = Heroine();
    S(c).m_EndSkillStatus = true;
    Show(c, "CS_Cut_101");
    EXPECT_FALSE(S(c).m_EndSkillStatus);
    EXPECT_EQ(S(c).m_CurSkillName, "CS_Cut_101");
    Show(c, "CS_Cut_102");
    EXPECT_EQ(S(c).m_PreSkillName, "CS_Cut_101");
    EXPECT_EQ(S(c).m_CurSkillName, "CS_Cut_102");
    EXPECT_FLOAT_EQ(S(c).m_SkillNameSaveTime, 0.5f);
}

// The potion gives its whole amount once: a heal that reached full life stays there when the state is left, and
// a heal left early gives only the part played.
TEST_F(StateHooks, TheHealGivesItsAmountOnceAndNoMore) {
    WriteTable("Props", "ID,HPRecover\n9,0.5\n");
    CharCtr& c = Heroine();
    auto& role = *c.model->RoleStatus;
    auto slot = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
    slot->PropsID = 9;
    role.ShortcutKeyList.push_back(slot);
    role.CurHP = 50;
    Show(c, "Hprestore_now");
    EXPECT_EQ(Events(c, "Hprestore_now").willRecoverHP, 50);
    Frames(90);
    EXPECT_EQ(role.CurHP, 100);
    Show(c, "Hprestore_End");
    EXPECT_EQ(role.CurHP, 100) << "nothing is taken back";

    role.CurHP = 20;
    Show(c, "Hprestore_now");
    Frames(31);
    EXPECT_EQ(role.CurHP, 45);
    Show(c, "StandBy");
    EXPECT_EQ(role.CurHP, 45);
}

// A skill state charges its own cost, also below 0; ghost copies pay nothing.
TEST_F(StateHooks, ASkillStateChargesItsCost) {
    CharCtr& c = Heroine();
    auto cast = Cast(c, 101, "Ground:1", 1, 1);
    c.model->RoleStatus->CurMP = 4;
    Show(c, "CS_Cut_101");
    EXPECT_DOUBLE_EQ(c.model->RoleStatus->CurMP, -6);
    EXPECT_EQ(cast->CastCount, 1);
    EXPECT_FLOAT_EQ(c.model->skillInfoList.at(101), 10);
    EXPECT_TRUE(Skill(c).InSkill);

    CharCtr& ghost = MakeChar("Zirireve_Goust", "Player", 5);
    Show(ghost, "CS_Cut_101");
    EXPECT_DOUBLE_EQ(ghost.model->RoleStatus->CurMP, 100);
    EXPECT_FALSE(Skill(ghost).InSkill);
}

// The end state opens the combo window and ends the skill at half its time; left earlier it still ends the skill,
// unless a skill started by id broke into it.
TEST_F(StateHooks, TheEndStateOpensTheComboAndEndsTheSkill) {
    CharCtr& c = Heroine();
    CharSkillCtr& skill = Skill(c);
    Show(c, "CS_Cut_101");
    Frames(61);
    ASSERT_EQ(StateOf(c), Hash("CS_Cut_101_End"));
    EXPECT_TRUE(skill.CurrentStateCanCombo);
    EXPECT_TRUE(skill.CurrentStateInSkillEnd);
    EXPECT_TRUE(skill.InSkill);
    Frames(17);
    EXPECT_FALSE(skill.InSkill) << "ended at half the end state";
    Frames(20);
    EXPECT_EQ(StateOf(c), Hash("StandBy"));
    EXPECT_FALSE(skill.CurrentStateInSkillEnd);

    const struct {
        const char* brokenBy;
        bool ends;
    } cases[] = {{"", true}, {"CS_Cut_102_End", false}};
    for (const auto& k : cases) {
        Show(c, "CS_Cut_102_End");
        skill.InSkill = true;
        S(c).BreakSkillName = k.brokenBy;
        Frames(3);
        Show(c, "StandBy");
        EXPECT_EQ(!skill.InSkill, k.ends) << k.brokenBy;
    }
}

TEST_F(StateHooks, TheInSkillHookFollowsItsState) {
    CharCtr& c = Heroine();
    SkillAnimatorStateTrigger hook;
    hook.OnStateEnter(*c.ani, c.ani->GetCurrentStateInfo());
    EXPECT_TRUE(Skill(c).InSkill);
    hook.OnStateExit(*c.ani, c.ani->GetCurrentStateInfo());
    EXPECT_FALSE(Skill(c).InSkill);
}

namespace {

// Pushes that last while the pusher is in a skill, so each run of an event leaves a record of itself: the power
// names the event.
constexpr const char* kPushEvents =
    "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,EventTimingLine\n"
    "11,1,AddForce,1,0,0,2,World,100,2\n"
    "12,2,AddForce,1,0,0,5,World,100,5\n"
    "13,3,AddForce,1,0,0,99,World,100,-1\n"
    "14,4,AddForce,1,0,0,7,World,100,-2\n";

std::vector<int> Powers(CharCtr& c) {
    std::vector<int> out;
    for (const auto& push : c.Owner().GetComponent<CharActionCallBacks>()->m_UnceasingForceAdding)
        out.push_back(push->ForcePow);
    return out;
}

}  // namespace

// A long rendered frame runs every frame passed, in order; no frame runs twice; leaving the state runs its own.
TEST_F(StateHooks, EachFramesEventsRunOnceInOrderAndLeavingRunsItsOwn) {
    Skills("401,Wave,Zirireve,0,Ground,True,,,Fencing,False,False,False,0,0,0,\"11,12,13\"\n");
    WriteTable("ModelEvents", kPushEvents);
    CharCtr& c = Heroine();
    Skill(c).SetInSkill(true);
    Show(c, "Wave");
    HalfFrame();
    EXPECT_TRUE(Powers(c).empty());
    zn::Runtime::Frame(0.1);
    EXPECT_EQ(Powers(c), (std::vector<int>{2, 5}));
    Frames(70);
    EXPECT_EQ(Powers(c), (std::vector<int>{2, 5}));
    Show(c, "StandBy");
    EXPECT_EQ(Powers(c), (std::vector<int>{2, 5, 99}));
}

// A hold skill whose key is up may end, and runs its key-up events on every update, also while play is stopped.
TEST_F(StateHooks, AHoldSkillWithItsKeyUpRunsItsKeyUpEventsEveryUpdate) {
    WriteTable("Skills", std::string(kSkillsHeader) +
                             "201,CS_Hold_201,Zirireve,0,Ground,True,,,Fencing,False,True,False,0,0,0,14\n");
    WriteTable("ModelEvents", kPushEvents);
    CharCtr& c = Heroine();
    Cast(c, 201, "Ground:2", 1, 1);
    Skill(c).SetInSkill(true);
    Show(c, "CS_Hold_201");
    ASSERT_TRUE(c.ani->GetBool("SkillCanEnd"));
    const size_t first = Powers(c).size();
    EXPECT_GE(first, 1u);
    Frames(3);
    EXPECT_EQ(Powers(c).size(), first + 3);
    Model::Logic::LGame::IsStop = true;
    Frames(2);
    EXPECT_EQ(Powers(c).size(), first + 5);
    Model::Logic::LGame::IsStop = false;
    for (int power : Powers(c)) EXPECT_EQ(power, 7);
}

// A hold skill started in the frame a menu stopped play is entered while play stands still; it still knows its
// skill and starts its charge, so its key being up lets it end, and its frames run once play goes on.
TEST_F(StateHooks, AHoldSkillEnteredWhilePlayIsStoppedStillEndsOnItsKeyUp) {
    CharCtr& c = Heroine();
    Cast(c, 201, "Ground:2", 1, 1);
    c.PowerStorage = 0;
    Model::Logic::LGame::IsStop = true;
    Show(c, "CS_Hold_201");
    AnimatorEventTrigger& hook = Events(c, "CS_Hold_201");
    EXPECT_NE(hook.currentSkillEntity, nullptr);
    EXPECT_NE(hook.relatedSkillCast, nullptr);
    EXPECT_NE(c.PowerStorage, 0) << "the charge's start is stamped, so its length counts from it";
    Frames(2);
    EXPECT_TRUE(c.ani->GetBool("SkillCanEnd")) << "the key is up";
    EXPECT_EQ(hook.m_PreFrame, 0);
    Model::Logic::LGame::IsStop = false;
    Frames(3);
    EXPECT_EQ(hook.m_PreFrame, 5) << "the frames passed meanwhile run once play goes on";
}

// A state finds its skill's casts at the first entry that finds the skill row, among the casts not cooling then.
TEST_F(StateHooks, AStateLinksItsSkillsCastsOnce) {
    CharCtr& c = Heroine();
    auto cut = Cast(c, 101, "Ground:1", 1, 1);
    cut->EmphasisID = 7;
    auto cooling = Cast(c, 102, "Ground:1", 2, 1);
    cooling->CurrentCoolingTime = 5;
    Show(c, "CS_Cut_101");
    AnimatorEventTrigger& own = Events(c, "CS_Cut_101");
    EXPECT_EQ(own.currentSkillCast, cut);
    EXPECT_EQ(own.relatedSkillCast, cut);
    EXPECT_EQ(own.GetEmphasisId(*c.ani, own.currentSkillCast), 7);
    Show(c, "CS_Cut_101_End");
    AnimatorEventTrigger& end = Events(c, "CS_Cut_101_End");
    EXPECT_EQ(end.currentSkillCast, nullptr);
    EXPECT_EQ(end.relatedSkillCast, cut) << "the end state belongs to its skill";
    Show(c, "CS_Cut_102");
    EXPECT_EQ(Events(c, "CS_Cut_102").currentSkillCast, nullptr) << "its cast was cooling";
    cooling->CurrentCoolingTime = 0;
    Show(c, "StandBy");
    Show(c, "CS_Cut_102");
    EXPECT_EQ(Events(c, "CS_Cut_102").currentSkillCast, nullptr) << "looked up once";
}

// A state's sounds play at their frames; after a long gap only those of the last eleven frames play, all of them.
TEST_F(StateHooks, AStatesSoundsPlayByFrameAndALongGapPlaysOnlyTheLast) {
    CharCtr& c = Heroine();
    Show(c, "Chant");
    HalfFrame();
    Frames(3);
    EXPECT_EQ(InfoLinesWith("SoundClips/Scene/Chant_2"), 1);
    zn::Runtime::Frame(0.6);
    EXPECT_EQ(InfoLinesWith("SoundClips/Scene/Chant_30"), 1);
    zn::Runtime::Frame(0.3);
    EXPECT_EQ(InfoLinesWith("SoundClips/Scene/Chant_45"), 0) << "more than ten frames before the last";
    EXPECT_EQ(InfoLinesWith("SoundClips/Scene/Chant_50"), 1) << "within the last eleven frames of the gap";
    EXPECT_EQ(InfoLinesWith("SoundClips/Scene/Chant_2"), 1);
}

// A looping sound is kept by its hook and goes back to the audio pool at a new cycle of its state, when a state
// that does not loop passes its end, and when the state is left; a following sound rides on the character.
TEST_F(StateHooks, LoopingSoundsGoBackToThePoolAndFollowingOnesRideOnTheCharacter) {
    soundtest::Stage sounds;
    sounds.Template("SoundClips/Scene/", "Hum_5", 5);
    sounds.Pool();
    CharCtr& c = Heroine();
    Show(c, "Hum");
    auto& hum = HookOf<AnimatorSoundEventTrigger>(c, "Hum");
    HalfFrame();
    Frames(6);
    ASSERT_EQ(hum.LoopSoundObjList.size(), 1u);
    zn::SceneObject* first = hum.LoopSoundObjList[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &c.Owner()) << "it follows the character";
    EXPECT_NEAR(first->Position().x - c.Owner().Position().x, 2, 1e-4) << "placed at the offset, then moved by it";
    Frames(56);
    EXPECT_TRUE(hum.LoopSoundObjList.empty());
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(first)) << "a new cycle stops the old one's loop";
    Frames(4);
    ASSERT_EQ(hum.LoopSoundObjList.size(), 1u) << "and plays it again at its frame";
    zn::SceneObject* second = hum.LoopSoundObjList[0].Get();
    Show(c, "StandBy");
    EXPECT_TRUE(hum.LoopSoundObjList.empty());
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(second)) << "leaving the state stops it";

    Show(c, "HumOnce");
    auto& once = HookOf<AnimatorSoundEventTrigger>(c, "HumOnce");
    HalfFrame();
    Frames(6);
    ASSERT_EQ(once.LoopSoundObjList.size(), 1u);
    zn::SceneObject* third = once.LoopSoundObjList[0].Get();
    EXPECT_EQ(third->Parent(), nullptr) << "a sound that does not follow stays where it was played";
    Frames(30);
    EXPECT_TRUE(once.LoopSoundObjList.empty());
    EXPECT_TRUE(AudioPoolManager::AudioPool.IsInPool(third)) << "passing the end stops it";
}

// Entering and leaving the movement states keeps the character's bookkeeping: each case sets the state's flag
// before the state is left through StandBy, and names what the exit must have done.
TEST_F(StateHooks, LeavingAMovementStateKeepsTheCharactersBookkeeping) {
    CharCtr& c = Heroine();
    const struct {
        const char* state;
        std::function<void(CharCtr&)> before;
        std::function<bool(CharCtr&)> whileIn, afterExit;
    } cases[] = {
        {"Dead2", [](CharCtr& x) { x.IsInDeading = true; }, [](CharCtr& x) { return x.IsInDeading; },
         [](CharCtr& x) { return !x.IsInDeading; }},
        {"Landing2", [](CharCtr&) {}, [](CharCtr& x) { return x.InLanding2; },
         [](CharCtr& x) { return !x.InLanding2; }},
        {"NPCStandBy", [](CharCtr&) {}, [](CharCtr& x) { return x.InNPCStandByState; },
         [](CharCtr& x) { return !x.InNPCStandByState; }},
        {"Sprint",
         [](CharCtr& x) {
             x.ani->SetBool("Sprint", true);
             x.QEPreIntervalTime = 3;
             S(x).m_DisableLastTime = 0.4f;
         },
         [](CharCtr& x) { return x.QEPreIntervalTime == 3; },
         [](CharCtr& x) {
             return x.QEPreIntervalTime == 0 && S(x).m_DisableLastTime == 0 && !x.ani->GetBool("Sprint");
         }},
        {"Jump1", [](CharCtr& x) { S(x).SetJumping(true); }, [](CharCtr& x) { return S(x).m_InJumpping; },
         [](CharCtr& x) { return !S(x).m_InJumpping; }},
        {"Hprestore_End", [](CharCtr& x) { S(x).m_HpRestore = true; }, [](CharCtr& x) { return S(x).m_HpRestore; },
         [](CharCtr& x) { return !S(x).m_HpRestore; }},
        {"Walk_out", [](CharCtr& x) { x.Pause(); }, [](CharCtr& x) { return x.IsPause; },
         [](CharCtr& x) { return !x.IsPause && !S(x).m_IsDisable; }},
        {"Transmit_out", [](CharCtr& x) { x.Pause(); }, [](CharCtr& x) { return x.IsPause; },
         [](CharCtr& x) { return !x.IsPause; }},
        {"Warp_out", [](CharCtr& x) { x.Pause(); }, [](CharCtr& x) { return x.IsPause; },
         [](CharCtr& x) { return !x.IsPause; }},
    };
    for (const auto& k : cases) {
        k.before(c);
        Show(c, k.state);
        Frames(6);  // a jump flag lives six frames at least
        EXPECT_TRUE(k.whileIn(c)) << k.state << " while in it";
        Show(c, "StandBy");
        EXPECT_TRUE(k.afterExit(c)) << k.state << " after leaving it";
    }
    // Entering any state but a jump ends the jump; leaving another state does not resume a paused character.
    S(c).SetJumping(true);
    Frames(6);
    Show(c, "Landing2");
    EXPECT_FALSE(S(c).m_InJumpping);
    c.Pause();
    Show(c, "StandBy");
    EXPECT_TRUE(c.IsPause);
}

// Leaving StandBy after a weapon's one-shot idle gives the role's own idle back; other idles and other states stay.
TEST_F(StateHooks, LeavingStandByRestoresTheRolesIdleAfterAWeaponsIdle) {
    CharCtr& c = Heroine();
    const struct {
        const char* left;
        float standby, after;
    } cases[] = {{"StandBy", 100, 0}, {"StandBy", 200, 0}, {"StandBy", 300, 0},   {"StandBy", 400, 0},
                 {"StandBy", 700, 0}, {"StandBy", 1, 1},   {"StandBy", 500, 500}, {"Wave", 100, 100}};
    for (const auto& k : cases) {
        Show(c, k.left);
        S(c).StandbyState = k.standby;
        Show(c, "Spin");
        EXPECT_EQ(S(c).StandbyState, k.after) << k.left << " " << k.standby;
    }
}

// While the character is frozen no frame runs; the frames passed meanwhile run in the first call after.
TEST_F(StateHooks, AFrozenCharactersFramesWaitForTheThaw) {
    CharCtr& c = Heroine();
    Show(c, "Wave");
    AnimatorEventTrigger& hook = Events(c, "Wave");
    HalfFrame();
    auto ice = Give(c, 43, Model::Entity::StatusFuncType::Frozen, {});
    Frames(10);
    EXPECT_EQ(hook.m_PreFrame, 0);
    c.model->m_CharStatusResList.clear();
    Frames(1);
    EXPECT_EQ(hook.m_PreFrame, 11);
}

// A no-cost status makes a skill state free and spends one of its uses; the row's own cost is left for the start.
TEST_F(StateHooks, ANoCostStatusMakesTheSkillStateFreeAndSpendsAUse) {
    CharCtr& c = Heroine();
    auto freeCast = Give(c, 53, Model::Entity::StatusFuncType::EnergyConservation, {"101"});
    freeCast->m_CurLastCount = 2;
    Show(c, "CS_Cut_101");
    EXPECT_DOUBLE_EQ(c.model->RoleStatus->CurMP, 100);
    EXPECT_FLOAT_EQ(c.model->skillInfoList.at(101), 0);
    EXPECT_EQ(freeCast->m_CurLastCount, 1) << "one use spent";
    Show(c, "CS_Cut_102");
    EXPECT_DOUBLE_EQ(c.model->RoleStatus->CurMP, 90) << "another skill pays";
}

// A ghost copy's end state opens the combo window but never ends the skill by time.
TEST_F(StateHooks, AGhostsEndStateDoesNotEndItsSkill) {
    CharCtr& ghost = MakeChar("Zirireve_Goust", "Player");
    Frames(1);
    Show(ghost, "CS_Cut_101_End");
    Skill(ghost).InSkill = true;
    Frames(25);
    EXPECT_TRUE(Skill(ghost).CurrentStateCanCombo);
    EXPECT_TRUE(Skill(ghost).InSkill) << "past half its end state";
}
