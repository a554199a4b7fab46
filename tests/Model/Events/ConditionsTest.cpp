// Conditions: every game variable read from a game state set up here, every comparison on every kind of value,
// and the oddities the game keeps (NotEqual on a truth is always false; StatusEnd and IsEffectLoadComplated always
// fail).
//
// Condition rows of the shipped gates are written in the table "GateGameCondition" with the columns
//   ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters
// where Type is the owner kind by name (GateObj, Tips, Drama, DramaItem, Story, Task ...), OwnerID the owner's
// id, SystemVariable and CompareType member names, TargetValue several items joined by "|" for lists, and
// Parameters the variable's argument (a step for OpenDoors and OpenSwitchs, a level for Functional,
// "role|kind" for IsInteractionCooling), e.g.
//   1,GateObj,3001,OpenDoors,Contains,Door_1,1
// Event rows go into "GateGameEvent" with the columns
//   ID,IndexID,Type,OwnerID,EventName,Paramet1,...,Paramet20
// (the header must name every Paramet column up to the last one a row uses; missing or empty cells read as empty
// text). EventName is an event type's member name, IndexID the order within the owner's rows. E.g. a warp to
// gate 43 at the given point with the warp motions, run when gate object 3002 fires:
//   1,0,GateObj,3002,WarpGate,43,-45.232*-0.466*0,true,false,,Transmit
// Truths are the words true and false; whole-number targets must be whole numbers, or the asking owner fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "combat/LGameObjectManager.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/SwitchObjCtr.h"

using Model::Entity::CompareType;
using Model::Entity::EGateGameCondition;
using Model::Entity::SystemParams;
using Model::Logic::ConditionsManager;
using namespace Model::InstanceModel;

