// Scripted actions: a character put under a guide text by a story, the heroine handed back to her player.
#include <gtest/gtest.h>

#include "Model/Logic/npc/LNPCAI.h"
#include "NpcFixture.h"
#include "characters/PlayerController.h"
#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

using namespace npctest;
using Model::Entity::MoveType;
using Model::Entity::NPCActionType;

namespace {

// A walk that ends itself after a few frames.
class ShortWalk : public NPCAction {
public:
    // Passing 3 means the third call of Action ends the walk. It takes the WalkTo type, the one
    // that the scripted "WalkTo" commands of these tests ask for.
    explicit ShortWalk(zn::SceneObject& self, int frames) : NPCAction(self), left(frames) {
        Type = NPCActionType::WalkTo;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
        IsAuto = true;
    }
    int left;
    int runs = 0;
    void Action(IMNPC& m) override {
        NPCAction::Action(m);
        ++runs;
        // The count drops before the test, so a walk of 3 goes 2, 1, 0 and ends during its third
        // run with runs at 3. A count of 0 or less still gives one run.
        if (--left <= 0) EndAction();
    }
};

}  // namespace

class HandControl : public NpcFixture {
protected:
    void SetUp() override {
        NpcFixture::SetUp();
        WriteTable("RoleBaseAttributeList", "ID,RoleName,m_MovePower\n1,Zirireve,3000\n");
        WriteTable("CharActionModel", "ID,ModelName\n1,Walker\n2,Other\n");
        // Both models hold one WalkTo action. Only the second one's "Sneak" motion tells them
        // apart after a model change.
        WriteTable("CharActionList",
                   "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1\n"
                   "1,1,WalkTo,2,1,True,\n"
                   "2,2,WalkTo,2,1,True,Sneak\n");
    }

    // The heroine with her player controller, as a gate has her.
    CharCtr& Heroine() {
        CharCtr& c = MakePlayer({0, 0, 0});
        // Cleared here so that a later true can only come from the scripted action, and a later
        // false shows that it was undone.
        c.IsStatic = false;
        c.Owner().AddComponent<PlayerController>();
        return c;
    }
};

TEST_F(HandControl, AWalkToCommandHandsItsPointToEveryModelLoadedLater) {
    MakePlayer();
    AIContorller& ai = MakeNpc(kGuard);
    ai.AppointModel = "Walker";
    zn::Runtime::Frame();
    ASSERT_EQ(ai.CurrentActionModel, "Walker");
    // The point is split at the stars, so "3*1*0" becomes (3, 1, 0). The two flags differ on
    // purpose: true must arrive in AfterHandIsAIControl and false in
    // AfterStoryActionAutoToStandby, so a swap of the two would show below.
    AIContorller::ObjAction(ai.Owner(), "WalkTo", "3*1*0", MoveType::Walk, "50001", true, false, nullptr);
    EXPECT_TRUE(ai.IsGuideMode);
    EXPECT_FALSE(ai.IsGuideModeLoop);
    EXPECT_FALSE(ai.IsGuideModeStart);
    EXPECT_EQ(ai.GuideActions, "WalkTo");
    EXPECT_EQ(ai.StoryActionID, "50001");
    EXPECT_TRUE(ai.AfterHandIsAIControl);
    EXPECT_FALSE(ai.AfterStoryActionAutoToStandby);
    EXPECT_EQ(ai.WalkToTarget, zn::Vec3(3, 1, 0));
    EXPECT_EQ(ai.WalkToMoveType, MoveType::Walk);
    auto walk = std::dynamic_pointer_cast<NPCWalkToAction>(ai.imNPC->FindByType(NPCActionType::WalkTo));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->TargetPoint, zn::Vec3(3, 1, 0));
    EXPECT_EQ(walk->MoveType, MoveType::Walk);
    EXPECT_FALSE(ai.imNPC->IsBackToBorn);

    ai.AppointModel = "Other";
    ai.ChangeActionModel(false);
    // The load puts other actions in the list, so the walk has to be looked up again. The pointer
    // from before still holds the first model's action.
    walk = std::dynamic_pointer_cast<NPCWalkToAction>(ai.imNPC->FindByType(NPCActionType::WalkTo));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->MotionName, "Sneak") << "the new model's walk";
    EXPECT_EQ(walk->TargetPoint, zn::Vec3(3, 1, 0));
    EXPECT_FALSE(ai.IsGuideModeLoop) << "a scripted action keeps its guide settings over a model load";
}

