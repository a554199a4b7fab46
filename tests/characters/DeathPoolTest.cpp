// The death sequence and the character pool: a killed monster drops, blackens, is parked and comes back whole;
// what each reset keeps; names and the gate's list; the oracle boss's dying move; deaths that do not happen.
#include <gtest/gtest.h>

#include "DeathPoolFixture.h"
#include "Model/Entity/GameModelType.h"
#include "Model/Entity/PropsType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharAttachRecords.h"
#include "characters/CharDeadCtr.h"
#include "characters/CharMaterialCtr.h"
#include "characters/PlayerController.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/LifeTimeCtr.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "world/GameOverData.h"

using namespace deathtest;
using Model::Logic::LMapStatus;

namespace {

// The checks take the round number so that a failure deep inside a loop tells which pass it
// belongs to.
class DeathPool : public DeathStage {
protected:
    // Every kind a pooled character keeps for life: the sensors, the spring bone and the body part.
    static void ExpectBodyKept(const zn::SceneObject& o, int round) {
        // The searches include inactive objects, because a parked character is switched off when
        // this is called.
        EXPECT_TRUE(o.GetComponentInChildren<TouchWallTriggerCtr>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponentInChildren<LandingTriggerCtr>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponentInChildren<CharHeadTriggerCtr>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponentInChildren<ClimbTriggerCtr>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponentInChildren<CharColliderTriggerCtr>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponentInChildren<SpringBone>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponentInChildren<CharPartCtr>(true)) << "round " << round;
        EXPECT_TRUE(o.GetComponent<zn::Rigidbody>() && o.GetComponent<zn::BoxCollider>() &&
                    o.GetComponent<zn::Animator>())
            << "round " << round;
    }
    // Every collider of the character, its sensors' included, is on (or off).
    static void ExpectCollidersOn(const zn::SceneObject& o, bool on, int round) {
        const auto colliders = o.GetComponentsInChildren<zn::Collider>(true);
        // The count comes first: a collider that got lost would otherwise go unnoticed, as the
        // loop looks at those still there.
        EXPECT_EQ(colliders.size(), 6u) << "the body box and five sensors, round " << round;
        for (const zn::Collider* col : colliders)
            EXPECT_EQ(col->Enabled(), on) << col->Owner().Name() << ", round " << round;
    }
    // Read through the mesh each time, because the death look works on a material of its own and a
    // pointer kept from before could show the wrong one.
    static zn::Color BodyColor(const zn::SceneObject& o) {
        return o.FindChild("body")->GetComponent<zn::MeshRenderer>()->materials.front()->GetColor("_MainColor");
    }
};

// One monster is taken out, killed and parked over and over, so that a component, colour or
// collider left in a wrong state by one death shows up when the next round begins.
TEST_F(DeathPool, AKilledMonsterDropsBlackensIsParkedAndComesOutWholeAHundredTimes) {
    LoadGate();
    Frames(1);
    ASSERT_TRUE(CharPoolManager::CharsPool.FindPool("Slime"));
    ASSERT_FALSE(zn::Scene::Find("CharResourcePool")) << "the pools hold their own copies of the templates";

    for (int round = 0; round < 100; ++round) {
        // Held by a handle, since the object outlives the components that the death takes off it.
        const zn::Ref<zn::SceneObject> obj = CharPoolManager::CreateChar("Slime");
        ASSERT_TRUE(obj) << "round " << round;
        EXPECT_TRUE(obj->ActiveInHierarchy());
        EXPECT_FALSE(obj->GetComponent<CharCtr>()) << "a character comes out stripped, round " << round;
        EXPECT_FALSE(obj->GetComponent<zn::Rigidbody>()->IsKinematic);
        EXPECT_EQ(BodyColor(*obj), zn::Color::White()) << "round " << round;
        ExpectBodyKept(*obj, round);
        ExpectCollidersOn(*obj, true, round);

        // The object came out stripped, so each round has to give it a holder, a record and a
        // controller again.
        CharCtr& c = Equip(*obj, kSlime);
        Frames(2);
        // The empty first argument means that there is no killer.
        c.CharDead({}, zn::Vec3(0), 0, false);
        EXPECT_TRUE(c.IsInDeading);
        EXPECT_TRUE(c.m_CharStatesParams->m_IsDead);
        // Nobody picks the items up and the gate state lasts for the whole test, so the list grows
        // by one a round: 1 after round 0, 100 after the last.
        EXPECT_EQ(LMapStatus::CurrentGateState->DropPropsList.size(), size_t(round + 1)) << "its item lies there";

        // Long enough for the look to start fading, yet shorter than the keep time of 0.1 s, so
        // the body is still in the scene.
        Frames(2);
        ASSERT_TRUE(obj->GetComponent<CharDeadCtr>()) << "round " << round;
        const zn::Color black = BodyColor(*obj);
        EXPECT_EQ(black.r + black.g + black.b, 0.f) << "the body blackens, round " << round;
        EXPECT_LT(black.a, 1.f) << "and fades";
        EXPECT_FALSE(obj->GetComponent<AIContorller>()) << "the dying NPC loses its controller";
        EXPECT_TRUE(obj->GetComponent<CharCtr>() && obj->GetComponent<CharInstanceModel>() &&
                    obj->GetComponent<CharSkillCtr>() && obj->GetComponent<CharMaterialCtr>())
            << "but keeps what plays its death";
        EXPECT_EQ(StateOf(c), ASNH::Dead);
        ExpectCollidersOn(*obj, false, round);

        // Twelve frames are about 0.2 s, twice the keep time.
        Frames(12);  // the keep time of 0.1 s
        EXPECT_TRUE(CharPoolManager::CharsPool.IsInPool(obj.Get())) << "parked, round " << round;
        EXPECT_FALSE(obj->ActiveSelf());
        EXPECT_FALSE(obj->GetComponent<CharCtr>() || obj->GetComponent<CharInstanceModel>() ||
                     obj->GetComponent<CharSkillCtr>() || obj->GetComponent<CharDeadCtr>() ||
                     obj->GetComponent<CharMaterialCtr>() || obj->GetComponent<CharActionCallBacks>())
            << "round " << round;
        EXPECT_TRUE(obj->GetComponent<zn::Rigidbody>()->IsKinematic);
        // Finding the prefix at position 0 shows that the parked object kept a pool name, whatever
        // its number.
        EXPECT_EQ(obj->Name().rfind("Slime_", 0), 0u);
        ExpectBodyKept(*obj, round);
    }
    // One character at a time reuses the instances made ahead.
    EXPECT_EQ(CharPoolManager::CharsPool.FindPool("Slime")->NotActiveObjectStack.size(), 4u);
    EXPECT_EQ(zn::Runtime::CaughtErrors(), 0);
}

TEST_F(DeathPool, EachResetKeepsItsOwnKinds) {
    zn::SceneObject& o = zn::SceneObject::Create("Kinds");
    // True means that the reset leaves the component on. The columns stand for parking, a dying
    // NPC and the heroine's reset, in the order they are checked below.
    struct Row {
        zn::Component* component;
        bool back, dyingNPC, dyingHeroine;
    };
    // The rows fall into groups. The first ten are body parts that each reset keeps. The holder,
    // skill controller and callbacks are needed while a death plays and go when the character is
    // parked. Attack areas and the material controller last only through an NPC's death, and the
    // final three go in each reset. CharCtr has no row; the next test checks it for the heroine.
    const std::vector<Row> rows = {
        {&o.AddComponent<zn::Rigidbody>(), true, true, true},
        {&o.AddComponent<zn::Animator>(), true, true, true},
        {&o.AddComponent<TouchWallTriggerCtr>(), true, true, true},
        {&o.AddComponent<LandingTriggerCtr>(), true, true, true},
        {&o.AddComponent<ClimbTriggerCtr>(), true, true, true},
        {&o.AddComponent<CharHeadTriggerCtr>(), true, true, true},
        {&o.AddComponent<CharColliderTriggerCtr>(), true, true, true},
        {&o.AddComponent<SpringBone>(), true, true, true},
        {&o.AddComponent<SpringBoneCollider>(), true, true, true},
        {&o.AddComponent<CharPartCtr>(), true, true, true},
        {&o.AddComponent<CharInstanceModel>(), false, true, true},
        {&o.AddComponent<CharSkillCtr>(), false, true, true},
        {&o.AddComponent<CharActionCallBacks>(), false, true, true},
        {&o.AddComponent<AreaDetectionCtr>(), false, true, false},
        {&o.AddComponent<CharMaterialCtr>(), false, true, false},
        {&o.AddComponent<AIContorller>(), false, false, false},
        {&o.AddComponent<LifeTimeCtr>(), false, false, false},
        {&o.AddComponent<CharDeadCtr>(), false, false, false},
    };
    using K = CharPoolManager::Keep;
    for (const Row& r : rows) {
        const auto name = r.component->Type().Name();
        // Only the question is asked and no reset runs, so all the components can sit on one
        // object.
        EXPECT_EQ(CharPoolManager::IsKept(*r.component, K::DestroyChar), r.back) << name;
        EXPECT_EQ(CharPoolManager::IsKept(*r.component, K::PreparingToDestroy2), r.dyingNPC) << name;
        EXPECT_EQ(CharPoolManager::IsKept(*r.component, K::ClearScripts), r.dyingHeroine) << name;
    }
}

TEST_F(DeathPool, ResetsTakeTheSuffixesOffAndTheGateForgetsTheRegisteredName) {
    GateController& gate = LoadGate();
    const zn::Ref<zn::SceneObject> obj = CharPoolManager::CreateChar("Slime");
    obj->SetName("Slime_9_Caster");
    // The gate lists the character without its caster suffix, beside another entry that has to
    // stay.
    gate.allObjList = {{"Other", {}}, {"Slime_9", obj}};
    zn::SceneObject& hidden = zn::SceneObject::Create("Hidden", obj.Get());
    hidden.SetActive(false);
    CharPoolManager::DestroyChar(obj);
    EXPECT_EQ(obj->Name(), "Slime_9");
    ASSERT_EQ(gate.allObjList.size(), 1u);
    EXPECT_EQ(gate.allObjList[0].first, "Other");
    EXPECT_TRUE(hidden.ActiveSelf()) << "hidden parts come back";
    CharPoolManager::DestroyChar(obj);  // parked already: nothing
    EXPECT_TRUE(CharPoolManager::CharsPool.IsInPool(obj.Get()));

    // The heroine keeps her name, her controller, skill controller and holder, and loses her player controller.
    zn::SceneObject& heroine = zn::SceneObject::Create("Zirireve_Player");
    heroine.AddComponent<CharInstanceModel>();
    heroine.AddComponent<CharSkillCtr>();
    heroine.AddComponent<CharCtr>();
    heroine.AddComponent<PlayerController>();
    // The area sits on a child, so the reset has to reach below the heroine herself.
    const zn::Ref<AreaDetectionCtr> area =
        &zn::SceneObject::Create("JN_Area", &heroine).AddComponent<AreaDetectionCtr>();
    CharPoolManager::ClearScripts(&heroine);
    // The frame lets the removals take effect before the components are looked for.
    Frames(1);
    EXPECT_EQ(heroine.Name(), "Zirireve_Player");
    EXPECT_TRUE(heroine.GetComponent<CharCtr>() && heroine.GetComponent<CharSkillCtr>() &&
                heroine.GetComponent<CharInstanceModel>());
    EXPECT_FALSE(heroine.GetComponent<PlayerController>());
    EXPECT_FALSE(area) << "attack areas go with the heroine's reset";

    // Taking "_Goust" off leaves "Slime_3_Caster", which then ends in the caster suffix. In the
    // other order that suffix would not be at the end yet.
    zn::SceneObject& ghost = zn::SceneObject::Create("Slime_3_Caster_Goust");
    CharPoolManager::ClearScripts(&ghost);
    EXPECT_EQ(ghost.Name(), "Slime_3") << "a ghost suffix first, then a caster suffix";
}

TEST_F(DeathPool, AnEmptyPoolMakesAnotherInstanceAndAnUnknownTemplateGivesNone) {
    LoadGate();
    std::vector<zn::Ref<zn::SceneObject>> out;
    // Four instances were made ahead, so the fifth call finds the pool empty and gets a new one
    // with the next number.
    for (int i = 0; i < 5; ++i) out.push_back(CharPoolManager::CreateChar("Slime"));
    EXPECT_EQ(out.back()->Name(), "Slime_5");
    EXPECT_FALSE(CharPoolManager::CreateChar("Dragon"));
    // Parks what is still out, including the instance made on demand.
    CharPoolManager::DestroyAll();
    for (const auto& o : out) EXPECT_TRUE(CharPoolManager::CharsPool.IsInPool(o.Get()));
}

TEST_F(DeathPool, TheOracleBossPlaysItsDyingMoveThenDiesWhenItIsOver) {
    CharCtr& boss = Loose("BossOracleS_1", kOracle);
    // Kept apart from boss, because the controller is gone by the end while the object is still
    // looked at.
    zn::SceneObject& obj = boss.Owner();
    Frames(1);
    // For this boss the first death call starts a move instead of a death.
    boss.CharDead({}, zn::Vec3(0), 0, false);
    auto& s = *boss.m_CharStatesParams;
    EXPECT_TRUE(s.m_IsExcuteSpecialDeadSkill);
    EXPECT_FALSE(boss.IsInDeading) << "the dying flag would refuse the move";
    EXPECT_FALSE(s.m_IsDead);
    // The call only asked the animator for the state; evaluating makes it current without running
    // a frame.
    boss.ani->Evaluate();
    ASSERT_EQ(StateOf(boss), ASNH::CS_BossOracleS_5) << "the move plays";

    boss.CharDead({}, zn::Vec3(0), 0, false);  // struck again during the move
    EXPECT_FALSE(s.m_IsDead);
    EXPECT_FALSE(boss.IsInDeading);
    // The closing part of the move still counts as the move, so a death call has no effect here
    // either.
    Show(boss, "CS_BossOracleS_5_End");
    boss.CharDead({}, zn::Vec3(0), 0, false);
    EXPECT_FALSE(s.m_IsDead);

    // The move is over: the reaction pass ends the boss.
    Show(boss, "StandBy");
    EXPECT_FALSE(boss.UpdateStatus());
    EXPECT_TRUE(s.m_IsDead);
    EXPECT_TRUE(boss.IsInDeading);
    // 15 frames are about 0.25 s, more than the keep time of 0.1 s.
    Frames(15);
    EXPECT_FALSE(obj.GetComponent<CharCtr>()) << "the sequence ran to its end and stripped the boss";
}

// In play the death comes from the boss's own holder when its life runs out, in the same frame as its reactions:
// those must already see the dying move, or they take it for over and kill the boss at once.
TEST_F(DeathPool, TheOracleBossWhoseLifeRunsOutInPlayShowsItsDyingMoveFirst) {
    // Here whole frames run the boss, so a current player and a gate camera are put in place
    // first.
    Loose(Model::Logic::LPlayerStatus::CurrentPlayer, 540, "Player");
    Model::Logic::LWeather::GateCameraObj = &zn::SceneObject::Create("GateCamera");
    CharCtr& boss = Loose("BossOracleS_1", kOracle);
    auto& s = *boss.m_CharStatesParams;
    Frames(2);
    // No death call is made by the test. Only the life is emptied, so the death has to come from
    // the holder's own frame.
    boss.GetComponent<CharInstanceModel>()->RoleStatus->CurHP = 0;
    Frames(1);
    EXPECT_TRUE(s.m_IsExcuteSpecialDeadSkill);
    EXPECT_FALSE(s.m_IsDead) << "the reactions of that frame saw the move";
    EXPECT_EQ(StateOf(boss), ASNH::CS_BossOracleS_5);
    // Twenty frames outlast the keep time several times, so a death begun too early would show
    // here.
    Frames(20);
    EXPECT_FALSE(s.m_IsDead) << "the move plays on while the life stays at 0";
    EXPECT_EQ(StateOf(boss), ASNH::CS_BossOracleS_5);

    boss.ani->Play("StandBy");  // the move is over
    // Two frames, so that the animator can leave the move and a reaction pass can then see that it
    // is over.
    Frames(2);
    EXPECT_TRUE(s.m_IsDead);
}

// A boss tied to another by a life link waits for the link: the death call does nothing but lower the flag.
TEST_F(DeathPool, ALifeLinkedOracleBossDoesNotDie) {
    CharCtr& boss = Loose("BossOracleS_2", kOracle);
    boss.Owner().AddComponent<LifeConnectionCtr>();
    Frames(1);
    boss.CharDead({}, zn::Vec3(0), 0, false);
    auto& s = *boss.m_CharStatesParams;
    EXPECT_FALSE(boss.IsInDeading);
    EXPECT_FALSE(s.m_IsDead);
    EXPECT_FALSE(s.m_IsExcuteSpecialDeadSkill) << "nor does it start its dying move";
    // Evaluated so that a move asked for by the call would show up as the current state.
    boss.ani->Evaluate();
    EXPECT_NE(StateOf(boss), ASNH::CS_BossOracleS_5);
}

TEST_F(DeathPool, DeathsThatDoNotHappen) {
    // Role 602 ends the fight with a story and nobody dies; the dying flag stays.
    CharCtr& warden = Loose("Warden", kStoryKiller);
    CharCtr& victim = Loose("Victim", kSlime);
    // The killer is what matters here: the victim is an ordinary slime that would die by any other
    // hand.
    victim.CharDead(warden.OwnerRef(), zn::Vec3(0), 0, false);
    EXPECT_TRUE(victim.IsInDeading);
    EXPECT_FALSE(victim.m_CharStatesParams->m_IsDead);

    // A dead skill running, or a death under way, refuses another death.
    CharCtr& skilled = Loose("Skilled", kSlime);
    // A name in this field stands for a dead skill under way, and the call turns back before it
    // raises the dying flag.
    skilled.m_CharStatesParams->m_DeadSkill = "CS_Slime_Dead";
    skilled.CharDead({}, zn::Vec3(0), 0, false);
    EXPECT_FALSE(skilled.IsInDeading);
    EXPECT_FALSE(skilled.m_CharStatesParams->m_IsDead);

    CharCtr& twice = Loose("Twice", kSlime);
    twice.CharDead({}, zn::Vec3(0), 0, false);
    twice.CharDead({}, zn::Vec3(0), 0, false);
    // The list covers the whole test, so this also shows that neither the warden's victim nor the
    // skilled one dropped anything.
    EXPECT_EQ(LMapStatus::CurrentGateState->DropPropsList.size(), 1u) << "one death, one drop";
}

TEST_F(DeathPool, ACasterWithMissilesInFlightStaysAsAnInvisibleCaster) {
    LoadGate();
    const zn::Ref<zn::SceneObject> obj = CharPoolManager::CreateChar("Slime");
    CharCtr& c = Equip(*obj, kSlime);
    zn::SceneObject& missile = zn::SceneObject::Create("Missile");
    // A single missile still in the list is enough to keep its caster in the scene when the death
    // sequence ends.
    c.m_CastedMissileList.push_back(&missile);
    c.CharDead({}, zn::Vec3(0), 0, false);
    Frames(15);
    EXPECT_FALSE(CharPoolManager::CharsPool.IsInPool(obj.Get()));
    // The object and its record are renamed together, so a search by either name finds the same
    // character.
    EXPECT_EQ(obj->Name(), obj->GetComponent<CharInstanceModel>()->RoleStatus->Name);
    EXPECT_TRUE(obj->Name().ends_with("_Caster"));
    EXPECT_TRUE(c.isCaster && c.IsStatic);
    ASSERT_TRUE(obj->GetComponent<LifeTimeCtr>());
    // The timer started during the 15 frames and has lost a little already, which the tolerance
    // allows for.
    EXPECT_NEAR(obj->GetComponent<LifeTimeCtr>()->m_LifeTime, 100.f, 0.5f) << "counting down from 100";
    // The character turns invisible by switching its children off, while the object itself goes on
    // with its timer.
    for (zn::SceneObject* child : obj->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();

    // Removing a caster hands it to its timer.
    c.DestoryChar();
    EXPECT_EQ(obj->GetComponent<LifeTimeCtr>()->m_LifeTime, 0.f);
}

}  // namespace

namespace {

class Feather : public DeathStage {};

TEST_F(Feather, TheAngelFeatherRevivesAtSeventyPercentAndIsUsedUp) {
    WriteTable("CharStatusModel",
               "ID,Name,LastTime,isBuff,SuccessScale,AddSuccessScale,MaxTriggerLayer\n"
               "24,Revived,3,true,100,100,1\n");
    // Adding a status works the attributes out again, from these rows.
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,700,Armor\n");
    // Replaces the row from SetUp with one that also has HPMax. With a maximum of 100, seventy
    // percent gives the 70 checked below.
    WriteTable("RoleLevel", "ID,ModelName,Level,DropModel,Tolerance,HPMax\n1,Slime,1,SlimeDrop,7,100\n");
    CharCtr& c = Loose("Slime_1", kSlime);
    Frames(1);
    auto role = c.GetComponent<CharInstanceModel>()->RoleStatus;
    // Emptied first, so that the 70 can only come from the revival.
    role->CurHP = 0;
    auto feather = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    feather->PropsID = 401;
    *role->EquipmentList = {feather};
    // The status and the item share the number 401, which is how the revival finds the piece of
    // equipment to use up.
    Give(c, Kind::FeatherOfAngel)->PropID = 401;

    c.CharDead({}, zn::Vec3(0), 0, false);
    EXPECT_EQ(role->CurHP, 70);
    EXPECT_TRUE(role->EquipmentList->empty()) << "the feather is used up";
    EXPECT_TRUE(c.IsInDeading) << "until the revival motion ends";
    EXPECT_FALSE(c.m_CharStatesParams->m_IsDead);
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Dead2);
    EXPECT_TRUE(Model::Logic::Status::GetStatus(c.OwnerRef(), 24)) << "the revival status";
    // Longer than the keep time, so a death step would have run by now. The first thing a dying
    // NPC loses is the controller looked for below.
    Frames(15);
    EXPECT_TRUE(c.GetComponent<AIContorller>()) << "no death step ran";
    EXPECT_TRUE(LMapStatus::CurrentGateState->DropPropsList.empty());
}

}  // namespace