namespace {

using Value = ConditionsManager::SystemValue;
using Texts = std::vector<std::string>;

std::shared_ptr<Model::Entity::EGameCondition> Cond(SystemParams v, CompareType c, std::string target,
                                                    std::string parameters = {}) {
    auto row = std::make_shared<EGateGameCondition>();
    row->SystemVariable = v;
    row->CompareType = c;
    row->TargetValue = std::move(target);
    row->Parameters = std::move(parameters);
    return row;
}

class Conditions : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        WriteTable("Task", "ID,Name\n12,a\n15,b\n20,c\n30,d\n40,e\n41,f\n");
        game = std::make_shared<IMGame>();
        game->GameModel = Model::Entity::GameModelType::Story;
        game->NewDifficultyType = DifficultType::B;
        game->WeeklyNum = 2;
        Model::DAL::StatusManager::Instance().GStatus = game;
        role = std::make_shared<IMRole>();
        role->Name = Model::Logic::LPlayerStatus::CurrentPlayer;
        role->RoleID = 540;
        game->RoleStatusList = {role};
    }

    // The heroine's progress, her things and the loaded gate with its doors and switches.
    void SetUpPlay() {
        role->Level = 10;
        for (auto [id, state] : {std::pair{12, IMRoleTaskState::Progress},
                                 {15, IMRoleTaskState::Completed},
                                 {20, IMRoleTaskState::GetRewards},
                                 {30, IMRoleTaskState::Failure}}) {
            auto t = std::make_shared<IMRoleTask>();
            t->TaskTemplateID = id;
            t->State = state;
            role->TaskList.push_back(t);
        }
        auto prop = std::make_shared<IMRoleProps>();
        prop->PropID = 118;
        role->PropsList.push_back(prop);
        auto equipment = std::make_shared<IMRoleEquipment>();
        equipment->PropsID = 101;
        role->EquipmentList->push_back(equipment);
        auto key = std::make_shared<IMRoleShortcutKey>();
        key->PropsID = 118;  // duplicates are kept
        role->ShortcutKeyList.push_back(key);
        role->DramaCamp = Model::Entity::CampType::ZYZX;
        role->Gold = 99.5;
        role->KilledCharByCampStateCount = 10;
        for (auto [type, cooling] :
             {std::pair{CharInteractionType::Harvest, 5.0}, {CharInteractionType::BornMonster, 0.0}}) {
            auto c = std::make_shared<InteractionCooling>();
            c->Type = type;
            c->Cooling = cooling;
            role->InteractionCoolingList.push_back(c);
        }
        for (auto [id, level] : {std::pair{7, 1}, {8, 3}}) {
            auto f = std::make_shared<IMRoleFunctional>();
            f->EntityID = id;
            f->Level = level;
            role->FunctionaList.push_back(f);
        }
        Model::Logic::LGame::StoryID = 3;
        Model::Logic::TeachSystem::Instance().IsPickedUpWeapon = true;

        Model::Logic::LMapStatus::CurrentGateName = "Silent_Creek";
        auto& gate = zn::SceneObject::Create("Silent_Creek");
        auto& art = zn::SceneObject::Create("Art", &gate);
        zn::SceneObject::Create("Tree", &art);
        zn::SceneObject::Create("Hidden", &gate).SetActive(false);
        Door("Door_1", 1, &art);
        Door("Door_0", 0, &gate);
        Utility::Destroy(zn::Ref<zn::SceneObject>(&Door("Door_gone", 1, nullptr)));  // a gate left behind
        auto& lever = zn::SceneObject::Create("Lever", &gate);
        lever.AddComponent<SwitchObjCtr>().CurrentStep = 2;
        LGameObjectManager::AllSwitchList.push_back(&lever);
        // Saved switch states of this gate and of another.
        for (auto [gateName, name, step] :
             {std::tuple{"Silent_Creek", "Lever", 2}, {"StarRiver town", "Crank", 2}, {"StarRiver town", "Wheel", 1}}) {
            auto stage = std::make_shared<IMStage>();
            stage->Name = gateName;
            auto state = std::make_shared<IMObjectBase>();
            state->Name = name;
            state->Type = "Switch";
            state->Tag = step;
            stage->ObjectStatusList.push_back(state);
            game->MapStatusList.push_back(stage);
        }
    }

    zn::SceneObject& Door(const char* name, int step, zn::SceneObject* parent) {
        auto& door = zn::SceneObject::Create(name, parent);
        door.AddComponent<DoorObj>().CurrentStep = step;
        LGameObjectManager::AllDoorList.push_back(&door);
        return door;
    }

    bool Holds(SystemParams v, CompareType c, std::string target, std::string parameters = {},
               zn::Ref<zn::SceneObject> sender = nullptr) {
        return ConditionsManager::AllConditionsAgreedEx({Cond(v, c, std::move(target), std::move(parameters))}, sender);
    }

    std::shared_ptr<IMGame> game;
    std::shared_ptr<IMRole> role;
};

}  // namespace

