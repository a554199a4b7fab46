// The player's object and the role records of every character: finding them, creating a record from the tables,
// loading a saved one when a character is placed, level values with the difficulty scaling, gold, favourability
// and interaction cool-downs.
#include <algorithm>
#include <cctype>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"
#include "utility/AddressHelper.h"
#include "world/GateController.h"

namespace Model::Logic {

using Entity::ERole;
using Entity::ERoleLevel;
using InstanceModel::IMRole;

namespace {

// The role whose record counts as the current player's. It also decides who gets the starting
// equipment and fashion in LoadStatus.
constexpr int kPlayerRoleId = 540;
// The one role that DifficultyMultiplier leaves at 1 whatever the difficulty chosen.
constexpr int kDifficultyExemptRoleId = 602;

// Hands out the stored list itself, not a copy, so adding or erasing through the reference changes
// the game status.
std::vector<std::shared_ptr<IMRole>>& RoleList() {
    return zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status").RoleStatusList;
}

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// unsigned char parameters keep std::tolower defined for bytes above 127.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Returns the object's component of this type and adds one only if there is none, so repeated
// calls reach the same component.
template <class T>
T& FetchOrAdd(zn::SceneObject& object) {
    if (auto* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

// The first row wins if a level occurs twice. The pointer belongs to the entry in rows and is good
// only while that entry lives; callers must handle nullptr for a level without a row.
const ERoleLevel* FirstOfLevel(const std::vector<std::shared_ptr<ERoleLevel>>& rows, int level) {
    for (const auto& row : rows) {
        if (row->Level == level) return row.get();
    }
    return nullptr;
}

// The level values that a level row sets on a record, and HP at the new life limit.
void ApplyLevelRow(IMRole& record, const ERoleLevel& row, const zn::Ref<zn::SceneObject>& charObj) {
    record.Level = row.Level;
    // FightAttribute must already be set on the record; the row's values are written into that
    // object and not into a new one.
    auto& attribute = zn::Deref(record.FightAttribute.get(), "fight attributes");
    attribute.Attack = row.BaseAttack;
    attribute.Defend = row.BaseDefend;
    attribute.LifeLimit = row.HPMax;
    attribute.Tolerance = row.Tolerance;
    attribute.Sunder = row.Sunder;
    attribute.LifeRevertSpeed = row.HPRevertSpeed;
    attribute.EnergyRevertSpeed = row.MPRevertSpeed;
    record.ChangeCurHP(row.HPMax, charObj);
}

}  // namespace

// ---- The player ----

zn::Ref<zn::SceneObject> LPlayerStatus::GetCurrentPlayer() {
    // The scene is searched only until the player is found once; later calls return the kept
    // reference. A failed search leaves the flag false, so the next call searches again.
    if (!isHavePlayer) {
        auto* found = zn::Scene::Find(CurrentPlayer);
        if (!found) return nullptr;
        player = found;
        playerCtr = found->GetComponent<CharCtr>();
        isHavePlayer = true;
    }
    return player;
}

// Drops the object, its controller and the flag together, so that the next GetCurrentPlayer
// searches the scene again instead of returning the old object.
void LPlayerStatus::ClearCurrentPlayer() {
    player = nullptr;
    playerCtr = nullptr;
    isHavePlayer = false;
}

// Returns what the last successful search in GetCurrentPlayer stored and does not search itself,
// so it is empty until that has run and again after ClearCurrentPlayer.
zn::Ref<CharCtr> LPlayerStatus::GetCurrentPlayerCharCtr() { return playerCtr; }

// ---- Role records ----

LPlayerStatus::IMRolePtr LPlayerStatus::GetCurrentPlayerStatus() { return FindPlayerStatusByID(kPlayerRoleId); }

// Returns the shared record from the list, so changes made through the result are changes to the
// game status. If several records have the role, the first in the list is returned.
LPlayerStatus::IMRolePtr LPlayerStatus::FindPlayerStatusByID(int roleID) {
    for (const auto& record : RoleList()) {
        if (record->RoleID == roleID) return record;
    }
    return nullptr;
}

LPlayerStatus::IMRolePtr LPlayerStatus::FindPlayerStatus(std::string_view name) {
    for (const auto& record : RoleList()) {
        // The match is exact, letter case included, unlike the one in IsHavePlayerStatus.
        if (record->Name == name) return record;
    }
    return nullptr;
}

bool LPlayerStatus::IsHavePlayerStatus(std::string_view name) {
    // With the manager disabled the answer is no, and the game status is not touched at all.
    if (!DAL::StatusManager::Instance().Enable) return false;
    return std::any_of(RoleList().begin(), RoleList().end(),
                       [&](const auto& record) { return SameIgnoringCase(record->Name, name); });
}

// Puts a copy of the given record in the list slot of the player's role and does nothing if that
// role has no slot. The slot gets a new object, so whoever still holds the old pointer keeps the
// old record.
void LPlayerStatus::CopyToPlayerStatus(const IMRolePtr& status) {
    auto& list = RoleList();
    const auto at = std::find_if(list.begin(), list.end(), [](const auto& r) { return r->RoleID == kPlayerRoleId; });
    if (at == list.end()) return;
    // Only what is stored carries over.
    auto copy = std::make_shared<IMRole>();
    std::vector<std::string> errors;
    const auto json = zn::ToJson(zn::Deref(status.get(), "role record"), {.absentAsDefault = true});
    // The copy is read back before the slot is assigned, so a record that cannot be read does not
    // replace the one in the list.
    if (!zn::FromJson(*copy, json, &errors))
        zn::Fail("the player's record did not read back: {}", errors.empty() ? "" : errors.front());
    *at = copy;
}

// Writes the place and facing to the record only. The scene object does not move; LoadStatus
// applies the stored position when the character is placed.
void LPlayerStatus::ChangePlayerPosition(std::string_view name, zn::Vec3 position, bool isForward) {
    if (!DAL::StatusManager::Instance().Enable) return;
    const auto record = FindPlayerStatus(name);
    if (!record) return;
    record->IsForword = isForward;
    record->PositionX = position.x;
    record->PositionY = position.y;
    record->PositionZ = position.z;
}

void LPlayerStatus::ChangeStatus(const std::shared_ptr<InstanceModel::IMObjectBase>& status, bool) {
    auto record = std::dynamic_pointer_cast<IMRole>(status);
    if (!record) zn::Fail("ChangeStatus needs a role record");
    auto& list = RoleList();
    // A record of the same name is taken out before the new one goes in, so the name does not end
    // up twice. The new record goes to the end of the list, not to the old one's place.
    if (const auto old = FindPlayerStatus(record->Name)) list.erase(std::find(list.begin(), list.end(), old));
    list.push_back(record);
}

LPlayerStatus::RolePtr LPlayerStatus::GetBaseInfo(std::string_view roleName) {
    return LObjectIndex::GetRoleByRoleName(roleName);
}

LPlayerStatus::RolePtr LPlayerStatus::GetBaseInfo(int roleID) { return LBase::Get<ERole>(roleID); }

// Builds a fresh record from the role's tables. It does not join the role list here: LoadStatus
// adds it, while InitRoleData keeps it only on the character's holder.
LPlayerStatus::IMRolePtr LPlayerStatus::CreateRoleStatus(const zn::Ref<zn::SceneObject>& charObj, std::string_view name,
                                                         std::string_view roleName, int level) {
    auto record = std::make_shared<IMRole>();
    record->Name = name;
    const auto role = GetBaseInfo(roleName);
    if (!role) zn::Fail("no role row named {}", roleName);
    record->RoleID = role->ID;
    record->Species = role->Species;
    record->SideNum = role->SideNum;
    record->DramaCamp = role->DramaCamp;

    *record->SkillCastList = GetInitSkillCast(roleName);
    record->BulidGroupCastSkill();

    const auto attributes = role->FightAttribute();
    // The attribute lookup stands in an empty set for a missing row; only the role's own row will do.
    if (!attributes || attributes->Type != Entity::ModelType::Role || attributes->OwnerID != role->ID) {
        if (LGame::ShowLogInfo) zn::Log::Info("{} not find FightAttribute!", roleName);
        zn::Fail("{} not find FightAttribute!", roleName);
    }
    record->FightAttribute = attributes->ConvertToStatus();
    // A new character starts with full energy.
    record->CurMP = attributes->EnergyLimit;

    const auto& levels = role->LevelModelList();
    if (levels.empty()) {
        zn::Log::Error("{} not find roleLevel!", roleName);
        zn::Fail("{} not find roleLevel!", roleName);
    }
    // A level without a row falls back to the role's first row, and the record then takes that
    // row's level: asking for 7 where the rows run from 1 to 5 in order gives a level 1 record.
    const ERoleLevel* row = FirstOfLevel(levels, level);
    if (!row) row = levels.front().get();
    // This has to follow the assignment of FightAttribute above, because the row's values are
    // written into that object.
    ApplyLevelRow(*record, *row, charObj);
    return record;
}

// Sets up a character whose record is not saved: the record hangs on its CharInstanceModel and
// does not enter the role list. An object whose role name has no role row is left untouched.
void LPlayerStatus::InitRoleData(const zn::Ref<zn::SceneObject>& charObj, int level) {
    auto& object = *charObj;
    const std::string roleName = zn::Deref(object.GetComponent<CharCtr>(), "character controller").m_RoleName;
    if (!GetBaseInfo(roleName)) return;

    auto& holder = FetchOrAdd<CharInstanceModel>(object);
    holder.RoleStatus = CreateRoleStatus(charObj, object.Name(), roleName, level);
    const auto record = holder.RoleStatus;
    // The recalculated set replaces the one from the tables. HP was filled to the plain row value
    // in CreateRoleStatus, so it is set again below to the new life limit.
    record->FightAttribute = RecalculateRoleAttribute(record, &holder, 0);
    const zn::Vec3 position = object.Position();
    record->PositionX = position.x;
    record->PositionY = position.y;
    record->PositionZ = position.z;
    record->CurHP = record->FightAttribute->LifeLimit;

    // NPCs without a saved record get a cast list of their own.
    FetchOrAdd<CharSkillCtr>(object).SkillCastList =
        std::make_shared<std::vector<std::shared_ptr<InstanceModel::IMRoleSkillCast>>>(GetInitSkillCast(roleName));
}

// Binds a placed character to its record in the game status. A saved record is brought up to date
// and its position and passive skills are applied; otherwise a level 1 record is created and added
// to the list. Both ways then meet for the jump limit, the recalculated attributes and the shared
// cast list.
void LPlayerStatus::LoadStatus(const zn::Ref<zn::SceneObject>& charObj) {
    auto& object = *charObj;
    auto& ctr = zn::Deref(object.GetComponent<CharCtr>(), "character controller");
    const std::string name = object.Name();
    const auto role = GetBaseInfo(ctr.m_RoleName);

    // A name that differs from the saved one only in letter case finds no record, and a new one is made.
    IMRolePtr record = IsHavePlayerStatus(name) ? FindPlayerStatus(name) : nullptr;
    if (record) {
        LUpgradeFunctional::AttachNotInit();
        ReSetInitSkillCast(record, ctr.m_RoleName);
        ResetEquipmentUpgrade(record);
        // A character saved as dead is removed from the scene, and the return keeps the steps
        // below from working on the destroyed object.
        if (record->IsDead) {
            zn::SceneObject::Destroy(object);
            return;
        }
        // In a DLC level the character stays where it was placed, and the saved position is not
        // used.
        if (!LMapStatus::IsInDlcLevel)
            object.SetPosition({static_cast<float>(record->PositionX), static_cast<float>(record->PositionY),
                                static_cast<float>(record->PositionZ)});
        ctr.InitCharForword();
        // The passive statuses land on the holder, which must exist and hold this record before they come.
        FetchOrAdd<CharInstanceModel>(object).RoleStatus = record;
        // The old passive statuses go before the loop adds one for each listed skill; otherwise
        // loading again could stack them.
        Status::ClearCharAllStatusAboutPassiveSkill(charObj);
        for (const int passiveSkillID : record->PassiveSkillsList)
            Status::AddStatusForPassiveSkill(charObj, passiveSkillID, PassiveSkillPropsID(passiveSkillID));
    } else {
        const auto& roleRow = zn::Deref(role.get(), "role row");
        record = CreateRoleStatus(charObj, name, ctr.m_RoleName, 1);
        RoleList().push_back(record);
        // Bound before the equipment goes on, so that its passive skills reach this record.
        FetchOrAdd<CharInstanceModel>(object).RoleStatus = record;
        // Only the player's role gets the starting equipment and the functional upgrades.
        if (roleRow.ID == kPlayerRoleId) {
            InitEquipment(record, role);
            LUpgradeFunctional::Init();
        }
        // HP is filled after the equipment step, from the attributes the record holds by then.
        record->CurHP = record->FightAttribute->LifeLimit;
        ResetEquipmentUpgrade(record);
        record->Gold = roleRow.InitGold;
    }

    // Triple jump is tested first, so a record with both abilities gets 2 extra jumps; twice jump
    // alone gives 1, and neither gives 0.
    ctr.m_ExtraJumpingLimit = record->CanTripleJump ? 2.0f : record->CanTwiceJump ? 1.0f : 0.0f;
    auto& holder = FetchOrAdd<CharInstanceModel>(object);
    holder.RoleStatus = record;
    if (LMapStatus::IsInDlcLevel) {
        // In a DLC level the record keeps its equipment and loses its other items. An entry whose
        // item row is not found stays. The list belongs to the stored record, so the removal
        // outlasts this call.
        std::erase_if(record->PropsList, [](const std::shared_ptr<InstanceModel::IMRoleProps>& entry) {
            const auto item = entry->GetPropsEntity();
            return item && item->Type != Entity::PropsType::Equipment;
        });
    }
    // Recalculated after the equipment steps and the item removal, so that the result is built
    // from the record in its final state.
    record->FightAttribute = RecalculateRoleAttribute(record, &holder, 0);
    // The controller takes the record's own list, so both see the same casts. InitRoleData gives
    // it a separate list instead.
    FetchOrAdd<CharSkillCtr>(object).SkillCastList = record->SkillCastList;
    // A saved record can be loaded without a role row, so role may be null here.
    if (role && role->ID == kPlayerRoleId) LPlayerPropsStatus::InitFashion();
}

// Finds the first item whose SkillIDs text is exactly this one number: skill 12 matches "12" but
// not "12,13". The result is 0 if no item matches.
int LPlayerStatus::PassiveSkillPropsID(int passiveSkillID) {
    const std::string idText = std::to_string(passiveSkillID);
    for (const auto& item : LBase::ListAll<Entity::EProps>()) {
        if (item.SkillIDs == idText) return item.ID;
    }
    return 0;
}

// Puts a character back on its level row and then scales life, attack and defence by the gate and
// the difficulty. The row's plain values are written first on each call, so the scaling does not
// build up over repeated calls. The player's role stops at the plain values.
void LPlayerStatus::ReloadCharLevel(const zn::Ref<zn::SceneObject>& charObj) {
    auto& holder = zn::Deref(charObj->GetComponent<CharInstanceModel>(), "status holder");
    auto& record = zn::Deref(holder.RoleStatus.get(), "role record");
    const auto& role = zn::Deref(LBase::Get<ERole>(record.RoleID).get(), "role row");

    // Held in a local because row points into it and is used further down.
    const auto rows = LevelRowsOf(charObj, role);
    // In a DLC level the level 1 row is used, and ApplyLevelRow sets the record's level to 1 with
    // it; there the strength comes from the factors below.
    const ERoleLevel* row = FirstOfLevel(rows, LMapStatus::IsInDlcLevel ? 1 : record.Level);
    if (!row) zn::Fail("role {} has no level {}", role.RoleName, LMapStatus::IsInDlcLevel ? 1 : record.Level);
    ApplyLevelRow(record, *row, charObj);
    if (role.Type == Entity::CharType::Player) return;

    auto gateFactors = CurrentGateFactors(role);
    // A boss needs no current gate and takes the default factors. For other roles that are not the
    // player, a missing gate is an error.
    if (!gateFactors && role.Type == Entity::CharType::Boss) gateFactors = GateFactors{};
    if (!gateFactors) zn::Fail("{} is scaled by the current gate, and there is none", role.RoleName);
    const GateFactors factors = *gateFactors;
    const float m = DifficultyMultiplier(record.RoleID);
    auto& attribute = *record.FightAttribute;
    // With a base life of 1000, a gate factor of 1.5 and difficulty C at 2.5, the limit becomes
    // 3750.
    attribute.LifeLimit = zn::ToInt(m * (factors.life * static_cast<float>(attribute.LifeLimit)));
    attribute.Attack = zn::ToInt(m * (factors.attack * static_cast<float>(attribute.Attack)));
    attribute.Defend = zn::ToInt(m * (factors.defend * static_cast<float>(attribute.Defend)));
    // ApplyLevelRow filled HP to the unscaled limit, so it has to be brought to the scaled one.
    record.CurHP = attribute.LifeLimit;
}

// A growth model named on the object's AI controller takes the place of the role's own level rows.
// A name that is empty or only white space does not count, and a null object gets the role's rows.
std::vector<std::shared_ptr<ERoleLevel>> LPlayerStatus::LevelRowsOf(const zn::Ref<zn::SceneObject>& charObj,
                                                                    const ERole& role) {
    if (const auto* ai = charObj ? charObj->GetComponent<AIContorller>() : nullptr) {
        const bool blank = std::all_of(ai->GrowthModel.begin(), ai->GrowthModel.end(),
                                       [](unsigned char c) { return std::isspace(c); });
        if (!blank) return LObjectIndex::ListRoleLevelByModelName(ai->GrowthModel);
    }
    return role.LevelModelList();
}

std::optional<LPlayerStatus::GateFactors> LPlayerStatus::CurrentGateFactors(const ERole& role) {
    if (LMapStatus::IsInDlcLevel) {
        // The factors grow with the DLC level. Level 1 gives t = 0: life 0.4, attack 0.5, defence
        // 0.8. Level 11 gives t = 1: 1.0, 1.5 and 1.3. This comes before the boss test below, so
        // bosses are scaled here too.
        const float t = static_cast<float>(zn::Div(LMapStatus::DlcLevelNum - 1, 10));
        return GateFactors{.life = 0.4f + 0.6f * t, .attack = t + 0.5f, .defend = 0.8f + 0.5f * t};
    }
    const auto* controller = LMapStatus::GateObjController.Get();
    // No value means that there is no gate, which is different from default factors;
    // ReloadCharLevel decides what to do about it.
    if (!controller || !controller->MyGate) return std::nullopt;
    // Within a gate a boss gets the default factors and not the gate's own difficulty values.
    if (role.Type == Entity::CharType::Boss) return GateFactors{};
    const auto& gate = *controller->MyGate;
    return GateFactors{.life = gate.LifeDifficulty, .attack = gate.AttackDifficulty, .defend = gate.DefendDifficulty};
}

// The factor for the chosen difficulty, which ReloadCharLevel multiplies with the gate factors.
// The exempt role, a missing game status and a difficulty not listed give 1.
float LPlayerStatus::DifficultyMultiplier(int roleID) {
    if (roleID == kDifficultyExemptRoleId) return 1;
    const auto* game = DAL::StatusManager::Instance().GStatus.get();
    if (!game) return 1;
    using InstanceModel::DifficultType;
    switch (game->NewDifficultyType) {
        case DifficultType::D:
            return 1.5f;
        case DifficultType::C:
            return 2.5f;
        case DifficultType::B:
            return 4;
        case DifficultType::A:
            return 6;
        case DifficultType::S:
            return 8;
        case DifficultType::SS:
            return 30;
        default:
            return 1;
    }
}

// ---- Level, HP and purse ----

bool LPlayerStatus::ChangeExp(std::string_view, int, const zn::Ref<CharInstanceModel>&) { return false; }

// Raises the record by one level at most and returns whether it did. A record with experience for
// several levels needs a call for each.
bool LPlayerStatus::PlayerUpgrade(const IMRolePtr& status, const zn::Ref<CharInstanceModel>& holder) {
    if (!status) return false;
    const auto role = GetBaseInfo(status->RoleID);
    if (!role) {
        if (LGame::ShowLogInfo) zn::Log::Info("can not find data of role id:{}", status->RoleID);
        return false;
    }
    const ERoleLevel* next = FirstOfLevel(role->LevelModelList(), status->Level + 1);
    // Reaching the next row's Exp is enough, and the experience is not spent: at level 3 with 450,
    // where level 4 needs 400, the record goes to 4 and keeps 450 for the comparison with level 5.
    // At the last level there is no next row and the answer is false.
    if (!next || status->Experience < next->Exp) return false;

    status->Level = next->Level;
    // The level is raised before the recalculation, and HP is then filled to the limit that comes
    // out of it.
    status->FightAttribute = RecalculateRoleAttribute(status, holder, 0);
    // Without a holder the HP change and the status trigger get an empty object reference.
    const zn::Ref<zn::SceneObject> object = holder ? holder->OwnerRef() : zn::Ref<zn::SceneObject>();
    status->ChangeCurHP(status->FightAttribute->LifeLimit, object);
    ChangeMastery(1);
    LGuide::Guide("FirstGetSkill", LLanguageInfo::GetValue("FirstUpgrade").value_or(""), 1);
    Status::RoleStatusTrigger(object, Entity::StatusFuncType::LevelUpTrigger, true);
    return true;
}

// A follower whose role has no row for her level leaves her life as it is: the follow still ends at its spot.
void LPlayerStatus::RestoreHP(int roleID) {
    // The life comes from two places: the level is that of the current player's record, while the
    // row is looked up in the table of the given role. HP is set to that row's plain HPMax, not to
    // the record's recalculated life limit.
    const auto record = FindPlayerStatus(CurrentPlayer);
    const auto role = GetBaseInfo(roleID);
    if (!record || !role) return;
    if (const ERoleLevel* row = FirstOfLevel(role->LevelModelList(), record->Level))
        record->ChangeCurHP(row->HPMax, GetCurrentPlayer());
}

// A negative change takes gold away. The sum has no lower bound here, so a caller that spends must
// check the amount first. Without a player record nothing happens.
void LPlayerStatus::ChangeGold(int change) {
    if (const auto record = GetCurrentPlayerStatus()) record->Gold += change;
}

// Works on the current player's record like ChangeGold, so PlayerUpgrade's point goes there
// whichever record was raised.
void LPlayerStatus::ChangeMastery(int change) {
    if (const auto record = GetCurrentPlayerStatus()) record->MasteryNum += change;
}

// ---- Relations and cool-downs ----

float LPlayerStatus::Favorability(std::string_view name1, std::string_view name2) {
    // The result is the first character's personal value for the second plus the value between
    // their camps: 20 and 15 give 35. It has a direction, so swapping the names can give another
    // result.
    const auto& first = zn::Deref(FindPlayerStatus(name1).get(), "role record");
    const auto& second = zn::Deref(FindPlayerStatus(name2).get(), "role record");
    const InstanceModel::IMRoleFavorability* entry = nullptr;
    for (const auto& candidate : first.RoleFavorabilityList) {
        // The entry's ID is compared with the other character's name, not with a role number.
        if (candidate->ID == name2) {
            entry = candidate.get();
            break;
        }
    }
    const double value = zn::Deref(entry, "favourability entry").FavorabilityNum;
    const auto& camps =
        zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status").IMCampFavorabilityDictionary;
    // The first character's side picks the table, and the second one's side picks the field in it
    // below.
    const auto camp = camps.find(first.SideNum);
    if (camp == camps.end() || !camp->second)
        zn::Fail("no camp favourability for side {}", zn::EnumName(first.SideNum));
    const auto& table = *camp->second;
    using Entity::CampType;
    double side = 0;
    switch (second.SideNum) {
        case CampType::Monster:
            side = table.campType;
            break;
        case CampType::Player:
            side = table.campType1;
            break;
        case CampType::ZYZX:
            side = table.campType2;
            break;
        case CampType::ZEJY:
            side = table.campType3;
            break;
        case CampType::QHZR:
            side = table.campType4;
            break;
        case CampType::LWTWSZWD:
            side = table.campType5;
            break;
        case CampType::HTXGS:
            side = table.campType6;
            break;
        case CampType::BBLZT:
            side = table.campType7;
            break;
        case CampType::LWTWS:
            side = table.campType8;
            break;
        case CampType::CCZ:
            side = table.campType9;
            break;
        case CampType::NonStandPoint:
            side = table.campType10;
            break;
        default:
            // A side without a field in the table gives 0 for the whole result; the personal value
            // is dropped as well.
            return 0;
    }
    return static_cast<float>(value + side);
}

bool LPlayerStatus::isHaveStatus(int statusID) { return LBase::Get<Entity::ECharStatusModel>(statusID) != nullptr; }

void LPlayerStatus::SetInteractionCooling(std::string_view name, InstanceModel::CharInteractionType type, float time) {
    const auto record = FindPlayerStatus(name);
    if (!record) return;
    // There is one entry per interaction type: an existing one gets the new time, and only a type
    // not seen before adds an entry.
    for (const auto& entry : record->InteractionCoolingList) {
        if (entry->Type == type) {
            entry->Cooling = time;
            return;
        }
    }
    auto entry = std::make_shared<InstanceModel::InteractionCooling>();
    entry->Type = type;
    entry->Cooling = time;
    record->InteractionCoolingList.push_back(entry);
}

// Tells whether the interaction is still blocked. An unknown character or a type that was never
// set counts as cooling, so an interaction becomes free only once its entry exists with a time of
// 0 or less: 3 gives true, 0 gives false.
bool LPlayerStatus::IsInteractionCooling(std::string_view name, InstanceModel::CharInteractionType type) {
    const auto record = FindPlayerStatus(name);
    if (!record) return true;
    for (const auto& entry : record->InteractionCoolingList) {
        if (entry->Type == type) return entry->Cooling > 0;
    }
    return true;
}

// ---- Hints and hooks that do nothing ----

// The tip box shows the key hint of the active input plan: the keyboard's for plan 0, the pad's for any other.
void LPlayerStatus::ShowErrorTip(std::string_view) {
    // The box is looked up by the name it is given below, so it is created on the first call and
    // found again on later ones while it can be found in the scene.
    zn::SceneObject* box = zn::Scene::Find("SubtitlesObject");
    if (!box) {
        box = &zn::Deref(AddressHelper::Instantiate("Prefabs/UI/PlotRoot"), "tip box template");
        box->SetName("SubtitlesObject");
        zn::Deref(zn::Scene::Find("PRTalkNamePic"), "tip box name picture").SetActive(false);
    }
    // The hints are reached by their position in the prefab, so reordering its children changes
    // what is shown here. Exactly one of children 3 and 5 is switched on.
    auto& hints = box->Child(0).Child(2);
    const auto& plans = zn::Deref(DAL::OtherStatusManager::Instance().OtherStatus.get(), "input settings");
    const bool keyboard = plans.HandlePlan == 0;
    hints.Child(3).SetActive(keyboard);
    hints.Child(5).SetActive(!keyboard);
}

void LPlayerStatus::S5HurtCheck(int) {}

void LPlayerStatus::ReadBook(int) {}

}  // namespace Model::Logic
