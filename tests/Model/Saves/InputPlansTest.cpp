/*
 * Takes the stored input bindings through reading, plan selection, rebinding and saving, and
 * checks them at each stage. The record keeps one map per plan from input code to control name,
 * and SetHandlePlan builds the working list KeyCodeList from those maps. Plan 0 is the keyboard,
 * plans 1 and 2 are pad layouts. The helpers reach the record through its manager and turn its
 * items into plain values, so whole lists can be compared. A test that plants a stored text must
 * write it before the first read. One rebinding test starts the program again on the same folder
 * to see the bindings survive the process.
 */
#include <gtest/gtest.h>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Saves/SaveFixture.h"
#include "engine/core/Check.h"

using namespace Model::InstanceModel;
using Model::DAL::OtherStatusManager;
using Model::Entity::InputCode;

namespace {

class InputPlans : public zn::test::SaveFixture {
protected:
    void SetUp() override { SaveFixture::SetUp(); }
    // Reads only while the manager holds no record, so repeated calls within a test return the
    // same object with its edits. After a further Read, go through the manager again instead of
    // keeping this reference.
    static IMOtherStatus& Status() {
        auto& m = OtherStatusManager::Instance();
        if (!m.OtherStatus) m.Read();
        return *m.OtherStatus;
    }
    // Searches the working list, so SetHandlePlan must have filled it first. The result refers
    // into that list: fetch it again after a plan change, which builds the list anew.
    static const KeyMapping& MappingOf(const IMOtherStatus& s, InputCode code) {
        for (auto& m : s.KeyCodeList)
            if (m->Code == code) return *m;
        // A code without a mapping ends the test here, as there is nothing a reference could be
        // bound to.
        zn::Fail("no mapping");
    }
    struct Item {
        InputType type;
        std::string name;
        bool canSet;
        bool invert;
        // Comparing member by member lets two vectors of items be compared whole, order included.
        bool operator==(const Item&) const = default;
    };
    // Copies the values out, so the result stays usable after the working list is rebuilt.
    static std::vector<Item> Items(const KeyMapping& m) {
        std::vector<Item> out;
        for (auto& i : *m.InputList) out.push_back({i->Type, i->Name, i->CanSet, i->Invert});
        return out;
    }
};

}  // namespace

