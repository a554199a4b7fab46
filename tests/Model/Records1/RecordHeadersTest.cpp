// Every record type of these tables names exactly the columns its table has, in order, and a row written by the
// authoring write-back reads back the same.
#include <gtest/gtest.h>

#include <sstream>

#include "Model/DAL/DBase.h"
#include "Model/DAL/RunMode.h"
#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Entity/TableRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"

using namespace Model::Entity;
using Model::DAL::TableType;

namespace {

// Builds a run of numbered column names without a comma at either end: prefix Paramet and count 3
// give "Paramet1,Paramet2,Paramet3". A count of 0 gives empty text, so a caller that adds its own
// comma in front needs at least one column.
std::string Numbered(const std::string& prefix, int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += (i > 1 ? "," : "") + prefix + std::to_string(i);
    return s;
}

// The columns shared by the event tables: four of their own and twenty parameters, 24 in all.
// Tables with one more column append it after these. It is defined after Numbered and filled when
// the program starts; AllTypes reads it only while a test runs.
const std::string kEventColumns = "IndexID,Type,OwnerID,EventName," + Numbered("Paramet", 20);

// Gives the 44 columns of the design table: 16 written out and 28 built from four probes with
// seven parts each.
std::string DesignColumns() {
    std::string s =
        "RoleName,BodyCCCenterX,BodyCCCenterY,BodyCCCenterZ,BodySizeX,BodySizeY,BodySizeZ,ClimbTargetX,ClimbTargetY,"
        "ClimbTargetZ,TouchWallCCCenterX,TouchWallCCCenterY,TouchWallCCCenterZ,TouchWallCCSizeX,TouchWallCCSizeY,"
        "TouchWallCCSizeZ";
    // The probe is the outer loop, so all seven columns of Climb1 come before the first one of
    // Climb2: "Climb1X" to "Climb1CCRadius", then "Climb2X". Swapping the loops would give the
    // same names in an order the test rejects.
    for (const char* probe : {"Climb1", "Climb2", "Landing1", "Landing2"})
        for (const char* part : {"X", "Y", "Z", "CCCenterX", "CCCenterY", "CCCenterZ", "CCRadius"})
            s += std::string(",") + probe + part;
    return s;
}

// The number stands in the middle of these names, "Scenes1Block" to "Scenes12Block", so Numbered
// cannot build them. The caller puts ScenesInBlock before them and ScenesOutBlock after them,
// which makes fourteen block cells.
std::string GateBlockColumns() {
    std::string s;
    for (int i = 1; i <= 12; ++i) s += (i > 1 ? ",Scenes" : "Scenes") + std::to_string(i) + "Block";
    return s;
}

// One expectation per record type. The type is held by reference because the registry test
// compares its address; a copy here would never be the registered object.
struct Expected {
    const TableType& type;
    std::string table;
    std::string columns;  // after ID
};

// The list is written out by hand and not taken from the field lists, as it would otherwise only
// compare the code with itself. A column added, removed or moved in a record must be changed here
// at the same place. ID and IsChange are left out because the tests add them where they belong.
// Where a builder supplies part of a row, the commas around it are written in the literals, as
// with the gate blocks.
std::vector<Expected> AllTypes() {
    return {
        {TableType::Of<EDrama>(), "Drama",
         "TipsID,Name,TalkMan,TalkName,TalkTarget,TalkNickName,Content,Sound,NextID,CanEsc,NotEndDrama"},
        {TableType::Of<EDramaItem>(), "DramaItem",
         "DramaID,Icon,Sound,Content,Brackets,ColorR,ColorG,ColorB,IndexID,ShowSelectedState"},
        {TableType::Of<EStory>(), "Story", "Name,MaxLiftFrame"},
        {TableType::Of<EStoryEvent>(), "StoryEvent", kEventColumns + ",Frame"},
        {TableType::Of<ETips>(), "Tips",
         "Name,TipsType,Sound,Content,ShowType,Keypress,SpriteName,LastTime,IsRepeat,ScopeIsRepeat,IntervalTime"},
        {TableType::Of<EGreeting>(), "Greeting", "OwnerID,CharName,GreetTime,Context,Sound"},
        {TableType::Of<EPromptKey>(), "PromptKey", "PromptID,Name,InputCode1,InputCode2,InputCode3"},
        {TableType::Of<EPromptKeyEvent>(), "PromptKeyEvent", kEventColumns},
        {TableType::Of<EHelp>(), "Help", "Title,Type,AtlasName,SpriteName,FrameCount"},
        {TableType::Of<EPrompt>(), "Prompt", "Tag,Content"},
        {TableType::Of<ETelnetDialog>(), "TelnetDialog", "Group,CharName,Tag,Icon,Sound,Text"},
        {TableType::Of<ENPCSayContent>(), "NPCSayContent", "GroupID,Weight,Context,Sound"},
        {TableType::Of<ENPCSayGroup>(), "NPCSayGroup", "Tag"},
        {TableType::Of<ERole>(), "Role",
         "RoleName,NickName,Tag,Sex,SideNum,DramaCamp,IgnoreCharCollider,IgnoreObjectsCollider,Avatar,DeadExperience,"
         "HairModel,HeadModel,UpperBodyModel,LowerBodyModel,WeaponModel,LevelMode,ActionMode,Type,Species,"
         "SpeciesCategory,NeedTurn,ActivityRange,InitEquipment,InitBuffs,DisableDistance,DisableDistanceY,"
         "MainBodyCanBeHit,StandByType,VisableBodySize,IllustratedID,FindIgnoreBlock,MeetBackgroundMusic,"
         "MeetBossDistance,FBXName,PartMeshList,DeadKeeTime,NormalDeadEffect,FrozenDeadEffect,BurnDeadEffect,InitGold,"
         "BeHitEffect"},
        {TableType::Of<ERoleLevel>(), "RoleLevel",
         "ModelName,Level,Exp,HPMax,BaseAttack,BaseDefend,PassiveSkillCapPoint,HPRevertSpeed,MPRevertSpeed,Tolerance,"
         "Sunder,DropModel"},
        {TableType::Of<ERoleSkillCastInit>(), "RoleSkillCastInit",
         "RoleName,CastRange,ComboType,IndexID,CommandID,SkillID,CastType,IsEnable,IsLianZhao,JumpType,WeaponName,"
         "IsInherentSkills"},
        {TableType::Of<ERoleSkillCast>(), "RoleSkillCast", "RoleName,CastRange,ComboType,IndexID,CommandID,SkillIDs"},
        {TableType::Of<ECharPart>(), "CharPart",
         "CharID,Name,DamageScale,MaxLife,BoneNode,PartBox,MaterialType,BehitEffect,IsNotTriggerLanding,"
         "HitSelfSkillID,HitTargetSkillID,LifeTime,BlockEnemy,HitDestroy"},
        {TableType::Of<ECharGroup>(), "CharGroup", "Name,MaxLiftFrame"},
        {TableType::Of<EFBX>(), "FBX", "Name,PartName,ParticleScale,ParticleSizeScale"},
        {TableType::Of<ECharDesignData>(), "CharDesignData", DesignColumns()},
        {TableType::Of<ECharEditor>(), "CharEditor", "CharName,CharType,OtherInfo"},
        {TableType::Of<EGate>(), "Gate",
         "Name,Order,MapName,UIShowName,BackgroundMusic,Description,WeatherID,CanGoGates,EditorPosition,Type,"
         "AttackDifficulty,DefendDifficulty,LifeDifficulty,IsMagicZintel,IsBoosGate,IsTeachGate,NeedMagicCore,"
         "EffectList,DisableRandomMap,ScenesInBlock," +
             GateBlockColumns() + ",ScenesOutBlock"},
        {TableType::Of<EGateObject>(), "GateObject", "GateID,Name,Type,Description," + Numbered("Paramet", 20)},
        {TableType::Of<EGameEvent>(), "GameEvent", kEventColumns},
        {TableType::Of<EGateGameEvent>(), "GateGameEvent", kEventColumns},
        {TableType::Of<Model::Logic::EOtherGameEvent>(), "OtherGameEvent", kEventColumns + ",tag"},
        {TableType::Of<ECharGroupEvent>(), "CharGroupEvent", kEventColumns + ",Frame"},
        {TableType::Of<ECharPartEvent>(), "CharPartEvent", kEventColumns},
        {TableType::Of<EActionEvent>(), "ActionEvent", kEventColumns + ",Frame"},
        {TableType::Of<EGameCondition>(), "GameCondition",
         "Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters"},
        {TableType::Of<EGateGameCondition>(), "GateGameCondition",
         "Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters"},
        {TableType::Of<ERandomLock>(), "RandomLock", "Tag"},
        {TableType::Of<EDateWeather>(), "DateWeather",
         "Type,DayLength,NightLength,Year,Month,Day,Hour,Minutes,Weather"},
        {TableType::Of<ELock>(), "Lock", "Type,FailTime,field,DoorName,Step,PropID,DropPropNum,DropInfo,EventID"},
        {TableType::Of<EProps>(), "Props",
         "Icon,Model,Name,Tag,SignName,Level,PropsMaxNum,ShortcutMaxNum,UseRange,Description,AllowDiscard,AllowSell,"
         "CanUse,AllowMultiple,SellPrice,Quality,EquippedPart,SkillIDs,Type,UseType,SpeacialRanAttr,"
         "SpeacialRanAttrValue,Notes,StatusIDs,EquipmentName,BornMinGold,BornMaxGold,BornMinMastery,BornMaxMastery,"
         "HPRecover,IsIngoreQuailty,IsUseless,WeaponIntensify,ClothesIntensify,BootsIntensify,UniqueType,"
         "IsAutoPickup,IsTipsAtTop,SkillCode,Pow,UpgradeUse,CastCount,CastCoolTime,WeaponType,IsDisable"},
        {TableType::Of<EPropsFormula>(), "PropsFormula", "ShopID,Name,Description,NeedGlod,CompoundPropID"},
        {TableType::Of<EPropsFormulaItem>(), "PropsFormulaItem", "FormulaID,PropsID,NeedNum"},
        {TableType::Of<EFormulaStoreName>(), "FormulaStoreName", "FormulaStoreName"},
        {TableType::Of<EStore>(), "Store", "StoreName"},
        {TableType::Of<EStoreProps>(), "StoreProps", "StoreID,PropID,Icon,Number,Price,Description"},
        {TableType::Of<ECharActionModel>(), "CharActionModel",
         "ModelName,IsGuideMode,IsGuideModeLoop,GuidModelActions"},
        {TableType::Of<ECharActionList>(), "CharActionList",
         "ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto," + Numbered("Paramet", 8)},
        {TableType::Of<ECharFightActionModel>(), "CharFightActionModel",
         "Name,WarnDistance,WarnDistanceY,IgnoreObstacles,ChaseDistanceLimit"},
        {TableType::Of<ECharFightActionStep>(), "CharFightActionStep",
         "ModelID,MinHP,MaxHP,BeforeFightMotion,SkillList,TransitionTime,IsSelectedSkillByDistance"},
    };
}

// Turns a column list into the header form of a written table: ID,Name becomes "ID","Name" with
// each name in its own quotes. It splits at every comma, so a column name must not contain one.
// The separator depends on whether anything has been written yet, which keeps the first name free
// of a leading comma.
std::string Quoted(const std::string& columns) {
    std::string out;
    std::stringstream in(columns);
    for (std::string c; std::getline(in, c, ',');) out += (out.empty() ? "\"" : ",\"") + c + "\"";
    return out;
}

class Records1Headers : public zn::test::TableFixture {};

}  // namespace

