#pragma once
// The game status of one archive: the saved state of every gate visited and of every character, and the
// statistics of the archive. Public fields in declaration order are the stored form.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/GameModelType.h"
#include "Model/Entity/QualityType.h"
#include "Model/Entity/WeatherType.h"
#include "Model/InstanceModel/DifficultType.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMRole.h"
#include "engine/core/Fields.h"

namespace Model::InstanceModel {

// A push box where it was left.
class IMStageMoveBox : public IMObjectBase {
public:
    double PositionX = 0, PositionY = 0, PositionZ = 0;
    std::string ParentName;  // the object the box is attached to

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using B = IMStageMoveBox;
        IMObjectBase::DescribeFields(f);
        f("PositionX", &B::PositionX)("PositionY", &B::PositionY)("PositionZ", &B::PositionZ);
        f("ParentName", &B::ParentName);
    }
};

// A treasure chest: its indicator count and three indicator ranges.
class IMStageTreasureBox : public IMObjectBase {
public:
    int IndicatorNum = 0;
    double m_Indicator1_MinField = 0, m_Indicator1_MaxField = 0;
    double m_Indicator2_MinField = 0, m_Indicator2_MaxField = 0;
    double m_Indicator3_MinField = 0, m_Indicator3_MaxField = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = IMStageTreasureBox;
        IMObjectBase::DescribeFields(f);
        f("IndicatorNum", &T::IndicatorNum);
        f("m_Indicator1_MinField", &T::m_Indicator1_MinField)("m_Indicator1_MaxField", &T::m_Indicator1_MaxField);
        f("m_Indicator2_MinField", &T::m_Indicator2_MinField)("m_Indicator2_MaxField", &T::m_Indicator2_MaxField);
        f("m_Indicator3_MinField", &T::m_Indicator3_MinField)("m_Indicator3_MaxField", &T::m_Indicator3_MaxField);
    }
};

// An item lying on the ground; Name is the pick-up object's name.
class IMStageProps : public IMObjectBase {
public:
    int PropsID = 0;
    Entity::QualityType Quality{};
    int Num = 0;
    float CheckRange = 0;
    std::vector<int> RandomPropsList;
    bool IsItForSale = false;
    float PositionX = 0, PositionY = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using P = IMStageProps;
        IMObjectBase::DescribeFields(f);
        f("PropsID", &P::PropsID)("Quality", &P::Quality)("Num", &P::Num)("CheckRange", &P::CheckRange);
        f("RandomPropsList", &P::RandomPropsList)("IsItForSale", &P::IsItForSale)("PositionX", &P::PositionX);
        f("PositionY", &P::PositionY);
    }
};

// A map block loaded in a gate.
class IMStageMapBlock {
public:
    std::string Name;
    float PositionX = 0, PositionY = 0, PositionZ = 0;
    std::string OutName;  // the block's exit object

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using B = IMStageMapBlock;
        f("Name", &B::Name)("PositionX", &B::PositionX)("PositionY", &B::PositionY)("PositionZ", &B::PositionZ);
        f("OutName", &B::OutName);
    }
};

// A cell of the gate's map.
class IMMapGrid {
public:
    std::string Name;
    double StartX = 0, StartY = 0, Width = 0, Height = 0;
    bool HaveBeenTo = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using G = IMMapGrid;
        f("Name", &G::Name)("StartX", &G::StartX)("StartY", &G::StartY)("Width", &G::Width)("Height", &G::Height);
        f("HaveBeenTo", &G::HaveBeenTo);
    }
};

// The saved state of one gate, found by the gate's lower-cased name.
class IMStage {
public:
    std::string Name;
    std::vector<std::shared_ptr<IMObjectBase>> ObjectStatusList;
    std::vector<std::shared_ptr<IMStageMoveBox>> MoveBoxStatusList;
    std::vector<std::shared_ptr<IMMapGrid>> MapGridList;
    std::vector<std::shared_ptr<IMStageTreasureBox>> TreasureBoxInfoList;
    std::vector<std::shared_ptr<IMStageMapBlock>> BlockList;
    std::vector<std::shared_ptr<IMStageProps>> DropPropsList;

