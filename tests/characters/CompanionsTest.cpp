// The heroine's companions and the small components around her: the robot ball, the cue player, barriers and
// stop triggers, the HP lock and the nether imp's life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CharCtrStage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/AutoAnimatorCtr.h"
#include "characters/CharHPLock.h"
#include "characters/PlayerStopCtr.h"
#include "characters/RobotCtr.h"
#include "combat/NetherCharStateCtr.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "world/GateController.h"

using namespace chartest;
using Model::Entity::StatusFuncType;

class Companions : public Stage {
protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    // The heroine with a box 0.5 wide, so that the robot hovers between 0.55 and 1.05 from her.
    CharCtr& Heroine() {
        CharCtr& hero = MakePlayer();
        auto* box = hero.Owner().GetComponent<zn::BoxCollider>();
        box->Center = {0, 0.8f, 0};
        box->Size = {0.5f, 1.6f, 0.5f};
        hero.Owner().SetPosition({0, 0, 0});
        return hero;
    }
    // Places a robot with its "light" child already there, since the lamp is switched through that
    // child. The body is kinematic and has no gravity, so it does not fall between steps. The
    // tests make the heroine first.
    RobotCtr& Robot(zn::Vec3 at) {
        zn::SceneObject& o = zn::SceneObject::Create("RobotBall");
        o.SetPosition(at);
        auto& body = o.AddComponent<zn::Rigidbody>();
        body.UseGravity = false;
        body.IsKinematic = true;
        zn::SceneObject::Create("light", &o);
        auto& robot = o.AddComponent<RobotCtr>();
        // The start is run by hand, so a test can step the robot with OnFrame alone and no engine
        // frame moves the heroine in between.
        robot.OnFirstFrame();
        return robot;
    }
};

TEST_F(Companions, TheRobotIsFarFromExactlyItsReachOnAndSpeedsUpWhileFar) {
    CharCtr& hero = Heroine();
    zn::Runtime::Frame();
    // The frame before may have moved her, and the places below are chosen for a heroine at the
    // origin.
    hero.Owner().SetPosition({0, 0, 0});
    // About 2.05 * 1.414 = 2.899, the reach in depth. It is no plain radius around her feet: the
    // second place is about 3.06 from the origin and counts as near, while the last is only about
    // 2.61 away and counts as far.
    const float reach = (1.05f + 1) * std::sqrt(2.f);
    const struct {
        zn::Vec3 at;
        bool far;
    } cases[] = {{{0, 1, reach}, true}, {{0, 1, reach - 0.01f}, false}, {{0, 3, 0}, true}, {{2.1f, 1.55f, 0}, true}};
    for (const auto& k : cases) {
        RobotCtr& r = Robot(k.at);
        EXPECT_NEAR(r.maxRadius, 1.05f, 1e-6f);
        r.OnFrame();
        EXPECT_EQ(r.FastFollow, k.far) << k.at.x << "," << k.at.y << "," << k.at.z;
        zn::SceneObject::DestroyNow(r.Owner());
    }

    RobotCtr& r = Robot({0, 5, 0});
    float expected = 0;
    for (int i = 0; i < 12; ++i) {
        // Put back before each step, because a robot that closed in on her would start to slow
        // down and spoil the expected sum.
        r.Owner().SetPosition({0, 5, 0});
        r.OnFrame();
        // Half a unit a frame: 0.5 after the first step and 5 after the tenth, so the last two
        // steps check that the speed stays at its cap.
        expected = std::min(5.f, expected + 0.5f);
        EXPECT_FLOAT_EQ(r.Accelete, expected) << i;
    }
    EXPECT_TRUE(r.m_isRunState);
    // Near again: the extra speed falls by 0.3 a frame and the run ends at 0.2 or less.
    int frames = 0;
    // Starting from 5, sixteen steps of 0.3 take off 4.8 and leave 0.2, right at the end of the
    // run. Rounding can leave a hair more and cost one more step, hence the tolerance of 1 below.
    // The limit of 30 stops the loop if the run never ends.
    while (r.m_isRunState && frames < 30) {
        r.Owner().SetPosition({-0.5f, 1.55f, 0});
        r.OnFrame();
        ++frames;
    }
    EXPECT_NEAR(frames, 16, 1);
    EXPECT_LE(r.Accelete, 0.2f);
}

