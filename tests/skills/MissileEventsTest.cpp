// Missile, launcher, clone and summoning events: what each hands on, and the summons' counts, places and lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharPoolManager.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "combat/BallisticLauncher.h"
#include "combat/GameObjectBase.h"
#include "combat/NetherCharStateCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/EffectStage.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using zn::SceneObject;
using zn::Vec3;
using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;

class MissileEvents : public zn::test::CharacterFixture {
protected:
    static constexpr int kImp = 546;

    void SetUp() override {
        CharacterFixture::SetUp();
        Floor(-40, 40);
    }

    static std::shared_ptr<SkillEventAnalysisInfo> Event(const std::string& kind, std::vector<std::string> params,
                                                         bool onArea = false) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->SkillID = 1001;
        info->EventFrameID = 12;
        info->EventParams = std::move(params);
        info->BaseOnArea = onArea;
        return info;
    }
    static void Run(const std::shared_ptr<SkillEventAnalysisInfo>& info, const ObjRef& actor,
                    std::optional<ObjList> receivers = std::nullopt, const ObjRef& skillCaster = {}) {
        SkillEventsAct::ExecuteEvent(info, std::move(receivers), actor, {}, skillCaster, {});
    }

    // A pool of imps the gate can raise: a character of its own role, 0.8 wide.
    void ImpPool() {
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit,LevelMode\n"
                   "540,Zirireve,Player,Animal,True,Ground,True,Hero\n"
                   "541,Scarecrow,NPC,Animal,True,Ground,True,\n"
                   "546,Imp,NPC,Animal,True,Ground,True,Hero\n"
                   "547,Bat,NPC,Animal,True,Air,True,Hero\n");
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n2,Role,546,Body\n"
                   "3,Role,547,Body\n");
        log.Expect("has no base attributes");
        SceneObject& holder = SceneObject::Create("CharResourcePool");
        for (const char* name : {"Imp", "Bat"}) {
            CharCtr& t = MakeChar(name == std::string("Imp") ? kImp : 547, Vec3(0, 0, 0), 3000, name);
            t.Owner().GetComponent<zn::BoxCollider>()->Size = {0.8f, 1.6f, 0.5f};
            t.Owner().SetParent(&holder);
        }
        holder.SetActive(false);
        CharPoolManager::CharsPool.LoadPools(CharPoolManager::CharPoolName, 2, &holder);
        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        game->DifficultyLevel = 1;
        Model::DAL::StatusManager::Instance().GStatus = game;
    }
    static std::vector<SceneObject*> Imps(const char* role = "Imp") {
        std::vector<SceneObject*> out;
        for (CharCtr* c : zn::Scene::FindComponents<CharCtr>())
            if (c->IsNetherImp && c->m_RoleName == role && c->Owner().ActiveInHierarchy()) out.push_back(&c->Owner());
        return out;
    }
};

// The launcher's object is a child of the holder by path, else a scene object of that name; the holder is the
// skill caster, else the actor. The launcher gets the event and its three settings, and one bound launcher stays.
TEST_F(MissileEvents, ABallisticLauncherIsBoundOnceWithItsSettings) {
    CharCtr& heroine = MakeChar(kHeroine, Vec3(0, 0, 0));
    SceneObject& cannon = SceneObject::Create("Cannon", &SceneObject::Create("Back", &heroine.Owner()));
    SceneObject& tower = SceneObject::Create("Tower");
    std::vector<std::string> params(11, "");
    params.insert(params.end(), {"Back/Cannon", "6", "true", "0.5"});
    const auto info = Event("BindBallisticLauncher", params);
    SceneObject& missile = SceneObject::Create("Missile");
    Run(info, &missile, std::nullopt, heroine.OwnerRef());
    auto* launcher = cannon.GetComponent<BallisticLauncher>();
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->SkillCaster, heroine.OwnerRef());
    EXPECT_FLOAT_EQ(launcher->LifeTime, 6);
    EXPECT_TRUE(launcher->IsLookAtEnemies);
    EXPECT_FLOAT_EQ(launcher->FireInterval, 0.5f);
    EXPECT_EQ(launcher->EventInfo, info);

    params[13] = "false";
    Run(Event("BindBallisticLauncher", params), heroine.OwnerRef());
    EXPECT_EQ(cannon.GetComponents<BallisticLauncher>().size(), 1u);
    EXPECT_TRUE(cannon.GetComponent<BallisticLauncher>()->IsLookAtEnemies) << "the bound one stays as it was";

    params[11] = "Tower";
    Run(Event("BindBallisticLauncher", params), heroine.OwnerRef());
    ASSERT_TRUE(tower.GetComponent<BallisticLauncher>()) << "a scene object of that name";
    EXPECT_FALSE(tower.GetComponent<BallisticLauncher>()->IsLookAtEnemies);
    params[11] = "Nowhere";
    Run(Event("BindBallisticLauncher", params), heroine.OwnerRef());
    EXPECT_EQ(zn::Scene::FindComponents<BallisticLauncher>().size(), 2u);
}

