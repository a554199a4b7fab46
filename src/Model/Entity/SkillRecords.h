#pragma once
// The skill tables: a character's skills, the frame events they run, their upgrade levels, where their end clips
// may be cut short, roles that borrow another role's skills, and the masteries a player opens with points.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/AttackDistanceType.h"
#include "Model/Entity/EBase.h"
#include "Model/Entity/EventFunctionType.h"
#include "Model/Entity/ForwadType.h"
#include "Model/Entity/ParmaEventType.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Entity/WeaponType.h"

namespace Model::Entity {

class EParametModel;
class EModelEvents;
class ESkillEmphasis;

// One skill of a role. Its frame events are filed under its clip name and role; its code is the number that ends
// the clip name.
class ESkills : public EBase {
public:
    MODEL_RECORD(ESkills)
    // The reach of the pre-check across when the row leaves it at 0.
    static constexpr float kDefaultPreCheckAreaX = 8.5f;

    std::string Name;
    std::string Icon;
    std::string SkillKinds;
    std::string SkillInstruct;
    std::string SkillEnergyNum;
    std::string SkillDestoryNum;
    std::string Description;
    std::string VideoPath;
    std::string ClipName;
    std::string CharName;
    std::string ComboBefore;
    std::string ComboBeforeConditions;
    std::string EventID;
    int EnergyValue = 0;
    double SkillCoolingTime = 0;
    Model::Entity::AttackDistanceType AttackDistance{};
    SpaceRange CastingRange{};
    bool IsCombo = false;
    bool IsBreakOther = false;
    std::string CanNotBreakSkills;
    bool IsConnectCommonEnd = false;
    Model::Entity::WeaponType WeaponType{};
    bool IsPreCheckArea = false;
    bool IsPreCheckKnockDownObj = false;
    bool IsPreCheckFriendlyObj = false;
    float PreCheckAreaX = 0;
    float PreCheckAreaY = 0;
    bool IsIgnoreMirror = false;
    bool IsCheckSilence = false;
    bool IsCanBreakUkmei = false;
    bool IsBodySkill = false;
    std::string BodySkillKeyDesc;
    bool IsBackSkill = false;
    bool IsQEReplisome = false;
    std::string CanBreakSkills;
    bool IsReplaceSkill = false;
    float DamageStrength = 0;
    int InherentSkillOrder = 0;
    int InherentSkillInitLevel = 0;
    bool GroundNotInterrupted = false;
    bool IsStopLast = false;
    bool IsPowerStorage = false;
    bool IsTouchGroundToEnd = false;
    bool IsTouchWallToEnd = false;
    bool IsTouchGroundToStandby = false;

    // The integer after the clip name's last "_" (the whole name when it has none). Kept once found; a name that
    // ends in no integer gives 0 and is read again on the next call.
    int GetSkillCode();

    // The ids of EventID in order, empty pieces skipped. A piece that is no integer throws.
    std::vector<int> EventIDList() const;
    // The events at an emphasis level: EventID with the first occurrence of each removed id taken out, then the
    // added ids appended. Without a level, EventID alone.
    std::vector<int> EventIDListAt(const ESkillEmphasis* level) const;
    // The event rows of those ids, in order; an id without a row is passed over.
    static std::vector<std::shared_ptr<EModelEvents>> ModelEventsOf(const std::vector<int>& ids);

    // The state names of CanNotBreakSkills and CanBreakSkills.
    std::vector<std::string> CanNotBreakStates() const;
    std::vector<std::string> CanBreakStates() const;
    // The pre-check's reach: across (0 means the default), and up and down (0 means no limit, infinity).
    float PreCheckReachX() const;
    float PreCheckReachY() const;