TEST_F(Companions, TheRobotTurnsTwentyDegreesAFrameWithTheHeroine) {
    CharCtr& hero = Heroine();
    zn::Runtime::Frame();
    hero.Owner().SetPosition({0, 0, 0});
    RobotCtr& r = Robot({-0.5f, 1.55f, 0});
    // Half a turn away from the 0 degrees she faces when IsCharForword is set: 180 / 20 = 9 steps.
    r.Owner().SetEuler({0, 180, 0});
    S(hero).IsCharForword = true;
    int frames = 0;
    while (std::abs(r.Owner().Euler().y) > 1e-3f && frames < 20) {
        r.OnFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 9);
}

TEST_F(Companions, TheRobotLightsItsLampWhileTheHeroineHoldsATorch) {
    CharCtr& hero = Heroine();
    zn::Runtime::Frame();
    RobotCtr& r = Robot({-0.5f, 1.55f, 0});
    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = 950001;
    res->m_AddBufferCount = 1;
    res->m_CurLastTime = 10;
    res->statusFuncEventList[StatusFuncType::Torch] = {std::make_shared<Model::Entity::EStatusFuncEvent>()};
    // The record goes straight into her list, so no status table is needed; one empty row under
    // Torch is enough to count as a torch.
    hero.model->m_CharStatusResList.push_back(res);
    r.OnFrame();
    EXPECT_TRUE(r.Owner().FindChild("light")->ActiveSelf());
    EXPECT_TRUE(r.m_isLightState);
    // Nothing here takes the record off her list. Having no time left is what must put the lamp
    // out.
    res->m_CurLastTime = 0;
    r.OnFrame();
    EXPECT_FALSE(r.Owner().FindChild("light")->ActiveSelf());
    EXPECT_FALSE(r.m_isLightState);
}

TEST_F(Companions, TheCuePlayerHandlesEveryStandardFrameAndRemovesItselfAfterItsTime) {
    MakePlayer();
    zn::SceneObject& o = zn::SceneObject::Create("CutIn");
    o.AddComponent<zn::Animator>().SetController(controller);
    zn::SceneObject& holder = zn::SceneObject::Create("Holder", &o);
    // An old copy is known by the effect's name at the start of its own. "Smoke" does not match
    // and has to survive the cue.
    zn::SceneObject::Create("Spark_old", &holder);
    zn::SceneObject::Create("Smoke", &holder);
    auto& cues = o.AddComponent<AutoAnimatorCtr>();
    // A cue reads as standard frame, kind and name: at frame 0 kind 1 plays the state Run, and at
    // frame 30 kind 2 puts out the effect Spark.
    cues.animationList = {"0,1,Run", "30,2,Spark"};
    cues.TotalFrame = 60;
    bool completed = false;
    cues.OnCompleated = [&] { completed = true; };
    log.Expect("Prefabs/Effects/Spark");

    Frames(3);
    EXPECT_EQ(cues.LastFrameExcuted, 3);
    // 0.05 s is three standard frames at 60 a second, so 3 + 3 = 6.
    zn::Runtime::Frame(0.05);
    EXPECT_EQ(cues.LastFrameExcuted, 6) << "a long frame handles every standard frame it passed";
    o.GetComponent<zn::Animator>()->Evaluate();
    EXPECT_EQ(o.GetComponent<zn::Animator>()->GetCurrentStateInfo().nameHash, ASNH::Run);
    while (cues.LastFrameExcuted < 30) zn::Runtime::Frame();
    EXPECT_EQ(holder.FindChild("Spark_old"), nullptr) << "the old copies of the effect go";
    EXPECT_NE(holder.FindChild("Smoke"), nullptr);
    EXPECT_FALSE(completed);
    // Forty more frames lead from 30 to about 70, well past the TotalFrame of 60.
    Frames(40);
    EXPECT_TRUE(completed);
    // Looked up by name, because o and cues refer to destroyed objects by now.
    EXPECT_EQ(zn::Scene::Find("CutIn"), nullptr);
}