// Turning a missile: twice "turn around" faces it as before; otherwise it faces the side asked. Only missiles turn.
TEST_F(MissileEvents, AMissileTurnsAroundOrToTheSideAsked) {
    SceneObject& m = SceneObject::Create("Missile");
    m.SetEuler(Vec3(0, 0, 30));
    auto& missile = m.AddComponent<GameObjectBase>();
    missile.StartForward = true;
    const ObjRef ref(&m);
    Run(Event("SetMissileForward", {"true"}), ref);
    EXPECT_FALSE(missile.StartForward);
    EXPECT_TRUE(zn::NearlyEqual(m.Euler(), Vec3(0, 180, 30), 1e-3f)) << m.Euler().y;
    Run(Event("SetMissileForward", {"true", "false"}), ref);
    EXPECT_TRUE(missile.StartForward);
    EXPECT_TRUE(zn::NearlyEqual(m.Euler(), Vec3(0, 0, 30), 1e-3f));
    Run(Event("SetMissileForward", {"false", "false"}), ref);
    EXPECT_FALSE(missile.StartForward);
    Run(Event("SetMissileForward", {}), ref);
    EXPECT_FALSE(missile.StartForward) << "absent: face left";

    CharCtr& heroine = MakeChar(kHeroine, Vec3(0, 0, 0));
    Run(Event("SetMissileForward", {"false", "false"}), heroine.OwnerRef());
    EXPECT_TRUE(zn::NearlyEqual(heroine.Owner().Euler(), Vec3(0), 1e-3f)) << "not a missile";
}

// A pause holds a boomerang or a homing missile only; a straight missile, or anything that is no missile, is left.
TEST_F(MissileEvents, OnlyABoomerangOrAHomingMissileHoldsStill) {
    using Model::Entity::MoveWay;
    const struct {
        const char* what;
        bool missile;
        MoveWay way;
        bool boomerang;
        float held;
    } cases[] = {
        {"a boomerang", true, MoveWay::Line, true, 0.7f},
        {"a homing missile", true, MoveWay::Follow, false, 0.7f},
        {"a straight missile", true, MoveWay::Line, false, 0},
        {"no missile", false, MoveWay::Line, false, 0},
    };
    for (const auto& k : cases) {
        SceneObject& o = SceneObject::Create("Missile");
        GameObjectBase* m = nullptr;
        if (k.missile) {
            m = &o.AddComponent<GameObjectBase>();
            m->MissileObj = std::make_shared<Model::Entity::EGameObject>();
            m->MissileObj->MoveWay = k.way;
            m->MissileObj->IsBoomerang = k.boomerang;
        }
        Run(Event("PauseMissleMove", {"0.7"}), ObjRef(&o));
        if (m) {
            EXPECT_FLOAT_EQ(m->PauseMoveTime, k.held) << k.what;
        }
    }
    EXPECT_EQ(zn::Runtime::CaughtErrors(), 0);
}

// Parameters without a default of their own are read by the reader that tells of a missing one.
TEST_F(MissileEvents, AMissingParameterWithoutADefaultIsLogged) {
    Model::Logic::LGame::ShowLogInfo = true;
    CharCtr& heroine = MakeChar(kHeroine, Vec3(0, 0, 0));
    SceneObject& o = SceneObject::Create("Missile");
    o.AddComponent<GameObjectBase>().MissileObj = std::make_shared<Model::Entity::EGameObject>();
    const struct {
        const char* kind;
        std::vector<std::string> params;
        int index;
        bool onMissile;
    } cases[] = {
        {"PauseMissleMove", {}, 0, true},
        {"SetMissileForward", {"false"}, 1, true},
        {"AbsorbReplisome", {}, 0, false},
        {"BindBallisticLauncher", std::vector<std::string>(11, ""), 11, false},
    };
    for (const auto& k : cases) {
        const std::string line =
            "Invalid Event Params in Event:" + std::string(k.kind) + " index:" + std::to_string(k.index);
        const int before = InfoLinesWith(line);
        Run(Event(k.kind, k.params), k.onMissile ? ObjRef(&o) : heroine.OwnerRef());
        EXPECT_EQ(InfoLinesWith(line), before + 1) << k.kind;
    }
}