    // Conventions on the clip name: a skill clip holds "CS_" and ends in a clip named with "_End"; a name that
    // starts with "SC" has no motion of its own; one holding "JN" keeps its cool-down by clip name.
    bool IsSkillClip() const;
    std::string EndClipName() const;
    bool HasNoOwnMotion() const;
    bool KeepsCoolDownByClipName() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &ESkills::Name)("Icon", &ESkills::Icon)("SkillKinds", &ESkills::SkillKinds);
        f("SkillInstruct", &ESkills::SkillInstruct)("SkillEnergyNum", &ESkills::SkillEnergyNum);
        f("SkillDestoryNum", &ESkills::SkillDestoryNum)("Description", &ESkills::Description);
        f("VideoPath", &ESkills::VideoPath)("ClipName", &ESkills::ClipName)("CharName", &ESkills::CharName);
        f("ComboBefore", &ESkills::ComboBefore)("ComboBeforeConditions", &ESkills::ComboBeforeConditions);
        f("EventID", &ESkills::EventID)("EnergyValue", &ESkills::EnergyValue);
        f("SkillCoolingTime", &ESkills::SkillCoolingTime)("AttackDistance", &ESkills::AttackDistance);
        f("CastingRange", &ESkills::CastingRange)("IsCombo", &ESkills::IsCombo);
        f("IsBreakOther", &ESkills::IsBreakOther)("CanNotBreakSkills", &ESkills::CanNotBreakSkills);
        f("IsConnectCommonEnd", &ESkills::IsConnectCommonEnd)("WeaponType", &ESkills::WeaponType);
        f("IsPreCheckArea", &ESkills::IsPreCheckArea)("IsPreCheckKnockDownObj", &ESkills::IsPreCheckKnockDownObj);
        f("IsPreCheckFriendlyObj", &ESkills::IsPreCheckFriendlyObj)("PreCheckAreaX", &ESkills::PreCheckAreaX);
        f("PreCheckAreaY", &ESkills::PreCheckAreaY)("IsIgnoreMirror", &ESkills::IsIgnoreMirror);
        f("IsCheckSilence", &ESkills::IsCheckSilence)("IsCanBreakUkmei", &ESkills::IsCanBreakUkmei);
        f("IsBodySkill", &ESkills::IsBodySkill)("BodySkillKeyDesc", &ESkills::BodySkillKeyDesc);
        f("IsBackSkill", &ESkills::IsBackSkill)("IsQEReplisome", &ESkills::IsQEReplisome);
        f("CanBreakSkills", &ESkills::CanBreakSkills)("IsReplaceSkill", &ESkills::IsReplaceSkill);
        f("DamageStrength", &ESkills::DamageStrength)("InherentSkillOrder", &ESkills::InherentSkillOrder);
        f("InherentSkillInitLevel", &ESkills::InherentSkillInitLevel);
        f("GroundNotInterrupted", &ESkills::GroundNotInterrupted)("IsStopLast", &ESkills::IsStopLast);
        f("IsPowerStorage", &ESkills::IsPowerStorage)("IsTouchGroundToEnd", &ESkills::IsTouchGroundToEnd);
        f("IsTouchWallToEnd", &ESkills::IsTouchWallToEnd)("IsTouchGroundToStandby", &ESkills::IsTouchGroundToStandby);
    }

private:
    int skillCode_ = 0;  // 0 until found
};

// One frame event. A skill lists the rows it runs; one row may serve several skills. The range columns are the
// attack area's settings and matter only to area events.
class EModelEvents : public EBase {
public:
    MODEL_RECORD(EModelEvents)
    static constexpr int kParamets = 20;
    static constexpr int kRangeParams = 13;
    // How many parameters a runnable event keeps when its kind has no descriptor row.
    static constexpr int kParamsWithoutDescriptor = 13;

    int IndexID = 0;
    EventFunctionType FunctionName{};
    forwadType ToWard{};
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8, Paramet9, Paramet10;
    std::string Paramet11, Paramet12, Paramet13, Paramet14, Paramet15, Paramet16, Paramet17, Paramet18, Paramet19,
        Paramet20;
    std::string RangeParam1;
    float RangeParam2 = 0;
    int RangeParam3 = 0;
    float RangeParam4 = 0;
    int RangeParam5 = 0;
    int RangeParam6 = INT_MAX;  // no limit on targets
    bool RangeParam7 = false;
    bool RangeParam8 = false;
    bool RangeParam9 = true;  // the ray test is on
    std::string RangeParam10;
    bool RangeParam11 = false;
    bool RangeParam12 = false;
    bool RangeParam13 = false;
    int EventTimingLine = 0;

