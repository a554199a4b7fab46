#pragma once
// The gates of the world and what each holds: the gate rows, the objects placed in them, the random locks, and
// two tables that only the content tools use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/IsNotSetDateWeaher.h"
#include "Model/Entity/LockType.h"
#include "Model/Entity/WeatherType.h"

namespace Model::Entity {

// One gate: a scene of the world, entered by its Name.
class EGate : public EBase {
public:
    MODEL_RECORD(EGate)
    static constexpr int kBlockCells = 14;

    std::string Name;
    int Order = 0;
    std::string MapName;
    std::string UIShowName;
    std::string BackgroundMusic;
    std::string Description;
    int WeatherID = 0;
    std::string CanGoGates;  // adjoining gate ids, "|" between them
    std::string EditorPosition;
    IsNotSetDateWeaher Type{};
    float AttackDifficulty = 0;
    float DefendDifficulty = 0;
    float LifeDifficulty = 0;
    bool IsMagicZintel = false;
    bool IsBoosGate = false;
    bool IsTeachGate = false;
    int NeedMagicCore = 0;
    std::string EffectList;
    bool DisableRandomMap = false;
    // The random block chain: entry block, up to twelve middle blocks, exit block; each "name*count".
    std::string ScenesInBlock, Scenes1Block, Scenes2Block, Scenes3Block, Scenes4Block, Scenes5Block, Scenes6Block,
        Scenes7Block, Scenes8Block, Scenes9Block, Scenes10Block, Scenes11Block, Scenes12Block, ScenesOutBlock;

    // One cell of the block chain: the block name and how many numbered variants of it exist.
    struct BlockCell {
        std::string Name;
        int Count = 0;
        bool operator==(const BlockCell&) const = default;
    };

    // The ids of CanGoGates, in order, empty pieces skipped.
    std::vector<int> GetCanGoGateIDs() const;
    // The non-empty block cells in column order. A cell without a count throws.
    std::vector<BlockCell> ListBlockCells() const;
    // One block object name per block cell, in column order: the block name, "_" and a number drawn uniformly
    // from 1 to the count (1 when the count is below 1), as the objects under "BlockPoint" are named.
    std::vector<std::string> DrawBlockNames() const;
    // Whether entering the gate assembles random blocks: not when disabled or when every block cell is empty.
    bool HasRandomBlocks() const;

    // The gates loaded around `current`: those listed in its CanGoGates, in table order, the first of each map
    // piece among those whose gate conditions hold (`conditionsHold`, the test of the gate's own condition rows).
    static std::vector<std::shared_ptr<EGate>> SelectGatesAround(
        const EGate& current, const std::function<bool(const EGate&)>& conditionsHold);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &EGate::Name)("Order", &EGate::Order)("MapName", &EGate::MapName)("UIShowName", &EGate::UIShowName);
        f("BackgroundMusic", &EGate::BackgroundMusic)("Description", &EGate::Description);
        f("WeatherID", &EGate::WeatherID)("CanGoGates", &EGate::CanGoGates)("EditorPosition", &EGate::EditorPosition);
        f("Type", &EGate::Type)("AttackDifficulty", &EGate::AttackDifficulty);
        f("DefendDifficulty", &EGate::DefendDifficulty)("LifeDifficulty", &EGate::LifeDifficulty);
        f("IsMagicZintel", &EGate::IsMagicZintel)("IsBoosGate", &EGate::IsBoosGate)("IsTeachGate", &EGate::IsTeachGate);
        f("NeedMagicCore", &EGate::NeedMagicCore)("EffectList", &EGate::EffectList);
        f("DisableRandomMap", &EGate::DisableRandomMap)("ScenesInBlock", &EGate::ScenesInBlock);
        f("Scenes1Block", &EGate::Scenes1Block)("Scenes2Block", &EGate::Scenes2Block);
        f("Scenes3Block", &EGate::Scenes3Block)("Scenes4Block", &EGate::Scenes4Block);
        f("Scenes5Block", &EGate::Scenes5Block)("Scenes6Block", &EGate::Scenes6Block);
        f("Scenes7Block", &EGate::Scenes7Block)("Scenes8Block", &EGate::Scenes8Block);
        f("Scenes9Block", &EGate::Scenes9Block)("Scenes10Block", &EGate::Scenes10Block);
        f("Scenes11Block", &EGate::Scenes11Block)("Scenes12Block", &EGate::Scenes12Block);
        f("ScenesOutBlock", &EGate::ScenesOutBlock);
    }
};