TEST_F(HandControl, TheHeroineWalksUnderAControllerOfHerOwnAndGetsHerPlayerBackWhenTheActionEnds) {
    CharCtr& c = Heroine();
    auto* player = c.Owner().GetComponent<PlayerController>();
    zn::Runtime::Frame();
    int done = 0;
    AIContorller::ObjAction(c.Owner(), "WalkTo", "2*0*0", MoveType::Run, "7", false, true, [&] { ++done; });
    AIContorller* ai = c.Owner().GetComponent<AIContorller>();
    ASSERT_NE(ai, nullptr);
    EXPECT_FALSE(player->Enabled());
    EXPECT_TRUE(c.IsStatic);
    // The controller is destroyed during the loop below. The Ref then turns false, while the raw
    // pointer must not be used any more.
    const zn::Ref<AIContorller> aiRef = ai;
    zn::Runtime::Frame();  // the first activation: her own model (none here), then the guide pass
    auto walk = std::make_shared<ShortWalk>(c.Owner(), 3);
    ai->imNPC->ActionList.push_back(walk);
    // The guide pass has already gone by without this walk in the list. Clearing the flag puts it
    // back to the value ObjAction leaves, so the next frames take the walk up.
    ai->IsGuideModeStart = false;
    // Ten frames are only an upper limit, so that a walk that never ends fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 10 && aiRef && !aiRef->IsDestroyed(); ++i) zn::Runtime::Frame();
    EXPECT_EQ(walk->runs, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(aiRef) << "her scripted controller went";
    EXPECT_TRUE(player->Enabled());
    EXPECT_FALSE(c.IsStatic);
    // 3000 is the m_MovePower of the Zirireve row written in SetUp.
    EXPECT_FLOAT_EQ(c.m_MovePower, 3000) << "her move power is her own again";
    EXPECT_EQ(c.m_CharStatesParams->m_HandController, 0);
    EXPECT_FLOAT_EQ(c.IgnoreCharColliderLastTime, 0);
    // More frames pass to show that the callback does not come a second time.
    zn::Runtime::Frames(3);
    EXPECT_EQ(done, 1);
}

TEST_F(HandControl, AnNpcThatStaysUnderItsControllerCancelsTheHandAndGoesBackToItsGuide) {
    MakePlayer();
    AIContorller& ai = MakeNpc(kGuard);
    // These settings differ from what the command sets (guide mode on, "WalkTo"), so finding them
    // again afterwards proves that they were saved and restored.
    ai.IsGuideMode = false;
    ai.GuideActions = "Talk";
    zn::Runtime::Frame();
    int done = 0;
    AIContorller::ObjAction(ai.Owner(), "WalkTo", "1*0*0", MoveType::Walk, "8", true, true, [&] { ++done; });
    // The walk joins the list before any frame runs, so the first guide pass already finds it and
    // the start flag needs no reset. It ends on its second run, within the four frames below.
    auto walk = std::make_shared<ShortWalk>(ai.Owner(), 2);
    ai.imNPC->ActionList.push_back(walk);
    zn::Runtime::Frames(4);
    EXPECT_EQ(done, 1);
    // The text ran out: the hand control is cancelled and the NPC's own guide settings come back.
    EXPECT_FALSE(ai.IsGuideMode);
    EXPECT_EQ(ai.GuideActions, "Talk");
    EXPECT_TRUE(ai.StoryActionID.empty());
    EXPECT_FALSE(ai.IsDestroyed());
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::Unknown);
}