    // Empties the five position lists and keeps only the object states marked to survive a new play-through.
    void ClearRoundStatus();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = IMStage;
        f("Name", &S::Name)("ObjectStatusList", &S::ObjectStatusList)("MoveBoxStatusList", &S::MoveBoxStatusList);
        f("MapGridList", &S::MapGridList)("TreasureBoxInfoList", &S::TreasureBoxInfoList);
        f("BlockList", &S::BlockList)("DropPropsList", &S::DropPropsList);
    }
};

// Weather and lighting. Vectors are texts of three numbers joined by "*"; colours "#RRGGBBAA".
class IMStageWeather {
public:
    int CurrentMinute = 0;
    int CurrentHour = 0;
    int CurrentDay = 0;
    double CurrentMonth = 0;
    double CurrentYear = 0;
    int CurrentWeather = 0;
    int CurrentTemperature = 0;
    bool IsTimeStoped = false;
    double DayLength = 0;
    double NightLength = 0;
    bool RobotLampIsOpen = false;
    double AmbientLightIntensity = 1.0;
    double SunLightIntensity = 1.0;
    std::string SunLightColor;
    std::string AmbientLightColor;
    Entity::WeatherType WeatherType = Entity::WeatherType::None;
    std::string SunPosition = "1765.757*112.6682*-4.765371";
    std::string SunRotation = "15.57271*-161.0726*-147.2712";
    int FogMode = 0;  // 1 linear, 2 exponential, 3 exponential squared
    double FogDensity = 0;
    double FogStartDistance = 0;
    double FogEndDistance = 0;
    double ShowStartDistance = 0;
    std::string FogColor;
    int CameraClearFlags = 1;  // 1 sky, 2 solid colour, 3 depth only, 4 nothing
    std::string CameraBackground;
    std::string SunShaftsPosition = "0*0*0";
    std::string CameraOffset = "0*2.2*0";
    int SunShadowType = 0;  // 0 none, 1 hard, 2 soft

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using W = IMStageWeather;
        f("CurrentMinute", &W::CurrentMinute)("CurrentHour", &W::CurrentHour)("CurrentDay", &W::CurrentDay);
        f("CurrentMonth", &W::CurrentMonth)("CurrentYear", &W::CurrentYear)("CurrentWeather", &W::CurrentWeather);
        f("CurrentTemperature", &W::CurrentTemperature)("IsTimeStoped", &W::IsTimeStoped);
        f("DayLength", &W::DayLength)("NightLength", &W::NightLength)("RobotLampIsOpen", &W::RobotLampIsOpen);
        f("AmbientLightIntensity", &W::AmbientLightIntensity)("SunLightIntensity", &W::SunLightIntensity);
        f("SunLightColor", &W::SunLightColor)("AmbientLightColor", &W::AmbientLightColor);
        f("WeatherType", &W::WeatherType)("SunPosition", &W::SunPosition)("SunRotation", &W::SunRotation);
        f("FogMode", &W::FogMode)("FogDensity", &W::FogDensity)("FogStartDistance", &W::FogStartDistance);
        f("FogEndDistance", &W::FogEndDistance)("ShowStartDistance", &W::ShowStartDistance);
        f("FogColor", &W::FogColor)("CameraClearFlags", &W::CameraClearFlags);
        f("CameraBackground", &W::CameraBackground)("SunShaftsPosition", &W::SunShaftsPosition);
        f("CameraOffset", &W::CameraOffset)("SunShadowType", &W::SunShadowType);
    }
};

// The code of one random combination lock.
class IMRandomLock {
public:
    int EntityID = 0;
    int Num1 = 0, Num2 = 0, Num3 = 0, Num4 = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using L = IMRandomLock;
        f("EntityID", &L::EntityID)("Num1", &L::Num1)("Num2", &L::Num2)("Num3", &L::Num3)("Num4", &L::Num4);
    }
};