TEST_F(Conditions, EveryVariableReadsTheGameState) {
    SetUpPlay();
    using S = SystemParams;
    using C = CompareType;
    const struct {
        S variable;
        std::string parameters;
        C compare;
        std::string target;
        bool holds;
    } cases[] = {
        {S::PlayerLevel, "", C::Greater, "9", true},
        {S::PlayerLevel, "", C::Greater, "10", false},
        {S::PlayerLevel, "", C::GreaterAndEqual, "10", true},
        {S::UnreceivedTask, "", C::Equal, "41|40", true},
        {S::ReceivedTask, "", C::Equal, "20|15|12", true},
        {S::ReceivedTask, "", C::Contains, "12|15", true},
        {S::ReceivedTask, "", C::Contains, "12|30", false},  // failed is not received
        {S::ReceivedTask, "", C::NotContains, "30|40", true},
        {S::ReceivedTask, "", C::BeContained, "12", false},
        {S::FinishTasks, "", C::Equal, "15", true},
        {S::HandoverTasks, "", C::Equal, "20", true},
        {S::FailedTask, "", C::Equal, "30", true},
        {S::PlayerProps, "", C::Equal, "118|101|118", true},
        {S::PlayerProps, "", C::Equal, "118|101", false},
        {S::SceneObjs, "", C::Equal, "Silent_Creek|Art|Tree|Door_1|Door_0|Lever", true},
        {S::SceneObjs, "", C::Contains, "Hidden", false},
        {S::OpenDoors, "1", C::Equal, "Door_1", true},  // the destroyed door is passed over
        {S::OpenDoors, "", C::Equal, "Door_0", true},   // no step reads step 0
        {S::OpenSwitchs, "2", C::Equal, "Lever|Lever|Crank", true},
        {S::OpenSwitchs, "1", C::Equal, "Wheel", true},
        {S::OpenSwitchs, "", C::NotContains, "Lever|Crank|Wheel", true},
        {S::PlayerDramaCamp, "", C::BeContained, "Player|ZYZX", true},
        {S::PlayerGold, "", C::Less, "100", true},
        {S::PlayerGold, "", C::Greater, "a lot", true},  // an unreadable number reads 0
        {S::IsInteractionCooling, "Zirireve_Player|Harvest", C::Equal, "true", true},
        {S::IsInteractionCooling, "Zirireve_Player|2", C::Equal, " FALSE ", true},
        {S::IsTriggerKillChar, "", C::Equal, "true", true},
        {S::StoryID, "", C::Equal, "3", true},
        {S::StoryID, "", C::Equal, "03", false},
        {S::Functional, "2", C::Equal, "8", true},
        {S::Functional, "0", C::Equal, "8|7", true},
        {S::GameModel, "", C::Equal, "Story", true},
        {S::IsPickedUpWeapon, "", C::Equal, "true", true},
        {S::IsTiaoZhanGate, "", C::Equal, "false", true},
        {S::DifficultType, "", C::Equal, "4", true},
        {S::WeekNum, "", C::LessAndEqual, "2", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Holds(c.variable, c.compare, c.target, c.parameters), c.holds)
            << zn::EnumName(c.variable) << " " << zn::EnumName(c.compare) << " " << c.target;
    }
    // The last kill brings the count to 10; at 9 the truth is false.
    role->KilledCharByCampStateCount = 9;
    EXPECT_FALSE(Holds(S::IsTriggerKillChar, C::Equal, "true"));
    // The two variables without a value fail for every comparison, as NotEqual does on a truth.
    for (const auto& m : zn::InfoOf<CompareType>().Members()) {
        const auto compare = static_cast<CompareType>(m.value);
        EXPECT_FALSE(Holds(S::StatusEnd, compare, "")) << m.name;
        EXPECT_FALSE(Holds(S::IsEffectLoadComplated, compare, "")) << m.name;
    }
    for (const std::string target : {"true", "false", "maybe"}) {
        EXPECT_FALSE(Holds(S::IsTriggerKillChar, C::NotEqual, target)) << target;
        EXPECT_FALSE(Holds(S::IsPickedUpWeapon, C::NotEqual, target)) << target;
    }
    EXPECT_TRUE(log.Unexpected().empty());
    // A level has no default: an empty one fails the read with an error line, where an empty step reads 0.
    log.Expect("condition on");
    EXPECT_FALSE(ConditionsManager::GetSystemParams(S::Functional, "", nullptr).has_value());
    EXPECT_FALSE(Holds(S::Functional, C::Contains, "8", ""));
    EXPECT_EQ(log.Lines().size(), 2u);
}

// One current value and one target per line; the ten answers in the order Equal, NotEqual, Less, Greater,
// Contains, NotContains, GreaterAndEqual, LessAndEqual, BeContained, NotBeContained.
TEST(CompareValue, EachComparisonOnEachKindOfValue) {
    const struct {
        Value current;
        std::string target;
        const char* answers;
    } cases[] = {
        {true, "True", "TFFFFFFFFF"},
        {false, "true", "FFFFFFFFFF"},
        {5, "5", "TFFFFFTTFF"},
        {5, "7", "FTTFFFFTFF"},
        {-3, " -4 ", "FTFTFFTFFF"},
        {2.5, "2.5", "TFFFFFTTFF"},
        {2.5, "", "FTFTFFTFFF"},
        {std::string("Kessra"), "ess", "FTFFTFFFFT"},
        {std::string("Kessra"), "Ann|Kessra", "FTFFFTFFTF"},
        {std::string("Kessra"), "Kessra", "TFFFTFFFTF"},
        {std::string("Kessra"), "", "FTFFTFFFFT"},
        {std::string(""), "", "TFFFTFFFTF"},
        {Texts{"a", "b"}, "b|a", "TFFFTFFFFF"},
        {Texts{"a", "b"}, "a", "FTFFTFFFFF"},
        {Texts{"a", "b"}, "a|c", "FTFFFFFFFF"},
        {Texts{"a", "b"}, "c|d", "FTFFFTFFFF"},
        {Texts{}, "", "FTFFFTFFFF"},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 10; ++i) {
            const auto compare = static_cast<CompareType>(i + 1);
            EXPECT_EQ(ConditionsManager::CompareValue(c.current, compare, c.target, nullptr), c.answers[i] == 'T')
                << c.current.index() << " \"" << c.target << "\" " << zn::EnumName(compare);
        }
    }
}

