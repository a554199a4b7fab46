// Doors and switches of a gate: steps, their events and task notices, the automatic rules, the camera wait and
// the saved steps that bring them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/Entity/EventRecords.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "engine/animation/Animator.h"
#include "engine/io/Assets.h"
#include "world/DoorObj.h"
#include "world/SwitchObjCtr.h"

using Model::InstanceModel::IMObjectBase;
using Model::Logic::LMapStatus;

namespace {

class DoorsAndSwitches : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // Two clips of half a second: step 0 and step 1 (a door's last step is also 3 in one test).
        const auto dir = TableFixture::root / "Animation";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Steps.controller") << R"({"parameters": [{"name": "StepNum", "type": "Int"}],
                   "states": [{"name": "Step_0", "loop": false}, {"name": "Step_1", "loop": false},
                              {"name": "Step_3", "loop": false}],
                   "transitions": [
                     {"from": "*", "to": "Step_0", "conditions": [{"parameter": "StepNum", "mode": "Equals", "threshold": 0}]},
                     {"from": "*", "to": "Step_1", "conditions": [{"parameter": "StepNum", "mode": "Equals", "threshold": 1}]},
                     {"from": "*", "to": "Step_3", "conditions": [{"parameter": "StepNum", "mode": "Equals", "threshold": 3}]}],
                   "clips": {"Step_0": {"length": 0.5}, "Step_1": {"length": 0.5}, "Step_3": {"length": 0.5}}})";
        WriteGateObjects("ID,GateID,Name,Type,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,Paramet8",
                         "1,1,Door,Door,true,,,,,,,\n2,1,Opened,Swtich,true,,,,,,9,\n3,1,Closing,Swtich,true,,,,,,9,\n"
                         "4,1,FarDoor,Door,true,,,,,,,\n5,1,A,Swtich,true,,,,,,1,\n6,1,B,Swtich,true,,,,,,1,\n");
        stage = std::make_shared<Model::InstanceModel::IMStage>();
        LMapStatus::CurrentGateState = stage;
        opened = &Switch("Opened", 9);
        closing = &Switch("Closing", 9);
    }

    void Animate(zn::SceneObject& o) {
        o.AddComponent<zn::Animator>().SetController(zn::Assets::Load<zn::AnimatorController>("Animation/Steps"));
    }
    SwitchObjCtr& Switch(const std::string& name, int last) {
        zn::SceneObject& o = Obj(name);
        Animate(o);
        auto& s = o.AddComponent<SwitchObjCtr>();
        s.MaxSetp = last;
        return s;
    }
    // Opening a door steps the switch "Opened" on, leaving its last step steps "Closing" on.
    DoorObj& Door(const std::string& name, int last = 1, int defaultStep = 0) {
        zn::SceneObject& o = Obj(name);
        Animate(o);
        auto& d = o.AddComponent<DoorObj>();
        d.MaxSetp = last;
        d.DefaultStep = defaultStep;
        d.Tag = "seal";
        d.DoorOpenedEventList = {Event("Opened")};
        d.DoorOpeningEventList = {Event("Closing")};
        return d;
    }
    static std::shared_ptr<Model::Entity::EGateGameEvent> Event(const std::string& switchName) {
        auto e = std::make_shared<Model::Entity::EGateGameEvent>();
        e->EventName = Model::Entity::GameEventType::OpenTheSwitch;
        e->Paramet1 = switchName;
        return e;
    }
    std::shared_ptr<IMObjectBase> Saved(const std::string& name) const {
        for (const auto& r : stage->ObjectStatusList)
            if (r->Name == name) return r;
        return nullptr;
    }
    void Save(const std::string& name, int step, const std::string& type) {
        auto r = std::make_shared<IMObjectBase>();
        r->Name = name;
        r->Tag = step;
        r->Type = type;
        r->Value = "seal";
        stage->ObjectStatusList.push_back(r);
    }

    std::shared_ptr<Model::InstanceModel::IMStage> stage;
    SwitchObjCtr* opened = nullptr;
    SwitchObjCtr* closing = nullptr;
};

// Each arrival at the last step runs the opened events once, when the opening has played out; leaving it runs the
// before-open events first; a step to the step it has does nothing, and every change is recorded.
TEST_F(DoorsAndSwitches, EachOpeningRunsItsEventsOnceAndClosingRunsTheBeforeOpenEventsFirst) {
    DoorObj& door = Door("Door");
    Frames(2);
    EXPECT_EQ(door.CurrentStep, 0);
    ASSERT_TRUE(Saved("Door"));
    EXPECT_EQ(Saved("Door")->Type, "Door");
    EXPECT_EQ(Saved("Door")->Value, "seal");

    door.Step(1);
    EXPECT_EQ(Saved("Door")->Tag, 1);
    Frames(20);
    EXPECT_EQ(opened->CurrentStep, 0) << "the opening has not played out yet";
    Frames(40);
    EXPECT_EQ(opened->CurrentStep, 1);
    EXPECT_EQ(closing->CurrentStep, 0) << "opening from 0 is no leaving of the last step";
    Frames(120);
    door.Step(1);
    Frames(60);
    EXPECT_EQ(opened->CurrentStep, 1) << "the opened events ran once";

    door.Step(0);
    EXPECT_EQ(closing->CurrentStep, 1);
    EXPECT_EQ(Saved("Door")->Tag, 0);
    door.StepAddUp();
    Frames(60);
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_EQ(opened->CurrentStep, 2) << "a second opening runs them again";
    door.StepAddUp();
    EXPECT_EQ(door.CurrentStep, 0) << "past the last step wraps to 0";
}

