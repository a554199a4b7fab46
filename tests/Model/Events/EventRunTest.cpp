// Running event rows: order, what each event carries, the logged failure that never stops a run, the parameter
// readers and the pre-check of rows.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/core/Guid.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

using Model::Entity::EGameEvent;
using Model::Entity::EGateGameEvent;
using Model::Entity::EStatusEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;
using Model::Logic::OneEvent;

namespace {

constexpr const char* kFailed = "执行游戏事件出错:";

template <class T = EGateGameEvent>
std::shared_ptr<T> Row(int indexID, GameEventType type, std::string p1 = {}) {
    auto row = std::make_shared<T>();
    row->IndexID = indexID;
    row->EventName = type;
    row->Paramet1 = std::move(p1);
    return row;
}

std::vector<std::string> FailureLines(const zn::test::LogWatch& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) {
        if (line.find(kFailed) != std::string::npos) out.push_back(line);
    }
    return out;
}

std::shared_ptr<OneEvent> WithParams(std::vector<std::string> params) {
    auto e = std::make_shared<OneEvent>();
    e->Params = std::move(params);
    return e;
}

}  // namespace

// ChoosableRewards has no handler, so every row of it writes the failure line with its parameters: the lines show
// which rows ran and in which order.
TEST(EventRun, RowsRunByIndexInTheirGivenOrderAndAFailureNeverStopsTheRun) {
    zn::test::LogWatch log;
    log.Expect(kFailed);
    const std::vector<std::shared_ptr<EGateGameEvent>> rows{
        Row(3, GameEventType::ChoosableRewards, "c"), Row(1, GameEventType::ChoosableRewards, "a"),
        Row(2, static_cast<GameEventType>(28), "skipped"), Row(1, GameEventType::ChoosableRewards, "b"),
        Row(2, GameEventType::ChoosableRewards, "d")};
    EventManager::ExcuteAllEvent(rows, nullptr);

    const auto lines = FailureLines(log);
    ASSERT_EQ(lines.size(), 4u);
    // The line names the type, then every one of the twenty parameters followed by a blank, then the failure.
    const std::string head = std::string(kFailed) + "ChoosableRewards ";
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string expected = head + "abdc"[i] + std::string(20, ' ');
        EXPECT_EQ(lines[i].substr(0, expected.size()), expected) << lines[i];
        EXPECT_NE(lines[i].find("no handler"), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find("at EventProcessor::ChoosableRewards"), std::string::npos) << lines[i];
    }
    // The owner's list keeps its order.
    EXPECT_EQ(rows[0]->Paramet1, "c");
    EXPECT_EQ(rows[2]->Paramet1, "skipped");
    // The rows of no type are skipped without a word; so is an empty list.
    EventManager::ExcuteAllEvent(std::vector<std::shared_ptr<EGateGameEvent>>{}, nullptr);
    EventManager::ExcuteAllEvent(std::vector<std::shared_ptr<OneEvent>>{});
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(EventRun, WithErrorLoggingOffAFailureLeavesNoTrace) {
    zn::test::LogWatch log;
    Model::Logic::LGame::ShowLogError = false;
    EventManager::ExcuteAllEvent(
        std::vector<std::shared_ptr<EGameEvent>>{Row<EGameEvent>(0, GameEventType::ChoosableRewards),
                                                 Row<EGameEvent>(0, GameEventType::ChoosableRewards)},
        nullptr);
    EXPECT_TRUE(log.Lines().empty());
    Model::Logic::LGame::ShowLogError = true;
}

