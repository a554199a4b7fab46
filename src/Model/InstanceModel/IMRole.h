/*
 * Declares what a character carries between saves, along with the operations on its HP, licences,
 * kill counts and skill commands. IMRole sits at the top and reaches most smaller records through
 * lists of shared pointers, so a record picked out of a list is the live one and a change to it
 * needs no writing back. DescribeFields in each record pairs stored names with member pointers,
 * and what it leaves out is not saved. Skill commands are stored flat in SkillCastList and
 * regrouped in memory by BulidGroupCastSkill, so a freshly loaded record has no groups until that
 * call.
 */
#pragma once
// The saved record of one character, and the records it holds. The player is the record whose RoleID is 540.
// Public fields in declaration order are the stored form; dictionaries, date-times and private caches are not
// stored.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/CheckJumpState.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/LicenseType.h"
#include "Model/Entity/SkillCastType.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Entity/SpeciesType.h"
#include "Model/InstanceModel/CharInteractionType.h"
#include "Model/InstanceModel/HairColor.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/InstanceModel/IMRoleTaskState.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

// Used below just as the argument of a zn::Ref taken by const reference, so the name is enough
// here. Code that calls into it must include its full declaration.
class AIContorller;

namespace Model::Entity {
// Both rows appear in return types as shared_ptr, which may point to an incomplete type. A caller
// that reads a row's fields needs that row's own header.
class ELicense;
class ESkills;
}  // namespace Model::Entity

namespace Model::InstanceModel {

// Entry of a task's ExcuteList. It carries the task's ID as text, so an entry names its task
// without holding a pointer back to it.
class IMRoleTaskExcute {
public:
    std::string PlayerTaskID;  // the task's ID
    int TaskTemplateStepID = 0;
    std::string TargetValue;
    int TargetNum = 0;
    // Absent from DescribeFields, like EndTime, so neither moment can be recovered from a save.
    int64_t BeginTime = 0;  // ticks; not stored
    int64_t EndTime = 0;    // ticks; not stored

    // One list of stored fields serves whatever C the builder is made for. A field added to the
    // class stays out of the stored form until it is named here, at the place that matches its
    // declaration.
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = IMRoleTaskExcute;
        f("PlayerTaskID", &T::PlayerTaskID)("TaskTemplateStepID", &T::TaskTemplateStepID);
        f("TargetValue", &T::TargetValue)("TargetNum", &T::TargetNum);
    }
};

class IMRoleTask {
public:
    IMRoleTask();

    // The steps in ExcuteList repeat this text in PlayerTaskID, so changing it means changing
    // theirs too.
    std::string ID;  // a new GUID text
    int TaskTemplateID = 0;
    IMRoleTaskState State = IMRoleTaskState::Progress;
    // Outside the stored form, as is ComplateTime. A 0 in a loaded task therefore does not mean
    // that it was never received.
    int64_t ReceiveTime = 0;   // ticks; not stored
    int64_t ComplateTime = 0;  // ticks; not stored
    std::vector<std::shared_ptr<IMRoleTaskExcute>> ExcuteList;
    double LastTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = IMRoleTask;
        f("ID", &T::ID)("TaskTemplateID", &T::TaskTemplateID)("State", &T::State)("ExcuteList", &T::ExcuteList);
        f("LastTime", &T::LastTime);
    }
};

// One skill command of a character, with its setup and its running state in the same record. The
// cooling time, the use count and the enabled flag are stored fields, so a save taken in the
// middle of a cool-down keeps the time left.
class IMRoleSkillCast {
public:
    Entity::SkillCastType CastType{};
    // Stored, and separate from the range GetSpaceRange gives, which comes from ComboType and is
    // kept in rangeCache_.
    Entity::SpaceRange CastRange{};
    // GetSpaceRange keeps its first answer, so the key has to be final before that call. A command
    // first asked while its key is "Air:X" goes on answering Air even if the key later loses the
    // prefix.
    std::string ComboType;  // the command's combo key; "Air:" first when cast in the air
    int Index = 0;
    int CommandID = 0;
    int SkillID = 0;
    int SkillCode = 0;
    int EmphasisID = 0;
    int LastEmphasisStatusID = 0;
    float CurrentCoolingTime = 0;
    bool IsEnable = true;
    bool IsLianZhao = false;
    int DisplayGroup = 0;
    bool CanConfigure = false;
    Entity::CheckJumpState IsCheckJumpState = Entity::CheckJumpState::None;
    bool IsNew = false;
    std::string WeaponName;
    bool IsInherentSkills = false;
    int Tag = 0;
    int CurrentUse = 0;
    int CastCount = 0;
    int InherentSkillsOrder = 0;