TEST_F(HandControl, CancellingEndsTheActionWithoutItsCallbackAndGivesTheHeroineBack) {
    CharCtr& c = Heroine();
    zn::Runtime::Frame();
    int done = 0;
    AIContorller::ObjAction(c.Owner(), "WalkTo", "9*0*0", MoveType::Run, "9", false, true, [&] { ++done; });
    AIContorller* ai = c.Owner().GetComponent<AIContorller>();
    zn::Runtime::Frame();
    // A hundred runs cannot be used up in two frames, so only the cancel can end this walk.
    auto walk = std::make_shared<ShortWalk>(c.Owner(), 100);
    ai->imNPC->ActionList.push_back(walk);
    ai->IsGuideModeStart = false;
    zn::Runtime::Frames(2);
    ASSERT_EQ(ai->imNPC->CurrentAction, walk);
    const zn::Ref<AIContorller> aiRef = ai;
    ai->CancelHandControl(true);
    EXPECT_EQ(walk->State, NPCActionState::End);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(ai->IsGuideMode);
    EXPECT_TRUE(ai->GuideActions.empty());
    EXPECT_EQ(c.m_CharStatesParams->m_HandController, 0) << "her animation is her own again";
    // Cancelling resets the guide and the animation at once, but the controller goes with the next
    // frame. From here on only aiRef may be asked about it.
    zn::Runtime::Frame();
    EXPECT_FALSE(aiRef);
    EXPECT_TRUE(c.Owner().GetComponent<PlayerController>()->Enabled());
    EXPECT_FALSE(c.IsStatic);
    EXPECT_FLOAT_EQ(c.StandbyStateChangeTime, 0);
}

TEST_F(HandControl, AnObjectWithoutControllerOrPlayerIsLoggedAndLeftAlone) {
    zn::SceneObject& rock = zn::SceneObject::Create("Rock");
    AIContorller::ObjAction(rock, "WalkTo", "1*0*0", MoveType::Walk, "1", false, true, nullptr);
    EXPECT_FALSE(rock.GetComponent<AIContorller>());
    EXPECT_EQ(InfoLinesWith("ObjAction Can not find AIContorller from Obj Rock"), 1);
}

TEST_F(HandControl, AWalkTargetWithoutThreeFieldsIsABrokenEvent) {
    AIContorller& ai = MakeNpc(kGuard);
    // "3*1" has two fields and a point needs three. The error comes before WalkToTarget is
    // written, so no half-read point stays behind.
    EXPECT_THROW(AIContorller::ObjAction(ai.Owner(), "WalkTo", "3*1", MoveType::Walk, "5", false, true, nullptr),
                 zn::Error);
    EXPECT_FALSE(ai.WalkToTarget);
    // Another action takes no point.
    AIContorller::ObjAction(ai.Owner(), "Talk", "", MoveType::None, "6", false, true, nullptr);
    EXPECT_EQ(ai.GuideActions, "Talk");
    EXPECT_FALSE(ai.WalkToTarget);

    // The heroine is left as she was: her own controller still steers her.
    CharCtr& c = Heroine();
    // The point must be read before the heroine is switched over. If the error came after that,
    // she would be left with her player controller off and nobody to steer her.
    EXPECT_THROW(AIContorller::ObjAction(c.Owner(), "WalkTo", "3", MoveType::Walk, "5", false, true, nullptr),
                 zn::Error);
    EXPECT_TRUE(c.Owner().GetComponent<PlayerController>()->Enabled());
    EXPECT_FALSE(c.Owner().GetComponent<AIContorller>());
}

TEST_F(HandControl, AScriptedActionTheHeroineLacksEndsAndGivesHerControlBack) {
    CharCtr& c = Heroine();
    zn::Runtime::Frame();
    int done = 0;
    // Her model has no Talk action, so there is nothing to run. The story's callback must still
    // come once, unlike after a cancel, or a story waiting for it would stand still.
    AIContorller::ObjAction(c.Owner(), "Talk", "", MoveType::None, "11", false, true, [&] { ++done; });
    const zn::Ref<AIContorller> aiRef = c.Owner().GetComponent<AIContorller>();
    // Without this check the later test that aiRef is false would also pass if no controller had
    // ever been added.
    ASSERT_TRUE(aiRef);
    zn::Runtime::Frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(aiRef);
    EXPECT_TRUE(c.Owner().GetComponent<PlayerController>()->Enabled());
    EXPECT_FALSE(c.IsStatic);
}
