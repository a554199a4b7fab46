// The general trigger: a body of the wanted tag, layer and role that stays inside raises the trigger's gate events
// after the delay, once per entry, the given number of times; a body counts as gone after ten frames without a
// contact report.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/physics/Collider.h"
#include "world/LevelTriggers.h"

using Model::Logic::LMapStatus;

namespace {

// Each run of the handler-less event logs one failure line: the count of lines is the count of firings.
constexpr const char* kFired = "执行游戏事件出错";

class GeneralTrigger : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        WriteTable("GateGameEvent",
                   "ID,IndexID,Type,OwnerID,EventName\n1,1,GateObj,5,ChoosableRewards\n"
                   "2,1,GateObj,6,ChoosableRewards\n3,1,GateObj,8,ChoosableRewards\n4,1,GateObj,9,ChoosableRewards\n");
        // Row 6 holds only while story 99 plays.
        WriteTable("GateGameCondition",
                   "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters\n"
                   "1,GateObj,6,StoryID,Equal,99,\n");
        WriteGateObjects(
            "ID,GateID,Name,Type,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,"
            "Paramet8,Paramet9",
            "5,1,WarpTo_StarRiver,NormalTriger,Player,8,2,false,1,,,,\n"
            "6,1,StoryGate,NormalTriger,Player,8,1,false,,,,Zirireve,\n"
            "7,1,Broken,NormalTriger,Player,,4,false,,,,,\n"
            "8,1,Counted,NormalTriger,Player,8,3,true,,,true,,\n"
            "9,1,Spaced,NormalTriger,Player,8,3,false,,,,,5\n");
        gate->IsAllLoadComplated = true;
        log.Expect(kFired);
    }

    // Places the objects of the rows 5 and 6 and mounts the gate.
    void MountTriggers() {
        Obj("WarpTo_StarRiver");
        Obj("StoryGate");
        LMapStatus::MountAllWithOutNPCScript(*gate, GateFixture::Mounted());
    }
    NormalTriger& Trigger(const std::string& name) {
        auto* trigger = gate->FindObj(name)->GetComponent<NormalTriger>();
        if (!trigger) throw std::runtime_error("no trigger on " + name);
        return *trigger;
    }
    zn::SceneObject& Body(const std::string& name, const std::string& tag = "Player", int layer = 8) {
        zn::SceneObject& body = zn::SceneObject::Create(name);
        body.SetTag(tag);
        body.SetLayer(layer);
        return body;
    }
    // n frames with the body inside the trigger, while the trigger lasts.
    static void Stay(NormalTriger& trigger, zn::SceneObject& body, int n) {
        const zn::Ref<NormalTriger> kept(&trigger);
        zn::Contact contact;
        contact.other = &body;
        for (int i = 0; i < n; ++i) {
            if (kept) kept->OnTriggerStay(contact);
            zn::Runtime::Frame();
        }
    }
    size_t Firings() const {
        return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
            return l.find(kFired) != std::string::npos;
        }));
    }
};

// Row 5: "Player" on layer 8, twice, after 1 s. The body stays: one firing after the delay and none more while it
// stays; it leaves and comes back: the second and last firing, and the trigger is gone.
TEST_F(GeneralTrigger, ABodyThatStaysRaisesTheEventsAfterTheDelayTheCountTimesOnly) {
    MountTriggers();
    NormalTriger& trigger = Trigger("WarpTo_StarRiver");
    zn::SceneObject& owner = trigger.Owner();
    zn::SceneObject& hero = Body("Zirireve_Player");
    Frames(1);
    EXPECT_EQ(trigger.CurrentTrigerTimes, 2);
    EXPECT_EQ(owner.Layer(), 21);
    ASSERT_NE(owner.GetComponent<zn::BoxCollider>(), nullptr);
    EXPECT_TRUE(owner.GetComponent<zn::BoxCollider>()->IsTrigger);

    Stay(trigger, hero, 50);
    EXPECT_EQ(Firings(), 0u);
    EXPECT_EQ(trigger.TriggerObj.Get(), &hero);
    Stay(trigger, hero, 20);
    EXPECT_EQ(Firings(), 1u);
    EXPECT_EQ(trigger.CurrentTrigerTimes, 1);
    Stay(trigger, hero, 120);
    EXPECT_EQ(Firings(), 1u);

    // Gone for more than ten frames: forgotten, and the next entry waits its own delay.
    Frames(12);
    EXPECT_FALSE(trigger.TriggerObj);
    Stay(trigger, hero, 50);
    EXPECT_EQ(Firings(), 1u);
    Stay(trigger, hero, 20);
    EXPECT_EQ(Firings(), 2u);
    Frames(1);
    EXPECT_EQ(owner.GetComponent<NormalTriger>(), nullptr);
}