    // The Level of the emphasis row EmphasisID; 0 without one.
    int Level() const;
    // Air when the combo key begins with "Air:", else Ground; worked out once.
    Entity::SpaceRange GetSpaceRange();
    std::shared_ptr<Entity::ESkills> GetSkillInfo() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = IMRoleSkillCast;
        f("CastType", &S::CastType)("CastRange", &S::CastRange)("ComboType", &S::ComboType)("Index", &S::Index);
        f("CommandID", &S::CommandID)("SkillID", &S::SkillID)("SkillCode", &S::SkillCode);
        f("EmphasisID", &S::EmphasisID)("LastEmphasisStatusID", &S::LastEmphasisStatusID);
        f("CurrentCoolingTime", &S::CurrentCoolingTime)("IsEnable", &S::IsEnable)("IsLianZhao", &S::IsLianZhao);
        f("DisplayGroup", &S::DisplayGroup)("CanConfigure", &S::CanConfigure);
        f("IsCheckJumpState", &S::IsCheckJumpState)("IsNew", &S::IsNew)("WeaponName", &S::WeaponName);
        f("IsInherentSkills", &S::IsInherentSkills)("Tag", &S::Tag)("CurrentUse", &S::CurrentUse);
        f("CastCount", &S::CastCount)("InherentSkillsOrder", &S::InherentSkillsOrder);
    }

private:
    // None marks a range not worked out yet; it is free for that use because the answer is either
    // Air or Ground. The field is not described above, so it is not part of a save.
    Entity::SpaceRange rangeCache_ = Entity::SpaceRange::None;
};

class IMRoleShortcutKey {
public:
    std::string Key;
    bool IsSelected = false;
    int Position = 0;
    int PropsID = 0;
    int Num = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using K = IMRoleShortcutKey;
        f("Key", &K::Key)("IsSelected", &K::IsSelected)("Position", &K::Position)("PropsID", &K::PropsID);
        f("Num", &K::Num);
    }
};

class IMRoleFavorability {
public:
    std::string ID;  // the other character's record id
    double FavorabilityNum = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("ID", &IMRoleFavorability::ID)("FavorabilityNum", &IMRoleFavorability::FavorabilityNum);
    }
};

// One slot of OtherWeaponList. Since an empty slot is a record with PropsID 0, code that walks the
// list has to test for 0 before it looks up the item.
class IMRoleOtherWeapon {
public:
    int PropsID = 0;  // 0 for an empty slot
    int SkillCode = 0;
    Entity::InputCode KeyCode{};
    int CastCount = 0;          // uses left
    float CurrentCastTime = 0;  // cool-down left

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using W = IMRoleOtherWeapon;
        f("PropsID", &W::PropsID)("SkillCode", &W::SkillCode)("KeyCode", &W::KeyCode)("CastCount", &W::CastCount);
        f("CurrentCastTime", &W::CurrentCastTime);
    }
};

class IMRoleFunctional {
public:
    int EntityID = 0;  // functional enhancement row
    int Level = 0;
    int CurrentUse = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("EntityID", &IMRoleFunctional::EntityID)("Level", &IMRoleFunctional::Level);
        f("CurrentUse", &IMRoleFunctional::CurrentUse);
    }
};

// Holds the licence by number rather than by pointer, which keeps the row itself out of the save.
// Entity() turns the number into the row and may give none, so test the result before using it.
class IMRoleLicense {
public:
    int LicenseID = 0;
    ::Model::Entity::LicenseCupType CupType{};

    // The licence row LicenseID, or none.
    std::shared_ptr<::Model::Entity::ELicense> Entity() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("LicenseID", &IMRoleLicense::LicenseID)("CupType", &IMRoleLicense::CupType);
    }
};

class IMRoleEquipmentUpgrade {
public:
    Entity::EquipmentType Type{};
    int PropsID = 0;
    std::string PropsSignal;
    float AttackAddition = 0;
    int Level = 0;
    float CurrentUse = 0;
    int SubType = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using U = IMRoleEquipmentUpgrade;
        f("Type", &U::Type)("PropsID", &U::PropsID)("PropsSignal", &U::PropsSignal);
        f("AttackAddition", &U::AttackAddition)("Level", &U::Level)("CurrentUse", &U::CurrentUse);
        f("SubType", &U::SubType);
    }
};

