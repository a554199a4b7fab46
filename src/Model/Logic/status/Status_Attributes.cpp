// Folding a character's statuses into flat and percent attribute add-ons; passive-skill statuses kept in step with
// the passive skills the role holds. The attribute recalculation applies what these answer; nothing here changes a
// role's attributes.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Entity/WeaponType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"

namespace Model::Logic {

namespace {

using Entity::StatusFuncType;
using namespace StatusRowReading;

// A cell that does not parse raises no error, because the result of the parse is dropped; v starts
// at 0 so that it has a value even if nothing is written to it.
float LenientFloat(const std::string& text) {
    float v = 0;
    Utility::TryToFloat(text, v);
    return v;
}

// The attribute roll draws 0 to 99 and succeeds at or below the percent.
bool RollSucceeds(int percent) { return zn::Random::Range(0, 100) <= percent; }

// Looks the kind up with find, since operator[] would insert an empty entry into the status record
// just by asking. A kind whose row list is empty counts as absent.
bool HasRowsOf(const Status::ResPtr& res, StatusFuncType kind) {
    const auto it = res->statusFuncEventList.find(kind);
    return it != res->statusFuncEventList.end() && !it->second.empty();
}

// Answers the role's own cast record, not a copy, so a write to it reaches the role;
// GetBufferScale resets CastCount that way. Null stands for no role, no cast list or no cast of
// that skill.
std::shared_ptr<InstanceModel::IMRoleSkillCast> CastOf(const std::shared_ptr<InstanceModel::IMRole>& role,
                                                       int skillID) {
    if (!role || !role->SkillCastList) return nullptr;
    for (const auto& cast : *role->SkillCastList)
        if (cast && cast->SkillID == skillID) return cast;
    return nullptr;
}

// Dereferences the holder unchecked, so test it for null before calling.
Status::Obj OwnerOf(const Status::Holder& holder) { return Status::Obj(&holder->Owner()); }

}  // namespace

// Adds the four row-based extras first, then folds in the attribute block of each status, subject
// to its chance roll. The role comes from the holder, as the role argument is ignored. Without a
// holder the answer is an empty set, not null.
Status::AttributePtr Status::GetBufferAdd(const IMRolePtr&, const Holder& holder, int skillID) {
    auto set = std::make_shared<Entity::EFightRoleAttribute>();
    if (!holder) return set;
    const Obj owner = OwnerOf(holder);
    MainSkillExtraDamage(owner, set);
    WeaponSkillExtraDamage(owner, set);
    HPMaxExtraDamage(owner, set);
    UnyieldingWill(owner, set);

    const auto role = holder->RoleStatus;
    // By index: a roll may run handlers that append records.
    for (size_t i = 0; i < holder->m_CharStatusResList.size(); ++i) {
        // Copying the pointer keeps this record alive if a handler makes the list grow and move
        // its elements.
        const ResPtr res = holder->m_CharStatusResList[i];
        if (!res || !res->FightAttribute) continue;
        if (HasRowsOf(res, StatusFuncType::SwordCharge)) {
            // A sword charge serves the plain attack command only, one use per folded attack.
            if (skillID == 0) continue;
            const auto cast = CastOf(role, skillID);
            if (cast && cast->CommandID == 1) {
                // The use is spent before the chance roll inside AddBufferFightAttribute, so a
                // failed roll costs one as well.
                --res->m_CurLastCount;
                AddBufferFightAttribute(holder, res->SuccessScale, res->m_AddBufferCount, set, res->FightAttribute);
                continue;
            }
        }
        AddBufferFightAttribute(holder, res->SuccessScale, res->m_AddBufferCount, set, res->FightAttribute);
    }
    return set;
}

// Merges into the set it is given and returns that same pointer on every path, so a refused status
// leaves the set as it was.
Status::AttributePtr Status::AddBufferFightAttribute(const Holder& charInstanceModel, int percent, int account,
                                                     const AttributePtr& fightAttrResult,
                                                     const std::shared_ptr<Entity::EStatusFightAttribute>& addFight) {
    // The roll comes before the other checks, so a random number is drawn even for a block that is
    // then refused. A percent of 99 or more cannot fail, as the highest draw is 99.
    if (!RollSucceeds(percent)) return fightAttrResult;
    if (!addFight) return fightAttrResult;
    // None means no condition. Otherwise the holder must currently have a status of the required
    // kind, and a missing holder fails the condition.
    if (addFight->PreStatus != StatusFuncType::None &&
        !(charInstanceModel && charInstanceModel->IsHaveCurrentStatus(addFight->PreStatus)))
        return fightAttrResult;
    fightAttrResult->Merge(addFight->ConvertToEntity(account));
    return fightAttrResult;
}

// The rows add up without a chance roll and without looking at the skill being used: Paramet1 is
// flat attack, Paramet2 a share for AttackScale.
void Status::MainSkillExtraDamage(const Obj& recevier, const AttributePtr& fightAttrResult) {
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::MainSkillExtraDamage, recevier)) {
        fightAttrResult->Attack += LenientInt(row->Paramet1);
        fightAttrResult->AttackScale += LenientFloat(row->Paramet2);
    }
}