TEST(EventRun, EventsCarryTheRowTheSenderAndTheExtraValuesAndStatusRowsTheirStatus) {
    auto& sender = zn::SceneObject::Create("Trigger");
    auto& other = zn::SceneObject::Create("Intruder");
    auto loop = Row<EStatusEvent>(2, GameEventType::AddStatus, "7");
    loop->OwnerID = 31;
    loop->Type = "StatusLoopEvent";
    loop->Paramet20 = "last";
    auto plain = Row<EStatusEvent>(1, GameEventType::ChangeHP);
    plain->OwnerID = 32;
    plain->Type = "statusloopevent";  // letter case counts
    auto gate = Row<EGateGameEvent>(0, GameEventType::OpenTheDoor);
    gate->OwnerID = 33;
    gate->Type = "StatusLoopEvent";  // not a status row: its class decides

    const std::vector<std::any> extra{5, zn::Ref<zn::SceneObject>(&other)};
    const auto events = EventManager::BuildEvents({loop, plain, gate}, &sender, extra, true);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]->Name, GameEventType::OpenTheDoor);
    EXPECT_EQ(events[1]->Name, GameEventType::ChangeHP);
    EXPECT_EQ(events[2]->Name, GameEventType::AddStatus);
    for (const auto& e : events) {
        ASSERT_EQ(e->Params.size(), 20u);
        EXPECT_EQ(e->Sender, &sender);
        ASSERT_EQ(e->OtherPars.size(), 2u);
        EXPECT_EQ(e->GetOtherParamsValue<int>(0), 5);
        EXPECT_EQ(e->GetOtherParamsValue<zn::Ref<zn::SceneObject>>(1), &other);
        EXPECT_TRUE(zn::Guid::IsValid(e->ID));
    }
    EXPECT_EQ(events[2]->Params[0], "7");
    EXPECT_EQ(events[2]->Params[19], "last");
    EXPECT_EQ(events[0]->MasterID, 0);
    EXPECT_FALSE(events[0]->IsLoopEvent);
    EXPECT_EQ(events[1]->MasterID, 32);
    EXPECT_FALSE(events[1]->IsLoopEvent);
    EXPECT_EQ(events[2]->MasterID, 31);
    EXPECT_TRUE(events[2]->IsLoopEvent);

    // The plain form takes no status fields; a second run makes new ids.
    const auto again = EventManager::BuildEvents({loop}, nullptr, {}, false);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->MasterID, 0);
    EXPECT_FALSE(again[0]->IsLoopEvent);
    EXPECT_TRUE(again[0]->OtherPars.empty());
    EXPECT_FALSE(again[0]->Sender);
    EXPECT_NE(again[0]->ID, events[2]->ID);
}

TEST(OneEventParams, ReadByTypeWithTheirDefaults) {
    const auto e = WithParams({"", "word", "2.5", " 7 ", "FALSE", " true ", "1", "3.0"});
    // Whole numbers: anything that is not one reads 0.
    EXPECT_EQ(e->GetParamsValue<int>(0), 0);
    EXPECT_EQ(e->GetParamsValue<int>(1), 0);
    EXPECT_EQ(e->GetParamsValue<int>(2), 0);
    EXPECT_EQ(e->GetParamsValue<int>(3), 7);
    EXPECT_EQ(e->GetParamsValue<int>(7), 3);
    EXPECT_EQ(e->GetParamsValue<int>(-1), 0);
    EXPECT_EQ(e->GetParamsValue<int>(8), 0);
    // Numbers: unreadable text reads 0 even with a default; a missing position reads the default.
    EXPECT_FLOAT_EQ(e->GetParamsValue<float>(2, 1.f), 2.5f);
    EXPECT_FLOAT_EQ(e->GetParamsValue<float>(0, 1.f), 0.f);
    EXPECT_FLOAT_EQ(e->GetParamsValue<float>(1, 1.f), 0.f);
    EXPECT_FLOAT_EQ(e->GetParamsValue<float>(8, 1.f), 1.f);
    EXPECT_FLOAT_EQ(e->GetParamsValue<float>(8), 0.f);
    // Truths: only the words; empty text and "1" read the default.
    EXPECT_TRUE(e->GetParamsValue<bool>(0, true));
    EXPECT_FALSE(e->GetParamsValue<bool>(4, true));
    EXPECT_TRUE(e->GetParamsValue<bool>(5));
    EXPECT_TRUE(e->GetParamsValue<bool>(6, true));
    EXPECT_FALSE(e->GetParamsValue<bool>(6));
    EXPECT_TRUE(e->GetParamsValue<bool>(-3, true));
    // Texts as they stand.
    EXPECT_EQ(e->GetParamsValue<std::string>(3), " 7 ");
    EXPECT_EQ(e->GetParamsValue<std::string>(0, "x"), "");
    EXPECT_EQ(e->GetParamsValue<std::string>(9, "x"), "x");
    EXPECT_EQ(e->GetParamsValue<std::string>(9), "");

    EXPECT_EQ(WithParams({"a", "", "b"})->GetParamsToString(), "a  b ");
    EXPECT_EQ(OneEvent("Door_3").Params, std::vector<std::string>{"Door_3"});
    EXPECT_NE(OneEvent().ID, OneEvent().ID);
}