class IMRoleMagicChip {
public:
    int PropsID = 0;
    int Pow = 0;
    int Level = 0;
    std::string RolePropsID;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PropsID", &IMRoleMagicChip::PropsID)("Pow", &IMRoleMagicChip::Pow)("Level", &IMRoleMagicChip::Level);
        f("RolePropsID", &IMRoleMagicChip::RolePropsID);
    }
};

// Entry of InteractionCoolingList. The time left is stored: an entry saved with 12.5 seconds to go
// keeps 12.5 in the save.
class InteractionCooling {
public:
    CharInteractionType Type{};
    double Cooling = 0;  // seconds left

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Type", &InteractionCooling::Type)("Cooling", &InteractionCooling::Cooling);
    }
};

class KillCharCampInfo {
public:
    Entity::CampType Camp{};
    int KillNum = 0;
    std::string DropInfo;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Camp", &KillCharCampInfo::Camp)("KillNum", &KillCharCampInfo::KillNum);
        f("DropInfo", &KillCharCampInfo::DropInfo);
    }
};

// The kill counts of one gate. Its values are kept behind properties and not stored, so each entry is stored as
// {} and reads back as zeros.
class IMKilledCharGate {
public:
    // Getter and setter share one name and differ by their argument. The setters take a value as
    // given: a killed number above the total is not clamped here, so callers keep the two
    // consistent.
    int GateID() const { return gateID_; }
    void GateID(int v) { gateID_ = v; }
    int CurKilledNum() const { return curKilledNum_; }
    void CurKilledNum(int v) { curKilledNum_ = v; }
    int TotalNum() const { return totalNum_; }
    void TotalNum(int v) { totalNum_ = v; }

    // Naming the three values here would change the stored form of each gate from {} to an object
    // with fields.
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

private:
    int gateID_ = 0;
    int curKilledNum_ = 0;
    int totalNum_ = 0;
};

// Kill counts per gate since the last death.
class IMKilledCharRecord : public IMObjectBase {
public:
    // The list itself is stored, so its length survives a save although the numbers inside do not:
    // three gates are saved as three empty entries.
    std::vector<std::shared_ptr<IMKilledCharGate>> GateList;

    void AddKilledNum(int gateid);
    // This query and the ones below are const, so asking about a gate that was not visited yet
    // leaves GateList as it is. The entry is made by BuildTotalNum.
    int GetCurKilledNum(int gateid) const;
    int GetGateTotalNum(int gateid) const;
    int GetTotalNum() const;
    bool IsAllClear(int gateid) const;
    void Clear();
    // Creates the entry of a gate on its first visit.
    void BuildTotalNum(int gateid);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        // Inherited fields go first, which keeps the base part at the head of the stored form.
        IMObjectBase::DescribeFields(f);
        f("GateList", &IMKilledCharRecord::GateList);
    }
};

// Skill commands grouped by combo type. Callers walk the groups, so they keep the order in which each group got
// its first command; a lookup of a missing group adds it at the end.
class IMCastGroups {
public:
    using Casts = std::vector<std::shared_ptr<IMRoleSkillCast>>;
    using Group = std::pair<std::string, Casts>;

    // A missing key gains an empty group, so a mere look through [] changes size() and what a walk
    // visits; ask with find or contains instead. Commands added for B, A, B give group B with two
    // casts, then A with one. The vector may move its groups as it grows, so a reference from here
    // or a pointer from find must not be used after another group is added.
    Casts& operator[](std::string_view comboType);
    // Null means that the group is missing, which is what contains relies on. A group that exists
    // but holds no casts is still found.
    Casts* find(std::string_view comboType);
    const Casts* find(std::string_view comboType) const;
    bool contains(std::string_view comboType) const { return find(comboType) != nullptr; }
    // Counts groups, not commands: three casts spread over two groups give 2.
    size_t size() const { return groups_.size(); }
    bool empty() const { return groups_.empty(); }
    // Releases the groups' shares in their casts. Casts that SkillCastList also holds live on.
    void clear() { groups_.clear(); }
    std::vector<Group>::iterator begin() { return groups_.begin(); }
    std::vector<Group>::iterator end() { return groups_.end(); }
    std::vector<Group>::const_iterator begin() const { return groups_.begin(); }
    std::vector<Group>::const_iterator end() const { return groups_.end(); }

private:
    // Pairs in a vector, because a map would arrange the groups by key or hash and lose the order
    // of arrival.
    std::vector<Group> groups_;
};