void Status::WeaponSkillExtraDamage(const Obj& recevier, const AttributePtr& fightAttrResult) {
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::WeaponSkillExtraDamage, recevier)) {
        Entity::WeaponType kind{};
        // Comparing the parsed value's name with the cell admits exact spellings only; any other
        // text the parser might accept is skipped.
        if (!zn::ParseEnum(row->Paramet1, kind) || zn::EnumName(kind) != row->Paramet1) continue;
        // This asks about the current player's equipment, whichever character the rows belong to.
        if (!HaveWeaponType(kind)) continue;
        fightAttrResult->Attack += LenientInt(row->Paramet2);
        fightAttrResult->AttackScale += LenientFloat(row->Paramet3);
    }
}

void Status::HPMaxExtraDamage(const Obj& recevier, const AttributePtr& fightAttrResult) {
    // Only while the heroine is unhurt, whoever the character is.
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    const auto attr = player->FightAttribute;
    // The test is equality, so one lost point ends the bonus, and so does a CurHP above LifeLimit.
    if (!attr || player->CurHP != attr->LifeLimit) return;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::HPMaxExtraDamage, recevier)) {
        fightAttrResult->Attack += LenientInt(row->Paramet1);
        fightAttrResult->AttackScale += LenientFloat(row->Paramet2);
    }
}

// The rows serve as a switch: their cells are not read, and two rows give the same bonus as one.
void Status::UnyieldingWill(const Obj& recevier, const AttributePtr& fightAttrResult) {
    if (GetCurrentStatusFuncEventList(StatusFuncType::UnyieldingWill, recevier).empty()) return;
    const CharInstanceModel* holder = GetHolder(recevier);
    const auto role = holder ? holder->RoleStatus : nullptr;
    const auto attr = role ? role->FightAttribute : nullptr;
    // LifeLimit is the divisor below, so zero must leave here. With a limit of 200 and 50 left,
    // AttackScale grows by (200 - 50) / 200 = 0.75.
    if (!attr || attr->LifeLimit == 0) return;
    // The missing share of life.
    fightAttrResult->AttackScale +=
        static_cast<float>(attr->LifeLimit - role->CurHP) / static_cast<float>(attr->LifeLimit);
}

// Works on the holder's statuses in list order, and each accepted one replaces the running record.
// Without a holder the caller gets a freshly made record, not null.
Status::ScalePtr Status::GetBufferScale(const IMRolePtr&, const Holder& holder, int skillID) {
    auto record = std::make_shared<Entity::EStatusAttributeScale>();
    if (!holder) return record;
    const auto role = holder->RoleStatus;
    // Whole pieces are compared as text, so skill 12 does not match a piece reading 112.
    const std::string skillText = std::to_string(skillID);
    for (size_t i = 0; i < holder->m_CharStatusResList.size(); ++i) {
        const ResPtr res = holder->m_CharStatusResList[i];
        if (!res || !res->StatusScale) continue;
        const auto& scale = *res->StatusScale;
        if (scale.SkillID > 0) {
            // A charge row: the charging skill must have been cast often enough, and the hit must be one of the
            // skills it charges. Using the charge empties it.
            const auto cast = CastOf(role, scale.SkillID);
            if (!cast || cast->CastCount < scale.SkillCastCount) continue;
            const auto pieces = Entity::SplitCell(scale.NextSkillID, '#');
            if (std::find(pieces.begin(), pieces.end(), skillText) == pieces.end()) continue;
            // Emptied before the roll in AddBufferScale, so a failed roll uses up the charge too.
            // A later status charged by the same skill already finds a count of zero in this pass.
            cast->CastCount = 0;
        }
        record =
            AddBufferScale(res->PassiveSkillID, res->SuccessScale, res->m_AddBufferCount, record, res->StatusScale);
    }
    return record;
}

