// The scripted events that change the heroine's abilities: her light, mastery points, whole mastery trees with
// their skill bindings, passive skills and licence ranks, run through the event manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Status/StatusFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/AppUI.h"
#include "ui/Windows/NotificationBoxWindow.h"

namespace zn::test {
namespace {

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::InstanceModel::IMRole;
using Model::InstanceModel::IMRoleSkillCast;
using Model::Logic::EventManager;
using Model::Logic::OneEvent;

// The start of the line logged when an event fails. Tests that provoke failures pass it to
// log.Expect, so those lines are not counted as unexpected.
constexpr const char* kFailed = "执行游戏事件出错:";
constexpr const char* kMasteryColumns =
    "ID,RoleName,MasteryNum,Location,PrepositionID,ConsumeValue,MissionID,SkillID,CommandID,ChoosablePassivity,"
    "AttachPassivity,DoubleJump,AddRoleAttribute\n";

// Runs events against a heroine whose role is entered in the global status list. There are two
// ways in: Row builds a table record and goes through ExcuteAllEvent, while Direct hands a
// finished event to ExcuteEvent. Tests mix both, so a handler has to cope with parameters from
// either path. The results are read from the shared role record.
class SkillEvents : public StatusFixture {
protected:
    void SetUp() override {
        StatusFixture::SetUp();
        WriteTable("Skills",
                   "ID,CharName,ClipName,CastingRange,InherentSkillOrder\n"
                   "3001,Zirireve,CS_Slash_1001,Ground,4\n3002,Zirireve,CS_Slash_1002,Ground,0\n"
                   "3005,Zirireve,CS_AirSlash_1101,Air,2\n");
        WriteTable("PassiveSkills", "ID,CharStatusIDs\n30,\n31,\n201,\n202,\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n");
        // Tree 2 is listed with location 2 (22) before location 1 (21), so opening in table order
        // would be noticed. Row 23 is in the same tree but belongs to another role. Each mastery
        // costs 5, which the balances below rely on.
        WriteTable("SkillMastery", std::string(kMasteryColumns) +
                                       "11,Zirireve,1,1,0,5,0,3002,0,,,False,False\n"
                                       "22,Zirireve,2,2,0,5,0,3005,0,201|202,,False,False\n"
                                       "21,Zirireve,2,1,0,5,0,3001,0,,,False,False\n"
                                       "23,Slime,2,0,0,5,0,3002,0,,,False,False\n");
        player = &Player();
        role = Holder(player).RoleStatus;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(role);
    }

    // Up to three cells fill the record's parameters in order; those not given stay empty strings
    // and cells beyond the third are ignored. The event runs without a source object.
    static void Row(GameEventType type, std::vector<std::string> cells) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        std::string* paramets[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3};
        for (size_t i = 0; i < cells.size() && i < 3; ++i) *paramets[i] = cells[i];
        EventManager::ExcuteAllEvent(std::vector{row}, Ref<SceneObject>{});
    }
    // The parameters arrive exactly as given, so an empty list reaches the handler as no
    // parameters at all, unlike Row, whose record always has three.
    static void Direct(GameEventType type, std::vector<std::string> params) {
        auto e = std::make_shared<OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        EventManager::ExcuteEvent(e);
    }

    std::vector<std::shared_ptr<IMRoleSkillCast>> Casts(int skillID) const {
        std::vector<std::shared_ptr<IMRoleSkillCast>> found;
        for (const auto& c : *role->SkillCastList)
            if (c->SkillID == skillID) found.push_back(c);
        return found;
    }
    // Counts repeats, so a passive skill granted twice gives 2 instead of looking the same as one
    // grant.
    int Count(int passive) const {
        return static_cast<int>(std::count(role->PassiveSkillsList.begin(), role->PassiveSkillsList.end(), passive));
    }