// The lists held through an outer shared_ptr can be shared whole between records; those held by
// value belong to one record, though their entries may still be shared.
class IMRole : public IMObjectBase {
public:
    IMRole();

    std::string ID;  // a new GUID text
    int RoleID = 0;
    Entity::SpeciesType Species{};
    std::string NickName;
    Entity::CampType SideNum{};
    Entity::CampType DramaCamp{};
    // The initial 1 keeps a record whose HP has not been set yet from reading as 0.
    int CurHP = 1;
    double CurMP = 0;
    double CurTime = 0;
    int Level = 0;
    int Experience = 0;
    double Gold = 300.0;
    double PositionX = 0, PositionY = 0, PositionZ = 0;
    bool IsForword = false;
    int MasteryNum = 0;
    bool CanTwiceJump = false;
    bool CanTripleJump = false;
    bool CanAbsorbGold = false;
    bool CanExcutorQE = true;
    bool isRecoverMotion = false;
    std::string RecoverMotionName;
    int LevelUpCount = 0;
    int CharIllustrationCount = 0;
    int CharIllustrationAddCount = 0;
    int AchievementCount = 0;
    int MaterialAddCount = 0;
    int MaterialAddStatusID = 0;
    int KilledCharByCampStateCount = 0;
    // Made together with the record, so a new one has a set to read at once. Copy passes the same
    // set on, and a change made through the copy therefore shows in the original.
    std::shared_ptr<IMRoleAttribute> FightAttribute = std::make_shared<IMRoleAttribute>();
    int OtherAddHPLimit = 0;
    int MaxTreatmentPotionNum = 0;
    int MaxPow = 0;
    int EntityLimitAdd = 0;
    std::shared_ptr<IMKilledCharRecord> KilledCharRecord = std::make_shared<IMKilledCharRecord>();
    // Held by value, unlike EquipmentList and SkillCastList. Assigning this vector to another
    // record gives a second list whose entries are the same task objects: adding a task affects
    // one list, changing a task affects both.
    std::vector<std::shared_ptr<IMRoleTask>> TaskList;
    std::vector<std::shared_ptr<IMRoleProps>> PropsList;
    std::vector<std::shared_ptr<IMRoleShortcutKey>> ShortcutKeyList;
    // Shared with the copies that caster objects make of the record.
    std::shared_ptr<std::vector<std::shared_ptr<IMRoleEquipment>>> EquipmentList =
        std::make_shared<std::vector<std::shared_ptr<IMRoleEquipment>>>();
    // A record holding the same outer pointer sees commands added or removed here. The groups in
    // commandGroup are a separate container, so run BulidGroupCastSkill after such a change.
    std::shared_ptr<std::vector<std::shared_ptr<IMRoleSkillCast>>> SkillCastList =
        std::make_shared<std::vector<std::shared_ptr<IMRoleSkillCast>>>();
    std::vector<std::shared_ptr<IMRoleFavorability>> RoleFavorabilityList;
    std::vector<int> PassiveSkillsList;
    std::vector<int> FightAttributeList;
    std::vector<int> OpenMasteryList;
    std::vector<int> SelectedDramaItemList;
    std::vector<std::shared_ptr<InteractionCooling>> InteractionCoolingList;
    std::vector<int> KilledCharIllustratedList;
    std::vector<int> MaterialList;
    std::vector<std::shared_ptr<KillCharCampInfo>> KilledCharCampList;
    std::vector<int> EquipmentPassiveSkillsList;
    std::vector<std::shared_ptr<IMRoleOtherWeapon>> OtherWeaponList;
    std::vector<std::shared_ptr<IMRoleFunctional>> FunctionaList;
    std::vector<std::shared_ptr<IMRoleLicense>> LicenseList;
    std::vector<std::shared_ptr<IMRoleEquipmentUpgrade>> EquipmentUpgradeList;
    // The type is written with its namespace because the member takes the same name; a bare
    // HairColor would change its meaning inside the class, which compilers may reject.
    InstanceModel::HairColor HairColor{};

    // ---- HP ----
    // Changes HP by addHP (negative for damage); a loss first runs the character's "LoseLife" statuses.
    void AddCurHP(int addHP, const zn::Ref<zn::SceneObject>& charObj);
    void ChangeCurHP(int curHP, const zn::Ref<zn::SceneObject>& charObj);
    // The HP a change would give, changing nothing.
    int GetWillHP(const zn::Ref<AIContorller>& aictr, int changHP) const;

