// The triggers that take the heroine's control for a while: the story trigger (landing, camera settling, the story,
// the cooling second), the drama trigger that pulls her down, the general trigger; and the promise that none of
// them, whatever happens, leaves her without control. Also the traps' timing and the arena's bars.
#include <gtest/gtest.h>

#include <string>

#include "Model/Gate/GateFixture.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "world/LevelTriggers.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

class ControlTriggers : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // Story 5 may begin; story 6 only while story 99 plays, which never happens here.
        WriteTable("GateGameCondition",
                   "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters\n"
                   "1,Story,6,StoryID,Equal,99,\n2,GateObj,8,StoryID,Equal,99,\n");
        WriteGateObjects("ID,GateID,Name,Type,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5",
                         "7,1,Held,NormalTriger,Player,8,1,false,0.5\n");
        gate->IsAllLoadComplated = true;
        // The story object's playback comes with the stories.
        log.Expect("not built yet: StoryObj::SetStory");
        log.Expect("执行游戏事件出错");

        hero = &zn::SceneObject::Create("Zirireve_Player");
        hero->SetTag("Player");
        hero->SetLayer(8);
        ctr = &hero->AddComponent<CharCtr>();
        control = &hero->AddComponent<PlayerController>();
        ASSERT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayer().Get(), hero);
        Frames(1);
        control->SetEnabled(true);
    }
    void Airborne(bool inAir) {
        ctr->m_CharStatesParams->m_FloatPara = inAir ? 1 : 0;
        ctr->m_CharStatesParams->m_JumpTimes = inAir ? 1 : 0;
    }
    StoryTrigger& Story(int storyID, int times = 1) {
        auto& t = Obj("Story_" + std::to_string(storyID)).AddComponent<StoryTrigger>();
        t.m_StoryID = storyID;
        t.m_CanTriggerTimes = times;
        return t;
    }
    // A trigger of each kind that takes her control; `failing` gives it conditions that do not hold.
    zn::Component& Make(const std::string& kind, bool failing) {
        // A story that begins holds her until it ends, which is the story's own business: this one is refused.
        if (kind == "story") return Story(6, 1);
        if (kind == "drama") {
            auto& d = Obj("Drama").AddComponent<DramaTrigger>();
            d.m_DetectionDistance = 2;
            return d;
        }
        auto& g = Obj("Held").AddComponent<NormalTriger>();
        g.Load(Row(7));
        if (failing) {
            g.GateObj = std::make_shared<Model::Entity::EGateObject>(*Row(7));
            g.GateObj->ID = 8;
        }
        return g;
    }
    void Enter(zn::Component& trigger) {
        zn::Contact c;
        c.other = hero;
        trigger.OnTriggerEnter(c);
    }

    zn::SceneObject* hero = nullptr;
    CharCtr* ctr = nullptr;
    PlayerController* control = nullptr;
};

// She walks in while jumping: held and pushed down until she lands, then the camera must rest before the story
// begins; a trigger of two stories runs one per entry, a second apart, and then removes itself.
TEST_F(ControlTriggers, AStoryTriggerLandsHerWaitsForTheCameraAndBeginsItsStoryOncePerEntry) {
    StoryTrigger& trigger = Story(5, 2);
    zn::SceneObject& owner = trigger.Owner();
    Frames(1);
    EXPECT_EQ(owner.Layer(), 21);
    ASSERT_NE(owner.GetComponent<zn::BoxCollider>(), nullptr);

    Airborne(true);
    Enter(trigger);
    EXPECT_EQ(trigger.m_IsTriggered, 1);
    EXPECT_FALSE(control->Enabled());
    control->SetEnabled(true);  // something else switches it on: the landing takes it again
    Frames(5);
    EXPECT_EQ(trigger.m_IsTriggered, 1);
    EXPECT_FALSE(control->Enabled());
    EXPECT_TRUE(trigger.IsAddedPower);

    Airborne(false);
    camera->SetPosition({3, 0, -10});  // the camera still moves after she lands
    Frames(1);
    EXPECT_EQ(trigger.m_IsTriggered, 2);
    Frames(1);
    EXPECT_EQ(trigger.m_IsTriggered, 2);
    Frames(1);  // at rest: the story begins on the next frame
    EXPECT_EQ(trigger.m_IsTriggered, 3);
    Frames(1);
    EXPECT_EQ(trigger.m_IsTriggered, 4);
    EXPECT_EQ(trigger.m_CurrentTriggerTimes, 1);
    EXPECT_NE(zn::Scene::Find("StoryObj"), nullptr);

    Enter(trigger);  // cooling: no new entry
    EXPECT_EQ(trigger.m_IsTriggered, 4);
    Frames(61);
    EXPECT_EQ(trigger.m_IsTriggered, 0);

    Enter(trigger);
    Frames(4);
    EXPECT_EQ(trigger.m_CurrentTriggerTimes, 2);
    Frames(1);
    EXPECT_EQ(owner.GetComponent<StoryTrigger>(), nullptr);
}

