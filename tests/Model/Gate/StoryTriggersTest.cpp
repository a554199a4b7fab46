// The triggers that take the heroine's control for a while: the story trigger (landing, camera settling, the story,
// the cooling second), the drama trigger that pulls her down, the general trigger; and the promise that none of
// them, whatever happens, leaves her without control. Also the traps' timing and the arena's bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "world/LevelTriggers.h"
#include "world/Spawners.h"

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

    const zn::Ref<StoryTrigger> kept(&trigger);
    Enter(trigger);
    Frames(4);
    EXPECT_FALSE(kept) << "its second story began, and a trigger of two stories then removes itself";
    EXPECT_EQ(owner.GetComponent<StoryTrigger>(), nullptr) << "its object stays";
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

// A trigger that gives the control back while another pause holds the game (a speech box, the camera's focus):
// she stays still until that pause ends, and has her control once it does.
TEST_F(ControlTriggers, AControlGivenBackDuringAPauseComesBackWithThePausesEnd) {
    struct Case {
        const char* what;
        const char* kind;
        bool airborne;
        std::function<void()> whilePaused;
    };
    const Case cases[] = {
        {"general trigger fires", "general", false, [] {}},
        {"drama: she falls out of range", "drama", true,
         [this] {
             hero->SetPosition({5, 0, 0});
         }},
        {"drama: she lands in range", "drama", true, [this] { Airborne(false); }},
        {"drama: a plot begins", "drama", true, [this] { Obj("PlotRoot(Clone)"); }},
        {"story refused", "story", false, [] {}},
        {"story begins", "story 5", false, [] {}},
    };
    for (const Case& c : cases) {
        hero->SetPosition({0, 0, 0});
        Airborne(c.airborne);
        control->SetEnabled(true);
        zn::Component& trigger =
            std::string(c.kind) == "story 5" ? static_cast<zn::Component&>(Story(5)) : Make(c.kind, false);
        const zn::Ref<zn::SceneObject> owner = trigger.OwnerRef();
        Frames(1);
        if (std::string(c.kind) != "drama") Enter(trigger);
        ASSERT_FALSE(control->Enabled()) << c.what << ": the trigger holds her";

        zn::SceneObject& box = zn::SceneObject::Create("Pauser");
        LGame::Pause(zn::Ref<zn::SceneObject>(&box), false, false);
        c.whilePaused();
        Frames(60);
        EXPECT_FALSE(control->Enabled()) << c.what << ": still paused";
        LGame::Resume(zn::Ref<zn::SceneObject>(&box), false, false);
        Frames(2);
        EXPECT_FALSE(LGame::IsPaused) << c.what;
        EXPECT_TRUE(control->Enabled()) << c.what << ": the pause is over";

        Airborne(false);
        if (owner) zn::SceneObject::DestroyNow(*owner);
        for (const char* name : {"Pauser", "PlotRoot(Clone)", "StoryObj"})
            while (zn::SceneObject* left = zn::Scene::Find(name)) zn::SceneObject::DestroyNow(*left);
    }
}

// An arena held closed by an NPC that sleeps under it, out of the camera's reach.
zn::SceneObject& HeldArena(zn::SceneObject& arena) {
    zn::SceneObject::Create("ObstacleLift", &arena).SetLocalPosition({-4, 1, 0});
    zn::SceneObject::Create("ObstacleRight", &arena).SetLocalPosition({4, 1, 0});
    zn::SceneObject& keeper = zn::SceneObject::Create("Keeper", &arena);
    keeper.SetActive(false);
    keeper.AddComponent<AIContorller>();
    return arena;
}

