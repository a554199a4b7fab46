// The operations of a character's saved record and of its kill record.
#include "Model/InstanceModel/IMRole.h"

#include <algorithm>
#include <limits>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "npc/AIContorller.h"
#include "world/GateController.h"

namespace Model::InstanceModel {

using Logic::LPlayerStatus;
using Logic::Status;

namespace {

// HP changes come from data; a sum beyond the integer range is held at its edge instead of wrapping.
int SaturatedSum(int a, int b) {
    // One operand is widened before the addition, so the sum cannot overflow: the largest int plus
    // 1 stays at the largest int.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The magic cores among the items, all of them or those found in one gate.
int CountMagicCores(const std::vector<std::shared_ptr<IMRoleProps>>& props, const int* gateID) {
    // Adds up the stack sizes, not the entries. A null gateID counts every gate, and entries whose
    // item row is not found are left out.
    int cores = 0;
    for (const auto& entry : props) {
        auto& held = zn::Deref(entry.get(), "item entry");
        const auto item = held.GetPropsEntity();
        if (!item || item->Type != Entity::PropsType::MagicCore) continue;
        if (gateID && held.GateID != *gateID) continue;
        cores += held.Num;
    }
    return cores;
}

const std::vector<std::shared_ptr<IMRoleProps>>& PlayerProps() {
    // Stands in when there is no current player, so callers count zero cores. The returned
    // reference may lead into the player's record and is meant for immediate use, not for keeping.
    static const std::vector<std::shared_ptr<IMRoleProps>> none;
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    return player ? player->PropsList : none;
}

}  // namespace

// ---- HP ----

void IMRole::AddCurHP(int addHP, const zn::Ref<zn::SceneObject>& charObj) {
    // Only losses on a character with an object and a LoseLife status trigger it, and they do so
    // before the HP changes. CurHP is read afterwards, so a change made to it by the trigger is
    // part of the sum.
    if (addHP < 0 && charObj) {
        const auto* holder = charObj->GetComponent<CharInstanceModel>();
        if (holder && holder->IsHaveCurrentStatus(Entity::StatusFuncType::LoseLife))
            Status::TriggerLoseLife(charObj, addHP);
    }
    ChangeCurHP(SaturatedSum(CurHP, addHP), charObj);
}

void IMRole::ChangeCurHP(int curHP, const zn::Ref<zn::SceneObject>& charObj) {
    // The single place where AddCurHP's result is stored: HP is held between 0 and the life limit
    // first, then the status checks run on the stored value.
    const int lifeLimit = zn::Deref(FightAttribute.get(), "fight attributes").LifeLimit;
    CurHP = std::max(curHP, 0);
    if (CurHP > lifeLimit) CurHP = lifeLimit;

    const auto player = LPlayerStatus::GetCurrentPlayer();
    // The player is recognised by object name, and the check runs on the current player's object,
    // so it also works when charObj is null.
    if (player && Name == player->Name()) {
        Status::CheckHPChange(player);
    } else if (charObj) {
        // Any other character's life-loss statuses follow the changes made to it through its own object.
        if (const auto* holder = charObj->GetComponent<CharInstanceModel>(); holder && holder->RoleStatus.get() == this)
            Status::CheckHPChange(charObj);
    }

    // An NPC with HP steps cannot die while steps remain, and each step list fires once.
    if (charObj) {
        // LimitHP is a fraction of the life limit. With 0.5 and a limit of 1000 the steps fire
        // once HP is below 500; at exactly 500 they do not.
        if (auto* ai = charObj->GetComponent<AIContorller>();
            ai && ai->LimitHP * static_cast<float>(lifeLimit) > static_cast<float>(CurHP)) {
            // Below the threshold with no steps left, the method ends here, so HP may stay at 0
            // and AutomaticInjection is not reached.
            if (ai->HPStepEvents.empty()) return;
            if (CurHP < 1) CurHP = 1;
            // Emptied before the events run: a step event that hurts this NPC must not run the list again.
            const auto events = std::move(ai->HPStepEvents);
            // A moved-from container need not be empty in general; clearing it makes the emptiness
            // tested above certain.
            ai->HPStepEvents.clear();
            Logic::EventManager::ExcuteAllEvent(events, nullptr);
        }
    }
    Status::AutomaticInjection(charObj);
}

// Predicts the HP that a change would leave, without storing it or firing anything. It repeats the
// limits and the step rule of ChangeCurHP, so the two must be changed together. With 30 HP, a
// change of -50 gives 0, or 1 for an NPC with a positive LimitHP and steps remaining.
int IMRole::GetWillHP(const zn::Ref<AIContorller>& aictr, int changHP) const {
    const int lifeLimit = zn::Deref(FightAttribute.get(), "fight attributes").LifeLimit;
    int hp = std::max(SaturatedSum(CurHP, changHP), 0);
    if (hp > lifeLimit) hp = lifeLimit;
    if (const auto* ai = aictr.Get(); ai && ai->LimitHP * static_cast<float>(lifeLimit) > static_cast<float>(hp) &&
                                      hp == 0 && !ai->HPStepEvents.empty())
        hp = 1;
    return hp;
}

// ---- Licences ----

std::shared_ptr<IMRoleLicense> IMRole::ObtainALicense(Entity::LicenseType licenseType) {
    std::shared_ptr<Entity::ELicense> row;
    const auto licenses = Logic::LBase::ListAll<Entity::ELicense>();
    for (size_t i = 0; i < licenses.size(); ++i) {
        if (licenses[i].Type == licenseType) {
            row = licenses.Shared(i);
            break;
        }
    }
    if (!row) {
        if (Logic::LGame::ShowLogError) zn::Log::Error("缺少执照配置数据:执照类型 {}", zn::EnumName(licenseType));
        return nullptr;
    }

    const auto& gate = zn::Deref(Logic::LMapStatus::CurrentGate.get(), "current gate");
    // Only cores found in the current gate count towards the gold cup.
    const int cores = CountMagicCores(PlayerProps(), &gate.ID);
    const float bossTime = zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status").BossBattleTime;
    auto cup = Entity::LicenseCupType::Copper;
    // Gold needs both the cores and the time. With GoldSlayTime 2 and SilverSlayTime 4 the bounds
    // are 120 and 240: a time of 100 earns gold with enough cores and silver without, 200 earns
    // silver, and 300 stays copper.
    if (cores >= gate.NeedMagicCore && bossTime <= static_cast<float>(row->GoldSlayTime * 60))
        cup = Entity::LicenseCupType::Gold;
    else if (bossTime <= static_cast<float>(row->SilverSlayTime * 60))
        cup = Entity::LicenseCupType::Silver;

    auto license = std::make_shared<IMRoleLicense>();
    license->LicenseID = row->ID;
    license->CupType = cup;
    const auto held = std::find_if(LicenseList.begin(), LicenseList.end(), [&](const auto& entry) {
        return zn::Deref(entry.get(), "licence").LicenseID == row->ID;
    });
    // The list keeps one entry per licence with the best cup so far; a worse result does not lower
    // it. The comparison relies on the enum ranking better cups higher.
    if (held == LicenseList.end())
        LicenseList.push_back(license);
    else if ((*held)->CupType < cup)
        (*held)->CupType = cup;
    // Carries the cup of this run. For a licence already held it is a separate object, so its cup
    // can be lower than the one in the list; for a new licence it is the list's own entry.
    return license;
}

std::shared_ptr<IMRoleLicense> IMRole::GetLastLicense() const {
    std::shared_ptr<IMRoleLicense> last;
    std::optional<Entity::LicenseType> lastType;
    for (const auto& entry : LicenseList) {
        const auto row = Logic::LBase::Get<Entity::ELicense>(zn::Deref(entry.get(), "licence").LicenseID);
        if (!row) continue;
        // The empty optional lets the first known licence win whatever its type value. The strict
        // comparison keeps the earlier entry among equals, and licences without a row are passed
        // over.
        if (!lastType || row->Type > *lastType) {
            last = entry;
            lastType = row->Type;
        }
    }
    return last;
}

bool IMRole::IsGetAllMagicCore() const {
    const auto& gate = zn::Deref(Logic::LMapStatus::CurrentGate.get(), "current gate");
    int needed = 0;
    for (const auto& row : Logic::LBase::ListAll<Entity::EGate>()) {
        // Sums the needs of all gates up to and including the current one. If the first three
        // gates need 1, 2 and 3 cores, the player must hold 3 in the second gate, no matter where
        // they were found.
        if (row.Order <= gate.Order) needed += row.NeedMagicCore;
    }
    return CountMagicCores(PlayerProps(), nullptr) >= needed;
}

// ---- Skill commands ----

IMCastGroups::Casts& IMCastGroups::operator[](std::string_view comboType) {
    if (auto* casts = find(comboType)) return *casts;
    // An unknown combo gets an empty group at the end, so groups stay in the order in which their
    // combos first appear. Use find to look one up without creating it.
    return groups_.emplace_back(std::string(comboType), Casts{}).second;
}

IMCastGroups::Casts* IMCastGroups::find(std::string_view comboType) {
    for (auto& [combo, casts] : groups_) {
        if (combo == comboType) return &casts;
    }
    return nullptr;
}

const IMCastGroups::Casts* IMCastGroups::find(std::string_view comboType) const {
    // Casting const away is harmless here because the other overload only reads.
    return const_cast<IMCastGroups*>(this)->find(comboType);
}

void IMRole::BulidGroupCastSkill() {
    // Without this, a second call would add every cast to its group again.
    commandGroup.clear();
    for (const auto& cast : zn::Deref(SkillCastList.get(), "skill casts")) {
        auto& entry = zn::Deref(cast.get(), "skill cast");
        entry.GetSpaceRange();
        commandGroup[entry.ComboType].push_back(cast);
    }
    for (auto& [combo, casts] : commandGroup) {
        auto sorted = casts;
        // Stable, so casts with the same Index keep their order from SkillCastList.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->Index < b->Index; });
        casts = std::move(sorted);
    }
}

std::shared_ptr<IMRoleSkillCast> IMRole::GetCastByCommandID(int commandid) const {
    for (const auto& cast : zn::Deref(SkillCastList.get(), "skill casts")) {
        if (zn::Deref(cast.get(), "skill cast").CommandID == commandid) return cast;
    }
    return nullptr;
}

// ---- Other ----

std::shared_ptr<IMRole> IMRole::Copy() const {
    // The constructor gives the copy an ID of its own. SkillCastList, FightAttribute and
    // EquipmentList are copied as pointers, so a change made inside them through the copy shows in
    // the original too. Fields without a line here, such as LicenseList and commandGroup, keep
    // their construction values; a new field needs its own line to be carried over.
    auto copy = std::make_shared<IMRole>();
    copy->CanExcutorQE = CanExcutorQE;
    copy->CanTwiceJump = CanTwiceJump;
    copy->CanTripleJump = CanTripleJump;
    copy->CurHP = CurHP;
    copy->CurMP = CurMP;
    copy->DramaCamp = DramaCamp;
    copy->RoleID = RoleID;
    copy->SideNum = SideNum;
    copy->SkillCastList = SkillCastList;
    copy->Species = Species;
    copy->Tag = Tag;
    copy->Name = Name;
    copy->FightAttribute = FightAttribute;
    copy->Level = Level;
    copy->PositionX = PositionX;
    copy->PositionY = PositionY;
    copy->PositionZ = PositionZ;
    copy->NickName = NickName;
    copy->IsDead = IsDead;
    copy->IsForword = IsForword;
    copy->EquipmentList = EquipmentList;
    return copy;
}

std::vector<std::shared_ptr<IMRoleEquipment>> IMRole::ListMChips() const {
    std::vector<std::shared_ptr<IMRoleEquipment>> chips;
    for (const auto& piece : zn::Deref(EquipmentList.get(), "equipment")) {
        if (zn::Deref(piece.get(), "worn piece").Type == Entity::EquipmentType::MChip) chips.push_back(piece);
    }
    return chips;
}

// ---- Kill record ----

namespace {

// The pointer is borrowed from the list and is null for a gate whose totals have not been built.
IMKilledCharGate* FindGate(const std::vector<std::shared_ptr<IMKilledCharGate>>& list, int gateid) {
    for (const auto& entry : list) {
        if (zn::Deref(entry.get(), "gate kill count").GateID() == gateid) return entry.get();
    }
    return nullptr;
}

bool IsLoadedObject(const std::string& name) {
    const auto* controller = Logic::LMapStatus::GateObjController.Get();
    // Without a gate controller no object counts as loaded, which makes a total built at that
    // moment 0.
    if (!controller) return false;
    return std::any_of(controller->allObjList.begin(), controller->allObjList.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

void IMKilledCharRecord::AddKilledNum(int gateid) {
    // A kill in a gate without an entry is dropped, so BuildTotalNum has to run for the gate
    // first.
    if (auto* gate = FindGate(GateList, gateid)) gate->CurKilledNum(gate->CurKilledNum() + 1);
}

int IMKilledCharRecord::GetCurKilledNum(int gateid) const {
    const auto* gate = FindGate(GateList, gateid);
    return gate ? gate->CurKilledNum() : 0;
}

int IMKilledCharRecord::GetGateTotalNum(int gateid) const {
    const auto* gate = FindGate(GateList, gateid);
    return gate ? gate->TotalNum() : 0;
}

int IMKilledCharRecord::GetTotalNum() const {
    int total = 0;
    // Sums the kills made in all gates, not the numbers of characters to kill.
    for (const auto& entry : GateList) total += zn::Deref(entry.get(), "gate kill count").CurKilledNum();
    return total;
}

bool IMKilledCharRecord::IsAllClear(int gateid) const {
    // A gate without an entry counts as clear, because no entry contradicts it. With 4 of 5 killed
    // the result is false, with 5 of 5 true.
    return std::none_of(GateList.begin(), GateList.end(), [&](const auto& entry) {
        const auto& gate = zn::Deref(entry.get(), "gate kill count");
        return gate.GateID() == gateid && gate.CurKilledNum() < gate.TotalNum();
    });
}

void IMKilledCharRecord::Clear() { GateList.clear(); }

void IMKilledCharRecord::BuildTotalNum(int gateid) {
    // An existing entry is kept with its kills and its total. The gate's objects must be loaded
    // before the first call, since a total taken too early stays until Clear.
    if (FindGate(GateList, gateid)) return;
    // A spawner lists its characters as "name:count" items; each name counts once, whatever its count.
    int total = 0;
    for (const auto& object : Logic::LBase::ListAll<Entity::EGateObject>()) {
        if (object.GateID != gateid || !IsLoadedObject(object.Name)) continue;
        if (object.Type == Entity::GateObjectType::NPCBorn) {
            for (const auto& item : Entity::SplitCell(object.Paramet2, '|')) {
                if (item.empty()) continue;
                // A cell "a:3|b:1" adds 2, and ":3" adds nothing because its name is empty. An
                // item without a colon is taken whole as the name and counts.
                if (!item.substr(0, item.find(':')).empty()) ++total;
            }
        } else if (object.Type == Entity::GateObjectType::NPC) {
            ++total;
        }
    }
    auto entry = std::make_shared<IMKilledCharGate>();
    entry->GateID(gateid);
    entry->TotalNum(total);
    GateList.push_back(entry);
}

}  // namespace Model::InstanceModel
