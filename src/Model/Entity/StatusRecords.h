#pragma once
// The status tables: a status's template, its functions, its scripted events, and passive skills (bundles of
// statuses that a character keeps while it has the passive skill).
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/DirectionType.h"
#include "Model/Entity/EBase.h"
#include "Model/Entity/EffectPlayPositionType.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GameEventType.h"
#include "Model/Entity/StatusFuncType.h"

namespace Model::Entity {

class EStatusFightAttribute;

// Twenty text parameters Paramet1 to Paramet20, shared by the function and event rows of a status.
#define MODEL_TWENTY_PARAMETS_                                                                                       \
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8, Paramet9, Paramet10, \
        Paramet11, Paramet12, Paramet13, Paramet14, Paramet15, Paramet16, Paramet17, Paramet18, Paramet19, Paramet20;

// A status template; its ID is the status id. The status engine adds a status through a copy, so the cached row
// never changes.
class ECharStatusModel : public EBase {
public:
    MODEL_RECORD(ECharStatusModel)
    std::string Name;
    std::string Icon;
    float LastTime = 0;
    bool IsOverlying = false;
    std::string Description;
    std::string Note;
    std::string Effects;
    int Tolerance = 0;
    float deltTime = 0;
    int LastCount = 0;
    float CountCoolingTime = 0;
    bool isBuff = false;
    int SuccessScale = 0;
    DirectionType isJudgeFoward{};
    float TriggerDelayTime = 0;
    int MaxTriggerLayer = 0;
    int RelatedStatusID = 0;
    bool IsDerateStatus = false;
    EffectPlayPositionType EffectPlayPosition{};
    int EffectPriority = 0;
    bool IsCountDown = false;
    int RelatedTimeStatusID = 0;
    bool isRelatedHideStaus = false;
    float AddStatusCoolingTime = 0;
    bool IsRelatedCombo = false;
    int ComboTolerance = 0;
    int MaxComboTolerance = 0;
    std::string BoneName;
    int AddSuccessScale = 0;

    // The status's attribute add-on (owner kind Status and this ID), kept once read.
    std::shared_ptr<EStatusFightAttribute> FightAttribute();
    // Copies every column but ID into `target` (the add-on is not copied) and returns it.
    const std::shared_ptr<ECharStatusModel>& Copy(const std::shared_ptr<ECharStatusModel>& target) const;

    // Layers never go below one.
    int LayerLimit() const { return MaxTriggerLayer < 1 ? 1 : MaxTriggerLayer; }
    // A new addition succeeds when a whole number drawn from 1 to 99 is at most AddSuccessScale.
    bool AdditionSucceeds(int drawFrom1To99) const { return drawFrom1To99 <= AddSuccessScale; }
    bool DrawAddition() const;
    // The add-on counts at a recalculation when a whole number drawn from 0 to 99 is at most SuccessScale.
    bool AttributeCounts(int drawFrom0To99) const { return SuccessScale >= drawFrom0To99; }
    bool DrawAttributeCounts() const;
    // The remaining time stands still for a status that never runs out, and for a counted one that does not
    // count down.
    bool TimeRunsDown() const { return !(LastCount < 0 || (LastCount > 0 && !IsCountDown)); }

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ECharStatusModel;
        EBase::DescribeFields(f);
        f("Name", &S::Name)("Icon", &S::Icon)("LastTime", &S::LastTime)("IsOverlying", &S::IsOverlying);
        f("Description", &S::Description)("Note", &S::Note)("Effects", &S::Effects)("Tolerance", &S::Tolerance);
        f("deltTime", &S::deltTime)("LastCount", &S::LastCount)("CountCoolingTime", &S::CountCoolingTime);
        f("isBuff", &S::isBuff)("SuccessScale", &S::SuccessScale)("isJudgeFoward", &S::isJudgeFoward);
        f("TriggerDelayTime", &S::TriggerDelayTime)("MaxTriggerLayer", &S::MaxTriggerLayer);
        f("RelatedStatusID", &S::RelatedStatusID)("IsDerateStatus", &S::IsDerateStatus);
        f("EffectPlayPosition", &S::EffectPlayPosition)("EffectPriority", &S::EffectPriority);
        f("IsCountDown", &S::IsCountDown)("RelatedTimeStatusID", &S::RelatedTimeStatusID);
        f("isRelatedHideStaus", &S::isRelatedHideStaus)("AddStatusCoolingTime", &S::AddStatusCoolingTime);
        f("IsRelatedCombo", &S::IsRelatedCombo)("ComboTolerance", &S::ComboTolerance);
        f("MaxComboTolerance", &S::MaxComboTolerance)("BoneName", &S::BoneName);
        f("AddSuccessScale", &S::AddSuccessScale);
    }

private:
    std::shared_ptr<EStatusFightAttribute> fightAttribute_;
};

