#include <gtest/gtest.h>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"

using Model::Logic::LBase;
using namespace Model::Entity;

namespace {

class ProgressionTables : public zn::test::TableFixture {};

}  // namespace

TEST_F(ProgressionTables, ADropRowOfQualityZeroDropsAtOneAndThenReadsOne) {
    WriteTable("DropModel",
               "ID,ModelName,PropsID,Weight,MaxNum,MinNum,MaxQuality,IsMustDrop\n"
               "1,World,20,5,0,0,0,True\n"
               "2,World,21,5,1,1,4,\n");
    auto row = LBase::Get<EDropModel>(1);
    EXPECT_TRUE(row->IsMustDrop);
    EXPECT_EQ(row->UseMaxQuality(), 1);
    EXPECT_EQ(LBase::Get<EDropModel>(1)->MaxQuality, 1);
    EXPECT_EQ(LBase::Get<EDropModel>(2)->UseMaxQuality(), 4);
    EXPECT_FALSE(LBase::Get<EDropModel>(2)->IsMustDrop);
}

TEST_F(ProgressionTables, AnEnhancementOffersNoLevelAboveItsTop) {
    WriteTable("FunctionalEnhancement",
               "ID,Name,MaxLevel,Level1,Level2,Level3,Level4,Level1Value,Level3Value,Level1Use,Level3Use,Level4Use\n"
               "1,fe_hp,3,d1,d2,d3,d4,10,30,100,300,400\n");
    auto e = LBase::Get<EFunctionalEnhancement>(1);
    const struct {
        int level;
        std::optional<std::string> description;
        int price;
    } cases[] = {{1, "d1", 100},
                 {3, "d3", 300},
                 {4, std::nullopt, 1000000000},
                 {0, std::nullopt, 1000000000},
                 {11, std::nullopt, 1000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(e->LevelDescription(c.level), c.description) << c.level;
        EXPECT_EQ(e->LevelPrice(c.level), c.price) << c.level;
    }
    EXPECT_EQ(e->LevelValue(3), 30);
    EXPECT_THROW(e->LevelValue(2), zn::Error);  // an empty value is no whole number
    EXPECT_THROW(e->LevelValue(11), zn::Error);
}

TEST_F(ProgressionTables, LicenceRowsAndCupTexts) {
    WriteTable("License",
               "ID,Name,Type,Face,SilverDescription,SilverSlayTime,GoldSlayTime\n"
               "1,lic_god,VarnikGod,god,Within {0} min,0,15\n");
    auto l = LBase::Get<ELicense>(1);
    EXPECT_EQ(l->Type, LicenseType::VarnikGod);
    EXPECT_EQ(ELicense::CupText(l->SilverDescription, l->SilverSlayTime), "Within {0} min");
    EXPECT_EQ(ELicense::CupText(l->SilverDescription, l->GoldSlayTime), "Within 15 min");
}

TEST_F(ProgressionTables, TaskStepsReadTheirPlacesAndFinishIgnoringCase) {
    WriteTable("TaskExcute",
               "ID,TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo,GuideType\n"
               "1,4,KillMonster,Slime,3,1*2*3|5,Coordinate\n"
               "2,4,ArriveAtAPlace,1*2*3,0,,\n");
    log.Expect("类型失败！");  // the empty guide type of row 2
    auto kill = LBase::Get<ETaskExcute>(1);
    EXPECT_EQ(kill->ExcuteType, TaskExcuteType::KillMonster);
    EXPECT_EQ(kill->GuideType, TaskGuideType::Coordinate);
    EXPECT_TRUE(kill->IsFinishedBy("SLIME", 3));
    EXPECT_FALSE(kill->IsFinishedBy("Slime", 2));

    const struct {
        const char* text;
        zn::Vec3 point;
        std::optional<int> distance;
    } places[] = {{"1*2*3|5", {1, 2, 3}, 5},
                  {"1*2*3", {1, 2, 3}, std::nullopt},
                  {"1*2*3|2.5", {1, 2, 3}, std::nullopt},
                  {"-1*0*4|", {-1, 0, 4}, std::nullopt}};
    for (const auto& c : places) {
        const auto place = TaskPlace::Read(c.text);
        EXPECT_EQ(place.Point, c.point) << c.text;
        EXPECT_EQ(place.Distance, c.distance) << c.text;
    }
    EXPECT_EQ(
        TaskPlace::Read(LBase::Get<ETaskExcute>(2)->TargetValue).Distance.value_or(ETaskExcute::kDefaultArriveDistance),
        3);

    const auto status = TaskStatusLayers::Read("12|3");
    EXPECT_EQ(status.StatusID, 12);
    EXPECT_EQ(status.Layers, 3);
    EXPECT_THROW(TaskStatusLayers::Read("12"), zn::Error);

    ETaskExcute skills;
    skills.TargetValue = "12,15";
    EXPECT_EQ(skills.SkillCodes(), (std::vector<std::string>{"12", "15"}));
}

TEST_F(ProgressionTables, PlainProgressionRowsRead) {
    WriteTable("Task", "ID,Name,AutoHandover,HandOverNpc,AutoReceive,FailureTimeLength\n1,t,True,Elder,True,2.5\n");
    WriteTable("WeaponUpgrade", "ID,PropsSignal,Level,AttackAddition,UpgradeUse\n1,Sword,2,0.15,500\n");
    WriteTable("Achievement", "ID,Type,Value\n1,KillTheMonster,100\n");
    WriteTable("DropModelCfg", "ID,ModelName,MinXForce,MaxXForce,MinYForce,MaxYForce\n1,World,-50,50,6000,8000\n");
    auto task = LBase::Get<ETask>(1);
    EXPECT_TRUE(task->AutoHandover && task->AutoReceive);
    EXPECT_EQ(task->HandOverNpc, "Elder");
    EXPECT_EQ(LBase::Get<EWeaponUpgrade>(1)->AttackAddition, 0.15f);
    EXPECT_EQ(LBase::Get<EAchievement>(1)->Type, AchievementType::KillTheMonster);
    EXPECT_EQ(LBase::Get<EDropModelCfg>(1)->MaxYForce, 8000.f);
}
