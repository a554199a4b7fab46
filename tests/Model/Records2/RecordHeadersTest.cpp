#include <gtest/gtest.h>

#include <sstream>

#include "Model/DAL/DBase.h"
#include "Model/Entity/AchievementType.h"
#include "Model/Entity/AttackDistanceType.h"
#include "Model/Entity/DirectionType.h"
#include "Model/Entity/EffectPlayPositionType.h"
#include "Model/Entity/EventFunctionType.h"
#include "Model/Entity/ForwadType.h"
#include "Model/Entity/IllustratedType.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/LicenseType.h"
#include "Model/Entity/MoveWay.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Entity/TableRecords.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/Entity/TaskGuideType.h"
#include "Model/Entity/WeaponType.h"
#include "Model/TableFixture.h"
#include "engine/core/Text.h"

using Model::DAL::TableTypes;
using namespace Model::Entity;

namespace {

std::string Numbered(const std::string& stem, int count, const std::string& suffix = "") {
    std::string out;
    for (int i = 1; i <= count; ++i) out += (i > 1 ? "," : "") + stem + std::to_string(i) + suffix;
    return out;
}

// The columns each table takes, after ID and IsChange, in the order the tables write them.
const std::vector<std::pair<std::string, std::string>>& ExpectedColumns() {
    static const std::vector<std::pair<std::string, std::string>> tables = {
        {"Skills",
         "Name,Icon,SkillKinds,SkillInstruct,SkillEnergyNum,SkillDestoryNum,Description,VideoPath,ClipName,CharName,"
         "ComboBefore,ComboBeforeConditions,EventID,EnergyValue,SkillCoolingTime,AttackDistance,CastingRange,IsCombo,"
         "IsBreakOther,CanNotBreakSkills,IsConnectCommonEnd,WeaponType,IsPreCheckArea,IsPreCheckKnockDownObj,"
         "IsPreCheckFriendlyObj,PreCheckAreaX,PreCheckAreaY,IsIgnoreMirror,IsCheckSilence,IsCanBreakUkmei,IsBodySkill,"
         "BodySkillKeyDesc,IsBackSkill,IsQEReplisome,CanBreakSkills,IsReplaceSkill,DamageStrength,InherentSkillOrder,"
         "InherentSkillInitLevel,GroundNotInterrupted,IsStopLast,IsPowerStorage,IsTouchGroundToEnd,IsTouchWallToEnd,"
         "IsTouchGroundToStandby"},
        {"ModelEvents", "IndexID,FunctionName,ToWard," + Numbered("Paramet", 20) + "," + Numbered("RangeParam", 13) +
                            ",EventTimingLine"},
        {"SkillEmphasis",
         "SkillID,Role,Name,Description,AddEventIDs,RemoveEventIDs,NewSkillCoolingTime,Level,UpgradeUse"},
        {"SkillEndParam", "ClipName,CharName,EndParam"},
        {"SkillRelatedRole", "RoleName,RelatedName"},
        {"SkillMastery",
         "Name,Icon,AttachIcon,SkillKinds,SkillInstruct,SkillEnergyNum,SkillCoolTime,SkillDestoryNum,Description,Video,"
         "RoleName,MasteryNum,Location,PrepositionID,ConsumeValue,MissionID,SkillID,CommandID,ChoosablePassivity,"
         "AttachPassivity,DoubleJump,AddRoleAttribute,OtherName,OtherType,OtherDescription"},
        {"CharStatusModel",
         "Name,Icon,LastTime,IsOverlying,Description,Note,Effects,Tolerance,deltTime,LastCount,CountCoolingTime,isBuff,"
         "SuccessScale,isJudgeFoward,TriggerDelayTime,MaxTriggerLayer,RelatedStatusID,IsDerateStatus,"
         "EffectPlayPosition,EffectPriority,IsCountDown,RelatedTimeStatusID,isRelatedHideStaus,AddStatusCoolingTime,"
         "IsRelatedCombo,ComboTolerance,MaxComboTolerance,BoneName,AddSuccessScale"},
        {"StatusFuncEvent", "Index,OwnerID,EventName," + Numbered("Paramet", 20)},
        {"StatusEvent", "IndexID,Type,OwnerID,EventName," + Numbered("Paramet", 20)},
        {"PassiveSkills",
         "Tag,Name,Icon,SkillKinds,SkillInstruct,SkillEnergyNum,SkillCoolTime,SkillDestoryNum,Description,ParentID,"
         "Level,CharStatusIDs,IsBodySkill,BodySkillKeyDesc,IsNoShowUI"},
        {"GameObject",
         "ObjectName,EffectsName,LifeFrame,MoveWay,MoveSpeed,Gravity,Target,IsBoomerang,IsCollisionBoomerang,"
         "MoveBackDelayTime,IsAutoRatation,IsIgnoreMirror,NearPlayerXTime,IsSetStartPosBaseOnMissileCaster,"
         "RandomMoveSpeed"},
        {"GameObjectEvent",
         "ObjectID,Frame,Index,RangeName,RangeLifeTime,RangeRetriggerTimes,RangeRetriggerInterval,RangeSceneBreakID,"
         "RangeDestroyParent,RangeTriggerCountLimit,RangeFriendlyEvent,RangeKnockdownEvent,RangeRayJudge,RangeParent,"
         "RangeContainsSelfByFriendly,RangeIsOneObjTriggerOnce,UnscaledTime,EventName," +
             Numbered("EventParam", 20)},
        {"DropModel", "ModelName,PropsID,Weight,MaxNum,MinNum,MaxQuality,IsMustDrop"},
        {"DropModelCfg", "ModelName,MinXForce,MaxXForce,MinYForce,MaxYForce"},
        {"FunctionalEnhancement", "Tag,Name,Icon,Description,MaxLevel," + Numbered("Level", 10) + "," +
                                      Numbered("Level", 10, "Value") + "," + Numbered("Level", 10, "Use")},
        {"License",
         "Tag,Name,Type,Face,Introduction,Description,CopperDescription,SilverDescription,SilverSlayTime,"
         "GoldDescription,GoldSlayTime"},
        {"Achievement", "Name,Icon,Description,Type,Value,StatID,AwardPropsID"},
        {"WeaponUpgrade", "PropsSignal,Level,AttackAddition,UpgradeUse,Description"},
        {"Illustrated", "Type,Name,Face,Figure,Description"},
        {"Task",
         "Name,Tag,AutoHandover,IsMain,Description,Stars,FailureTimeLength,FailureLiveNpc,HandOverGateID,HandOverNpc,"
         "PlayerDeadFailure,AutoReceive"},
        {"TaskExcute", "TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo,GuideType,GateID,GuideInfo,Description"},
    };
    return tables;
}

class RecordHeaders : public zn::test::TableFixture {};

}  // namespace