// A raised bar shows its side's effect where it is hit: the left bar rests 0.4 s between effects, the right bar
// not at all; while a body keeps touching, a new effect comes only once the last one is gone. An effect that
// does not load is logged and skipped.
TEST_F(ControlTriggers, ARaisedBarShowsItsEffectWhereItIsHit) {
    const auto dir = TableFixture::root / "Prefabs" / "Effects";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Spark.object") << R"({"name": "Spark"})";
    zn::SceneObject& arena = HeldArena(Obj("Arena"));
    auto& obstacle = arena.AddComponent<ObstacleTrigger>();
    obstacle.LeftEffectName = "Spark";
    obstacle.RightEffectName = "Smoke";
    Frames(1);
    Enter(obstacle);
    Frames(1);
    zn::SceneObject& left = *arena.FindChild("ObstacleLift");
    zn::SceneObject& right = *arena.FindChild("ObstacleRight");
    auto* leftFx = left.GetComponent<ObstacleEffectCtr>();
    auto* rightFx = right.GetComponent<ObstacleEffectCtr>();
    ASSERT_TRUE(leftFx && rightFx);

    zn::Contact hit;
    hit.other = hero;
    hit.point = {-4, 1.5f, 0};
    leftFx->OnContactEnter(hit);
    ASSERT_EQ(left.ChildCount(), 1);
    EXPECT_EQ(left.Child(0).Position(), hit.point);
    leftFx->OnContactEnter(hit);
    EXPECT_EQ(left.ChildCount(), 1) << "within 0.4 s of the last";
    Frames(25);
    leftFx->OnContactEnter(hit);
    EXPECT_EQ(left.ChildCount(), 2);
    leftFx->OnContactStay(hit);
    EXPECT_EQ(left.ChildCount(), 2) << "an effect still shows";
    while (left.ChildCount() > 0) zn::SceneObject::DestroyNow(left.Child(0));
    leftFx->OnContactStay(hit);
    EXPECT_EQ(left.ChildCount(), 1);

    log.Expect("no SceneObject asset at address \"Prefabs/Effects/Smoke\"");
    rightFx->OnContactEnter(hit);
    EXPECT_EQ(right.ChildCount(), 0);
    EXPECT_EQ(InfoLinesWith("Can not Instantiate RightEffect in Prefabs/Effects/"), 1);
    obstacle.RightEffectName = "Spark";
    Frames(1);
    rightFx->OnContactEnter(hit);
    rightFx->OnContactEnter(hit);
    EXPECT_EQ(right.ChildCount(), 2) << "the right bar has no rest";
}

// A search volume under an arena removes the arena 2 s after as many dead bodies as NPCs have come into it.
TEST_F(ControlTriggers, ASearchVolumeRemovesItsArenaTwoSecondsAfterEveryNPCSeenLiesDead) {
    zn::SceneObject& arena = HeldArena(Obj("Arena"));
    auto& search = zn::SceneObject::Create("Search", &arena).AddComponent<ObstacleNpcSeach>();
    const zn::Ref<zn::SceneObject> kept(&arena);
    Frames(180);
    ASSERT_TRUE(kept) << "nothing seen yet";
    zn::SceneObject& wolf = zn::SceneObject::Create("Wolf");
    wolf.SetTag("NPC");
    zn::Contact c;
    c.other = &wolf;
    search.OnTriggerEnter(c);
    search.OnTriggerStay(c);
    EXPECT_EQ(search.npc.size(), 1u);
    Frames(180);
    ASSERT_TRUE(kept) << "the wolf still lives";
    zn::SceneObject& body = zn::SceneObject::Create("Wolf_Body");
    body.SetTag("DeadBody");
    c.other = &body;
    search.OnTriggerEnter(c);
    search.OnTriggerStay(c);
    EXPECT_EQ(search.npcbody.size(), 1u);
    Frames(115);
    EXPECT_TRUE(kept);
    Frames(10);
    EXPECT_FALSE(kept) << "2 s after the last one fell";
}

// A plot trigger goes when she walks in, not for her ghost; its time-out freezes her and every NPC but the casters.
TEST_F(ControlTriggers, APlotTriggerGoesWhenSheWalksInAndItsTimeOutFreezesAllButTheCasters) {
    zn::SceneObject& plot = Obj("Plot");
    auto& trigger = plot.AddComponent<PlotTrigger>();
    const zn::Ref<zn::SceneObject> kept(&plot);
    Frames(1);
    zn::SceneObject& ghost = zn::SceneObject::Create("Zirireve_Goust");
    ghost.SetTag("Player");
    zn::Contact c;
    c.other = &ghost;
    trigger.OnTriggerEnter(c);
    Frames(1);
    ASSERT_TRUE(kept) << "a ghost does not count";

    AIContorller* ais[2] = {};
    int i = 0;
    for (const char* name : {"Wolf", "Fire_Caster"}) {
        zn::SceneObject& npc = zn::SceneObject::Create(name);
        npc.SetTag("NPC");
        ais[i++] = &npc.AddComponent<AIContorller>();
    }
    trigger.Timeout(hero);
    EXPECT_FALSE(control->Enabled());
    EXPECT_TRUE(ctr->m_CharStatesParams->TimeOut);
    EXPECT_FALSE(ais[0]->Enabled());
    EXPECT_TRUE(ais[1]->Enabled()) << "a caster goes on";
    for (AIContorller* ai : ais) zn::SceneObject::DestroyNow(ai->Owner());

    c.other = hero;
    trigger.OnTriggerEnter(c);
    Frames(1);
    EXPECT_FALSE(kept);
}