TEST(OneEventParams, ExtraValuesAreReadOnlyAsTheKindTheyWereGivenAs) {
    auto& obj = zn::SceneObject::Create("12");
    auto& ctr = zn::SceneObject::Create("Kessra").AddComponent<CharCtr>();
    OneEvent e;
    e.OtherPars = {3.0f, std::string("42"), std::string("4.5"), zn::Ref<zn::SceneObject>(&obj), zn::Ref<CharCtr>(&ctr),
                   2.5f};
    EXPECT_EQ(e.GetOtherParamsValue<int>(0), 3);
    EXPECT_EQ(e.GetOtherParamsValue<int>(1), 42);
    EXPECT_EQ(e.GetOtherParamsValue<int>(2), 0);
    EXPECT_EQ(e.GetOtherParamsValue<int>(3), 0);  // an object is no number, whatever its name
    EXPECT_EQ(e.GetOtherParamsValue<int>(5), 0);
    EXPECT_EQ(e.GetOtherParamsValue<int>(6), 0);
    EXPECT_EQ(e.GetOtherParamsValue<int>(-1), 0);
    EXPECT_EQ(e.GetOtherParamsValue<zn::Ref<zn::SceneObject>>(3), &obj);
    EXPECT_FALSE(e.GetOtherParamsValue<zn::Ref<zn::SceneObject>>(4));  // a controller is not its object
    EXPECT_EQ(e.GetOtherParamsValue<zn::Ref<CharCtr>>(4), &ctr);
    EXPECT_FALSE(e.GetOtherParamsValue<zn::Ref<CharCtr>>(3));  // nor an object its controller
    EXPECT_FALSE(e.GetOtherParamsValue<zn::Ref<CharCtr>>(9));
    EXPECT_EQ(std::any_cast<float>(e.GetOtherParamsValue<std::any>(5)), 2.5f);
    EXPECT_FALSE(e.GetOtherParamsValue<std::any>(6).has_value());
}

TEST(EventCheck, DeductionPropsLooksAtTheFirstEntryOfTheItem) {
    using namespace Model::InstanceModel;
    auto game = std::make_shared<IMGame>();
    auto role = std::make_shared<IMRole>();
    role->Name = Model::Logic::LPlayerStatus::CurrentPlayer;
    role->RoleID = 540;
    auto entry = [](int id, int num) {
        auto p = std::make_shared<IMRoleProps>();
        p->PropID = id;
        p->Num = num;
        return p;
    };
    role->PropsList = {entry(118, 2), entry(119, 0), entry(119, 5)};
    game->RoleStatusList = {role};
    Model::DAL::StatusManager::Instance().GStatus = game;

    auto deduct = [](std::string item) {
        return std::static_pointer_cast<EGameEvent>(Row<EGameEvent>(0, GameEventType::DeductionProps, item));
    };
    EXPECT_TRUE(EventManager::CkeckAllEvent({}, nullptr));
    EXPECT_TRUE(EventManager::CkeckAllEvent({deduct("118")}, nullptr));
    EXPECT_FALSE(EventManager::CkeckAllEvent({deduct("118"), deduct("119")}, nullptr));  // a later 5 counts not
    EXPECT_FALSE(EventManager::CkeckAllEvent({deduct("120")}, nullptr));
    // Rows of other types have no check and pass, whatever they say.
    EXPECT_TRUE(EventManager::CheckEvent(Row<EGameEvent>(0, GameEventType::GetProps, "120"), nullptr));
    // Without the player's record nothing can be taken.
    role->Name = "Someone";
    EXPECT_FALSE(EventManager::CheckEvent(deduct("118"), nullptr));
}