    // ---- Licences ----
    std::shared_ptr<IMRoleLicense> ObtainALicense(Entity::LicenseType licenseType);
    std::shared_ptr<IMRoleLicense> GetLastLicense() const;
    bool IsGetAllMagicCore() const;

    // ---- Skill commands ----
    void BulidGroupCastSkill();
    // Hands out the record's own groups, not a copy, and does not build them: BulidGroupCastSkill
    // has to run first. References and iterators taken from the groups should not be kept across a
    // rebuild.
    IMCastGroups& GetGroupCastSkill() { return commandGroup; }
    std::shared_ptr<IMRoleSkillCast> GetCastByCommandID(int commandid) const;

    // ---- Other ----
    // Marks the tutorial's boosted copy of the heroine's record while it stands in for hers; never stored, and an
    // archive is not saved while the player's record carries it.
    bool IsTeachCopy = false;
    // A new record sharing this one's skill casts, equipment and attribute set, for caster objects.
    std::shared_ptr<IMRole> Copy() const;
    // The vector is the caller's own, so adding to it or removing from it leaves EquipmentList as
    // it is.
    std::vector<std::shared_ptr<IMRoleEquipment>> ListMChips() const;

    // The names follow the declaration order after the inherited fields. IsTeachCopy and
    // commandGroup are absent, so neither the tutorial mark nor the grouping can come out of a
    // save.
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using R = IMRole;
        IMObjectBase::DescribeFields(f);
        f("ID", &R::ID)("RoleID", &R::RoleID)("Species", &R::Species)("NickName", &R::NickName);
        f("SideNum", &R::SideNum)("DramaCamp", &R::DramaCamp)("CurHP", &R::CurHP)("CurMP", &R::CurMP);
        f("CurTime", &R::CurTime)("Level", &R::Level)("Experience", &R::Experience)("Gold", &R::Gold);
        f("PositionX", &R::PositionX)("PositionY", &R::PositionY)("PositionZ", &R::PositionZ);
        f("IsForword", &R::IsForword)("MasteryNum", &R::MasteryNum)("CanTwiceJump", &R::CanTwiceJump);
        f("CanTripleJump", &R::CanTripleJump)("CanAbsorbGold", &R::CanAbsorbGold)("CanExcutorQE", &R::CanExcutorQE);
        f("isRecoverMotion", &R::isRecoverMotion)("RecoverMotionName", &R::RecoverMotionName);
        f("LevelUpCount", &R::LevelUpCount)("CharIllustrationCount", &R::CharIllustrationCount);
        f("CharIllustrationAddCount", &R::CharIllustrationAddCount)("AchievementCount", &R::AchievementCount);
        f("MaterialAddCount", &R::MaterialAddCount)("MaterialAddStatusID", &R::MaterialAddStatusID);
        f("KilledCharByCampStateCount", &R::KilledCharByCampStateCount)("FightAttribute", &R::FightAttribute);
        f("OtherAddHPLimit", &R::OtherAddHPLimit)("MaxTreatmentPotionNum", &R::MaxTreatmentPotionNum);
        f("MaxPow", &R::MaxPow)("EntityLimitAdd", &R::EntityLimitAdd)("KilledCharRecord", &R::KilledCharRecord);
        f("TaskList", &R::TaskList)("PropsList", &R::PropsList)("ShortcutKeyList", &R::ShortcutKeyList);
        f("EquipmentList", &R::EquipmentList)("SkillCastList", &R::SkillCastList);
        f("RoleFavorabilityList", &R::RoleFavorabilityList)("PassiveSkillsList", &R::PassiveSkillsList);
        f("FightAttributeList", &R::FightAttributeList)("OpenMasteryList", &R::OpenMasteryList);
        f("SelectedDramaItemList", &R::SelectedDramaItemList)("InteractionCoolingList", &R::InteractionCoolingList);
        f("KilledCharIllustratedList", &R::KilledCharIllustratedList)("MaterialList", &R::MaterialList);
        f("KilledCharCampList", &R::KilledCharCampList)("EquipmentPassiveSkillsList", &R::EquipmentPassiveSkillsList);
        f("OtherWeaponList", &R::OtherWeaponList)("FunctionaList", &R::FunctionaList)("LicenseList", &R::LicenseList);
        f("EquipmentUpgradeList", &R::EquipmentUpgradeList)("HairColor", &R::HairColor);
    }

private:
    // Rebuilt by BulidGroupCastSkill, not stored.
    IMCastGroups commandGroup;
};

}  // namespace Model::InstanceModel
