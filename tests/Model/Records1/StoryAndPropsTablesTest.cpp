#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "Model/DAL/RunMode.h"
#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LDrama.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"

using namespace Model::Entity;
using Model::Logic::LBase;

namespace {

class Records1Story : public zn::test::TableFixture {};
class Records1Props : public zn::test::TableFixture {};
class Records1Actions : public zn::test::TableFixture {};

}  // namespace

TEST_F(Records1Story, DialogueAndPromptRowsLoad) {
    WriteTable("Drama", "ID,TalkMan,Content,NextID,NotEndDrama\n1,Elder,,2,True\n2,Elder,drama_2,0,False\n");
    WriteTable("DramaItem", "ID,DramaID,Icon,ColorR,IndexID,ShowSelectedState\n3,1,Key,0.5,9,True\n");
    WriteTable("Tips",
               "ID,TipsType,ShowType,SpriteName,LastTime,IsRepeat,ScopeIsRepeat,IntervalTime\n"
               "4,OpenBox,Subtitles,Lamp|Torch,0,True,True,2.5\n");
    WriteTable("StoryEvent", "ID,OwnerID,EventName,Paramet1,Frame\n5,1,StorySay,story_1,30\n");
    WriteTable("Help", "ID,Title\n6,help_1\n");
    auto first = LBase::Get<EDrama>(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Content, "");  // an empty text: the dialogue box shows no line
    EXPECT_EQ(first->NextID, 2);
    EXPECT_TRUE(first->NotEndDrama);
    EXPECT_EQ(LBase::Get<EDrama>(2)->Content, "drama_2");
    auto item = LBase::Get<EDramaItem>(3);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ColorR, 0.5f);
    EXPECT_EQ(item->IndexID, 9);
    EXPECT_TRUE(item->ShowSelectedState);
    auto tip = LBase::Get<ETips>(4);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->TipsType, TipsType::OpenBox);
    EXPECT_EQ(tip->ShowType, TipsShowType::Subtitles);
    EXPECT_EQ(tip->GetSpriteNames(), (std::vector<std::string>{"Lamp", "Torch"}));
    EXPECT_EQ(tip->IntervalTime, 2.5f);
    EXPECT_TRUE(ETips().GetSpriteNames().empty());
    auto event = LBase::Get<EStoryEvent>(5);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Frame, 30);
    EXPECT_EQ(event->EventName, GameEventType::StorySay);
    EXPECT_EQ(event->GetAllParamet()[0], "story_1");
    EXPECT_EQ(LBase::Get<EHelp>(6)->Type, HelpType::Image);  // a new help page is an image
}

TEST_F(Records1Story, APromptKeyMatchesWhenEveryNamedInputIsHeld) {
    WriteTable("PromptKey",
               "ID,PromptID,InputCode1,InputCode2,InputCode3\n"
               "1,1,Attack1,Jump,None\n"
               "2,1,Jump,,\n"
               "3,1,None,None,None\n");
    log.Expect("类型失败！");  // the empty enumeration cells
    std::vector<std::shared_ptr<EPromptKey>> keys;
    for (int id : {1, 2, 3}) keys.push_back(LBase::Get<EPromptKey>(id));
    ASSERT_TRUE(keys[0] && keys[1] && keys[2]);
    EXPECT_EQ(keys[1]->InputCode2, InputCode::None);
    const struct {
        std::set<InputCode> held;
        int expected;
    } cases[] = {
        {{InputCode::Attack1, InputCode::Jump}, 1},
        {{InputCode::Jump}, 2},
        {{InputCode::Attack1}, 3},
        {{}, 3},  // the row that asks for nothing matches at once
    };
    for (const auto& c : cases) {
        auto held = [&](InputCode code) { return c.held.contains(code); };
        auto found = EPromptKey::FirstHeld(keys, held);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->ID, c.expected);
    }
    EXPECT_FALSE(EPromptKey::FirstHeld({keys[0]}, [](InputCode) { return false; }));
}

TEST_F(Records1Story, ADramaWithoutChoicesHasAnEmptyListAndDeletionCascades) {
    Model::DAL::RunMode::InEditor = true;
    WriteTable("Drama", "ID,Content\n1,a\n2,b\n3,c\n");
    WriteTable("DramaItem", "ID,DramaID\n7,2\n8,1\n");
    WriteTable("GateGameEvent",
               "ID,Type,OwnerID,EventName\n1,Drama,1,GetGold\n2,DramaItem,8,GetGold\n3,Drama,2,GetGold\n"
               "4,DramaItem,7,GetGold\n");
    WriteTable("GateGameCondition", "ID,Type,OwnerID,SystemVariable\n1,Drama,1,PlayerGold\n2,Tips,1,PlayerGold\n");
    auto empty = LBase::Get<EDrama>(3);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->DramaItems().empty());
    auto drama = LBase::Get<EDrama>(1);
    ASSERT_TRUE(drama);
    EXPECT_EQ(&drama->DramaItems(), &drama->DramaItems());
    // The drama takes its choice with it, and the gate events and conditions that either owns.
    Model::Logic::LDrama::DeleteDaramsObj(drama);
    EXPECT_FALSE(LBase::Get<EDrama>(1));
    EXPECT_FALSE(LBase::Get<EDramaItem>(8));
    EXPECT_TRUE(LBase::Get<EDrama>(2));
    EXPECT_EQ(ReadTable("Drama").find("\"1\""), std::string::npos);
    auto remaining = [](const auto& rows) {
        std::vector<int> out;
        for (size_t i = 0; i < rows.size(); ++i) out.push_back(rows[i].ID);
        return out;
    };
    EXPECT_EQ(remaining(LBase::ListAll<EGateGameEvent>()), (std::vector<int>{3, 4}));
    EXPECT_EQ(remaining(LBase::ListAll<EGateGameCondition>()), (std::vector<int>{2}));
    Model::Logic::LDrama::DeleteDaramsItemObj(LBase::Get<EDramaItem>(7));
    EXPECT_FALSE(LBase::Get<EDramaItem>(7));
    EXPECT_EQ(remaining(LBase::ListAll<EGateGameEvent>()), (std::vector<int>{3}));
    EXPECT_THROW(Model::Logic::LDrama::DeleteDaramsObj(nullptr), zn::Error);
}

