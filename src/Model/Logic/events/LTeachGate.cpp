#include "Model/Logic/events/LTeachGate.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/skills/LSkillMastery.h"
#include "characters/CharHPLock.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"

namespace Model::Logic {

namespace {

using InstanceModel::IMRole;

constexpr int kFirstIndex = 1;
constexpr int kLastIndex = 20;

InstanceModel::IMGame& Game() { return zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status"); }

// The record in place of `out` in the archive's role records (taken out, the other appended at the end), and on
// the player's scene object.
void StandIn(const std::shared_ptr<IMRole>& out, const std::shared_ptr<IMRole>& in) {
    auto& roles = Game().RoleStatusList;
    if (const auto found = std::find(roles.begin(), roles.end(), out); found != roles.end()) roles.erase(found);
    roles.push_back(in);
    if (zn::SceneObject* player = LPlayerStatus::GetCurrentPlayer().Get())
        if (CharInstanceModel* model = player->GetComponent<CharInstanceModel>()) model->RoleStatus = in;
}

// Every field the stored form keeps, through that form.
std::shared_ptr<IMRole> DeepCopy(const IMRole& record) {
    auto copy = DAL::StoredRecord::FromText<IMRole>(DAL::StoredRecord::ToText(record), "tutorial copy");
    zn::Deref(copy.get(), "copy of the player's record");
    return copy;
}

void OpenTierMasteries(const std::shared_ptr<IMRole>& copy, int tier) {
    const auto role = LBase::Get<Entity::ERole>(copy->RoleID);
    if (!role) return;
    auto rows = LBase::Query<Entity::ESkillMastery>(
        [&role, tier](const Entity::ESkillMastery& m) { return m.RoleName == role->RoleName && m.MasteryNum == tier; });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Location < b->Location; });
    for (const auto& mastery : rows) {
        int passive = 0;
        if (!mastery->ChoosablePassivity.empty())
            passive = Utility::ToInt(zn::text::Split(mastery->ChoosablePassivity, '|').back());
        LSkillMastery::OpenMastery(copy, mastery->ID, passive);
    }
}

void BindSkills(IMRole& copy, const std::string& skillIds) {
    if (skillIds.empty()) return;
    std::vector<std::pair<int, Entity::InputCode>> pairs;
    std::map<int, Entity::InputCode> bySkill;
    for (const std::string& pair : zn::text::Split(skillIds, '|')) {
        const std::vector<std::string> parts = zn::text::Split(pair, '*');
        if (parts.size() < 2) zn::Fail("skill binding \"{}\" is not id*InputCode", pair);
        const int skillID = Utility::ToInt(parts[0]);
        Entity::InputCode code{};
        if (!zn::ParseEnum(parts[1], code)) zn::Fail("no input code is named \"{}\"", parts[1]);
        if (!bySkill.emplace(skillID, code).second) zn::Fail("skill {} is bound twice", skillID);
        pairs.emplace_back(skillID, code);
    }
    auto& casts = zn::Deref(copy.SkillCastList.get(), "skill casts");
    for (const auto& [skillID, code] : pairs) {
        const auto skill = LBase::Get<Entity::ESkills>(skillID);
        if (!skill) continue;
        const auto old =
            std::find_if(casts.begin(), casts.end(), [id = skillID](const auto& c) { return c && c->SkillID == id; });
        if (old != casts.end()) casts.erase(old);
        auto cast = std::make_shared<InstanceModel::IMRoleSkillCast>();
        cast->EmphasisID = 0;
        cast->Index = 0;
        cast->ComboType = zn::EnumName(skill->CastingRange) + ":" + std::to_string(skillID);
        cast->CommandID = static_cast<int>(code);
        cast->SkillID = skillID;
        cast->SkillCode = skill->GetSkillCode();
        cast->CurrentCoolingTime = 0;
        cast->CastRange = skill->CastingRange;
        cast->IsEnable = true;
        cast->DisplayGroup = skillID;
        cast->InherentSkillsOrder = skill->InherentSkillOrder;
        casts.push_back(cast);
    }
}

}  // namespace

LTeachGate::LTeachGate() {
    for (int i = kFirstIndex; i <= kLastIndex; ++i) _IndexList.push_back(i);
}

LTeachGate& LTeachGate::Instance() {
    static LTeachGate instance;
    return instance;
}

void LTeachGate::OpenTeachGate(std::string& stageName, int afterTeachToGate,
                               const std::optional<std::string>& statusid) {
    _StatusID = statusid;
    _InTeach = true;
    stageName = "Teach01";
    AfterTeachToGate = afterTeachToGate;
    const int next = Game().TeachGateIndex + 1;
    _CurrentTeachIndex =
        std::find(_IndexList.begin(), _IndexList.end(), next) != _IndexList.end() ? next : _IndexList.back();
}

void LTeachGate::TeachBegin(int xi, const std::string& skillIds, int taskId) {
    _TaskID = taskId;
    const auto current = LPlayerStatus::GetCurrentPlayerStatus();
    // A lesson that begins while she is not in the yard (she left it, or has not stood up in it yet) has no record
    // to lend its boosts to.
    if (!current) {
        if (LGame::ShowLogInfo) zn::Log::Info("a lesson began without her record in play: {}", taskId);
        return;
    }
    // A second beginning copies the copy; her own record stays the one kept aside.
    if (!current->IsTeachCopy || !BeforeEnterTeach) BeforeEnterTeach = current;
    const auto copy = DeepCopy(*current);
    copy->MasteryNum = 1000000;
    copy->CanExcutorQE = true;
    copy->IsTeachCopy = true;
    // Her skill input reads the cast groups, which the stored form does not keep: the copy gets its own at once,
    // so that it can cast even when a later step fails, and again once its masteries and bindings are in.
    copy->BulidGroupCastSkill();
    StandIn(current, copy);
    if (const auto task = LBase::Get<Entity::ETask>(taskId)) LPlayerTaskStatus::AddTaskTemplate(task);
    OpenTierMasteries(copy, xi);
    BindSkills(*copy, skillIds);
    copy->BulidGroupCastSkill();
    if (zn::SceneObject* player = LPlayerStatus::GetCurrentPlayer().Get())
        if (!player->GetComponent<CharHPLock>()) player->AddComponent<CharHPLock>();
}

void LTeachGate::TeachEnd() {
    _InTeach = false;
    Game().TeachGateIndex = _CurrentTeachIndex;
    // Without a beginning there is nothing to put back: her record stays as it is.
    if (BeforeEnterTeach) StandIn(LPlayerStatus::GetCurrentPlayerStatus(), BeforeEnterTeach);
    // Without a gate to go on to she stays where she is.
    if (AfterTeachToGate != 0) LMapStatus::WarpGateStart(AfterTeachToGate, zn::Vec3(0), true, false, _StatusID, "");
    if (zn::SceneObject* player = LPlayerStatus::GetCurrentPlayer().Get())
        if (CharHPLock* lock = player->GetComponent<CharHPLock>()) zn::SceneObject::Destroy(*lock);
    AfterTeachToGate = 0;
    BeforeEnterTeach = nullptr;
}

TeachSystem& TeachSystem::Instance() {
    static TeachSystem instance;
    return instance;
}

}  // namespace Model::Logic