TEST_F(Records1Headers, EveryTypeIsRegisteredUnderItsTableWithItsColumnsInOrder) {
    // Fills the registry that Find searches below, so it has to come before the loop.
    RegisterTableRecords();
    for (const auto& e : AllTypes()) {
        // Names the table in each failure message; without it, a failure inside the loop would not
        // say which type it belongs to.
        SCOPED_TRACE(e.table);
        EXPECT_EQ(e.type.tableName, e.table);
        // Compares addresses: the registry must give back the very object TableType::Of returns,
        // not a second description with the same content.
        EXPECT_EQ(Model::DAL::TableTypes::Find(e.table), &e.type);
        std::string names;
        // Joins the names into one text, so a missing, extra or swapped column fails the same
        // comparison and the message shows both lists in full.
        for (const auto& f : e.type.fields->Fields()) names += (names.empty() ? "" : ",") + f.Name();
        // IsChange is a field of every row type but not a column of the table: it is expected here
        // after ID and is absent from the written header in the next test.
        EXPECT_EQ(names, "ID,IsChange," + e.columns);
    }
}

TEST_F(Records1Headers, AWrittenDefaultRowReadsBackTheSame) {
    // Set before the first save, since the write-back belongs to editor mode.
    Model::DAL::RunMode::InEditor = true;
    for (const auto& e : AllTypes()) {
        SCOPED_TRACE(e.table);
        // A new row is a useful probe because its defaults are not all blank. The role defaults
        // include effect names and true flags, and an empty cell reads back as empty text or
        // false, so such values survive only if they are really written out.
        auto row = e.type.create();
        // Each table starts out empty here, so the saved row is the first one, and it is looked up
        // again under ID 1 below.
        EXPECT_EQ(Model::Logic::LBase::SaveObj(e.type, row, nullptr), 1);
        // Read before the table is dropped from memory; the text is also printed if the rows
        // differ at the end.
        const std::string text = ReadTable(e.table);
        // Takes the first line only. If the text had no line break, find would return npos and the
        // whole text would be compared, which still gives a useful message.
        EXPECT_EQ(text.substr(0, text.find('\n')), Quoted("ID," + e.columns));
        // Drops the loaded table so that the next Get has to read the written text. Without this
        // it could hand back the row still held in memory, and the comparison would prove nothing
        // about the file.
        Model::DAL::DBase::db().RemoveTable(*e.type.type);
        auto back = Model::Logic::LBase::Get(e.type, 1);
        // Ends the whole test at the first row that cannot be read, because the checks after it
        // use the pointer. The other checks are expectations and let the loop go on to the next
        // type.
        ASSERT_TRUE(back);
        // Shows that the row really was built anew; a row compared with itself would be equal
        // whatever was written.
        EXPECT_NE(back, row);
        // The rows are held through a base type, while the field list takes an untyped address.
        // Casting dynamically to const void* gives the start of the complete object, whatever its
        // type; a plain conversion would give the address of the base part, which need not be the
        // same.
        EXPECT_TRUE(e.type.fields->Equal(dynamic_cast<const void*>(back.get()), dynamic_cast<const void*>(row.get())))
            << text;
    }
}