TEST_F(Records1Props, ItemRowsLoadAndAnswerTheirDerivedTexts) {
    WriteTable("Props",
               "ID,Name,Level,SellPrice,Quality,EquippedPart,Type,UseType,SpeacialRanAttr,IsIngoreQuailty,"
               "CastCount,CastCoolTime,WeaponType,UniqueType,SkillIDs\n"
               "1,sword,3,7,Legend,Weapon,Equipment,0,Penetrate,True,2,4.5,SwordAndShield,Armor,4|9\n");
    auto sword = LBase::Get<EProps>(1);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->SellPrice, 7.0);
    EXPECT_EQ(sword->Quality, QualityType::Legend);
    EXPECT_EQ(sword->EquippedPart, EquipmentType::Weapon);
    EXPECT_EQ(sword->Type, PropsType::Equipment);
    EXPECT_EQ(sword->SpeacialRanAttr, RandomAttributeType::Penetrate);
    EXPECT_EQ(sword->WeaponType, WeaponType::SwordAndShield);
    EXPECT_EQ(sword->UniqueType, UniquenessType::Armor);
    EXPECT_TRUE(sword->IsIngoreQuailty);
    EXPECT_EQ(sword->ListSkillIDs(), (std::vector<int>{4, 9}));
    EXPECT_EQ(sword->GetWorldSellGold(), 1);  // a fifth of 7, rounded down
    // No player: the plain charge count and no cool-down.
    EXPECT_EQ(sword->GetMaxCastCount(), 2);
    EXPECT_EQ(sword->GetMaxCastCoolTime(), 0.f);
    EXPECT_FALSE(sword->GetRandomAttribute(EquipmentType::Fashion));
    EXPECT_TRUE(EProps().ListSkillIDs().empty());

    const struct {
        int level;
        const char* text;
    } levels[] = {{0, ""}, {1, "1"}, {3, "3"}, {10, "10"}, {11, ""}, {-2, ""}};
    for (const auto& l : levels) EXPECT_EQ(EProps::GetLevelStr(l.level), l.text) << l.level;

    // The language table is not read here, so the name text is empty and only the level shows.
    const struct {
        EquipmentType part;
        PropsType type;
        int level;
        const char* name;
    } names[] = {
        {EquipmentType::Weapon, PropsType::Equipment, 3, "3"}, {EquipmentType::Weapon, PropsType::Equipment, 11, ""},
        {EquipmentType::MChip, PropsType::Equipment, 2, "2"},  {EquipmentType::Body, PropsType::Equipment, 4, ""},
        {EquipmentType{}, PropsType::OtherWeapon, 5, "5"},
    };
    for (const auto& n : names) {
        EProps item;
        item.EquippedPart = n.part;
        item.Type = n.type;
        item.Level = n.level;
        EXPECT_EQ(item.GetName(), n.name) << n.level;
    }
}

TEST_F(Records1Props, TheIconKindFollowsTheItemsCategory) {
    const struct {
        PropsType type;
        EquipmentType part;
        PropUseType use;
        const char* icon;
    } cases[] = {
        {PropsType::Book, EquipmentType::Weapon, PropUseType::Medicine, "Icon_SJ"},
        {PropsType::Equipment, EquipmentType::Weapon, PropUseType{}, "Icon_WQ"},
        {PropsType::Equipment, EquipmentType::Boots, PropUseType{}, "Icon_XZ"},
        {PropsType::Equipment, EquipmentType::MChip, PropUseType{}, "Icon_ZJ"},
        {PropsType::Equipment, EquipmentType::Hair, PropUseType::Medicine, "Icon_YF"},
        {PropsType::Props, EquipmentType{}, PropUseType::Materials, "Icon_CL"},
        {PropsType::Key, EquipmentType{}, PropUseType::Medicine, "Icon_YP"},
        {PropsType::Gold, EquipmentType::Weapon, PropUseType::Others, "Icon_RW"},
        {PropsType::Props, EquipmentType{}, PropUseType{}, ""},
    };
    for (const auto& c : cases) {
        EProps item;
        item.Type = c.type;
        item.EquippedPart = c.part;
        item.UseType = c.use;
        EXPECT_EQ(item.GetIcon(), c.icon);
    }
}

