#pragma once
// The progression tables: drops and how dropped items fly, functional enhancements bought level by level,
// licence ranks, achievements, weapon upgrade levels, the catalogue of persons and monsters, and tasks with their
// steps.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/AchievementType.h"
#include "Model/Entity/EBase.h"
#include "Model/Entity/IllustratedType.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/LicenseType.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/Entity/TaskGuideType.h"
#include "engine/core/Math.h"

namespace Model::Entity {

class EGateGameCondition;
class EGateGameEvent;
class ETaskExcute;

// One possible drop of a drop model ("World" for what any monster may drop).
class EDropModel : public EBase {
public:
    MODEL_RECORD(EDropModel)
    std::string ModelName;
    int PropsID = 0;
    int Weight = 0;
    int MaxNum = 0;
    int MinNum = 0;
    int MaxQuality = 0;
    bool IsMustDrop = false;

    // The highest quality of a dropped equipment item. A 0 counts as 1 and is written back into the row as 1.
    int UseMaxQuality();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EDropModel;
        EBase::DescribeFields(f);
        f("ModelName", &S::ModelName)("PropsID", &S::PropsID)("Weight", &S::Weight)("MaxNum", &S::MaxNum);
        f("MinNum", &S::MinNum)("MaxQuality", &S::MaxQuality)("IsMustDrop", &S::IsMustDrop);
    }
};

// How the items of a drop model are pushed out: each push drawn between its bounds.
class EDropModelCfg : public EBase {
public:
    MODEL_RECORD(EDropModelCfg)
    std::string ModelName;
    float MinXForce = 0;
    float MaxXForce = 0;
    float MinYForce = 0;
    float MaxYForce = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EDropModelCfg;
        EBase::DescribeFields(f);
        f("ModelName", &S::ModelName)("MinXForce", &S::MinXForce)("MaxXForce", &S::MaxXForce);
        f("MinYForce", &S::MinYForce)("MaxYForce", &S::MaxYForce);
    }
};

// One functional enhancement; its ID selects its effect. Levels run from 1 to MaxLevel (at most ten).
class EFunctionalEnhancement : public EBase {
public:
    MODEL_RECORD(EFunctionalEnhancement)
    static constexpr int kLevels = 10;
    // The price of a level that cannot be bought.
    static constexpr int kPriceOutOfReach = 1000000000;

    std::string Tag;
    std::string Name;
    std::string Icon;
    std::string Description;
    int MaxLevel = 0;
    std::string Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10;
    std::string Level1Value, Level2Value, Level3Value, Level4Value, Level5Value, Level6Value, Level7Value, Level8Value,
        Level9Value, Level10Value;
    int Level1Use = 0, Level2Use = 0, Level3Use = 0, Level4Use = 0, Level5Use = 0, Level6Use = 0, Level7Use = 0,
        Level8Use = 0, Level9Use = 0, Level10Use = 0;

    // The description key of a level: none above MaxLevel or outside 1 to 10.
    std::optional<std::string> LevelDescription(int level) const;
    // The value of a level as a whole number; a text that is no integer throws.
    int LevelValue(int level) const;
    // The gold price of reaching a level; kPriceOutOfReach above MaxLevel or outside 1 to 10.
    int LevelPrice(int level) const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EFunctionalEnhancement;
        EBase::DescribeFields(f);
        f("Tag", &S::Tag)("Name", &S::Name)("Icon", &S::Icon)("Description", &S::Description);
        f("MaxLevel", &S::MaxLevel);
        f("Level1", &S::Level1)("Level2", &S::Level2)("Level3", &S::Level3)("Level4", &S::Level4);
        f("Level5", &S::Level5)("Level6", &S::Level6)("Level7", &S::Level7)("Level8", &S::Level8);
        f("Level9", &S::Level9)("Level10", &S::Level10);
        f("Level1Value", &S::Level1Value)("Level2Value", &S::Level2Value)("Level3Value", &S::Level3Value);
        f("Level4Value", &S::Level4Value)("Level5Value", &S::Level5Value)("Level6Value", &S::Level6Value);
        f("Level7Value", &S::Level7Value)("Level8Value", &S::Level8Value)("Level9Value", &S::Level9Value);
        f("Level10Value", &S::Level10Value);
        f("Level1Use", &S::Level1Use)("Level2Use", &S::Level2Use)("Level3Use", &S::Level3Use);
        f("Level4Use", &S::Level4Use)("Level5Use", &S::Level5Use)("Level6Use", &S::Level6Use);
        f("Level7Use", &S::Level7Use)("Level8Use", &S::Level8Use)("Level9Use", &S::Level9Use);
        f("Level10Use", &S::Level10Use);
    }

private:
    bool Offers(int level) const { return level >= 1 && level <= kLevels && level <= MaxLevel; }
};

// One licence rank and the conditions of its three cups.
class ELicense : public EBase {
public:
    MODEL_RECORD(ELicense)
    std::string Tag;
    std::string Name;
    LicenseType Type{};
    std::string Face;
    std::string Introduction;
    std::string Description;
    std::string CopperDescription;
    std::string SilverDescription;
    int SilverSlayTime = 0;
    std::string GoldDescription;
    int GoldSlayTime = 0;