// Special clones nearer than 12 are absorbed, each giving the status once; the effect plays while any special
// clone exists, near or not.
TEST_F(MissileEvents, NearSpecialClonesAreAbsorbedAndTheEffectPlaysForAnyClone) {
    WriteTable("CharStatusModel", "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n5,Absorbed,8,100,100,true\n");
    effecttest::Stage effects;
    effects.Template("Swirl", 5);
    effects.Pool();
    CharCtr& heroine = MakeChar(kHeroine, Vec3(0, 0, 0));
    zn::Runtime::Frames(1);
    auto clone = [&](float x, int type) {
        SceneObject& c = SceneObject::Create("Zirireve_Goust");
        c.SetPosition(Vec3(x, 0, 0));
        auto& rep = c.AddComponent<ReplisomeObj>();
        rep.ReplisomeType = type;
        rep.LifeTime = 9;
        heroine.model->allReplisomeList.push_back(&c);
        return &rep;
    };
    ReplisomeObj* near = clone(11.9f, 2);
    ReplisomeObj* far = clone(12.0f, 4);
    ReplisomeObj* plain = clone(1, 1);
    Run(Event("AbsorbReplisome", {"5", "Swirl"}), heroine.OwnerRef());
    EXPECT_FLOAT_EQ(near->LifeTime, 0);
    EXPECT_FLOAT_EQ(far->LifeTime, 9) << "12.0 is not nearer than 12";
    EXPECT_FLOAT_EQ(plain->LifeTime, 9) << "only special clones";
    int absorbed = 0;
    for (const auto& res : heroine.model->m_CharStatusResList) absorbed += res && res->MoldeID == 5;
    EXPECT_EQ(absorbed, 1);
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 1u);

    // Only far clones left: nothing is absorbed, but the effect still plays.
    heroine.model->m_CharStatusResList.clear();
    near->ReplisomeType = 1;
    Run(Event("AbsorbReplisome", {"5", "Swirl"}), heroine.OwnerRef());
    EXPECT_TRUE(heroine.model->m_CharStatusResList.empty());
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 2u);
    // No special clone at all: no effect.
    far->ReplisomeType = 1;
    Run(Event("AbsorbReplisome", {"5", "Swirl"}), heroine.OwnerRef());
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 2u);
}

// "NetherImp": each summon beyond the most allowed sends the oldest back first; a summon stands in front of the
// summoner, tagged NPC, of its side and recorded under the role.
TEST_F(MissileEvents, NetherImpSendsTheOldestBackBeyondTheMostAllowed) {
    ImpPool();
    CharCtr& witch = MakeChar(kMonster, Vec3(0, 0, 0), 3000, "Witch");
    witch.model->RoleStatus->SideNum = Model::Entity::CampType::ZYZX;
    zn::Runtime::Frames(1);
    Run(Event("NetherImp", {"Imp", "1", "2", "2", "1", "1"}), witch.OwnerRef());
    ASSERT_EQ(witch.GetSummonNum("Imp"), 2);
    std::vector<SceneObject*> first = Imps();
    ASSERT_EQ(first.size(), 2u);
    for (SceneObject* imp : first) {
        EXPECT_TRUE(imp->CompareTag("NPC"));
        EXPECT_EQ(imp->GetComponent<CharInstanceModel>()->RoleStatus->SideNum, Model::Entity::CampType::ZYZX);
        EXPECT_TRUE(imp->GetComponent<AIContorller>());
        EXPECT_FALSE(imp->GetComponent<CharCtr>()->InitPlayStandBy);
    }
    Run(Event("NetherImp", {"Imp", "1", "2", "3", "1", "1"}), witch.OwnerRef());
    EXPECT_EQ(witch.GetSummonNum("Imp"), 2) << "three sent back, three come";

    Run(Event("NetherImp", {"Ghoul", "1", "2", "1", "1", "1"}), witch.OwnerRef());
    EXPECT_EQ(InfoLinesWith("召唤角色失败！角色名：Ghoul"), 1);
}