namespace {

class HeroineDeath : public DeathStage {};

TEST_F(HeroineDeath, SheLosesHalfHerGoldAndARoguelikeRunLosesWhatItFound) {
    namespace IM = Model::InstanceModel;
    using Model::Entity::GameModelType;
    using Model::Entity::PropsType;
    for (const GameModelType mode : {GameModelType::Story, GameModelType::Roguelike}) {
        auto game = std::make_shared<IM::IMGame>();
        Model::DAL::StatusManager::Instance().GStatus = game;
        game->GameModel = mode;
        // One hour, two minutes and 5.5 seconds, shown as "1:2:5": no leading zeros, and the
        // fraction is cut off.
        game->GameTimeLength = 3600 + 120 + 5.5f;
        CharCtr& c = Loose("Zirireve_Player", 540, "Player");
        auto role = c.GetComponent<CharInstanceModel>()->RoleStatus;
        game->RoleStatusList.push_back(role);
        // An odd sum shows the rounding: half of 7 is 3.5, she loses 4 and keeps 3.
        role->Gold = 7;
        role->KilledCharRecord->BuildTotalNum(3);
        // The 3 is not an amount: one call counts one kill, as KilledNum shows below.
        role->KilledCharRecord->AddKilledNum(3);
        const auto item = [](const char* id, PropsType type) {
            auto p = std::make_shared<IM::IMRoleProps>();
            p->ID = id;
            p->Type = type;
            return p;
        };
        // A new and an old key, a core and an ordinary item tell the cases apart. A roguelike run
        // takes away the new key and the core. The old key stays because the earlier status below
        // has it too, and the gem stays although that status lacks it, being neither key nor core.
        role->PropsList = {item("oldKey", PropsType::Key), item("newKey", PropsType::Key),
                           item("core", PropsType::MagicCore), item("gem", PropsType::Props)};
        game->PreWeeklyPlayerStatus->PropsList = {item("oldKey", PropsType::Key)};
        Frames(1);

        c.CharDead({}, zn::Vec3(0), 0, false);
        EXPECT_EQ(InfoLinesWith("CharDead:"), 0) << "the sequence ran through";
        const GameOverData& over = *c.gameOverData;
        EXPECT_EQ(over.UseTime, "1:2:5");
        // The summary holds the gold from before the loss, while her record below already has what
        // is left.
        EXPECT_EQ(over.CurrentGold, 7);
        EXPECT_EQ(over.KilledNum, 1);
        EXPECT_EQ(over.LoseGold, 4);
        EXPECT_EQ(role->Gold, 3);
        EXPECT_EQ(role->CurHP, 100) << "her record is whole again";
        EXPECT_EQ(role->KilledCharRecord->GetTotalNum(), 0);
        EXPECT_FALSE(role->IsDead);
        std::vector<std::string> kept;
        for (const auto& p : role->PropsList) kept.push_back(p->ID);
        if (mode == GameModelType::Story)
            EXPECT_EQ(kept, (std::vector<std::string>{"oldKey", "newKey", "core", "gem"}));
        else
            EXPECT_EQ(kept, (std::vector<std::string>{"oldKey", "gem"}));

        // Taken before the frames run, since the test goes on using the object after the sequence
        // has worked on her components.
        zn::SceneObject& obj = c.Owner();
        Frames(15);
        EXPECT_EQ(obj.Name(), "Zirireve_Player_Cache") << "the body is retired";
        // The next mode makes a heroine of the same name, so this body has to be gone by then.
        zn::SceneObject::Destroy(obj);
        Frames(1);
    }
}

}  // namespace