// The cooling second is counted once: a new entry made right after it is not reset by stray calls, so the landing
// goes on to its story.
TEST_F(ControlTriggers, ANewEntryAfterTheCoolingSecondIsNotResetByTheOldOne) {
    StoryTrigger& trigger = Story(6, 3);
    Frames(1);
    Enter(trigger);
    Frames(4);
    ASSERT_EQ(trigger.m_IsTriggered, 4);
    Frames(61);
    ASSERT_EQ(trigger.m_IsTriggered, 0);
    Airborne(true);
    Enter(trigger);
    for (int i = 0; i < 90; ++i) {
        zn::Runtime::Frame();
        ASSERT_EQ(trigger.m_IsTriggered, 1) << "frame " << i;
    }
}

// A story whose conditions fail gives the control back at once, unless the game is paused or a story runs.
TEST_F(ControlTriggers, AStoryWhoseConditionsFailGivesTheControlBackUnlessPausedOrInAStory) {
    struct Case {
        const char* what;
        bool paused, inStory, controlAfter;
    };
    for (const Case& c : {Case{"free", false, false, true}, Case{"paused", true, false, false},
                          Case{"in a story", false, true, false}}) {
        StoryTrigger& trigger = Story(6);
        Frames(1);
        control->SetEnabled(true);
        Enter(trigger);
        LGame::IsPaused = c.paused;
        LGame::InStory = c.inStory;
        Frames(4);
        EXPECT_EQ(trigger.m_IsTriggered, 4) << c.what;
        EXPECT_EQ(trigger.m_CurrentTriggerTimes, 0) << c.what;
        EXPECT_EQ(control->Enabled(), c.controlAfter) << c.what;
        EXPECT_EQ(zn::Scene::Find("StoryObj"), nullptr) << c.what;
        LGame::IsPaused = LGame::InStory = false;
        zn::SceneObject::DestroyNow(trigger.Owner());
    }
}

// In range and airborne she is held and pulled down; leaving the range while held gives the control back once,
// unless the game is paused; landing in range gives it back too.
TEST_F(ControlTriggers, ADramaTriggerGivesTheControlBackWhenSheFallsOutOfRange) {
    auto& drama = Obj("Drama", {0, 0, 0}).AddComponent<DramaTrigger>();
    drama.m_DetectionDistance = 2;
    Airborne(true);
    Frames(1);
    EXPECT_FALSE(control->Enabled());
    hero->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_TRUE(control->Enabled());
    // Out of range it leaves the control alone: something else may hold her.
    control->SetEnabled(false);
    Frames(3);
    EXPECT_FALSE(control->Enabled());
    control->SetEnabled(true);

    hero->SetPosition({1, 0, 0});
    Frames(1);
    EXPECT_FALSE(control->Enabled());
    LGame::IsPaused = true;
    hero->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_FALSE(control->Enabled());
    LGame::IsPaused = false;

    hero->SetPosition({1, 0, 0});
    Frames(2);
    Airborne(false);
    Frames(1);
    EXPECT_TRUE(control->Enabled());
    EXPECT_TRUE(drama.m_IsTaskTrigger);
}