// A wall closer than half the summon's width puts the summon beside it on the summoner's side; a farther one lets
// it walk out from the summoner.
TEST_F(MissileEvents, ASummonBeforeANearWallStandsBesideItOnTheSummonersSide) {
    ImpPool();
    CharCtr& witch = MakeChar(kMonster, Vec3(0, 0, 0), 3000, "Witch");
    witch.SetCharForword(true, true, true, true);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(0);
    wall.AddComponent<zn::BoxCollider>().Size = Vec3(0.2f, 4, 4);
    log.Expect("has no state Born");
    const struct {
        float wallX;
        float lo, hi;  // where the summon stands once it is made
    } cases[] = {
        {0.3f, -0.42f, -0.38f},  // beside the wall's face at 0.2, half its width and 0.2 back
        {1.5f, 0.5f, 1.41f},     // sent out toward its point, as far as the wall lets it
    };
    for (const auto& k : cases) {
        wall.SetPosition(Vec3(k.wallX, 1, 0));
        zn::Runtime::Frames(1);
        const std::vector<SceneObject*> before = Imps();
        Run(Event("NetherImp", {"Imp", "1", "5", "1", "2", "2"}), witch.OwnerRef());
        SceneObject* made = nullptr;
        for (SceneObject* imp : Imps())
            if (std::find(before.begin(), before.end(), imp) == before.end()) made = imp;
        ASSERT_NE(made, nullptr) << "wall at " << k.wallX;
        EXPECT_GE(made->Position().x, k.lo) << "wall at " << k.wallX;
        EXPECT_LE(made->Position().x, k.hi) << "wall at " << k.wallX;
    }
}

// "NetherImp2" counts its summons under the key of its skill, event line and role, or, by limits, by role name.
TEST_F(MissileEvents, NetherImp2CountsByItsKeyOrByTheRoleName) {
    ImpPool();
    CharCtr& witch = MakeChar(kMonster, Vec3(0, 0, 0), 3000, "Witch");
    zn::Runtime::Frames(1);
    const std::string key = "1001_12_Imp";
    std::vector<std::string> params = {"Imp", "", "3", "1", "1", "1"};
    Run(Event("NetherImp2", params), witch.OwnerRef());
    ASSERT_EQ(witch.GetSummonObjNum(key), 1);

    // By limits and by role name: 3 allowed, 5 asked, 1 of the role already: 2 more.
    params = {"Imp", "", "3", "5", "1", "1", "", "true", "", "true"};
    Run(Event("NetherImp2", params), witch.OwnerRef());
    EXPECT_EQ(witch.GetSummonObjNumByName("Imp"), 3);
    // By limits under the key: 5 asked, 3 there: 2 more, whatever the most allowed.
    params[9] = "false";
    Run(Event("NetherImp2", params), witch.OwnerRef());
    EXPECT_EQ(witch.GetSummonObjNum(key), 5);
    // Without limits: up to the most allowed under the key.
    params = {"Imp", "", "6", "4", "1", "1"};
    Run(Event("NetherImp2", params), witch.OwnerRef());
    EXPECT_EQ(witch.GetSummonObjNum(key), 6);
}

// The summon's life and shares: a life that is no number is 0, and with no share and no player attack no nether
// state is given; life 0 with a share lasts "for ever". A flyer rises by its offset.
TEST_F(MissileEvents, NetherImp2GivesTheNetherStateOnlyWithALifeOrAShare) {
    ImpPool();
    CharCtr& witch = MakeChar(kMonster, Vec3(0, 0, 0), 3000, "Witch");
    zn::Runtime::Frames(1);
    std::vector<std::string> params = {"Imp", "", "9", "1", "2", "2", "", "false", "", "", "7", "soon", "", "", ""};
    Run(Event("NetherImp2", params), witch.OwnerRef());
    ASSERT_EQ(Imps().size(), 1u);
    SceneObject* plain = Imps().front();
    EXPECT_FALSE(plain->GetComponent<NetherCharStateCtr>());
    EXPECT_EQ(plain->GetComponent<AIContorller>()->CurrentFightActionID, 7);
    EXPECT_FALSE(plain->GetComponent<AIContorller>()->ShowBossBloodVolume);
    EXPECT_NEAR(plain->Position().x, 2, 1e-4f) << "in front of a summoner facing right";
    EXPECT_NEAR(plain->Position().y, 0, 1e-4f);

    params[0] = "Bat";
    params[8] = "3";
    params[11] = "0";
    params[12] = "0.5";
    params[14] = "true";
    Run(Event("NetherImp2", params), witch.OwnerRef());
    ASSERT_EQ(Imps("Bat").size(), 1u);
    SceneObject* bat = Imps("Bat").front();
    auto* state = bat->GetComponent<NetherCharStateCtr>();
    ASSERT_TRUE(state);
    EXPECT_FLOAT_EQ(state->m_LifeTime, 2147483648.f);
    EXPECT_FLOAT_EQ(state->m_AttackPer, 0.5f);
    EXPECT_TRUE(state->IsPlayerAttack);
    EXPECT_NEAR(bat->Position().y, 3, 1e-4f) << "a flyer rises by the offset";
}

}  // namespace
