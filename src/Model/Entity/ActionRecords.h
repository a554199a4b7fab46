#pragma once
// How NPCs and monsters behave: an action model is a named set of actions, each of one NPCActionType with a
// priority and up to eight parameters whose meaning the kind gives; the fight action names a fight model, whose
// steps give the skills used in each band of the NPC's life. Durations are seconds, distances world units.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/NPCActionExcuteLevel.h"
#include "Model/Entity/NPCActionType.h"

namespace Model::Entity {

// One behaviour model, found by ModelName; its actions are the action rows whose ConfigID is its ID.
class ECharActionModel : public EBase {
public:
    MODEL_RECORD(ECharActionModel)
    std::string ModelName;
    bool IsGuideMode = false;      // run the guide list instead of choosing actions
    bool IsGuideModeLoop = false;  // start the guide list again once used up
    std::string GuidModelActions;  // NPCActionType names, "|" between them

    // The action kinds of the guide list, in order; empty text gives none. A name that is no kind throws.
    std::vector<NPCActionType> ListGuideActions() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("ModelName", &ECharActionModel::ModelName)("IsGuideMode", &ECharActionModel::IsGuideMode);
        f("IsGuideModeLoop", &ECharActionModel::IsGuideModeLoop);
        f("GuidModelActions", &ECharActionModel::GuidModelActions);
    }
};

// One action of an action model. ExcuteLevel is an NPCActionExcuteLevel value; the loaded list runs highest first.
class ECharActionList : public EBase {
public:
    MODEL_RECORD(ECharActionList)
    int ConfigID = 0;
    NPCActionType Type{};
    int ExcuteLevel = 0;
    int ExcuteWeight = 0;
    bool IsAuto = true;
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8;

    // The shortest and longest stay, in seconds, of the kinds that stay: Stand, Work and the custom actions read
    // Paramet1 and Paramet2 (an empty cell reads 0); WalkGuard reads Paramet4 and Paramet5 (an empty cell keeps 3
    // and 6). Other kinds have none.
    std::optional<std::pair<float, float>> StayRange() const;
    // The fight model id of a Fight row: Paramet3 always converted, so a cell that is no integer (an empty one
    // too) throws.
    int FightModelID() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("ConfigID", &ECharActionList::ConfigID)("Type", &ECharActionList::Type);
        f("ExcuteLevel", &ECharActionList::ExcuteLevel)("ExcuteWeight", &ECharActionList::ExcuteWeight);
        f("IsAuto", &ECharActionList::IsAuto);
        f("Paramet1", &ECharActionList::Paramet1)("Paramet2", &ECharActionList::Paramet2);
        f("Paramet3", &ECharActionList::Paramet3)("Paramet4", &ECharActionList::Paramet4);
        f("Paramet5", &ECharActionList::Paramet5)("Paramet6", &ECharActionList::Paramet6);
        f("Paramet7", &ECharActionList::Paramet7)("Paramet8", &ECharActionList::Paramet8);
    }
};

// A fight model, found by ID. The distances apply where the NPC's controller sets none (0).
class ECharFightActionModel : public EBase {
public:
    MODEL_RECORD(ECharFightActionModel)
    std::string Name;
    float WarnDistance = 0;
    float WarnDistanceY = 0;
    bool IgnoreObstacles = false;
    float ChaseDistanceLimit = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &ECharFightActionModel::Name)("WarnDistance", &ECharFightActionModel::WarnDistance);
        f("WarnDistanceY", &ECharFightActionModel::WarnDistanceY);
        f("IgnoreObstacles", &ECharFightActionModel::IgnoreObstacles);
        f("ChaseDistanceLimit", &ECharFightActionModel::ChaseDistanceLimit);
    }
};

// One life band of a fight model: from MinHP to MaxHP of the life limit, both ends included.
class ECharFightActionStep : public EBase {
public:
    MODEL_RECORD(ECharFightActionStep)
    int ModelID = 0;
    float MinHP = 0;
    float MaxHP = 0;
    std::string BeforeFightMotion;
    std::string SkillList;  // a "list<skill>" typed text
    float TransitionTime = 0;
    bool IsSelectedSkillByDistance = false;

    // Whether a life share (life over life limit) lies in this band.
    bool Covers(float lifeShare) const { return lifeShare >= MinHP && lifeShare <= MaxHP; }

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("ModelID", &ECharFightActionStep::ModelID)("MinHP", &ECharFightActionStep::MinHP);
        f("MaxHP", &ECharFightActionStep::MaxHP)("BeforeFightMotion", &ECharFightActionStep::BeforeFightMotion);
        f("SkillList", &ECharFightActionStep::SkillList)("TransitionTime", &ECharFightActionStep::TransitionTime);
        f("IsSelectedSkillByDistance", &ECharFightActionStep::IsSelectedSkillByDistance);
    }
};

}  // namespace Model::Entity