TEST_F(InputPlans, AStoredRecordWithoutBindingsComesBackWithTheDefaultBindings) {
    // Neither of the two planted binding parts can be used: the working list is not read back, and
    // the plan map names its code by number instead of by name.
    WriteRecordText("OtherStatus", R"({"HandlePlan":2,"MaxTiaoZhan":7,"KeyCodeList":[1],"Plan0Mapping":{"1":"F"}})");
    auto& m = OtherStatusManager::Instance();
    m.Read();
    IMOtherStatus& s = *m.OtherStatus;
    EXPECT_EQ(s.HandlePlan, 2);
    EXPECT_EQ(s.MaxTiaoZhan, 7);
    EXPECT_TRUE(s.KeyCodeList.empty());
    // A read leaves the signal at 1 and the working list empty. The first SetHandlePlan then moves
    // it to 2.
    EXPECT_EQ(s.UIKeyUpdateSignal, 1);
    // Plan 0 maps 18 codes while the working list below has 29 entries. The rest, such as UIEnter,
    // have fixed controls and no entry in the map.
    ASSERT_EQ(s.Plan0Mapping.size(), 18u);
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Attack1), "J");
    // The map keeps an order of its own: Up comes first here, although the working list, which is
    // sorted by code, begins with Attack1.
    EXPECT_EQ(s.Plan0Mapping.begin()->first, InputCode::Up);
    EXPECT_EQ(s.Plan1Mapping.size(), 10u);
    EXPECT_EQ(*s.Plan2Mapping.Find(InputCode::Skill1), "Axis3-invert");

    // The stored plan is already 2, yet the list is built because it is still empty.
    s.SetHandlePlan(2);
    EXPECT_EQ(s.KeyCodeList.size(), 29u);
    EXPECT_EQ(s.UIKeyUpdateSignal, 2);
    m.Save();
    const std::string stored = Decoded("OtherStatus");
    EXPECT_TRUE(stored.starts_with(R"({"HandlePlan":2,"MaxTiaoZhan":7,"Plan0Mapping":{)")) << stored;
    // Codes are written by name, the form the reader accepts back.
    EXPECT_NE(stored.find(R"("Attack1":"J")"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("Skill1":"Axis3-invert")"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("KeyCodeList"), std::string::npos) << "the working list is not stored";
}

TEST_F(InputPlans, StoredBindingsAreTakenOnlyWhenTheyNameAKeyOrPadControlOfACodeThePlanHas) {
    WriteRecordText("OtherStatus",
                    R"({"HandlePlan":0,"MaxTiaoZhan":0,)"
                    R"("Plan0Mapping":{"Jump":"G","Attack1":"NoSuchKey","Dodge":"JoystickButton3",)"
                    R"("UIEnter":"X","Rubbish":"F","Skill1":"32"},)"
                    R"("Plan1Mapping":{"Jump":"Axis3-invert","Dodge":"G","Attack1":"Axis3-invert-invert"},)"
                    R"("Plan2Mapping":{"Skill2":"JoystickButton9"}})");
    auto& m = OtherStatusManager::Instance();
    m.Read();
    IMOtherStatus& s = *m.OtherStatus;
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Jump), "G");
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Attack1), "J") << "no such key";
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Dodge), "JoystickButton3") << "pad buttons are keys too";
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Skill1), "U") << "a number is no key name";
    EXPECT_FALSE(s.Plan0Mapping.Contains(InputCode::UIEnter)) << "codes the map lacks are never added";
    // Neither UIEnter nor Rubbish added an entry: stored pairs can change the value of a code, not
    // the set of codes.
    EXPECT_EQ(s.Plan0Mapping.size(), 18u);
    EXPECT_EQ(*s.Plan1Mapping.Find(InputCode::Jump), "Axis3-invert");
    EXPECT_EQ(*s.Plan1Mapping.Find(InputCode::Dodge), "JoystickButton2") << "a key is no pad control";
    // One "-invert" after an axis name is accepted, as for Jump above. A doubled suffix is refused
    // and the default stays.
    EXPECT_EQ(*s.Plan1Mapping.Find(InputCode::Attack1), "JoystickButton0");
    EXPECT_EQ(*s.Plan2Mapping.Find(InputCode::Skill2), "JoystickButton9");
    s.SetHandlePlan(0);
    EXPECT_EQ(MappingOf(s, InputCode::Jump).InputList->front()->KeyCode, zn::Key::G);
}

TEST_F(InputPlans, EveryPlanAnswersToTheKeyboardAndOnePadLayout) {
    IMOtherStatus& s = Status();
    s.SetHandlePlan(0);
    // The settable keyboard item comes first and the pad item after it. Other tests rely on this
    // when they take the front of the list as the key.
    EXPECT_EQ(Items(MappingOf(s, InputCode::Jump)),
              (std::vector<Item>{{InputType::Key, "Space", true, false},
                                 {InputType::Button, "JoystickButton0", true, false}}));
    // Only W can be rebound. The arrow key and both axes are fixed extras, and the two axes reach
    // Up with opposite signs: AxisY inverted, Axis7 as it is.
    EXPECT_EQ(Items(MappingOf(s, InputCode::Up)), (std::vector<Item>{{InputType::Key, "W", true, false},
                                                                     {InputType::Key, "UpArrow", false, false},
                                                                     {InputType::Axis, "AxisY", false, true},
                                                                     {InputType::Axis, "Axis7", false, false}}));
    EXPECT_EQ(Items(MappingOf(s, InputCode::UIEnter)),
              (std::vector<Item>{{InputType::Key, "KeypadEnter", false, false},
                                 {InputType::Key, "Return", false, false},
                                 {InputType::Button, "JoystickButton0", false, false}}));
    EXPECT_EQ(MappingOf(s, InputCode::UIEnter).InputList->front()->KeyCode, zn::Key::KeypadEnter);
    // The codes come in ascending order, None left out.
    EXPECT_EQ(s.KeyCodeList.front()->Code, InputCode::Attack1);
    EXPECT_EQ(s.KeyCodeList.back()->Code, InputCode::MapZoomIn);

    s.SetHandlePlan(1);
    // The keyboard item is still there while a pad plan is chosen. Only the pad button has
    // changed, from JoystickButton0 to JoystickButton1.
    EXPECT_EQ(Items(MappingOf(s, InputCode::Jump)),
              (std::vector<Item>{{InputType::Key, "Space", true, false},
                                 {InputType::Button, "JoystickButton1", true, false}}));
    // Layout 1 zooms the map with pad buttons bound as keys.
    auto zoom = Items(MappingOf(s, InputCode::MapZoomOut));
    EXPECT_EQ(zoom.back(), (Item{InputType::Key, "JoystickButton6", false, false}));
    // An item of type Key resolves its name to a key code even when the name is a pad button.
    EXPECT_EQ(MappingOf(s, InputCode::MapZoomOut).InputList->back()->KeyCode, zn::Key::JoystickButton6);
}

