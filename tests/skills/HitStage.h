#pragma once
// Fighters for the hit and life events: characters with a controller, a box, a status holder and a role record,
// a few role and skill rows written by the test, the UI pool of numbers and bars, and a damage formula without
// spread, defence bounds or critical hits, so that a hit of `change` takes exactly `change`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneObject.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "ui/MultiObjectManager.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/DamageNumberCtr.h"

namespace hittest {

using Obj = zn::Ref<zn::SceneObject>;
using Kind = Model::Entity::StatusFuncType;

class Stage : public zn::test::TableFixture {
protected:
    static constexpr int kSlash = 1001;  // a near skill
    static constexpr int kThrow = 1002;  // a far skill

    void SetUp() override {
        TableFixture::SetUp();
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        zn::ComponentType::Register<DamageNumberCtr>("DamageNumberCtr");
        zn::ComponentType::Register<Control_MonstersBloodStrip>("Control_MonstersBloodStrip");
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit\n"
                   "540,Zirireve,Player,Animal,True,Ground,True\n"
                   "541,Scarecrow,NPC,Animal,True,Ground,True\n"
                   "544,Oracle,Boss,Animal,True,Ground,True\n");
        WriteTable("Skills",
                   "ID,CharName,ClipName,AttackDistance\n1001,Zirireve,CS_Slash_1001,Near\n"
                   "1002,Zirireve,CS_Throw_1002,Far\n");
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        using Model::Logic::LConfig;
        LConfig::Damage_AttackCorrection = 1;
        LConfig::Damage_LevelDefendCoefficient = 100;
        LConfig::Damage_MinDerateScale = 0;
        LConfig::Damage_MaxDerateScale = 0.75f;
        LConfig::Damage_MinCriticalScale = 0;
        LConfig::Damage_MaxCriticalScale = 1;
        LConfig::Damage_RandomRange = 0;
        zn::Random::Seed(3);
        LoadUiPool();
    }

    // The number and bar templates, as the UI root's pool holds them.
    static void LoadUiPool() {
        zn::SceneObject& templates = zn::SceneObject::Create("UiTemplates");
        zn::SceneObject& number = zn::SceneObject::Create("DamageNumber3D", &templates);
        auto& ctr = number.AddComponent<DamageNumberCtr>();
        zn::SceneObject& text = zn::SceneObject::Create("Text", &number);
        ctr.damageObjText = &text.AddComponent<zn::TextLabel>();
        zn::SceneObject& bar = zn::SceneObject::Create("MonstersBloodBar", &templates);
        auto& strip = bar.AddComponent<Control_MonstersBloodStrip>();
        zn::SceneObject& fill = zn::SceneObject::Create("Fill", &bar);
        strip.SpriteRenderer = &fill.AddComponent<zn::SpriteRenderer>();
        templates.SetActive(false);
        MultiObjectManager::Load(&templates);
    }

    // A character of the role at x, its box 1 wide and 2 high standing on y 0, with full life.
    CharCtr& Fighter(const std::string& name, int roleID, float x, int life = 1000) {
        const bool heroine = roleID == 540;
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetTag(heroine ? "Player" : "NPC");
        o.SetLayer(8);
        o.SetPosition({x, 0, 0});
        auto& box = o.AddComponent<zn::BoxCollider>();
        box.Center = {0, 1, 0};
        box.Size = {1, 2, 1};
        auto& holder = o.AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->RoleID = roleID;
        holder.RoleStatus->Level = 1;
        holder.RoleStatus->SideNum = heroine ? Model::Entity::CampType::Player : Model::Entity::CampType::Monster;
        holder.RoleStatus->CurHP = life;
        holder.RoleStatus->FightAttribute->LifeLimit = life;
        holder.RoleStatus->FightAttribute->EnergyLimit = 100;
        holder.RoleStatus->FightAttribute->ArmorType = Model::Entity::ArmorType::Body;
        auto& c = o.AddComponent<CharCtr>();
        c.model = &holder;
        c.charCollider = &box;
        c.roleEntity = Model::Logic::LBase::Get<Model::Entity::ERole>(roleID);
        c.m_RoleName = c.roleEntity ? c.roleEntity->RoleName : "";
        return c;
    }

    static Model::InstanceModel::IMRole& Role(const CharCtr& c) { return *c.model->RoleStatus; }
    static Obj Of(const CharCtr& c) { return c.OwnerRef(); }

    // A status of one function kind on the character, always active.
    static std::shared_ptr<Model::Logic::CharStatusRes> Give(const CharCtr& c, Kind kind, int id = 900,
                                                             std::vector<std::string> params = {}) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->m_AddBufferCount = 1;
        res->m_CurLastTime = 10;
        res->SuccessScale = 100;
        res->MaxTriggerLayer = 5;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = id;
        row->EventName = kind;
        std::string* fields[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3};
        for (size_t i = 0; i < params.size() && i < 3; ++i) *fields[i] = params[i];
        res->statusFuncEventList[kind].push_back(row);
        c.model->m_CharStatusResList.push_back(res);
        return res;
    }

    // One plain hit of `change` of the attacker on the target, as an area's hit event makes it.
    static void Hit(const CharCtr& attacker, const Obj& target, int change, int skill = kSlash,
                    const std::string& specify = "Default#Default", bool isCanNotDead = false, float lowest = 0,
                    int otherWeapon = 0) {
        SkillEventsAct::HPChange(Of(attacker), target, change, 0, skill, 1, "Blade", specify, Obj(), nullptr, 0, 0,
                                 false, isCanNotDead, lowest, true, otherWeapon, false, {}, true);
    }

    // The numbers out of the pool, in the order they were shown.
    static std::vector<DamageNumberCtr*> Numbers() {
        std::vector<DamageNumberCtr*> out;
        for (const auto& o : MultiObjectManager::UIMultiObjectManager.ListAllNotDespawnObject())
            if (o)
                if (auto* n = o->GetComponent<DamageNumberCtr>()) out.push_back(n);
        return out;
    }
    static std::string Text(const DamageNumberCtr* n) { return n->damageObjText->text; }

    // Runs one event of a family's kind as the interpreter hands it over.
    static void RunKind(void (*addKinds)(SkillEventsAct::KindTable&), const std::string& kind,
                        std::vector<std::string> params, bool onArea, std::optional<SkillEventsAct::ObjList> receivers,
                        const Obj& actor, const zn::Ref<zn::Component>& behaviour = {}, int skill = kSlash,
                        const std::string& areaName = "Slash_Front_Area") {
        SkillEventsAct::KindTable kinds;
        addKinds(kinds);
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->EventParams = std::move(params);
        info->BaseOnArea = onArea;
        info->SkillID = skill;
        if (onArea) {
            info->AreaParams = std::make_shared<AreaParamsInfo>();
            info->AreaParams->m_AreaName = areaName;
        }
        kinds.at(kind)({info, std::move(receivers), actor, behaviour, actor, {}});
    }
};

}  // namespace hittest