TEST(CompareValue, AMalformedWholeNumberOrTruthTargetFailsToTheCaller) {
    EXPECT_THROW(ConditionsManager::CompareValue(5, CompareType::Equal, "five", nullptr), std::exception);
    EXPECT_THROW(ConditionsManager::CompareValue(5, CompareType::Less, "", nullptr), std::exception);
    EXPECT_THROW(ConditionsManager::CompareValue(true, CompareType::Equal, "yes", nullptr), std::exception);
    // Only the comparisons that read the target fail.
    EXPECT_FALSE(ConditionsManager::CompareValue(5, CompareType::Contains, "five", nullptr));
    EXPECT_FALSE(ConditionsManager::CompareValue(true, CompareType::NotEqual, "yes", nullptr));
}

TEST_F(Conditions, TheListStopsAtTheFirstFailureAndIsReadIntoTheSharedList) {
    SetUpPlay();
    EXPECT_TRUE(ConditionsManager::AllConditionsAgreedEx({}, nullptr));
    EXPECT_TRUE(ConditionsManager::cList.empty());
    // The second condition would log a failed read; it is never read.
    const auto broken = Cond(SystemParams::IsInteractionCooling, CompareType::Equal, "true", "no kind");
    EXPECT_FALSE(ConditionsManager::AllConditionsAgreedEx(
        {Cond(SystemParams::PlayerLevel, CompareType::Less, "5"), broken}, nullptr));
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(ConditionsManager::cList.size(), 2u);
    EXPECT_EQ(ConditionsManager::cList[1]->Parameters, "no kind");
    EXPECT_TRUE(ConditionsManager::AllConditionsAgreedEx({Cond(SystemParams::PlayerLevel, CompareType::Equal, "10"),
                                                          Cond(SystemParams::WeekNum, CompareType::Equal, "2")},
                                                         nullptr));
    EXPECT_FALSE(
        ConditionsManager::AllConditionsAgreedEx({Cond(SystemParams::PlayerLevel, CompareType::Equal, "9")}, nullptr));
    EXPECT_EQ(ConditionsManager::cList.size(), 1u);
    // A malformed target reaches the caller.
    EXPECT_THROW(
        ConditionsManager::AllConditionsAgreedEx({Cond(SystemParams::PlayerLevel, CompareType::Equal, "ten")}, nullptr),
        std::exception);
}