TEST_F(InputPlans, TheSettableItemOfAPlanComesFromItsMap) {
    // No plan is selected in this test, so the items have to come from the plan maps and not from
    // the working list.
    IMOtherStatus& s = Status();
    struct Case {
        InputCode code;
        int plan;
        bool some;
        InputType type;
        std::string name;
        bool invert;
    };
    // Plan 2 stores Skill1 as "Axis3-invert", which is split into the name Axis3 and Invert true.
    // Skill2 uses the same axis the other way round. A code missing from the map, or a plan
    // outside 0 to 2, gives null.
    const Case cases[] = {
        {InputCode::Skill1, 2, true, InputType::Axis, "Axis3", true},
        {InputCode::Skill2, 2, true, InputType::Axis, "Axis3", false},
        {InputCode::Dodge, 1, true, InputType::Button, "JoystickButton2", false},
        {InputCode::Up, 1, false, {}, "", false},
        {InputCode::Jump, 0, true, InputType::Key, "Space", false},
        {InputCode::UIEnter, 0, false, {}, "", false},
        {InputCode::Jump, 3, false, {}, "", false},
        {InputCode::Jump, -1, false, {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zn::EnumName(c.code) + " in plan " + std::to_string(c.plan));
        auto item = s.GetInputItemByPlan(c.code, c.plan);
        // Stops the test on a mismatch, because the checks below dereference the item.
        ASSERT_EQ(item != nullptr, c.some);
        if (!item) continue;
        EXPECT_EQ(item->Type, c.type);
        EXPECT_EQ(item->Name, c.name);
        EXPECT_EQ(item->Invert, c.invert);
        EXPECT_TRUE(item->CanSet);
        EXPECT_EQ(item->Code, c.code);
    }
}

TEST_F(InputPlans, ThePlanIsRebuiltOnlyWhenItChangesOrTheListIsEmpty) {
    IMOtherStatus& s = Status();
    s.SetHandlePlan(0);
    s.SetHandlePlan(0);
    // The signal counts the builds of the list: 1 after the read, 2 after the first call, and no
    // step for the repeated call.
    EXPECT_EQ(s.UIKeyUpdateSignal, 2);
    s.SetHandlePlan(2);
    EXPECT_EQ(s.UIKeyUpdateSignal, 3);
    // Emptying the list forces a build although the plan stays at 2.
    s.KeyCodeList.clear();
    s.SetHandlePlan(2);
    EXPECT_EQ(s.UIKeyUpdateSignal, 4);
    EXPECT_EQ(s.KeyCodeList.size(), 29u);
}

TEST_F(InputPlans, TheBestChallengeCountOnlyGrowsAndIsWrittenEitherWay) {
    IMOtherStatus& s = Status();
    s.SetMaxTiaoZhan(5);
    s.SetMaxTiaoZhan(3);
    EXPECT_EQ(s.MaxTiaoZhan, 5);
    // The plan is written as -1 because none has been chosen yet.
    EXPECT_TRUE(Decoded("OtherStatus").starts_with(R"({"HandlePlan":-1,"MaxTiaoZhan":5,)"));
    // With the file gone, its return proves that a count below the best is written too, although
    // it changes nothing.
    std::filesystem::remove(Stored("OtherStatus"));
    s.SetMaxTiaoZhan(3);
    EXPECT_TRUE(std::filesystem::exists(Stored("OtherStatus")));
}

TEST_F(InputPlans, ARebindingOutlivesPlanChangesAndTheRun) {
    IMOtherStatus& s = Status();
    s.SetHandlePlan(0);
    Model::Logic::LGameSetting::SetKeyboardKey(InputCode::Attack1, "F");
    // Going to plan 1 and back makes the list be built anew, so the F found below must come from
    // the map and not from the edited item.
    s.SetHandlePlan(1);
    s.SetHandlePlan(0);
    const InputItem& item = *MappingOf(s, InputCode::Attack1).InputList->front();
    EXPECT_EQ(item.Name, "F");
    EXPECT_EQ(item.KeyCode, zn::Key::F);
    // A pad edit copied back keeps its direction.
    s.SetHandlePlan(2);
    // Fetched after the plan change, since the edit has to go to the items of the current list.
    auto& pad = *MappingOf(s, InputCode::Skill2).InputList;
    for (auto& i : pad)
        if (i->CanSet && i->IsHandle()) i->Invert = true, i->Name = "Axis4";
    // Copies the settable pad items of the working list into the map of the current plan. Name
    // Axis4 with Invert true is joined to "Axis4-invert".
    Model::Logic::LGameSetting::SaveHandleKey();
    EXPECT_EQ(*s.Plan2Mapping.Find(InputCode::Skill2), "Axis4-invert");
    // The pad items for Up cannot be set, so saving does not add that code to the map.
    EXPECT_FALSE(s.Plan2Mapping.Contains(InputCode::Up));
    if (!InSecondProcess()) {
        // Has to run inside the test body, because TearDown removes the folder that the second run
        // reads.
        EXPECT_TRUE(RunSecondProcess("InputPlans.DISABLED_TheNextRunBeginsWithTheStoredBindings"));
    }
}

TEST_F(InputPlans, AKeyReboundWhileAPadIsInUseIsKeptForTheKeyboardAndTheNextRead) {
    IMOtherStatus& s = Status();
    s.SetHandlePlan(2);
    Model::Logic::LGameSetting::SetKeyboardKey(InputCode::Jump, "F");
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Jump), "F");
    EXPECT_EQ(*s.Plan2Mapping.Find(InputCode::Jump), "JoystickButton0") << "the pad's binding is written as it is";
    s.SetHandlePlan(0);
    EXPECT_EQ(MappingOf(s, InputCode::Jump).InputList->front()->Name, "F");
    // Reads the file again to show that SetKeyboardKey stored the binding. The check goes through
    // the manager, as the read may have replaced the record behind s.
    OtherStatusManager::Instance().Read();
    EXPECT_EQ(*OtherStatusManager::Instance().OtherStatus->Plan0Mapping.Find(InputCode::Jump), "F");
}

