// The scripted events that give and take items and gold, refill the potions and show the pick-up notice, run as
// table rows (twenty cells, empty ones read as written) or as events made in code with fewer parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Items/ItemsFixture.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/AppUI.h"
#include "ui/Windows/NotificationBoxWindow.h"

namespace zn::test {
namespace {

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;
using Model::Logic::OneEvent;

constexpr const char* kFailed = "执行游戏事件出错:";

class ItemEvents : public ItemsFixture {
protected:
    // One table row of that type: the cells not given are empty.
    static void Row(GameEventType type, std::vector<std::string> cells) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        std::string* paramets[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3};
        for (size_t i = 0; i < cells.size() && i < 3; ++i) *paramets[i] = cells[i];
        EventManager::ExcuteAllEvent(std::vector{row}, Ref<SceneObject>{});
    }
    // An event made in code with exactly these parameters.
    static void Direct(GameEventType type, std::vector<std::string> params) {
        auto e = std::make_shared<OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        EventManager::ExcuteEvent(e);
    }

    NotificationBoxWindow& Box(const std::string& name) {
        if (!ui) {
            ui = &SceneObject::Create("UI");
            ui->AddComponent<AppUI>();
        }
        SceneObject& root = SceneObject::Create(name, ui);
        root.AddComponent<UiRect>();
        root.SetActive(false);
        auto& box = root.AddComponent<NotificationBoxWindow>();
        SceneObject& label = SceneObject::Create("Label", &root);
        label.AddComponent<UiRect>();
        box.LbMsg = Ref<Text>(&label.AddComponent<Text>());
        SceneObject& icon = SceneObject::Create("Icon", &root);
        icon.AddComponent<UiRect>();
        box.Icon = Ref<Image>(&icon.AddComponent<Image>());
        box._CanvasGroup = Ref<CanvasGroup>(&root.AddComponent<CanvasGroup>());
        return box;
    }