// A body of another tag or layer, a ghost copy, a character of another role and a failed condition are refused;
// a body without a character controller passes the role test; while one body is handled another is not taken.
TEST_F(GeneralTrigger, OnlyTheWantedBodyEntersAndOnlyWhileTheConditionsHold) {
    MountTriggers();
    NormalTriger& warp = Trigger("WarpTo_StarRiver");
    NormalTriger& story = Trigger("StoryGate");
    Frames(1);

    EXPECT_FALSE(warp.EnterTrigger(&Body("Guard", "NPC")));
    EXPECT_FALSE(warp.EnterTrigger(&Body("Low", "Player", 0)));
    EXPECT_FALSE(warp.EnterTrigger(&Body("Zirireve_Goust")));
    LMapStatus::GateObjController->IsAllLoadComplated = false;
    EXPECT_FALSE(warp.EnterTrigger(&Body("Early")));
    LMapStatus::GateObjController->IsAllLoadComplated = true;
    zn::SceneObject& hero = Body("Zirireve_Player");
    EXPECT_TRUE(warp.EnterTrigger(&hero));
    EXPECT_FALSE(warp.EnterTrigger(&Body("Second")));
    EXPECT_EQ(warp.TriggerObj.Get(), &hero);

    zn::SceneObject& other = Body("Other");
    other.AddComponent<CharCtr>().m_RoleName = "Slime";
    Model::Logic::LGame::StoryID = 98;
    EXPECT_FALSE(story.EnterTrigger(&hero));  // the condition fails
    Model::Logic::LGame::StoryID = 99;
    EXPECT_FALSE(story.EnterTrigger(&other));  // another role
    EXPECT_TRUE(story.EnterTrigger(&hero));    // no character controller: any role
    EXPECT_EQ(Firings(), 0u);
}

// The heroine is held while the delay runs: her control off and, in the air, her jumps spent; the firing gives
// the control back, except while the game is paused.
TEST_F(GeneralTrigger, TheHeroineIsHeldDuringTheDelayAndGetsHerControlBackUnlessPaused) {
    MountTriggers();
    NormalTriger& trigger = Trigger("WarpTo_StarRiver");
    zn::SceneObject& hero = Body("Zirireve_Player");
    auto& ctr = hero.AddComponent<CharCtr>();
    auto& control = hero.AddComponent<PlayerController>();
    control.SetEnabled(false);
    ASSERT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayer().Get(), &hero);
    Frames(1);
    control.SetEnabled(true);
    ctr.m_CharStatesParams->m_FloatPara = 1;
    ctr.m_CharStatesParams->m_JumpTimes = 2;

    ASSERT_TRUE(trigger.EnterTrigger(&hero));
    EXPECT_FALSE(control.Enabled());
    Stay(trigger, hero, 1);
    EXPECT_EQ(ctr.m_CharStatesParams->m_JumpTimes, 0);
    Model::Logic::LGame::IsPaused = true;
    Stay(trigger, hero, 60);
    EXPECT_EQ(Firings(), 1u);
    EXPECT_FALSE(control.Enabled());
    Model::Logic::LGame::IsPaused = false;

    // The second and last entry, unpaused: the control comes back with the firing.
    Frames(12);
    Stay(trigger, hero, 61);
    EXPECT_EQ(Firings(), 2u);
    EXPECT_TRUE(control.Enabled());
}