TEST_F(Companions, ABarrierLetsNonPlayersThroughButNotCastersOrTheHeroine) {
    for (const bool isCharPart : {false, true}) {
        CharCtr& hero = MakePlayer();
        CharCtr& npc = MakeChar("Slime", "Slime");
        CharCtr& caster = MakeChar("Slime_Caster", "Slime");
        zn::SceneObject& wall = zn::SceneObject::Create("Barrier");
        wall.AddComponent<zn::BoxCollider>();
        auto& stop = wall.AddComponent<PlayerStopCtr>();
        stop.isCharPart = isCharPart;
        zn::Runtime::Frame();
        // While this time runs she passes through characters. It is the one state in which the two
        // kinds of barrier treat her differently.
        hero.IgnoreCharColliderLastTime = 5;
        zn::Runtime::Frame();
        EXPECT_EQ(wall.Layer(), 24);
        // The barrier's charList holds those it lets through, so being in it means passing.
        auto has = [&](CharCtr& c) {
            return std::find(stop.charList.begin(), stop.charList.end(), c.OwnerRef()) != stop.charList.end();
        };
        EXPECT_TRUE(has(npc));
        EXPECT_FALSE(has(caster));
        EXPECT_EQ(has(hero), isCharPart) << "only a body part lets her through while she passes characters";
        npc.Owner().SetActive(false);
        zn::Runtime::Frame();
        EXPECT_FALSE(has(npc));
        // Both rounds use the same names, so the first round's objects have to be gone at once,
        // before the second makes its own.
        for (auto* o : {&hero.Owner(), &npc.Owner(), &caster.Owner(), &wall}) zn::SceneObject::DestroyNow(*o);
    }
}

TEST_F(Companions, AStopTriggerPutsTheHeroineBelowIt) {
    CharCtr& hero = Heroine();
    hero.Owner().SetPosition({3, 12, 0});
    zn::SceneObject& t = zn::SceneObject::Create("Stop");
    t.SetPosition({3, 10, 0});
    t.SetLocalScale({4, 2, 1});
    auto& trigger = t.AddComponent<PlayerStopTrigger>();
    zn::Runtime::Frame();
    EXPECT_TRUE(t.GetComponent<zn::BoxCollider>()->IsTrigger);
    EXPECT_EQ(t.Layer(), 21);
    zn::Contact contact;
    contact.other = hero.OwnerRef();
    // Called directly, with no physics step, so the place checked below is the trigger's own doing
    // and not a push from the solver.
    trigger.OnTriggerEnter(contact);
    // A unit box scaled by 2 around height 10 ends at 9. Her box reaches 1.6 above her position,
    // so at 7.3 its top is at 8.9, just clear of the trigger. Her x is left as it was.
    EXPECT_NEAR(hero.Owner().Position().y, 7.3f, 1e-5f);
    EXPECT_FLOAT_EQ(hero.Owner().Position().x, 3);
}

TEST_F(Companions, AnHpLockRefillsLifeAndEnergyEveryFrame) {
    MakePlayer();
    CharCtr& c = MakeChar("Trainee", "Slime");
    c.model->RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    c.model->RoleStatus->FightAttribute->LifeLimit = 300;
    c.model->RoleStatus->FightAttribute->EnergyLimit = 80;
    c.model->RoleStatus->CurHP = 1;
    c.Owner().AddComponent<CharHPLock>();
    zn::Runtime::Frame();
    EXPECT_EQ(c.model->RoleStatus->CurHP, 300);
    EXPECT_EQ(c.model->RoleStatus->CurMP, 80);

    // Without a status holder there is nothing to refill; the lock says so in the log and the
    // frame goes on.
    zn::SceneObject& bare = zn::SceneObject::Create("Bare");
    bare.AddComponent<CharHPLock>();
    zn::Runtime::Frame();
    EXPECT_EQ(InfoLinesWith("no status holder"), 1);
}

// Runs frames until the imp's life is spent, at most a second of them.
// Runs frames until the imp's life is spent. Its death may strip the imp of this component, so it is read through a
// handle; answers whether the component is still there.
static bool SpendLife(const zn::Ref<NetherCharStateCtr>& state) {
    // The handle is tested before the life is read, because the frame just run may have emptied
    // it.
    for (int i = 0; i < 60 && state && state->m_LifeTime > 0; ++i) zn::Runtime::Frame();
    return static_cast<bool>(state);
}