    // Nothing reads or writes it; tables and tools know the name.
    static inline ParmaEventType Paramets{};
    // Filled by GetEventParamData and GetRangeParamData.
    std::vector<std::string> ParamList;
    std::vector<std::string> RangeList;

    // The descriptor of the event's kind: the first "SkillEvent" row named "AddForce" for an AddForce event, else
    // named like Paramet1. Kept once found; none is looked for again on the next call.
    std::shared_ptr<EParametModel> GetMode();
    // Paramet1 to Paramet20, kept in ParamList.
    const std::vector<std::string>& GetEventParamData();
    // The thirteen range columns as text, kept in RangeList.
    const std::vector<std::string>& GetRangeParamData();
    // The same event without its place in the frame: IndexID stays 0.
    std::shared_ptr<EModelEvents> Copy() const;

    // Whether the range columns become an attack area's settings.
    bool UsesArea() const;
    // The parameters a runnable skill event gets: from Paramet2 (Paramet1 for AddForce), cut to the kind's
    // parameter count less one, without the empty ones at the end.
    std::vector<std::string> RunnableParams();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("IndexID", &EModelEvents::IndexID)("FunctionName", &EModelEvents::FunctionName);
        f("ToWard", &EModelEvents::ToWard);
        f("Paramet1", &EModelEvents::Paramet1)("Paramet2", &EModelEvents::Paramet2);
        f("Paramet3", &EModelEvents::Paramet3)("Paramet4", &EModelEvents::Paramet4);
        f("Paramet5", &EModelEvents::Paramet5)("Paramet6", &EModelEvents::Paramet6);
        f("Paramet7", &EModelEvents::Paramet7)("Paramet8", &EModelEvents::Paramet8);
        f("Paramet9", &EModelEvents::Paramet9)("Paramet10", &EModelEvents::Paramet10);
        f("Paramet11", &EModelEvents::Paramet11)("Paramet12", &EModelEvents::Paramet12);
        f("Paramet13", &EModelEvents::Paramet13)("Paramet14", &EModelEvents::Paramet14);
        f("Paramet15", &EModelEvents::Paramet15)("Paramet16", &EModelEvents::Paramet16);
        f("Paramet17", &EModelEvents::Paramet17)("Paramet18", &EModelEvents::Paramet18);
        f("Paramet19", &EModelEvents::Paramet19)("Paramet20", &EModelEvents::Paramet20);
        f("RangeParam1", &EModelEvents::RangeParam1)("RangeParam2", &EModelEvents::RangeParam2);
        f("RangeParam3", &EModelEvents::RangeParam3)("RangeParam4", &EModelEvents::RangeParam4);
        f("RangeParam5", &EModelEvents::RangeParam5)("RangeParam6", &EModelEvents::RangeParam6);
        f("RangeParam7", &EModelEvents::RangeParam7)("RangeParam8", &EModelEvents::RangeParam8);
        f("RangeParam9", &EModelEvents::RangeParam9)("RangeParam10", &EModelEvents::RangeParam10);
        f("RangeParam11", &EModelEvents::RangeParam11)("RangeParam12", &EModelEvents::RangeParam12);
        f("RangeParam13", &EModelEvents::RangeParam13)("EventTimingLine", &EModelEvents::EventTimingLine);
    }

    const std::string& ParametText(int number) const;  // Paramet<number>, 1 to 20

private:
    std::shared_ptr<EParametModel> mode_;
};

// One upgrade level of a skill. The next level of a skill is the row of the same SkillID one Level higher.
class ESkillEmphasis : public EBase {
public:
    MODEL_RECORD(ESkillEmphasis)
    static constexpr int kTopLevel = 5;

    int SkillID = 0;
    std::string Role;
    std::string Name;
    std::string Description;
    std::string AddEventIDs;
    std::string RemoveEventIDs;
    double NewSkillCoolingTime = 0;
    int Level = 0;
    int UpgradeUse = 0;

    std::vector<int> AddEventIDList() const;
    std::vector<int> RemoveEventIDList() const;
    bool CanUpgrade() const { return Level < kTopLevel; }

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("SkillID", &ESkillEmphasis::SkillID)("Role", &ESkillEmphasis::Role)("Name", &ESkillEmphasis::Name);
        f("Description", &ESkillEmphasis::Description)("AddEventIDs", &ESkillEmphasis::AddEventIDs);
        f("RemoveEventIDs", &ESkillEmphasis::RemoveEventIDs);
        f("NewSkillCoolingTime", &ESkillEmphasis::NewSkillCoolingTime)("Level", &ESkillEmphasis::Level);
        f("UpgradeUse", &ESkillEmphasis::UpgradeUse);
    }
};