TEST_F(DoorsAndSwitches, ADoorRestoredOpenSkipsItsOpenedEventsWhileADoorOpenByDefaultRunsThem) {
    const struct {
        bool saved;
        int runs;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? "saved open" : "open by default");
        const std::string name = c.saved ? "Door" : "FarDoor";
        if (c.saved) Save(name, 1, "Door");
        opened->Step(0);
        DoorObj& door = Door(name, 1, c.saved ? 0 : 1);
        Frames(60);
        EXPECT_EQ(door.CurrentStep, 1);
        EXPECT_EQ(opened->CurrentStep, c.runs);
    }
}

// The rules of one door step hold together: the door opens after the second switch has settled and played its
// step, and a door that stands higher stays where it is.
TEST_F(DoorsAndSwitches, ADoorRuledByTwoSwitchesOpensAfterTheSecondAndIsNeverLowered) {
    SwitchObjCtr& a = Switch("A", 1);
    SwitchObjCtr& b = Switch("B", 1);
    DoorObj& door = Door("Door", 3);
    door.AutoOpenDoorList = {{{}, "A", 1, 1}, {{}, "B", 1, 1}};
    Frames(2);
    a.StepAddUp();
    Frames(180);
    EXPECT_EQ(door.CurrentStep, 0);
    b.StepAddUp();
    Frames(20);
    EXPECT_EQ(door.CurrentStep, 0) << "the second switch has not settled yet";
    Frames(100);
    EXPECT_EQ(door.CurrentStep, 1);
    door.Step(3);
    Frames(130);
    EXPECT_EQ(door.CurrentStep, 3);
}

// A switch without a saved step takes its default and leaves its doors; a saved one moves them to its step again.
TEST_F(DoorsAndSwitches, ARestoredSwitchMovesItsDoorsAgainAndANewOneLeavesThem) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "new");
        const std::string name = saved ? "B" : "A";
        if (saved) Save(name, 1, "");
        DoorObj& door = Door(saved ? "FarDoor" : "Door");
        SwitchObjCtr& s = Switch(name, 1);
        s.DoorListName = door.Owner().Name();
        Frames(2);
        EXPECT_EQ(s.CurrentStep, saved ? 1 : 0);
        EXPECT_EQ(door.CurrentStep, saved ? 1 : 0);
        EXPECT_EQ(Saved(name)->Type, "Switch");
    }
}

TEST_F(DoorsAndSwitches, StepAddUpWrapsAndAStepToTheSameStepDoesNothing) {
    SwitchObjCtr& single = Switch("A", 0);  // a row without a last step
    SwitchObjCtr& two = Switch("B", 1);
    DoorObj& door = Door("Door");
    two.DoorListName = "Door";
    Frames(2);
    single.StepAddUp();
    EXPECT_EQ(single.CurrentStep, 0);
    two.StepAddUp();
    EXPECT_EQ(door.CurrentStep, 1);
    Saved("B")->Tag = 7;
    two.Step(1);
    EXPECT_EQ(Saved("B")->Tag, 7) << "nothing was recorded";
    two.StepAddUp();
    EXPECT_EQ(two.CurrentStep, 0);
    EXPECT_EQ(door.CurrentStep, 0);
}

// A door that is not loaded keeps the switch's step in its own saved state, which brings it up at that step; any
// other name is only marked as triggered.
TEST_F(DoorsAndSwitches, AnUnloadedDoorTakesTheSwitchStepFromItsSavedState) {
    Save("FarDoor", 0, "Door");
    SwitchObjCtr& s = Switch("A", 1);
    s.DoorListName = "FarDoor|Crate";
    Frames(2);
    s.StepAddUp();
    const auto door = Saved("FarDoor");
    EXPECT_TRUE(door->IsTrigger);
    EXPECT_EQ(door->Tag, 1);
    EXPECT_EQ(door->Type, "Door");
    EXPECT_EQ(door->Value, "seal");
    ASSERT_TRUE(Saved("Crate"));
    EXPECT_TRUE(Saved("Crate")->IsTrigger);
    EXPECT_EQ(Saved("Crate")->Tag, 0);

    DoorObj& loaded = Door("FarDoor");
    Frames(2);
    EXPECT_EQ(loaded.CurrentStep, 1);
}