namespace {

class DeadLook : public DeathStage {};

TEST_F(DeadLook, ABlackBodyFadesByThreeTenthsAFrameAndIsHiddenInTheFifth) {
    zn::SceneObject& o = zn::SceneObject::Create("Dead");
    zn::SceneObject& body = zn::SceneObject::Create("body", &o);
    auto& mesh = body.AddComponent<zn::MeshRenderer>();
    auto skin = zn::Material::Create(zn::ShaderKind::Lit, "skin");
    skin->SetColor("_MainColor", zn::Color(0.5f, 0.6f, 0.7f, 1));
    mesh.materials = {skin};
    // The look is put on by hand, without a death, so that nothing but its own frames changes the
    // body.
    auto& look = o.AddComponent<CharDeadCtr>();
    look.Name = "BloodFX";
    // From 1 the alpha falls to 0.7, 0.4, 0.1 and -0.2. The fifth frame finds it below 0 and hides
    // the mesh instead of fading further, so the last value repeats.
    const float alphas[] = {0.7f, 0.4f, 0.1f, -0.2f, -0.2f};
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        const zn::Color c = mesh.materials.front()->GetColor("_MainColor");
        EXPECT_EQ(c.r + c.g + c.b, 0.f);
        EXPECT_NEAR(c.a, alphas[frame], 1e-5f) << "frame " << frame + 1;
        EXPECT_EQ(mesh.Enabled(), frame < 4) << "frame " << frame + 1;
    }
    EXPECT_EQ(skin->GetColor("_MainColor").b, 0.7f) << "the shared material is left alone";
    // Only the look is removed, not the body. Its end shows the mesh again and leaves it white,
    // not in the skin's 0.5, 0.6, 0.7, which a pooled character with a white skin does not notice.
    zn::SceneObject::Destroy(look);
    Frames(1);
    EXPECT_TRUE(mesh.Enabled());
    EXPECT_EQ(mesh.materials.front()->GetColor("_MainColor"), zn::Color::White());
}