TEST_F(Companions, ANetherImpAsksForItsDeathOnceItsLifeIsSpent) {
    MakePlayer();
    CharCtr& imp = MakeChar("Imp", "Slime");
    const zn::Ref<CharCtr> impRef(&imp);
    auto& state = imp.Owner().AddComponent<NetherCharStateCtr>();
    const zn::Ref<NetherCharStateCtr> stateRef(&state);
    state.m_LifeTime = 0.1f;
    // Three frames spend about 0.05 s, half of the imp's life.
    Frames(3);
    EXPECT_GT(state.m_LifeTime, 0);
    EXPECT_TRUE(state.model);
    EXPECT_FALSE(imp.IsInDeading) << "alive while its life lasts";
    // Two ends are accepted: the component is still there with its life spent, or the death has
    // already stripped it and there is nothing left to read.
    if (SpendLife(stateRef)) {
        EXPECT_LE(stateRef->m_LifeTime, 0);
    }
    ASSERT_TRUE(impRef);
    EXPECT_TRUE(impRef->IsInDeading) << "without a dead trigger of its own it dies";
}

// An imp whose status reacts to its death fires that status with the spent-life value instead of dying.
TEST_F(Companions, ANetherImpWithADeadTriggerFiresItInsteadOfDying) {
    MakePlayer();
    CharCtr& imp = MakeChar("Imp", "Slime");
    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = 5001;
    res->m_AddBufferCount = 1;
    res->m_CurLastTime = 30;
    res->SuccessScale = 100;
    res->TriggerDelayTime = -1;  // ready to fire
    auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
    row->OwnerID = res->MoldeID;
    row->EventName = StatusFuncType::DeadTagger;
    row->Paramet2 = "true";  // also in the air
    res->statusFuncEventList[StatusFuncType::DeadTagger] = {row};
    imp.model->m_CharStatusResList.push_back(res);
    auto& state = imp.Owner().AddComponent<NetherCharStateCtr>();
    // Longer than one frame, so the first check still finds the trigger unfired at -1.
    state.m_LifeTime = 0.05f;
    Frames(1);
    EXPECT_FLOAT_EQ(res->TriggerDelayTime, -1);
    // Once the handle is known to hold, the plain reference can be read again below.
    ASSERT_TRUE(SpendLife(zn::Ref<NetherCharStateCtr>(&state))) << "an imp that does not die keeps its state";
    ASSERT_LE(state.m_LifeTime, 0);
    EXPECT_FLOAT_EQ(res->TriggerDelayTime, 0) << "the dead trigger fired, and waits its delay before another";
    Frames(3);
    EXPECT_FALSE(imp.IsInDeading) << "the status decides the imp's end";
}

// A practice gate, once loaded, locks the heroine's life once and gives her ten of its potion.
TEST_F(Companions, APracticeGateLocksTheHeroineOnceAndGivesHerTenPotions) {
    WriteTable("Props", "ID,Name,Type,EquippedPart,PropsMaxNum,CanUse\n401,Tonic,Props,Body,99,false\n");
    // What a new item's attribute refresh reads of the heroine.
    WriteTable("Role", "ID,RoleName,Type,LevelMode,ActivityRange\n540,Zirireve,Player,Player,Ground\n");
    WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Player,1,100,10,5\n");
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,LifeLimit,EnergyLimit,Attack,Defend\n1,Role,540,100,100,10,5\n");
    Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    auto record = std::make_shared<Model::InstanceModel::IMRole>();
    record->Name = Model::Logic::LPlayerStatus::CurrentPlayer;
    record->RoleID = 540;
    record->Level = 1;
    record->FightAttribute->LifeLimit = 100;
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(record);
    CharCtr& hero = MakePlayer();
    // The holder and the game's role list share one record, so the potions show up in it whichever
    // way the gate reaches her.
    hero.model->RoleStatus = record;
    log.Expect("the gate table has no such gate");  // a bare gate, loading in the background
    auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
    Model::Logic::LMapStatus::GateObjController = &gate;
    zn::SceneObject::Create("PracticeGate").AddComponent<InGatePlayerHPLocked>();

    Frames(2);
    EXPECT_FALSE(hero.Owner().GetComponent<CharHPLock>()) << "nothing before the gate has loaded";
    EXPECT_TRUE(record->PropsList.empty());

    gate.IsAllLoadComplated = true;
    // More than one frame on purpose: a gift repeated in each would leave more than 10 potions,
    // and a repeated lock more than one component.
    Frames(3);
    EXPECT_EQ(hero.Owner().GetComponents<CharHPLock>().size(), 1u);
    ASSERT_EQ(record->PropsList.size(), 1u);
    EXPECT_EQ(record->PropsList.front()->PropID, 401);
    EXPECT_EQ(record->PropsList.front()->Num, 10) << "given once, not every frame";
}