TEST_F(Conditions, AnEmptyDoorOrSwitchTargetIsTheAskingObjectsOwn) {
    SetUpPlay();
    auto& trigger = zn::SceneObject::Create("DoorTrigger");
    Door("Door_near", 1, &zn::SceneObject::Create("Frame", &trigger));
    auto& panel = zn::SceneObject::Create("Panel");
    zn::SceneObject::Create("Knob", &panel).AddComponent<SwitchObjCtr>().CurrentStep = 5;

    const auto row = Cond(SystemParams::OpenDoors, CompareType::Contains, "", "1");
    EXPECT_TRUE(ConditionsManager::AllConditionsAgreedEx({row}, &trigger));
    EXPECT_EQ(ConditionsManager::cList[0]->TargetValue, "Door_near");
    EXPECT_EQ(row->TargetValue, "");  // the row is left as it is
    EXPECT_FALSE(ConditionsManager::AllConditionsAgreedEx({row}, nullptr));
    EXPECT_FALSE(ConditionsManager::AllConditionsAgreedEx({row}, &panel));  // no door there: the target stays empty
    EXPECT_FALSE(Holds(SystemParams::OpenDoors, CompareType::Contains, "", "0", &trigger));  // the door is at 1
    // The switch need not be one of the gate's: its name is the target, the gate's switches the list.
    EXPECT_FALSE(Holds(SystemParams::OpenSwitchs, CompareType::Contains, "", "2", &panel));
    EXPECT_EQ(ConditionsManager::cList[0]->TargetValue, "Knob");
    EXPECT_TRUE(Holds(SystemParams::OpenSwitchs, CompareType::NotContains, "", "2", &panel));

    // An inactive sender still answers with its own door; an inactive object below it does not count.
    auto& shut = Door("Door_shut", 1, nullptr);
    zn::SceneObject::Create("Hidden", &shut).SetActive(false);
    shut.SetActive(false);
    EXPECT_TRUE(ConditionsManager::AllConditionsAgreedEx({row}, &shut));
    EXPECT_EQ(ConditionsManager::cList[0]->TargetValue, "Door_shut");
    auto& holder = zn::SceneObject::Create("Holder");
    Door("Door_off", 1, &holder).SetActive(false);
    EXPECT_FALSE(ConditionsManager::AllConditionsAgreedEx({row}, &holder));
    EXPECT_EQ(ConditionsManager::cList[0]->TargetValue, "");
}

TEST_F(Conditions, WithoutThePlayersRecordOrWithAFailedReadTheConditionFails) {
    SetUpPlay();
    game->RoleStatusList.clear();
    for (auto v : {SystemParams::PlayerLevel, SystemParams::UnreceivedTask, SystemParams::ReceivedTask,
                   SystemParams::FinishTasks, SystemParams::HandoverTasks, SystemParams::PlayerProps,
                   SystemParams::FailedTask, SystemParams::PlayerDramaCamp, SystemParams::PlayerGold}) {
        EXPECT_FALSE(ConditionsManager::GetSystemParams(v, "", nullptr).has_value()) << zn::EnumName(v);
    }
    EXPECT_TRUE(log.Lines().empty());

    log.Expect("condition on");
    const struct {
        SystemParams variable;
        std::string parameters;
    } failing[] = {
        {SystemParams::IsTriggerKillChar, ""},
        {SystemParams::Functional, "1"},
        {SystemParams::OpenDoors, "one"},
        {SystemParams::Functional, "x"},
        {SystemParams::IsInteractionCooling, "Zirireve_Player"},
        {SystemParams::IsInteractionCooling, "Zirireve_Player|harvest"},  // letter case counts
        {SystemParams::IsInteractionCooling, "Zirireve_Player|9"},
    };
    size_t lines = 0;
    for (const auto& f : failing) {
        EXPECT_FALSE(ConditionsManager::GetSystemParams(f.variable, f.parameters, nullptr).has_value())
            << zn::EnumName(f.variable) << " " << f.parameters;
        EXPECT_EQ(log.Lines().size(), ++lines) << zn::EnumName(f.variable) << " " << f.parameters;
    }
    // A door without its component, and no object named after the gate.
    LGameObjectManager::AllDoorList.push_back(&zn::SceneObject::Create("NotADoor"));
    EXPECT_FALSE(Holds(SystemParams::OpenDoors, CompareType::Contains, "Door_1", "1"));
    Model::Logic::LMapStatus::CurrentGateName = "Nowhere";
    EXPECT_FALSE(Holds(SystemParams::SceneObjs, CompareType::Contains, ""));
    EXPECT_EQ(log.Lines().size(), lines + 2);
    // With error logging off the read fails the same, silently.
    Model::Logic::LGame::ShowLogError = false;
    EXPECT_FALSE(Holds(SystemParams::IsTriggerKillChar, CompareType::Equal, "false"));
    EXPECT_EQ(log.Lines().size(), lines + 2);
    Model::Logic::LGame::ShowLogError = true;
}