TEST_F(DeadLook, AFrozenMonsterDiesAsIceAndABodyWithoutItsChildShowsNothing) {
    CharCtr& c = Loose("Slime_1", kSlime);
    // The status on the body at the time of death picks the look: frozen takes IceFX from the
    // role's row, where an ordinary death takes BloodFX.
    Give(c, Kind::Frozen);
    c.CharDead({}, zn::Vec3(0), 0, false);
    Frames(2);
    const auto* look = c.GetComponent<CharDeadCtr>();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->DeadType, DeadType::Frozen);
    EXPECT_EQ(look->Name, "IceFX");
    EXPECT_TRUE(look->renderers.empty()) << "no \"body\" child: the look does nothing";
}

TEST_F(DeadLook, ADeadBodyGoesWhenItsTimeRunsOutExceptWhileTheGameStands) {
    zn::SceneObject& o = zn::SceneObject::Create("DeadBody");
    auto& timer = o.AddComponent<DeadBodyCtr>();
    timer.m_LifeTime = 0.1f;
    // Set before the first frame. Ten frames are about 0.17 s and would use up the 0.1 s if the
    // timer ran.
    Model::Logic::LGame::IsStop = true;
    Frames(10);
    EXPECT_FLOAT_EQ(timer.m_LastLiftTime, 0.1f);
    // The flag is shared by the whole program, so it also has to be lowered for the tests that
    // follow.
    Model::Logic::LGame::IsStop = false;
    const zn::Ref<zn::SceneObject> ref = &o;
    Frames(10);
    EXPECT_FALSE(ref) << "no skinned mesh: the whole body goes";
}

}  // namespace