// Favourability of one side toward every side, in side order (campType is side 0, campType1 side 1, ...).
class IMCampFavorability {
public:
    double campType = 0, campType1 = 0, campType2 = 0, campType3 = 0, campType4 = 0, campType5 = 0;
    double campType6 = 0, campType7 = 0, campType8 = 0, campType9 = 0, campType10 = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using F = IMCampFavorability;
        f("campType", &F::campType)("campType1", &F::campType1)("campType2", &F::campType2);
        f("campType3", &F::campType3)("campType4", &F::campType4)("campType5", &F::campType5);
        f("campType6", &F::campType6)("campType7", &F::campType7)("campType8", &F::campType8);
        f("campType9", &F::campType9)("campType10", &F::campType10);
    }
};

class IMGame {
public:
    // The id is "SaveGameStatus_" and the local time of creation as yyyyMMddHHmmss.
    IMGame();

    std::string ID;
    int TeachGateIndex = 0;
    int DifficultyLevel = 1;
    DifficultType NewDifficultyType = DifficultType::E;
    std::vector<DifficultType> DifficultWeeklyNum;
    std::string BackGroundMusic;
    bool NotNeedGuide = false;
    std::string GameVersion;
    Entity::GameModelType GameModel = Entity::GameModelType::Roguelike;
    float GameTimeLength = 0;
    float BossBattleTime = 0;
    bool InBoosBattle = false;
    int DeadTimes = 0;
    int WeeklyNum = 0;
    bool ReStart = false;
    std::shared_ptr<IMStageWeather> WeatherStatus;  // absent until a gate's weather is first loaded
    std::vector<std::shared_ptr<IMStage>> MapStatusList;
    std::vector<std::shared_ptr<IMRole>> RoleStatusList;
    std::vector<std::shared_ptr<IMRandomLock>> RandomLockList;
    std::map<Entity::CampType, std::shared_ptr<IMCampFavorability>> IMCampFavorabilityDictionary;  // not stored
    std::vector<std::string> GuideAlreadyList;
    std::shared_ptr<IMRole> PreWeeklyPlayerStatus = std::make_shared<IMRole>();
    int KilledTotalNum = 0;
    int DeadTotalNum = 0;
    int FarthestArrivalGate = 0;
    std::string FarthestArrivalBlock;
    std::shared_ptr<IMRoleLicense> MaxLicense;
    bool GitReceived = false;

    void AddKilled();
    void AddPlayerDead();
    // Keeps the farthest gate (by gate order) and block reached.
    void AddArrivals(int gateid, const std::string& blockname);
    // Keeps the best licence: a higher id, or the same id with a higher cup.
    void AddLicense(const std::shared_ptr<IMRoleLicense>& roleLicense);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using G = IMGame;
        f("ID", &G::ID)("TeachGateIndex", &G::TeachGateIndex)("DifficultyLevel", &G::DifficultyLevel);
        f("NewDifficultyType", &G::NewDifficultyType)("DifficultWeeklyNum", &G::DifficultWeeklyNum);
        f("BackGroundMusic", &G::BackGroundMusic)("NotNeedGuide", &G::NotNeedGuide)("GameVersion", &G::GameVersion);
        f("GameModel", &G::GameModel)("GameTimeLength", &G::GameTimeLength)("BossBattleTime", &G::BossBattleTime);
        f("InBoosBattle", &G::InBoosBattle)("DeadTimes", &G::DeadTimes)("WeeklyNum", &G::WeeklyNum);
        f("ReStart", &G::ReStart)("WeatherStatus", &G::WeatherStatus)("MapStatusList", &G::MapStatusList);
        f("RoleStatusList", &G::RoleStatusList)("RandomLockList", &G::RandomLockList);
        f("GuideAlreadyList", &G::GuideAlreadyList)("PreWeeklyPlayerStatus", &G::PreWeeklyPlayerStatus);
        f("KilledTotalNum", &G::KilledTotalNum)("DeadTotalNum", &G::DeadTotalNum);
        f("FarthestArrivalGate", &G::FarthestArrivalGate)("FarthestArrivalBlock", &G::FarthestArrivalBlock);
        f("MaxLicense", &G::MaxLicense)("GitReceived", &G::GitReceived);
    }
};

}  // namespace Model::InstanceModel