// With an interval of 5 s, an entry within 5 s of the last is refused, however often she comes back.
TEST_F(GeneralTrigger, AnEntryWithinTheIntervalOfTheLastIsRefused) {
    Obj("Spaced");
    LMapStatus::MountAllWithOutNPCScript(*gate, GateFixture::Mounted());
    NormalTriger& trigger = Trigger("Spaced");
    zn::SceneObject& hero = Body("Zirireve_Player");
    Frames(1);
    Stay(trigger, hero, 2);
    EXPECT_EQ(Firings(), 1u);
    Frames(12);
    ASSERT_FALSE(trigger.TriggerObj);
    for (int visit = 0; visit < 5; ++visit) {
        Stay(trigger, hero, 30);
        Frames(25);
    }
    EXPECT_EQ(Firings(), 1u) << "all within 5 s of the first";
    Stay(trigger, hero, 30);
    EXPECT_EQ(Firings(), 2u);
}

// With its count saved, a trigger of three firings keeps the firings left in the gate's state under its object's
// name; a later visit starts from the saved count, and a trigger whose saved count is used up removes itself.
TEST_F(GeneralTrigger, TheFiringsLeftAreSavedAndAUsedUpTriggerRemovesItselfOnTheNextVisit) {
    auto stage = std::make_shared<Model::InstanceModel::IMStage>();
    LMapStatus::CurrentGateState = stage;
    Obj("Counted");
    LMapStatus::MountAllWithOutNPCScript(*gate, GateFixture::Mounted());
    NormalTriger& trigger = Trigger("Counted");
    EXPECT_TRUE(trigger.SaveStatus);
    Frames(1);
    EXPECT_EQ(trigger.CurrentTrigerTimes, 3);
    zn::SceneObject& hero = Body("Zirireve_Player");
    for (int i = 0; i < 2; ++i) {
        Stay(trigger, hero, 2);
        Frames(12);
    }
    EXPECT_EQ(Firings(), 2u);
    ASSERT_EQ(stage->ObjectStatusList.size(), 1u);
    const auto& saved = *stage->ObjectStatusList[0];
    EXPECT_EQ(saved.Name, "Counted");
    EXPECT_EQ(saved.Tag, 1);
    EXPECT_TRUE(saved.SaveGlobalStatus);

    // The next visit: a fresh trigger on the same object takes the saved count and fires once more.
    zn::SceneObject& owner = trigger.Owner();
    zn::SceneObject::DestroyNow(trigger);
    NormalTriger& again = owner.AddComponent<NormalTriger>();
    again.Load(Row(8));
    Frames(1);
    EXPECT_EQ(again.CurrentTrigerTimes, 1);
    Stay(again, hero, 2);
    EXPECT_EQ(Firings(), 3u);
    EXPECT_EQ(saved.Tag, 0);
    EXPECT_EQ(owner.GetComponent<NormalTriger>(), nullptr);

    // The visit after that: removed when first active, before any body comes.
    NormalTriger& spent = owner.AddComponent<NormalTriger>();
    spent.Load(Row(8));
    Frames(1);
    EXPECT_EQ(owner.GetComponent<NormalTriger>(), nullptr);
    EXPECT_EQ(Firings(), 3u);
}

// Cells the trigger must read as numbers fail the row's mount; the trigger keeps its defaults.
TEST_F(GeneralTrigger, AnEmptyLayerOrCountFailsTheMount) {
    Obj("Broken");
    log.Expect("绑定脚本出错");  // the row's failure
    LMapStatus::MountAllWithOutNPCScript(*gate, GateFixture::Mounted());
    EXPECT_TRUE(log.Saw("绑定脚本出错"));
    EXPECT_EQ(Trigger("Broken").CanTrigerTimes, 1);
}

}  // namespace