// One object placed in a gate, configured from its row when the gate loads; Type selects its component and the
// meaning of the parameters. The row's ID owns the gate events and conditions of the object's occasions.
class EGateObject : public EBase {
public:
    MODEL_RECORD(EGateObject)
    int GateID = 0;
    std::string Name;
    GateObjectType Type{};
    std::string Description;
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8, Paramet9, Paramet10;
    std::string Paramet11, Paramet12, Paramet13, Paramet14, Paramet15, Paramet16, Paramet17, Paramet18, Paramet19,
        Paramet20;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("GateID", &EGateObject::GateID)("Name", &EGateObject::Name)("Type", &EGateObject::Type);
        f("Description", &EGateObject::Description);
        f("Paramet1", &EGateObject::Paramet1)("Paramet2", &EGateObject::Paramet2);
        f("Paramet3", &EGateObject::Paramet3)("Paramet4", &EGateObject::Paramet4);
        f("Paramet5", &EGateObject::Paramet5)("Paramet6", &EGateObject::Paramet6);
        f("Paramet7", &EGateObject::Paramet7)("Paramet8", &EGateObject::Paramet8);
        f("Paramet9", &EGateObject::Paramet9)("Paramet10", &EGateObject::Paramet10);
        f("Paramet11", &EGateObject::Paramet11)("Paramet12", &EGateObject::Paramet12);
        f("Paramet13", &EGateObject::Paramet13)("Paramet14", &EGateObject::Paramet14);
        f("Paramet15", &EGateObject::Paramet15)("Paramet16", &EGateObject::Paramet16);
        f("Paramet17", &EGateObject::Paramet17)("Paramet18", &EGateObject::Paramet18);
        f("Paramet19", &EGateObject::Paramet19)("Paramet20", &EGateObject::Paramet20);
    }
};

// A random lock: a new game draws a four-digit code for every row.
class ERandomLock : public EBase {
public:
    MODEL_RECORD(ERandomLock)
    std::string Tag;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Tag", &ERandomLock::Tag);
    }
};

// Date and weather settings for the content tools.
class EDateWeather : public EBase {
public:
    MODEL_RECORD(EDateWeather)
    IsNotSetDateWeaher Type{};
    float DayLength = 0;
    float NightLength = 0;
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minutes = 0;
    WeatherType Weather{};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Type", &EDateWeather::Type)("DayLength", &EDateWeather::DayLength);
        f("NightLength", &EDateWeather::NightLength)("Year", &EDateWeather::Year)("Month", &EDateWeather::Month);
        f("Day", &EDateWeather::Day)("Hour", &EDateWeather::Hour)("Minutes", &EDateWeather::Minutes);
        f("Weather", &EDateWeather::Weather);
    }
};

// A lock for the content tools.
class ELock : public EBase {
public:
    MODEL_RECORD(ELock)
    LockType Type{};
    float FailTime = 0;
    std::string field;
    std::string DoorName;
    int Step = 0;
    int PropID = 0;
    int DropPropNum = 0;
    std::string DropInfo;
    int EventID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Type", &ELock::Type)("FailTime", &ELock::FailTime)("field", &ELock::field)("DoorName", &ELock::DoorName);
        f("Step", &ELock::Step)("PropID", &ELock::PropID)("DropPropNum", &ELock::DropPropNum);
        f("DropInfo", &ELock::DropInfo)("EventID", &ELock::EventID);
    }
};

}  // namespace Model::Entity