TEST_F(Records1Actions, ActionRowsLoadAndFightStepsCoverTheirBand) {
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,Paramet1,Paramet8\n"
               "1,2,WalkGuard,3,0*0*0|1*0*0,x\n"
               "2,2,9,,,\n");
    WriteTable("CharActionModel", "ID,ModelName,IsGuideModeLoop,GuidModelActions\n2,Guard,True,Stand|Fight\n");
    WriteTable("CharFightActionStep", "ID,ModelID,MinHP,MaxHP,SkillList,IsSelectedSkillByDistance\n1,4,0,1,,True\n");
    auto walk = LBase::Get<ECharActionList>(1), talk = LBase::Get<ECharActionList>(2);
    ASSERT_TRUE(walk && talk);
    EXPECT_EQ(walk->Type, NPCActionType::WalkGuard);
    EXPECT_EQ(walk->ExcuteLevel, static_cast<int>(NPCActionExcuteLevel::Enforce1));
    EXPECT_TRUE(walk->IsAuto);  // no column: a new action is automatic
    EXPECT_EQ(walk->Paramet1, "0*0*0|1*0*0");
    EXPECT_EQ(walk->Paramet8, "x");
    EXPECT_EQ(talk->Type, NPCActionType::Talk);
    EXPECT_EQ(talk->ExcuteLevel, 0);
    auto model = LBase::Get<ECharActionModel>(2);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->IsGuideMode);
    EXPECT_TRUE(model->IsGuideModeLoop);
    EXPECT_EQ(model->GuidModelActions, "Stand|Fight");
    auto step = LBase::Get<ECharFightActionStep>(1);
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->IsSelectedSkillByDistance);
    for (float share : {0.f, 0.5f, 1.f}) EXPECT_TRUE(step->Covers(share)) << share;
    for (float share : {-0.01f, 1.01f}) EXPECT_FALSE(step->Covers(share)) << share;
}

TEST_F(Records1Actions, StaysAndFightModelsReadByTheActionsKind) {
    const struct {
        NPCActionType type;
        const char *p1, *p2, *p4, *p5;
        std::optional<std::pair<float, float>> stay;
    } cases[] = {
        {NPCActionType::Stand, "", "", "", "", std::pair{0.f, 0.f}},
        {NPCActionType::Stand, "1.5", "4", "9", "9", std::pair{1.5f, 4.f}},
        {NPCActionType::Work, "2", "x", "", "", std::pair{2.f, 0.f}},
        {NPCActionType::Custom3Action5, "1", "2", "", "", std::pair{1.f, 2.f}},
        {NPCActionType::WalkGuard, "", "", "2", "5", std::pair{2.f, 5.f}},
        {NPCActionType::WalkGuard, "1", "1", "", " ", std::pair{3.f, 6.f}},
        {NPCActionType::LayDown, "1", "2", "3", "4", std::nullopt},
        {NPCActionType::Talk, "1", "2", "3", "4", std::nullopt},
    };
    for (const auto& c : cases) {
        ECharActionList action;
        action.Type = c.type;
        action.Paramet1 = c.p1;
        action.Paramet2 = c.p2;
        action.Paramet4 = c.p4;
        action.Paramet5 = c.p5;
        EXPECT_EQ(action.StayRange(), c.stay) << static_cast<int>(c.type) << " " << c.p1 << " " << c.p4;
    }
    ECharActionList fight;
    fight.Type = NPCActionType::Fight;
    fight.Paramet3 = "12";
    EXPECT_EQ(fight.FightModelID(), 12);
    for (const char* bad : {"", "1.5", "abc"}) {
        fight.Paramet3 = bad;
        EXPECT_THROW(fight.FightModelID(), zn::Error) << bad;
    }

    ECharActionModel model;
    EXPECT_TRUE(model.ListGuideActions().empty());
    model.GuidModelActions = "Stand|WalkTo";
    EXPECT_EQ(model.ListGuideActions(), (std::vector<NPCActionType>{NPCActionType::Stand, NPCActionType::WalkTo}));
    model.GuidModelActions = "Stand|Dance";
    EXPECT_THROW(model.ListGuideActions(), zn::Error);
}

TEST_F(Records1Story, ATipStaysItsTimeUnlessItRepeatsWithoutAnInterval) {
    const struct {
        float last, interval;
        bool scopeRepeat;
        float shown;
        bool closes;
    } cases[] = {
        {0, 0, false, 0.2f, true},
        {3, 0, false, 3, true},
        {3, 0, true, 3, false},
        {3, 1, true, 3, true},
    };
    for (const auto& c : cases) {
        ETips tip;
        tip.LastTime = c.last;
        tip.IntervalTime = c.interval;
        tip.ScopeIsRepeat = c.scopeRepeat;
        EXPECT_EQ(tip.GetShowTime(), c.shown);
        EXPECT_EQ(tip.ClosesByTime(), c.closes);
    }
}