// The answer may be a different record from the one passed in, so the caller must keep the
// returned pointer.
Status::ScalePtr Status::AddBufferScale(int passiveSkill, int percent, int addCount, const ScalePtr& AttrScaleResult,
                                        const ScalePtr& addScale) {
    if (!RollSucceeds(percent) || !addScale) return AttrScaleResult;
    // Passive-skill scales do not stack, and their layers do not count.
    if (passiveSkill != 0) return Entity::EStatusAttributeScale::Max(*addScale, *AttrScaleResult);
    return *AttrScaleResult + *addScale->Add(addCount);
}

// Works in two steps: first it rebuilds the statuses of passive skills that have too many copies,
// then it grants everything afresh if no passive-skill status has time left.
void Status::UpdateCharStatusForEquipment(const Obj& receiver, const Holder& holder) {
    if (!holder) return;
    const auto role = holder->RoleStatus;
    if (!role) return;
    // A reference to the live list, so that the check for time left sees the clearing and granting
    // done before it.
    const auto& list = holder->m_CharStatusResList;
    // Duplicates count: a passive skill listed twice may keep two copies of its status.
    const auto heldCount = [&](int passive) {
        return static_cast<int>(std::count(role->PassiveSkillsList.begin(), role->PassiveSkillsList.end(), passive));
    };

    // The passive skills whose statuses outnumber the copies of the skill the role holds.
    struct Noted {
        ResPtr res;
        int held;
    };
    std::vector<Noted> noted;
    // The counting walks a copy and stays apart from the live list, which the clearing and
    // granting below work on.
    const ResList snapshot = list;
    for (const auto& res : snapshot) {
        if (!res || res->PassiveSkillID < 1) continue;
        const int held = heldCount(res->PassiveSkillID);
        // The count includes res itself, so it ends at 1 or more. With one copy of the skill held
        // and two statuses present, 1 < 2 notes the skill with held = 1.
        int present = 0;
        for (const auto& other : snapshot)
            if (other && other->MoldeID == res->MoldeID && other->PassiveSkillID == res->PassiveSkillID) ++present;
        // Each pair of status and passive skill is noted once; otherwise two surplus copies would
        // both ask for the grants.
        const bool already = std::any_of(noted.begin(), noted.end(), [&](const Noted& n) {
            return n.res->MoldeID == res->MoldeID && n.res->PassiveSkillID == res->PassiveSkillID;
        });
        if (held < present && !already) noted.push_back({res, held});
    }
    if (!noted.empty()) {
        std::vector<int> passives;
        passives.reserve(noted.size());
        for (const auto& n : noted) passives.push_back(n.res->PassiveSkillID);
        // Clearing goes by passive skill id and so cannot spare the copies that should stay. It
        // has to precede the grants, which put back the held number; a skill no longer held has 0
        // and gets none.
        ClearCharStatusAboutPassiveSkill(receiver, passives);
        for (const auto& n : noted)
            for (int k = 0; k < n.held; ++k) AddStatusForPassiveSkill(receiver, n.res->PassiveSkillID, n.res->PropID);
    }

    // No passive-skill status left with time: grant every passive skill the role holds, with its item.
    bool anyLeft = false;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->PassiveSkillID >= 1 && list[i]->m_CurLastTime > 0) anyLeft = true;
    if (anyLeft) return;
    // A copy keeps this walk valid should a grant change the role's own list.
    const std::vector<int> passives = role->PassiveSkillsList;
    for (const int id : passives) {
        // Stays 0 when no equipment names the skill. Otherwise the first item in the list that
        // names it supplies the id.
        int propsID = 0;
        if (role->EquipmentList) {
            const std::string idText = std::to_string(id);
            for (const auto& e : *role->EquipmentList) {
                if (!e || !e->PropsPassiveSkillIDs) continue;
                const auto pieces = Entity::SplitCell(*e->PropsPassiveSkillIDs, '|');
                if (std::find(pieces.begin(), pieces.end(), idText) != pieces.end()) {
                    propsID = e->PropsID;
                    break;
                }
            }
        }
        AddStatusForPassiveSkill(receiver, id, propsID);
    }
}

}  // namespace Model::Logic