TEST_F(InputPlans, DISABLED_TheNextRunBeginsWithTheStoredBindings) {
    // The prefix keeps this test out of ordinary runs. It needs the folder filled by
    // ARebindingOutlivesPlanChangesAndTheRun and stops here without it.
    ASSERT_TRUE(InSecondProcess());
    IMOtherStatus& s = Status();
    EXPECT_EQ(s.HandlePlan, 2);
    s.SetHandlePlan(0);
    EXPECT_EQ(MappingOf(s, InputCode::Attack1).InputList->front()->Name, "F");
    EXPECT_EQ(MappingOf(s, InputCode::Attack1).InputList->front()->KeyCode, zn::Key::F);
    EXPECT_EQ(*s.Plan2Mapping.Find(InputCode::Skill2), "Axis4-invert");
    EXPECT_EQ(*s.Plan0Mapping.Find(InputCode::Jump), "Space") << "the others keep their defaults";
}

TEST_F(InputPlans, PadNamesAreRecognisedExactly) {
    // The refused names below sit just outside these: Axis2 and Axis9 around the numbered axes,
    // and JoystickButton13 after the last button. Letter case and a trailing space count as well.
    for (const char* name : {"AxisX", "AxisY", "Axis3", "Axis8", "JoystickButton0", "JoystickButton12"})
        EXPECT_TRUE(InputItem::IsHandleName(name)) << name;
    for (const char* name : {"Axis9", "Axis2", "JoystickButton13", "axisx", "Space", "", "JoystickButton1 "})
        EXPECT_FALSE(InputItem::IsHandleName(name)) << name;
    // An item of type Key throws on a name that is no key, and a number in text form is no key
    // name either.
    EXPECT_THROW(InputItem(InputType::Key, InputCode::Jump, "NoSuchKey", true, false), zn::Error);
    EXPECT_THROW(InputItem(InputType::Key, InputCode::Jump, "32", true, false), zn::Error);
    // An axis has no key to press, so both its key code and its press type are None.
    EXPECT_EQ(InputItem(InputType::Axis, InputCode::Up, "AxisY", false, true).KeyCode, zn::Key::None);
    EXPECT_EQ(InputItem(InputType::Axis, InputCode::Up, "AxisY", false, true).PressType,
              Model::Entity::KeyPressType::None);
    EXPECT_EQ(InputItem().PressType, Model::Entity::KeyPressType::Press);
}
