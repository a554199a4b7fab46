// Making characters from the pool, mounting a gate's NPCs, and the roles, effects and missiles a gate needs.
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/ParmaEventType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LSkillEmphasis.h"
#include "characters/CharCtr.h"
#include "characters/CharPoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "npc/CharPartCtr.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "world/GateController.h"

namespace Model::Logic {

namespace {

using Entity::GateObjectType;
using Rows = std::vector<std::shared_ptr<Entity::EGateObject>>;

// The gate's NPC rows, in index order.
Rows NpcRows(const GateController& gate) {
    Rows out;
    // Without a gate row the list is empty, so the callers never reach the use of MyGate->ID in
    // MountNpcAndItsRows.
    if (!gate.MyGate) return out;
    for (const auto& r : LObjectIndex::ListGateObjByGateID(gate.MyGate->ID))
        if (r && r->Type == GateObjectType::NPC) out.push_back(r);
    return out;
}

// The NPC, then the gate's other rows on the same object, which land on the character.
void MountNpcAndItsRows(GateController& gate, const std::shared_ptr<Entity::EGateObject>& npcRow) {
    // The NPC goes first because the rows after it need its character to land on.
    LMapStatus::MountOneScript(gate, gate.m_HaveMountObjList, npcRow);
    const Rows all = LObjectIndex::ListGateObjByGateID(gate.MyGate->ID);
    // Rows belong together by their name alone. NPC rows are left out, as each is mounted from its
    // own turn in NpcRows.
    for (const auto& r : all)
        if (r && r->Name == npcRow->Name && r->Type != GateObjectType::NPC)
            LMapStatus::MountOneScript(gate, gate.m_HaveMountObjList, r);
}

// "12,15,,12" adds 12 and 15: empty pieces are dropped and the set removes repeats. Spaces are not
// trimmed.
void AddPieces(const std::string& text, std::set<std::string, std::less<>>& ids) {
    for (const std::string& piece : zn::text::Split(text, ','))
        if (!piece.empty()) ids.insert(piece);
}

}  // namespace

// Takes a character from the pool, completes its components, writes the role's movement values,
// names it, fills in role data and buffs, readies its parts and switches it on last. An empty
// result means the pool gave nothing, and then no name number is used up.
zn::Ref<zn::SceneObject> LMapStatus::CreateChar(GateController* gateController, const std::string& charName,
                                                const std::optional<std::string>& objName, int level,
                                                const std::string& initAction) {
    zn::Ref<zn::SceneObject> charObj = CreateObj(gateController, charName);
    if (!charObj) return {};
    zn::SceneObject& obj = *charObj;

    // What comes from the pool may already carry these components, so each is added only where it
    // is absent.
    if (!obj.GetComponent<CharSkillCtr>()) obj.AddComponent<CharSkillCtr>();
    if (!obj.GetComponent<CharActionCallBacks>()) obj.AddComponent<CharActionCallBacks>();
    CharCtr* ctr = obj.GetComponent<CharCtr>();
    if (!ctr) {
        ctr = &obj.AddComponent<CharCtr>();
        ctr->OtherWeaponID = 0;
        // Runs only for a controller added here; a character that already had one does not get
        // initAction.
        ctr->Init(initAction);
    }

    // Written at every creation, not only with a new controller, so a reused character takes its
    // values from the table again.
    if (const auto base = LObjectIndex::GetRoleBaseAttributeByRoleName(charName)) {
        ctr->m_RoleName = base->RoleName;
        ctr->m_ExtraJumpingLimit = base->m_ExtraJumpingLimit;
        ctr->m_MovePower = base->m_MovePower;
        ctr->m_WalkPower = base->m_WalkPower;
        ctr->m_StandardRunVelocity = base->m_StandardRunVelocity;
        ctr->m_MinStepVelocity = base->m_MinStepVelocity;
        ctr->m_StandardClimbVelocity = base->m_StandardClimbVelocity;
        ctr->m_MinClimbVelocity = base->m_MinClimbVelocity;
        ctr->m_FloatMovePow = base->m_FloatMovePow;
        ctr->m_JumpPower = base->m_JumpPower;
        ctr->m_ClimbForce = base->m_ClimbForce;
        ctr->m_IsIngoreBackAndDown = base->m_IsIngoreBackAndDown;
    } else {
        // The template's own values stand in; the character still comes.
        zn::Log::Warn("role {} has no base attributes; the template's movement values are kept", charName);
    }
    // Built from the role's name and not the object's: "Wolf" gives "WolfDead" whatever the object
    // is called.
    ctr->m_CharDeadPrefabName = charName + "Dead";

    if (objName && !objName->empty()) {
        obj.SetName(*objName);
    } else {
        // Only unnamed characters raise the counter, which keeps their names apart: at 6, the next
        // "Wolf" becomes "Wolf_new7".
        ++NewObjID;
        obj.SetName(charName + "_new" + std::to_string(NewObjID));
    }

    LPlayerStatus::InitRoleData(charObj, level);
    // Buffs need the role's row; without one this step is skipped and the character is still
    // returned.
    if (const auto role = LObjectIndex::GetRoleByRoleName(charName)) LPlayerStatus::InitBuffs(charObj, role);

    for (CharPartCtr* part : obj.GetComponentsInChildren<CharPartCtr>(true)) part->Init();

    // An inactive character is switched on only now, once its data and parts are ready.
    if (!obj.ActiveSelf()) obj.SetActive(true);
    return charObj;
}

zn::Ref<zn::SceneObject> LMapStatus::CreateObj(GateController*, const std::string& objName) {
    zn::Ref<zn::SceneObject> obj = CharPoolManager::CreateChar(objName);
    // Everything made through here, characters included, is recorded in CreatedObjList; a failed
    // creation is not.
    if (obj) CreatedObjList.push_back(obj);
    return obj;
}

// Mounts every NPC before it returns, for callers that need them all at once; MountAllNPC spreads
// the same work over time.
void LMapStatus::SynchronousMountAllNPC(GateController& gateController) {
    for (const auto& row : NpcRows(gateController)) MountNpcAndItsRows(gateController, row);
}

void LMapStatus::MountAllNPC(GateController& gateController) {
    // The rows are listed now, before the routine runs, and handed over by value, so it works
    // through the gate's NPCs as they stood at this call.
    gateController.StartRoutine(MountAllNPCRoutine(zn::Ref<GateController>(&gateController), NpcRows(gateController)));
}

zn::Routine LMapStatus::MountAllNPCRoutine(zn::Ref<GateController> gateController,
                                           std::vector<std::shared_ptr<Entity::EGateObject>> npcRows) {
    for (const auto& row : npcRows) {
        // The gate can be unloaded during the wait below; the routine then ends and the remaining
        // NPCs are not mounted.
        if (!gateController) co_return;
        const auto start = std::chrono::steady_clock::now();
        MountNpcAndItsRows(*gateController, row);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (ms > 100 && LGame::ShowLogInfo) zn::Log::Info("加载NPC:{}耗时:{}", row->Name, ms);
        // One NPC per step keeps the game moving: 20 of them take at least 2 seconds.
        co_await zn::WaitSeconds(0.1f);
    }
}

// Scans the whole object table in its own order. A role used by several rows appears as often as
// it is used.
std::vector<std::string> LMapStatus::ListRoleList(int gateid) {
    std::vector<std::string> roles;
    for (const auto& row : LBase::ListAll<Entity::EGateObject>()) {
        if (row.GateID != gateid) continue;
        switch (row.Type) {
            case GateObjectType::NPCBorn:
                for (const std::string& item : zn::text::Split(row.Paramet2, '|')) {
                    if (item.empty()) continue;
                    // The role stands before the colon: "Wolf:3|Bear" gives Wolf and Bear, since
                    // without a colon the whole item is taken.
                    const std::string role = item.substr(0, item.find(':'));
                    if (!role.empty()) roles.push_back(role);
                }
                break;
            case GateObjectType::MonsterLairObj:
                for (const std::string& entry : zn::text::Split(row.Paramet1, '|')) {
                    if (entry.empty()) continue;
                    const auto fields = zn::text::Split(entry, '*');
                    // The role is the fifth field, so "a*b*c*d*Wolf" gives Wolf; an entry with
                    // fewer fields is passed over.
                    if (fields.size() > 4 && !fields[4].empty()) roles.push_back(fields[4]);
                }
                break;
            case GateObjectType::NPC:
                roles.push_back(row.Paramet1);
                break;
            default:
                break;
        }
    }
    return roles;
}

// Works in steps: event ids from the role's skills and emphases, then those events' effects and
// missiles, then the effects of the missiles. The result can hold repeats and empty names.
std::vector<std::string> LMapStatus::ListRoleSkillEffectList(const std::string& roleName) {
    using Entity::ParmaEventType;
    std::set<std::string, std::less<>> eventIDs;
    for (const auto& skill : LObjectIndex::GetSkillByCharName(roleName))
        if (skill) AddPieces(skill->EventID, eventIDs);
    // The events an emphasis adds are listed in its own row, so the skills alone would not give
    // them.
    for (const auto& emphasis : LSkillEmphasis::ListByRoleName(roleName))
        if (emphasis) AddPieces(emphasis->AddEventIDs, eventIDs);

    // Must live as long as the function: missileNamed returns pointers into this list.
    const auto missileRows = LBase::ListAll<Entity::EGameObject>();
    auto missileNamed = [&](const std::string& name) -> const Entity::EGameObject* {
        for (const auto& m : missileRows)
            if (m.ObjectName == name) return &m;
        return nullptr;
    };

    std::vector<std::string> result;
    std::vector<std::string> missileNames;
    for (const auto& ev : LBase::ListAll<Entity::EModelEvents>()) {
        // Ids are compared as text, so a piece written "015" would not match event 15.
        if (!eventIDs.contains(std::to_string(ev.ID))) continue;
        const std::string& kind = ev.Paramet1;
        if (kind == "PlayEffectBindObj" || kind == "PlayEffectByPos" || kind == "PlayObstacleEffect") {
            result.push_back(ev.Paramet3);
        } else if (kind == "LaunchMissile") {
            missileNames.push_back(ev.Paramet3);
            // A missile may launch others through its own events. They are followed for this one
            // step; what those launch in turn is not.
            if (const auto missile = missileNamed(ev.Paramet3))
                for (const auto& mev : LObjectIndex::ListGameObjectEventByObjectID(missile->ID))
                    if (mev && mev->EventName == ParmaEventType::LaunchMissile)
                        missileNames.push_back(mev->EventParam2);
        }
    }

    // Walking the table rather than the names takes each missile row once, however many events
    // launch it. A name without a row adds nothing.
    for (const auto& missile : missileRows) {
        if (std::find(missileNames.begin(), missileNames.end(), missile.ObjectName) == missileNames.end()) continue;
        result.push_back(missile.EffectsName);
        // A missile's events keep the effect's name in EventParam2, where the skill events above
        // have it in Paramet3.
        for (const auto& mev : LObjectIndex::ListGameObjectEventByObjectID(missile.ID))
            if (mev && (mev->EventName == ParmaEventType::PlayEffectBindObj ||
                        mev->EventName == ParmaEventType::PlayEffectByPos ||
                        mev->EventName == ParmaEventType::PlayObstacleEffect))
                result.push_back(mev->EventParam2);
    }
    return result;
}

}  // namespace Model::Logic