// Every trigger that takes her control, in every way of meeting it: walking in, leaving half-way, its conditions
// failing, arriving in the air. After the trigger has had its time she has her control.
TEST_F(ControlTriggers, NoTriggerLeavesHerWithoutControl) {
    enum class Way { Enter, LeaveMidway, ConditionsFail, Airborne };
    for (const char* kind : {"story", "drama", "general"}) {
        for (Way way : {Way::Enter, Way::LeaveMidway, Way::ConditionsFail, Way::Airborne}) {
            const std::string what = std::string(kind) + " way " + std::to_string(static_cast<int>(way));
            hero->SetPosition({0, 0, 0});
            Airborne(way == Way::Airborne);
            control->SetEnabled(true);
            zn::Component& trigger = Make(kind, way == Way::ConditionsFail);
            const zn::Ref<zn::SceneObject> owner = trigger.OwnerRef();
            Frames(1);
            zn::Contact contact;
            contact.other = hero;
            for (int i = 0; i < 5; ++i) {
                if (zn::Component* alive = owner->GetComponent(trigger.Type())) alive->OnTriggerStay(contact);
                if (i == 0)
                    if (zn::Component* alive = owner->GetComponent(trigger.Type())) alive->OnTriggerEnter(contact);
                zn::Runtime::Frame();
            }
            // Leaving half-way, or falling out of it in the air: she lands somewhere else later.
            if (way == Way::LeaveMidway || way == Way::Airborne) hero->SetPosition({9, -3, 0});
            Frames(60);
            Airborne(false);
            Frames(90);
            EXPECT_TRUE(control->Enabled()) << what;
            zn::SceneObject::DestroyNow(*owner);
            for (zn::SceneObject* left = zn::Scene::Find("StoryObj"); left; left = zn::Scene::Find("StoryObj"))
                zn::SceneObject::DestroyNow(*left);
        }
    }
}

// A trap hits a body standing in it after its start delay and then at its interval, its count in all; a body
// that has left is forgotten.
TEST_F(ControlTriggers, ATrapHitsAtItsStartAndIntervalAndRemovesItselfAfterItsCount) {
    WriteTable("OtherGameEvent", "ID,IndexID,OwnerID,EventName\n1,1,40,ChoosableRewards\n");
    auto& trap = Obj("Spikes").AddComponent<TrapTrigger>();
    trap.Tag = "Player";
    trap.Layer = 8;
    trap.StartTime = 1;
    trap.IntervalTime = 0.5f;
    trap.CanTrigerTimes = 4;
    trap.EnvetGroupID = 40;
    const zn::Ref<TrapTrigger> kept(&trap);
    zn::Contact contact;
    contact.other = hero;
    std::vector<int> hits;
    for (int frame = 1; frame <= 200 && kept; ++frame) {
        kept->OnTriggerStay(contact);
        const int before = kept->CurrentTrigerTimes;
        zn::Runtime::Frame();
        if (kept && kept->CurrentTrigerTimes > before) hits.push_back(frame);
        if (!kept) hits.push_back(frame);
    }
    // Hits at 1.0, 1.5, 2.0 and 2.5 s; the fourth removes the trap.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0], 60, 1);
    EXPECT_NEAR(hits[1], 90, 1);
    EXPECT_NEAR(hits[2], 120, 1);
    EXPECT_NEAR(hits[3], 150, 1);
}

// The arena's camera stops are as wide as the barriers stand apart, never wider than 15; a closed arena with
// nothing left to fight under it goes in the next frame.
TEST_F(ControlTriggers, AnArenaHoldsTheCameraBetweenItsBarsAndGoesWhenNothingIsLeftUnderIt) {
    for (float apart : {10.f, 40.f}) {
        zn::SceneObject& arena = Obj("Arena");
        zn::SceneObject& left = zn::SceneObject::Create("ObstacleLift", &arena);
        zn::SceneObject& right = zn::SceneObject::Create("ObstacleRight", &arena);
        left.SetLocalPosition({-apart / 2, 1, 0});
        right.SetLocalPosition({apart / 2, 1, 0});
        zn::SceneObject& monster = zn::SceneObject::Create("Keeper", &arena);
        auto& obstacle = arena.AddComponent<ObstacleTrigger>();
        Frames(1);
        Enter(obstacle);
        ASSERT_TRUE(obstacle.IsTriggered);
        EXPECT_FALSE(left.GetComponent<zn::BoxCollider>()->IsTrigger);
        EXPECT_FALSE(arena.GetComponent<zn::BoxCollider>()->Enabled());
        zn::SceneObject* stopL = arena.FindChild("cameraStopLeft");
        zn::SceneObject* stopR = arena.FindChild("cameraStopRight");
        ASSERT_TRUE(stopL && stopR);
        EXPECT_EQ(stopL->Tag(), "CameraBlockXStopRight");
        EXPECT_EQ(stopR->Tag(), "CameraBlockXStopLeft");
        EXPECT_FLOAT_EQ(stopL->LocalScale().x, apart < 15 ? apart : 15);
        EXPECT_FLOAT_EQ(stopL->LocalPosition().z, -8.5f);
        (void)monster;
        // Nothing to fight under it: gone at the next frame.
        const zn::Ref<zn::SceneObject> kept(&arena);
        Frames(2);
        EXPECT_FALSE(kept) << apart;
    }
}

}  // namespace