// Where a role's skill end clip is cut short in the air, as a normalised time of the clip.
class ESkillEndParam : public EBase {
public:
    MODEL_RECORD(ESkillEndParam)
    std::string ClipName;
    std::string CharName;
    float EndParam = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("ClipName", &ESkillEndParam::ClipName)("CharName", &ESkillEndParam::CharName);
        f("EndParam", &ESkillEndParam::EndParam);
    }
};

// A role that uses the skills, initial skills, events and cool-downs of another role. The first row of a role
// name counts.
class ESkillRelatedRole : public EBase {
public:
    MODEL_RECORD(ESkillRelatedRole)
    std::string RoleName;
    std::string RelatedName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("RoleName", &ESkillRelatedRole::RoleName)("RelatedName", &ESkillRelatedRole::RelatedName);
    }
};

// A mastery the player opens with mastery points. Masteries of one MasteryNum open together, in Location order.
class ESkillMastery : public EBase {
public:
    MODEL_RECORD(ESkillMastery)
    std::string Name;
    std::string Icon;
    std::string AttachIcon;
    std::string SkillKinds;
    std::string SkillInstruct;
    std::string SkillEnergyNum;
    std::string SkillCoolTime;
    std::string SkillDestoryNum;
    std::string Description;
    std::string Video;
    std::string RoleName;
    int MasteryNum = 0;
    int Location = 0;
    int PrepositionID = 0;
    int ConsumeValue = 0;
    int MissionID = 0;
    std::string SkillID;
    int CommandID = 0;
    std::string ChoosablePassivity;
    std::string AttachPassivity;
    bool DoubleJump = false;
    bool AddRoleAttribute = false;
    std::string OtherName;
    std::string OtherType;
    std::string OtherDescription;

    // The granted skills: groups split at "#", each of skill ids split at "*"; a group's first id is its display
    // group. Empty pieces are passed over; a piece that is no integer throws.
    std::vector<std::vector<int>> SkillGroups() const;
    // The passive skills to choose from ("|") and those granted on opening ("#").
    std::vector<int> ChoosablePassivityIDs() const;
    std::vector<int> AttachPassivityIDs() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &ESkillMastery::Name)("Icon", &ESkillMastery::Icon)("AttachIcon", &ESkillMastery::AttachIcon);
        f("SkillKinds", &ESkillMastery::SkillKinds)("SkillInstruct", &ESkillMastery::SkillInstruct);
        f("SkillEnergyNum", &ESkillMastery::SkillEnergyNum)("SkillCoolTime", &ESkillMastery::SkillCoolTime);
        f("SkillDestoryNum", &ESkillMastery::SkillDestoryNum)("Description", &ESkillMastery::Description);
        f("Video", &ESkillMastery::Video)("RoleName", &ESkillMastery::RoleName);
        f("MasteryNum", &ESkillMastery::MasteryNum)("Location", &ESkillMastery::Location);
        f("PrepositionID", &ESkillMastery::PrepositionID)("ConsumeValue", &ESkillMastery::ConsumeValue);
        f("MissionID", &ESkillMastery::MissionID)("SkillID", &ESkillMastery::SkillID);
        f("CommandID", &ESkillMastery::CommandID)("ChoosablePassivity", &ESkillMastery::ChoosablePassivity);
        f("AttachPassivity", &ESkillMastery::AttachPassivity)("DoubleJump", &ESkillMastery::DoubleJump);
        f("AddRoleAttribute", &ESkillMastery::AddRoleAttribute)("OtherName", &ESkillMastery::OtherName);
        f("OtherType", &ESkillMastery::OtherType)("OtherDescription", &ESkillMastery::OtherDescription);
    }
};

// Id lists inside table cells: the integers between `separator`, empty pieces passed over. A piece that is no
// integer throws.
std::vector<int> IdList(std::string_view text, char separator);

}  // namespace Model::Entity