    // A cup's condition text: with a time limit, "{0}" in the text becomes the minutes; without one, the text
    // stands unformatted.
    static std::string CupText(const std::string& text, int slayMinutes);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ELicense;
        EBase::DescribeFields(f);
        f("Tag", &S::Tag)("Name", &S::Name)("Type", &S::Type)("Face", &S::Face)("Introduction", &S::Introduction);
        f("Description", &S::Description)("CopperDescription", &S::CopperDescription);
        f("SilverDescription", &S::SilverDescription)("SilverSlayTime", &S::SilverSlayTime);
        f("GoldDescription", &S::GoldDescription)("GoldSlayTime", &S::GoldSlayTime);
    }
};

class EAchievement : public EBase {
public:
    MODEL_RECORD(EAchievement)
    std::string Name;
    std::string Icon;
    std::string Description;
    AchievementType Type{};
    std::string Value;
    std::string StatID;
    int AwardPropsID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EAchievement;
        EBase::DescribeFields(f);
        f("Name", &S::Name)("Icon", &S::Icon)("Description", &S::Description)("Type", &S::Type);
        f("Value", &S::Value)("StatID", &S::StatID)("AwardPropsID", &S::AwardPropsID);
    }
};

// One upgrade level of the weapons of one sign name.
class EWeaponUpgrade : public EBase {
public:
    MODEL_RECORD(EWeaponUpgrade)
    std::string PropsSignal;
    int Level = 0;
    float AttackAddition = 0;
    int UpgradeUse = 0;
    std::string Description;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EWeaponUpgrade;
        EBase::DescribeFields(f);
        f("PropsSignal", &S::PropsSignal)("Level", &S::Level)("AttackAddition", &S::AttackAddition);
        f("UpgradeUse", &S::UpgradeUse)("Description", &S::Description);
    }
};

// The catalogue of persons and monsters; nothing in the game reads it.
class EIllustrated : public EBase {
public:
    MODEL_RECORD(EIllustrated)
    IllustratedType Type{};
    std::string Name;
    std::string Face;
    std::string Figure;
    std::string Description;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EIllustrated;
        EBase::DescribeFields(f);
        f("Type", &S::Type)("Name", &S::Name)("Face", &S::Face)("Figure", &S::Figure)("Description", &S::Description);
    }
};

// A task template. Its steps, receiving conditions and reward events are looked up on first use and kept.
class ETask : public EBase {
public:
    MODEL_RECORD(ETask)
    std::string Name;
    std::string Tag;
    bool AutoHandover = false;
    bool IsMain = false;
    std::string Description;
    int Stars = 0;
    float FailureTimeLength = 0;
    std::string FailureLiveNpc;
    int HandOverGateID = 0;
    std::string HandOverNpc;
    bool PlayerDeadFailure = false;
    bool AutoReceive = false;

    const std::vector<std::shared_ptr<ETaskExcute>>& ExcuteList();
    const std::vector<std::shared_ptr<EGateGameCondition>>& ConditionList();
    const std::vector<std::shared_ptr<EGateGameEvent>>& EventList();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ETask;
        EBase::DescribeFields(f);
        f("Name", &S::Name)("Tag", &S::Tag)("AutoHandover", &S::AutoHandover)("IsMain", &S::IsMain);
        f("Description", &S::Description)("Stars", &S::Stars)("FailureTimeLength", &S::FailureTimeLength);
        f("FailureLiveNpc", &S::FailureLiveNpc)("HandOverGateID", &S::HandOverGateID);
        f("HandOverNpc", &S::HandOverNpc)("PlayerDeadFailure", &S::PlayerDeadFailure);
        f("AutoReceive", &S::AutoReceive);
    }

private:
    std::optional<std::vector<std::shared_ptr<ETaskExcute>>> excuteList_;
    std::optional<std::vector<std::shared_ptr<EGateGameCondition>>> conditionList_;
    std::optional<std::vector<std::shared_ptr<EGateGameEvent>>> eventList_;
};

// A point and a distance, written "x*y*z|distance" inside a task step.
struct TaskPlace {
    zn::Vec3 Point{0};
    std::optional<int> Distance;  // none when missing or not a whole number
    static TaskPlace Read(std::string_view text);
};

// A status id and a layer count, written "id|layers" inside a task step.
struct TaskStatusLayers {
    int StatusID = 0;
    int Layers = 0;
    static TaskStatusLayers Read(std::string_view text);
};

// One step of a task. A saved step that holds the row's TargetValue (ignoring case) and TargetNum is done.
class ETaskExcute : public EBase {
public:
    MODEL_RECORD(ETaskExcute)
    // The reach of an "ArriveAtAPlace" step whose distance is missing or not a whole number.
    static constexpr int kDefaultArriveDistance = 3;

    int TaskID = 0;
    TaskExcuteType ExcuteType{};
    std::string TargetValue;
    int TargetNum = 0;
    std::string OtherInfo;
    TaskGuideType GuideType{};
    int GateID = 0;
    std::string GuideInfo;
    std::string Description;

    // Whether a saved step's target and count finish this step.
    bool IsFinishedBy(std::string_view savedTargetValue, int savedTargetNum) const;
    // The skill codes of a "PlayerUseSkill" step.
    std::vector<std::string> SkillCodes() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ETaskExcute;
        EBase::DescribeFields(f);
        f("TaskID", &S::TaskID)("ExcuteType", &S::ExcuteType)("TargetValue", &S::TargetValue);
        f("TargetNum", &S::TargetNum)("OtherInfo", &S::OtherInfo)("GuideType", &S::GuideType)("GateID", &S::GateID);
        f("GuideInfo", &S::GuideInfo)("Description", &S::Description);
    }
};

}  // namespace Model::Entity