TEST_F(RecordHeaders, EveryRecordDeclaresExactlyItsTableColumns) {
    RegisterTableRecords();
    for (const auto& [table, columns] : ExpectedColumns()) {
        const auto* type = TableTypes::Find(table);
        ASSERT_NE(type, nullptr) << table;
        EXPECT_EQ(type->tableName, table);
        std::vector<std::string> names;
        for (const auto& f : type->fields->Fields()) names.push_back(f.Name());
        EXPECT_EQ(names, zn::text::Split("ID,IsChange," + columns, ',')) << table;
    }
}

// A row written with every column at the record's own default text reads back equal to a new record: the header
// names every field, and every field's text form converts back.
TEST_F(RecordHeaders, ARowOfDefaultsRoundTripsThroughTheLoader) {
    RegisterTableRecords();
    for (const auto& [table, columns] : ExpectedColumns()) {
        const auto* type = TableTypes::Find(table);
        ASSERT_NE(type, nullptr) << table;
        auto fresh = type->create();
        fresh->ID = 3;
        const void* obj = dynamic_cast<const void*>(fresh.get());
        std::string header, row;
        for (const auto& f : type->fields->Fields()) {
            if (f.Name() == "IsChange") continue;
            header += (header.empty() ? "" : ",") + f.Name();
            row += (row.empty() ? "" : ",") + f.Type().ToText(f.At(obj));
        }
        WriteTable(table, header + "\n" + row + "\n");
        const auto loaded = Model::DAL::DBase::Get(*type, 3);
        ASSERT_TRUE(loaded) << table;
        EXPECT_TRUE(type->fields->Equal(dynamic_cast<const void*>(loaded.get()), obj)) << table << ": " << row;
    }
}

TEST(Records2Enums, NamesAndNumbersAreTheTablesOwn) {
    const struct {
        const zn::EnumInfo& info;
        const char* lastName;
        int64_t lastValue;
        size_t count;
    } cases[] = {
        {zn::InfoOf<AttackDistanceType>(), "Special", 3, 4},
        {zn::InfoOf<SpaceRange>(), "None", 255, 4},
        {zn::InfoOf<EventFunctionType>(), "GraspTheCast", 8, 5},
        {zn::InfoOf<forwadType>(), "Backword", 3, 3},
        {zn::InfoOf<WeaponType>(), "SwordAndShield", 7, 8},
        {zn::InfoOf<DirectionType>(), "Backward", 2, 3},
        {zn::InfoOf<EffectPlayPositionType>(), "NoPriority", 4, 5},
        {zn::InfoOf<MoveWay>(), "RandomInitAngleLine", 9, 10},
        {zn::InfoOf<LicenseType>(), "VarnikGod", 5, 6},
        {zn::InfoOf<LicenseCupType>(), "Gold", 3, 4},
        {zn::InfoOf<AchievementType>(), "TiaoZhan", 7, 8},
        {zn::InfoOf<IllustratedType>(), "Monster", 2, 3},
        {zn::InfoOf<TaskGuideType>(), "Coordinate", 2, 2},
        {zn::InfoOf<TaskExcuteType>(), "SpendMoney", 19, 19},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.info.Members().size(), c.count) << c.info.TypeName();
        EXPECT_EQ(c.info.Members().back().name, c.lastName);
        EXPECT_EQ(c.info.Members().back().value, c.lastValue);
        int64_t v = -1;
        EXPECT_TRUE(c.info.Parse(c.lastName, v));
        EXPECT_EQ(v, c.lastValue);
    }
    EXPECT_EQ(static_cast<int>(TaskExcuteType::PlayerUseSkillHitWithTargetDown), 13);
    EXPECT_EQ(static_cast<int>(EventFunctionType::AddForce), 6);
    EXPECT_EQ(zn::EnumName(TaskGuideType::NPC), "NPC");
}