// One function of a status. The character controller, the NPC logic and the status engine also make them in
// code, without a table row.
class EStatusFuncEvent : public EBase {
public:
    MODEL_RECORD(EStatusFuncEvent)
    int Index = 0;
    int OwnerID = 0;
    StatusFuncType EventName{};
    MODEL_TWENTY_PARAMETS_

    // A new list of Paramet1 to Paramet20.
    std::vector<std::string> GetAllParamet() const;
    // The same function for another owner: ID and OwnerID stay 0.
    std::shared_ptr<EStatusFuncEvent> Copy() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EStatusFuncEvent;
        EBase::DescribeFields(f);
        f("Index", &S::Index)("OwnerID", &S::OwnerID)("EventName", &S::EventName);
        DescribeParamets<S>(f);
    }

    template <class S, class C>
    static void DescribeParamets(zn::FieldBuilder<C>& f) {
        f("Paramet1", &S::Paramet1)("Paramet2", &S::Paramet2)("Paramet3", &S::Paramet3)("Paramet4", &S::Paramet4);
        f("Paramet5", &S::Paramet5)("Paramet6", &S::Paramet6)("Paramet7", &S::Paramet7)("Paramet8", &S::Paramet8);
        f("Paramet9", &S::Paramet9)("Paramet10", &S::Paramet10)("Paramet11", &S::Paramet11);
        f("Paramet12", &S::Paramet12)("Paramet13", &S::Paramet13)("Paramet14", &S::Paramet14);
        f("Paramet15", &S::Paramet15)("Paramet16", &S::Paramet16)("Paramet17", &S::Paramet17);
        f("Paramet18", &S::Paramet18)("Paramet19", &S::Paramet19)("Paramet20", &S::Paramet20);
    }
};

// A scripted event of a status, with the columns of a game event row. Type names the occasion as an owner kind
// ("StatusTrigger", "StatusLoopEvent", "StatusEnd"); IndexID is the layer for trigger and loop rows.
class EStatusEvent : public EGameEvent {
public:
    MODEL_RECORD(EStatusEvent)

    // The same event for another owner: ID and OwnerID stay 0.
    std::shared_ptr<EStatusEvent> Copy() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EGameEvent::DescribeFields(f);
    }
};

// A passive skill: the statuses a character keeps, never running out by time, while it has the passive skill.
class EPassiveSkills : public EBase {
public:
    MODEL_RECORD(EPassiveSkills)
    std::string Tag;
    std::string Name;
    std::string Icon;
    std::string SkillKinds;
    std::string SkillInstruct;
    std::string SkillEnergyNum;
    std::string SkillCoolTime;
    std::string SkillDestoryNum;
    std::string Description;
    int ParentID = 0;
    int Level = 0;
    std::string CharStatusIDs;
    bool IsBodySkill = false;
    std::string BodySkillKeyDesc;
    bool IsNoShowUI = false;

    // The status ids of CharStatusIDs ("|"), empty pieces passed over.
    std::vector<int> CharStatusIDList() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EPassiveSkills;
        EBase::DescribeFields(f);
        f("Tag", &S::Tag)("Name", &S::Name)("Icon", &S::Icon)("SkillKinds", &S::SkillKinds);
        f("SkillInstruct", &S::SkillInstruct)("SkillEnergyNum", &S::SkillEnergyNum);
        f("SkillCoolTime", &S::SkillCoolTime)("SkillDestoryNum", &S::SkillDestoryNum);
        f("Description", &S::Description)("ParentID", &S::ParentID)("Level", &S::Level);
        f("CharStatusIDs", &S::CharStatusIDs)("IsBodySkill", &S::IsBodySkill);
        f("BodySkillKeyDesc", &S::BodySkillKeyDesc)("IsNoShowUI", &S::IsNoShowUI);
    }
};

#undef MODEL_TWENTY_PARAMETS_

}  // namespace Model::Entity