// A door switched off (culled far from the camera) while a switch steps it takes the step when it wakes, the
// normal way: an arrival at the last step runs the opened events once it has played out, a departure runs the
// before-open events; a wake at the step it had runs nothing.
TEST_F(DoorsAndSwitches, ADoorSteppedWhileAsleepRunsItsEventsWhenItWakes) {
    DoorObj& door = Door("FarDoor");
    SwitchObjCtr& s = Switch("A", 1);
    s.DoorListName = "FarDoor";
    Frames(2);
    const auto stepWhileAsleep = [&](int step) {
        door.Owner().SetActive(false);
        s.Step(step);
        EXPECT_EQ(Saved("FarDoor")->Tag, step);
        door.Owner().SetActive(true);
    };

    stepWhileAsleep(1);
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_FALSE(door.IsOpened);
    Frames(60);
    EXPECT_EQ(opened->CurrentStep, 1) << "the opening seen on waking ran its events";
    EXPECT_EQ(closing->CurrentStep, 0);

    door.Owner().SetActive(false);
    door.Owner().SetActive(true);
    Frames(60);
    EXPECT_EQ(opened->CurrentStep, 1) << "a wake at the same step is silent";
    EXPECT_EQ(closing->CurrentStep, 0);

    stepWhileAsleep(0);
    EXPECT_EQ(door.CurrentStep, 0);
    EXPECT_EQ(closing->CurrentStep, 1) << "leaving the open step while asleep ran the before-open events";
    Frames(60);
    EXPECT_EQ(opened->CurrentStep, 1);
    EXPECT_EQ(Saved("FarDoor")->Type, "Door");
    EXPECT_EQ(Saved("FarDoor")->Value, "seal");
}

// A step that the door's animation cannot show is written to the error log, and the door goes on at that step.
TEST_F(DoorsAndSwitches, AStepWithoutItsAnimationStateIsLoggedAsAnError) {
    log.Expect("door Door cannot show its step: its animation has no state Step_2");
    DoorObj& door = Door("Door", 2, 2);
    Frames(2);
    EXPECT_EQ(door.CurrentStep, 2);
    EXPECT_EQ(Saved("Door")->Tag, 2);
    EXPECT_TRUE(log.Saw("no state Step_2"));
}

// A focusing switch shows its doors with the camera first: they move only when the camera has arrived, while the
// switch itself takes the new step at once.
TEST_F(DoorsAndSwitches, AFocusingSwitchMovesItsDoorsOnlyOnceTheCameraHasArrived) {
    camera->SetTag("MainCamera");
    DoorObj& door = Door("Door");
    SwitchObjCtr& s = Switch("A", 1);
    s.DoorListName = "Door";
    s.IsFocusDoor = true;
    s.FocusMoveToTime = 0.5f;
    s.FocusCameraRelativePos = {4, 2, -5};
    Frames(2);
    s.StepAddUp();
    EXPECT_EQ(s.CurrentStep, 1);
    EXPECT_EQ(Saved("A")->Tag, 0) << "recorded when the doors move";
    Frames(20);
    EXPECT_EQ(door.CurrentStep, 0);
    Frames(20);
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_EQ(Saved("A")->Tag, 1);
}

// The scripted handlers: a loaded switch steps on or to a step; one that is not loaded comes up one past its
// default, whatever it had; a door that is not loaded gets the step in its record.
TEST_F(DoorsAndSwitches, TheHandlersStepLoadedObjectsAndRecordUnloadedOnes) {
    using Model::Logic::EventProcessor;
    SwitchObjCtr& a = Switch("A", 1);
    Frames(2);
    const auto run = [](void (*handler)(const EventProcessor::Event&), std::vector<std::string> params) {
        auto e = std::make_shared<Model::Logic::OneEvent>();
        e->Params = std::move(params);
        handler(e);
    };
    run(&EventProcessor::OpenTheSwitch, {"A"});
    EXPECT_EQ(a.CurrentStep, 1);
    run(&EventProcessor::OpenTheSwitchTo, {"A", "0"});
    EXPECT_EQ(a.CurrentStep, 0);
    Save("B", 5, "Switch");
    run(&EventProcessor::OpenTheSwitch, {"B"});
    EXPECT_EQ(Saved("B")->Tag, 1);
    run(&EventProcessor::OpenTheSwitchTo, {"B"});
    EXPECT_EQ(Saved("B")->Tag, 1);
    run(&EventProcessor::OpenTheDoor, {"FarDoor", "1"});
    EXPECT_EQ(Saved("FarDoor")->Tag, 1);
    EXPECT_EQ(Saved("FarDoor")->Type, "Door");
    EXPECT_FALSE(EventProcessor::OpenDoor("Nowhere", 1));
}

}  // namespace