// A master's death takes with it the raised imps that die with their master, really: their records are dead at
// HP 0 and their death sequence runs to its end. Imps that outlive their master, and inactive ones, stay.
TEST_F(DeathPool, AMastersDeathKillsTheImpsThatDieWithItAndForgetsThemAll) {
    CharCtr& master = Loose("Master", kSlime);
    CharCtr& bound = Loose("BoundImp", kSlime);
    CharCtr& free = Loose("FreeImp", kSlime);
    CharCtr& away = Loose("AwayImp", kSlime);
    // Both imps are bound to their master; the second is switched off below, so only its being
    // inactive can save it.
    bound.GetComponent<AIContorller>()->IsCharDeadDeadNetherImp = true;
    away.GetComponent<AIContorller>()->IsCharDeadDeadNetherImp = true;
    Frames(1);
    away.Owner().SetActive(false);
    const auto entry = [](CharCtr& c) { return SummonEntry{c.OwnerRef(), zn::Ref<CharCtr>(&c)}; };
    // Two groups under different keys, so the death has to go through the whole record and not
    // just its first entry.
    master.SummonObjRecord = {{"9001", {entry(bound), entry(free)}}, {"9002", {entry(away)}}};
    // The death strips the controller later, and a handle shows that where a reference could no
    // longer be read.
    const zn::Ref<CharCtr> boundCtr(&bound);

    master.CharDead({}, zn::Vec3(0), 0, false);
    EXPECT_TRUE(master.SummonObjRecord.empty());
    // Read before any frame runs, while the imp still has its holder.
    const auto& boundRole = *bound.GetComponent<CharInstanceModel>()->RoleStatus;
    EXPECT_TRUE(boundRole.IsDead);
    EXPECT_EQ(boundRole.CurHP, 0);
    EXPECT_TRUE(bound.IsInDeading);
    for (CharCtr* c : {&free, &away}) {
        EXPECT_FALSE(c->IsInDeading) << c->Owner().Name();
        EXPECT_FALSE(c->GetComponent<CharInstanceModel>()->RoleStatus->IsDead) << c->Owner().Name();
        EXPECT_EQ(c->GetComponent<CharInstanceModel>()->RoleStatus->CurHP, 100) << c->Owner().Name();
    }
    // Past the keep time of 0.1 s, so the bound imp's sequence has finished.
    Frames(15);
    EXPECT_FALSE(boundCtr) << "the imp's death sequence ran to its end and stripped it";
    EXPECT_TRUE(free.IsActiveAndEnabled());
}