// A dialogue-box trigger whose saved life is over removes itself when it first becomes active: only with its
// saving on and only for the state of its own name and group.
TEST_F(ControlTriggers, ADialogueBoxTriggerWhoseSavedLifeIsOverRemovesItself) {
    struct Case {
        const char* what;
        const char* savedAs;
        bool dead, saving, removed;
    };
    for (const Case& c : {Case{"dead", "Inn_DialogBoxGuests", true, true, true},
                          Case{"alive", "Inn_DialogBoxGuests", false, true, false},
                          Case{"not saving", "Inn_DialogBoxGuests", true, false, false},
                          Case{"another group", "Inn_DialogBoxHall", true, true, false}}) {
        auto stage = std::make_shared<Model::InstanceModel::IMStage>();
        auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
        state->Name = c.savedAs;
        state->IsDead = c.dead;
        stage->ObjectStatusList.push_back(state);
        LMapStatus::CurrentGateState = stage;
        zn::SceneObject& inn = Obj("Inn");
        auto& trigger = inn.AddComponent<DialogBoxTrigger>();
        trigger.groupName = "Guests";
        trigger.SaveStatus = c.saving;
        Frames(1);
        EXPECT_EQ(inn.GetComponent<DialogBoxTrigger>() == nullptr, c.removed) << c.what;
        EXPECT_EQ(inn.Layer(), 21) << c.what;
        if (!c.removed) {
            EXPECT_EQ(trigger.player.Get(), hero) << c.what;
        }
        zn::SceneObject::DestroyNow(inn);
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

// The arena's camera stops are as wide as the barriers stand apart, never wider than 15, and stand where the
// camera looks for them: at -8.5 before a camera up close, near the end of its 2.5 look before one farther back. A
// closed arena stays while an NPC (even one asleep, out of the camera's reach) or an active lair is left under it,
// and goes in the frame after the last one; anything else under it does not hold it.
TEST_F(ControlTriggers, AnArenaHoldsTheCameraBetweenItsBarsAndGoesWithItsLastFoe) {
    struct Case {
        float apart;
        const char* foe;
        float cameraZ, stopZ;
    };
    for (const Case c : {Case{10, "npc", -10, -8.5f}, Case{40, "lair", -14, -12}}) {
        camera->SetPosition({0, 0, c.cameraZ});
        zn::SceneObject& arena = Obj("Arena");
        zn::SceneObject& left = zn::SceneObject::Create("ObstacleLift", &arena);
        zn::SceneObject& right = zn::SceneObject::Create("ObstacleRight", &arena);
        left.SetLocalPosition({-c.apart / 2, 1, 0});
        right.SetLocalPosition({c.apart / 2, 1, 0});
        zn::SceneObject::Create("Banner", &arena);
        zn::SceneObject& foe = zn::SceneObject::Create("Keeper", &arena);
        if (std::string(c.foe) == "npc") {
            foe.SetActive(false);
            foe.AddComponent<AIContorller>();
        } else {
            foe.AddComponent<MonsterLairObj>().SetEnabled(false);
        }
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
        EXPECT_FLOAT_EQ(stopL->LocalScale().x, c.apart < 15 ? c.apart : 15);
        EXPECT_FLOAT_EQ(stopL->LocalPosition().z, c.stopZ);
        EXPECT_FLOAT_EQ(stopR->LocalPosition().z, c.stopZ);

        const zn::Ref<zn::SceneObject> kept(&arena);
        Frames(60);
        ASSERT_TRUE(kept) << c.foe << " left: the arena stays closed";
        if (std::string(c.foe) == "npc")
            zn::SceneObject::DestroyNow(foe);
        else
            foe.SetActive(false);  // a lair that is spent switches off
        Frames(2);
        EXPECT_FALSE(kept) << c.foe << " gone: so is the arena";
    }
}

}  // namespace