    SceneObject* ui = nullptr;
};

TEST_F(ItemEvents, GetPropsCountsAnEmptyCellAsOneAndAZeroAsNone) {
    const struct {
        std::vector<std::string> cells;
        bool row;
        int owned;
    } cases[] = {
        {{"106", ""}, true, 1},
        {{"106", "0"}, true, 0},
        {{"106", "3"}, true, 3},
        {{"106"}, false, 1},
    };
    for (const auto& c : cases) {
        record->PropsList.clear();
        c.row ? Row(GameEventType::GetProps, c.cells) : Direct(GameEventType::GetProps, c.cells);
        EXPECT_EQ(Owned(kPotion), c.owned) << c.cells.size() << " " << c.cells.back();
    }
}

TEST_F(ItemEvents, DeductionPropsTakesFromTheFirstRecordAndDropsItWhenSpent) {
    const struct {
        int held;
        std::vector<std::string> cells;
        bool row;
        int left;  // -1: the record is gone
    } cases[] = {
        {2, {"106", "3"}, true, -1}, {3, {"106", "2"}, true, 1}, {3, {"106", ""}, true, 2},  // an empty count takes one
        {3, {"106"}, false, 2},      {0, {"106", "1"}, true, 0},  // nothing to take: the empty record stays
    };
    for (const auto& c : cases) {
        record->PropsList.clear();
        const auto held = Own(kPotion, c.held);
        c.row ? Row(GameEventType::DeductionProps, c.cells) : Direct(GameEventType::DeductionProps, c.cells);
        if (c.left < 0) {
            EXPECT_TRUE(record->PropsList.empty()) << c.held;
        } else {
            ASSERT_EQ(record->PropsList.size(), 1u) << c.held;
            EXPECT_EQ(held->Num, c.left) << c.held;
        }
    }
}

TEST_F(ItemEvents, GetGoldChangesThePurseAndTellsTheAmountInTheBottomBox) {
    WriteTable("LanguageInfo", "ID,Tag,en\n1,item_1,Gold \n");
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    NotificationBoxWindow& bottom = Box("BottomNotificationBox");
    Runtime::Frame();
    record->Gold = 100;
    Direct(GameEventType::GetGold, {"50"});
    EXPECT_DOUBLE_EQ(record->Gold, 150);
    EXPECT_EQ(bottom.LbMsg->text, "Gold +50##");
    EXPECT_FALSE(bottom.Icon->Owner().ActiveSelf());
    Row(GameEventType::GetGold, {"-50"});
    EXPECT_DOUBLE_EQ(record->Gold, 100);
    EXPECT_EQ(bottom.LbMsg->text, "Gold -50##");
    // Unreadable or missing amounts give nothing and still say so.
    Direct(GameEventType::GetGold, {});
    Row(GameEventType::GetGold, {"lots"});
    EXPECT_DOUBLE_EQ(record->Gold, 100);
    EXPECT_EQ(bottom.LbMsg->text, "Gold 0##");
}

TEST_F(ItemEvents, APickUpNoticeGoesToTheBoxItsItemAsksForWithItsIcon) {
    log.Expect("PropsIcon/Potion");  // no icons in this world
    NotificationBoxWindow& bottom = Box("BottomNotificationBox");
    NotificationBoxWindow& top = Box("TopNotificationBox");
    Runtime::Frame();
    auto atTop = std::make_shared<Model::Entity::EProps>(*Model::Logic::LBase::Get<Model::Entity::EProps>(kPotion));
    atTop->IsTipsAtTop = true;
    atTop->Icon = "Potion";
    Model::Logic::EventProcessor::ShowPickPropTag("Potion  +1", atTop, Model::Entity::QualityType::Ordinary);
    EXPECT_TRUE(top.Owner().ActiveSelf());
    EXPECT_EQ(top.LbMsg->text, "Potion  +1");
    EXPECT_TRUE(top.Icon->Owner().ActiveSelf());
    EXPECT_FALSE(bottom.Owner().ActiveSelf());

    Model::Logic::EventProcessor::ShowPickPropTag("Nameless", nullptr, Model::Entity::QualityType::Ordinary);
    EXPECT_TRUE(bottom.Owner().ActiveSelf());
    EXPECT_EQ(bottom.LbMsg->text, "Nameless");
    EXPECT_FALSE(bottom.Icon->Owner().ActiveSelf());
}

TEST_F(ItemEvents, PickPropsTakesTheObjectAndGivesTheItemOrFailsOnABadOne) {
    log.Expect(kFailed);
    SceneObject::Create("Crate");
    Row(GameEventType::PickProps, {"106", "Crate"});
    EXPECT_EQ(Owned(kPotion), 1);
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Crate"), nullptr);
    // Equipment of the quality named; a quality outside the list and an item without a row fail the event.
    Row(GameEventType::PickProps, {"103", "", "Rare"});
    ASSERT_EQ(Owned(kPlate), 1);
    Row(GameEventType::PickProps, {"104", "", "Shiny"});
    Row(GameEventType::PickProps, {"999", "", ""});
    EXPECT_EQ(Owned(kMail), 0);
    int failures = 0;
    for (const auto& line : log.Lines()) failures += line.find(kFailed) != std::string::npos;
    EXPECT_EQ(failures, 2);
}

// A row that cannot hand its item over fails before it takes the object: the pick-up stays in the gate.
TEST_F(ItemEvents, APickPropsThatFailsLeavesThePickUpWhereItWas) {
    log.Expect(kFailed);
    const struct { std::vector<std::string> cells; } cases[] = {{{"999", "Crate", ""}}, {{"104", "Crate", "Shiny"}}};
    for (const auto& c : cases) {
        SceneObject::Create("Crate");
        Row(GameEventType::PickProps, c.cells);
        Runtime::Frame();
        SceneObject* crate = Scene::Find("Crate");
        EXPECT_NE(crate, nullptr) << testing::PrintToString(c.cells);
        if (crate) SceneObject::DestroyNow(*crate);
    }
    EXPECT_EQ(Owned(kMail), 0);
}

TEST_F(ItemEvents, BloodBottlesRefillTheFirstSlotAndBuyItemRunsTheOutcomeForThePurse) {
    auto slot = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
    slot->Num = 1;
    record->ShortcutKeyList.push_back(slot);
    record->MaxTreatmentPotionNum = 4;
    Direct(GameEventType::FilledWithBloodBottles, {});
    EXPECT_EQ(slot->Num, 4);

    // Success gives 7 gold, failure takes 1; the handler itself takes no gold.
    WriteTable("OtherGameEvent",
               "ID,IndexID,Type,OwnerID,EventName,Paramet1\n1,1,Other,10,GetGold,7\n2,1,Other,11,GetGold,-1\n");
    const struct {
        double gold;
        double after;
    } cases[] = {{30, 37}, {29.5, 28.5}, {0, -1}};
    for (const auto& c : cases) {
        record->Gold = c.gold;
        Row(GameEventType::BuyItem, {"30", "10", "11"});
        EXPECT_DOUBLE_EQ(record->Gold, c.after) << c.gold;
    }
}

// The kill-streak reward reads the first of the sender's settings: from the highest threshold down, the first not
// above the count; a single entry only above it. A reward starts the count again.
TEST_F(ItemEvents, AKillStreakRewardsTheHighestThresholdReachedAndStartsTheCountAgain) {
    log.Expect(kFailed);
    WriteTable("DropModel", "ID,ModelName,PropsID,MinNum,MaxNum,Weight\n");
    const auto settings = [this](const std::string& text) {
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->EventName = Model::Entity::StatusFuncType::StatisticsKillCharByCamp;
        row->Paramet1 = text;
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->statusFuncEventList[row->EventName] = {row};
        auto& holder = *player->GetComponent<CharInstanceModel>();
        holder.m_CharStatusResList = {res};
    };
    const struct {
        const char* settings;
        int count;
        bool rewarded;
    } cases[] = {
        {"10#B|5#A", 12, true}, {"5#A|10#B", 7, true}, {"5#A|10#B", 4, false}, {"5#A|10#B", 5, true},
        {"5#A", 6, true},       {"5#A", 5, false},     {"5#", 9, true},        {"5", 9, false},
    };
    for (const auto& c : cases) {
        settings(c.settings);
        record->KilledCharByCampStateCount = c.count;
        auto kill = std::make_shared<Model::InstanceModel::KillCharCampInfo>();
        record->KilledCharCampList = {kill};
        auto e = std::make_shared<OneEvent>();
        e->Name = GameEventType::KillCharStatusTrigger;
        e->Sender = Ref<SceneObject>(player);
        EventManager::ExcuteEvent(e);
        EXPECT_EQ(record->KilledCharByCampStateCount, c.rewarded ? 0 : c.count) << c.settings << " " << c.count;
        EXPECT_EQ(record->KilledCharCampList.empty(), c.rewarded) << c.settings << " " << c.count;
    }
    // An entry without its "#" is a failure of the event.
    int failures = 0;
    for (const auto& line : log.Lines()) failures += line.find(kFailed) != std::string::npos;
    EXPECT_EQ(failures, 1);
}

// Every item and task handler with no parameters, then with absurd ones, with no sender: no crash, no hang, at
// most the logged failure of that event.
TEST_F(ItemEvents, MissingOrAbsurdParametersAtWorstFailTheEvent) {
    log.Expect(kFailed);
    log.Expect("units cut to 999");
    WriteTable("DropModel", "ID,ModelName,PropsID,MinNum,MaxNum,Weight\n1,Crate,106,1,2,1\n");
    const GameEventType types[] = {
        GameEventType::ReceiveTasks,
        GameEventType::PickProps,
        GameEventType::GetProps,
        GameEventType::GetGold,
        GameEventType::DeductionProps,
        GameEventType::HandoverTask,
        GameEventType::TasksFailed,
        GameEventType::FinishTask,
        GameEventType::OpenStore,
        GameEventType::TreasureBox,
        GameEventType::BuyBuffer,
        GameEventType::OpenFormulaStore,
        GameEventType::BuyItem,
        GameEventType::KillCharStatusTrigger,
        GameEventType::FilledWithBloodBottles,
        GameEventType::DropProps,
    };
    const std::vector<std::vector<std::string>> params = {
        {}, {"-5", "-1", "Shiny"}, {"106", "2147483647", ""}, {"a|b", "Crate|Crate", "x"}, {"3", "Crate"},
    };
    for (const auto& p : params)
        for (const GameEventType type : types) Direct(type, p);
    Runtime::Frames(2);
    EXPECT_LT(Owned(kPotion), 2 * 999) << "a huge count is cut";
    // Without a record of hers, the handlers that need one fail or do nothing.
    Game().RoleStatusList.clear();
    for (const auto& p : params)
        for (const GameEventType type : types) Direct(type, p);
    Runtime::Frames(2);
}

}  // namespace
}  // namespace zn::test