    Obj player;
    std::shared_ptr<IMRole> role;
};

// The interface sounds asked for, read from the pool's info line (no sound is pooled here).
struct SoundsAsked {
    // The info line is written just while ShowLogInfo is on, so the flag is raised before the sink
    // is added. The sink captures this object's address, so the object must stay in place until
    // its destructor removes the sink.
    SoundsAsked() {
        Model::Logic::LGame::ShowLogInfo = true;
        sink = Log::AddSink([this](LogLevel, std::string_view line) {
            const auto at = line.find("audio not  in pool :");
            // The searched text is 20 characters long, counting its double space, so what is kept
            // starts right after the colon.
            if (at != std::string_view::npos) names.emplace_back(line.substr(at + 20));
        });
    }
    // The sink goes first, so that no later line is written into a list that is being destroyed.
    // The flag is set to false, not back to an earlier value.
    ~SoundsAsked() {
        Log::RemoveSink(sink);
        Model::Logic::LGame::ShowLogInfo = false;
    }
    int sink;
    std::vector<std::string> names;
};

TEST_F(SkillEvents, TheLightSoundsOnlyWhenItChangesAndStartsAfreshWhenLitAgain) {
    SoundsAsked sounds;
    // Turning off a light that isn't lit must do nothing, not even ask for the closing sound.
    Direct(GameEventType::TurnOffLight, {});
    EXPECT_TRUE(sounds.names.empty());
    EXPECT_EQ(Count(30), 0);
    Direct(GameEventType::TurnOnLight, {});
    Row(GameEventType::TurnOnLight, {});
    // Passive skill 30 stands for the light. Two requests to light it leave one entry, and the
    // sound list at the end shows one opening sound for both.
    EXPECT_EQ(Count(30), 1);
    Direct(GameEventType::TurnOffLight, {});
    Direct(GameEventType::TurnOffLight, {});
    EXPECT_EQ(Count(30), 0);
    EXPECT_EQ(sounds.names, (std::vector<std::string>{"SoundClips/AlphaOpenLight", "SoundClips/AlphaCloseLight"}));
}

// Zero, an empty cell and a negative number are all passed over, so just the first event leaves an
// entry.
TEST_F(SkillEvents, PassiveSkillsAreAddedOnlyForAPositiveId) {
    Row(GameEventType::AddPassiveSkill, {"31"});
    Row(GameEventType::AddPassiveSkill, {"0"});
    Row(GameEventType::AddPassiveSkill, {""});
    Direct(GameEventType::AddPassiveSkill, {"-31"});
    EXPECT_EQ(role->PassiveSkillsList, std::vector<int>{31});
}

TEST_F(SkillEvents, MasteryPointsChangeWithTheirNoticeAndNoneForZero) {
    WriteTable("LanguageInfo", "ID,Tag,en\n1,item_1,Gold\n");
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    SceneObject& ui = SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    SceneObject& root = SceneObject::Create("BottomNotificationBox", &ui);
    root.AddComponent<UiRect>();
    root.SetActive(false);
    auto& box = root.AddComponent<NotificationBoxWindow>();
    SceneObject& label = SceneObject::Create("Label", &root);
    label.AddComponent<UiRect>();
    // The label, icon and canvas group are assigned by hand, since the window is put together here
    // piece by piece. The test then reads its notices from this label.
    box.LbMsg = Ref<Text>(&label.AddComponent<Text>());
    SceneObject& icon = SceneObject::Create("Icon", &root);
    icon.AddComponent<UiRect>();
    box.Icon = Ref<Image>(&icon.AddComponent<Image>());
    box._CanvasGroup = Ref<CanvasGroup>(&root.AddComponent<CanvasGroup>());
    Runtime::Frame();

    role->MasteryNum = 10;
    Row(GameEventType::ChangeMastery, {"5"});
    EXPECT_EQ(role->MasteryNum, 15);
    // Gain and loss have different wording, and a loss keeps its minus sign: 5 added to 10 gives
    // 15, then -3 gives 12.
    EXPECT_EQ(box.LbMsg->text, "得到专精点5##");
    Direct(GameEventType::ChangeMastery, {"-3"});
    EXPECT_EQ(role->MasteryNum, 12);
    EXPECT_EQ(box.LbMsg->text, "失去专精点 -3##");
    // Emptied so that a notice for the zero amount, or for the absent parameter, would show up as
    // new text.
    box.LbMsg->text = "";
    Row(GameEventType::ChangeMastery, {"0"});
    Direct(GameEventType::ChangeMastery, {});
    EXPECT_EQ(role->MasteryNum, 12);
    EXPECT_EQ(box.LbMsg->text, "");
}

TEST_F(SkillEvents, OpenSkillSetsThePointsOpensHerTreeInOrderAndBindsTheListedSkills) {
    // 90 is a value the event has to replace: the points become 38, and two masteries at 5 each
    // leave 28. Adding to the old value would give a far higher balance.
    role->MasteryNum = 90;
    role->CanExcutorQE = false;
    auto held = std::make_shared<IMRoleSkillCast>();
    // The role already has this skill on another command, so the event has to replace the slot
    // instead of adding a second. The test holds on to the old record, which keeps its address
    // from being reused and makes the later pointer comparison reliable.
    held->SkillID = 3005;
    held->CommandID = 9;
    role->SkillCastList->push_back(held);
    auto other = std::make_shared<IMRoleSkillCast>();
    other->SkillID = 4000;
    role->SkillCastList->push_back(other);

    // Bindings are pairs of skill id and input name joined by "*", with "|" between pairs.
    Row(GameEventType::OpenSkill, {"2", "3005*Skill1|9999*Skill2"});
    // Points are set, not added; then each mastery's cost is paid. Location 1 (21) opens before 2 (22); the
    // other role's tree-2 row stays shut; 22's last choosable passive is taken.
    EXPECT_EQ(role->OpenMasteryList, (std::vector<int>{21, 22}));
    EXPECT_EQ(role->MasteryNum, 28);
    EXPECT_TRUE(role->CanExcutorQE);
    EXPECT_EQ(Count(202), 1);
    EXPECT_EQ(Count(201), 0);
    // The held skill moved to a fresh slot at the end; the unknown skill 9999 is passed over.
    const auto& list = *role->SkillCastList;
    ASSERT_EQ(Casts(3005).size(), 1u);
    const IMRoleSkillCast& cast = *list.back();
    EXPECT_EQ(cast.SkillID, 3005);
    EXPECT_NE(&cast, held.get());
    // The text "Skill1" is matched to the input code of that name; the old command 9 is gone.
    EXPECT_EQ(cast.CommandID, static_cast<int>(Model::Entity::InputCode::Skill1));
    EXPECT_EQ(cast.ComboType, "Air:3005");
    EXPECT_EQ(cast.CastRange, Model::Entity::SpaceRange::Air);
    EXPECT_EQ(cast.SkillCode, 1101);
    // A slot made by a binding forms its own display group, so the group number is the skill's own
    // id.
    EXPECT_EQ(cast.DisplayGroup, 3005);
    EXPECT_EQ(cast.InherentSkillsOrder, 2);
    EXPECT_TRUE(cast.IsEnable);
    EXPECT_FALSE(cast.IsLianZhao);
    EXPECT_TRUE(Casts(9999).empty());
    // A slot whose skill is neither in the opened tree nor in the bindings stays in the list.
    EXPECT_EQ(Casts(4000).size(), 1u);
}

TEST_F(SkillEvents, OpenSkillWithoutBindingsOnlyOpensAndBadBindingsFailAfterThePoints) {
    // With no second parameter the tree is still opened: 38 points less the 5 for mastery 11 leave
    // 33.
    Direct(GameEventType::OpenSkill, {"1"});
    EXPECT_EQ(role->OpenMasteryList, std::vector<int>{11});
    EXPECT_EQ(role->MasteryNum, 33);
    const size_t slots = role->SkillCastList->size();

    log.Expect(kFailed);
    // In order: one skill bound twice, an input name in the wrong case, a pair without "*", an id
    // that isn't a number, and a number in place of an input name.
    const struct {
        const char* bindings;
    } bad[] = {{"3001*Skill1|3001*Skill2"}, {"3001*skill1"}, {"3001"}, {"x*Skill1"}, {"3001*3"}};
    for (const auto& c : bad) {
        // Back to 0 before each case, so that 38 afterwards proves the points were set this time.
        // Tree 7 has no masteries, so nothing is spent from them.
        role->MasteryNum = 0;
        Row(GameEventType::OpenSkill, {"7", c.bindings});
        EXPECT_EQ(role->MasteryNum, 38) << c.bindings;
        // The first case begins with a well-formed pair, yet even that one adds no slot: one bad
        // pair stops the whole list.
        EXPECT_EQ(role->SkillCastList->size(), slots) << c.bindings;
    }
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
}

TEST_F(SkillEvents, ReclaimingGivesBackEveryTreeOrOneTree) {
    // The first OpenSkill replaces these 15 with 38 and pays 5, leaving 33; the second sets 38
    // again and pays 10, leaving 28. Taking back tree 1 returns 5, making 33, and taking back the
    // rest returns 10, making 43.
    role->MasteryNum = 15;
    Row(GameEventType::OpenSkill, {"1", ""});
    Row(GameEventType::OpenSkill, {"2", ""});
    ASSERT_EQ(role->OpenMasteryList, (std::vector<int>{11, 21, 22}));
    Row(GameEventType::ReclaimOneMastery, {"1"});
    EXPECT_EQ(role->OpenMasteryList, (std::vector<int>{21, 22}));
    EXPECT_EQ(role->MasteryNum, 33);
    Row(GameEventType::ReclaimAllMastery, {});
    EXPECT_TRUE(role->OpenMasteryList.empty());
    EXPECT_EQ(role->MasteryNum, 43);
}

TEST_F(SkillEvents, ALicenceIsGrantedBeforeAMissingEffectFailsAndABadRankChangesNothing) {
    WriteTable("License", "ID,Type,Name,Introduction,Face,SilverSlayTime,GoldSlayTime\n1,JuniorVarnik,l1,l1d,f1,3,1\n");
    Model::Logic::LMapStatus::CurrentGate = std::make_shared<Model::Entity::EGate>();
    SceneObject& tips = SceneObject::Create("Tips");
    Model::Logic::LGame::CurrentTipsObj = Ref<SceneObject>(&tips);
    log.Expect(kFailed);
    // Neither a shortened rank name nor the number of the row is accepted; the rank has to be
    // written as its full name.
    Row(GameEventType::ObtainALicense, {"Junior"});
    Row(GameEventType::ObtainALicense, {"1"});
    EXPECT_EQ(role->GetLastLicense(), nullptr);

    Row(GameEventType::ObtainALicense, {"JuniorVarnik"});
    const auto license = role->GetLastLicense();
    ASSERT_NE(license, nullptr);
    EXPECT_EQ(license->LicenseID, 1);
    // Compares pointers: the best licence in the global status is the very record held by the
    // role, not an equal copy.
    EXPECT_EQ(Model::DAL::StatusManager::Instance().GStatus->MaxLicense, license);
    // The effect is looked up after the licence has been stored, so this failure gets logged
    // without undoing the grant.
    EXPECT_TRUE(log.Saw("license_get"));
    // A frame has to pass before the check; after it the reference to the earlier tips object no
    // longer holds anything.
    Runtime::Frame();
    EXPECT_FALSE(Model::Logic::LGame::CurrentTipsObj);
}

}  // namespace
}  // namespace zn::test
