#include "Model/Logic/events/EventProcessor.h"

#include <functional>

#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "utility/NotBuilt.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/SwitchObjCtr.h"

namespace Model::Logic {

namespace {

using Entity::GateObjectType;

// The saved state of a door or switch that is not loaded; none when its gate cannot be told.
std::shared_ptr<InstanceModel::IMObjectBase> UnloadedState(const std::string& name) {
    return LMapStatus::FindObjectStatus<InstanceModel::IMObjectBase>(name, "");
}

// A switch that is not loaded, whose row keeps its state, takes the step in its saved state.
void SetUnloadedSwitch(const std::string& name, const std::function<int(int defaultStep)>& stepOf) {
    const auto row = LObjectIndex::GetGateObjectByNameAndType(name, GateObjectType::Swtich);
    if (!row) return;
    const int defaultStep = ParamAs<int>(OneParamet::GetParametValue(row->Paramet8, ParametType::Int, 0));
    if (!Utility::ToBool(row->Paramet1)) return;
    if (auto state = UnloadedState(name))
        state->Tag = stepOf(defaultStep);
    else if (LGame::ShowLogInfo)
        zn::Log::Info("没找到开关{}", name);
}

SwitchObjCtr* LoadedSwitch(const std::string& name) {
    const zn::Ref<zn::SceneObject> obj = EventProcessor::GetGeteObj(name, GateObjectType::Swtich);
    return obj ? obj->GetComponent<SwitchObjCtr>() : nullptr;
}

}  // namespace

zn::Ref<zn::SceneObject> EventProcessor::GetGeteObj(const std::string& objName, Entity::GateObjectType type) {
    if (LObjectIndex::GetGateObjectByNameAndType(objName, type))
        if (const GateController* gate = LMapStatus::GateObjController.Get())
            if (zn::Ref<zn::SceneObject> obj = gate->FindObj(objName)) return obj;
    if (LGame::ShowLogInfo) zn::Log::Info("Can not find Obj {}", objName);
    return {};
}

bool EventProcessor::OpenDoor(const std::string& doorName, int step) {
    if (const zn::Ref<zn::SceneObject> obj = GetGeteObj(doorName, GateObjectType::Door))
        if (DoorObj* door = obj->GetComponent<DoorObj>()) {
            door->Step(step);
            return true;
        }
    const auto row = LObjectIndex::GetGateObjectByNameAndType(doorName, GateObjectType::Door);
    if (!row || !Utility::ToBool(row->Paramet1)) return false;
    if (auto state = UnloadedState(doorName)) {
        state->Type = "Door";
        state->Tag = step;
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("没找到门{}", doorName);
    }
    return false;
}

void EventProcessor::OpenTheSwitch(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    if (SwitchObjCtr* sw = LoadedSwitch(name)) {
        sw->StepAddUp();
        return;
    }
    // The saved step is not read: the switch comes up one past its default.
    SetUnloadedSwitch(name, [](int defaultStep) { return defaultStep + 1; });
}

void EventProcessor::PlayAnimator(const Event&) { NotBuilt("EventProcessor::PlayAnimator"); }

void EventProcessor::OpenTheDoor(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    std::string name = e.GetParamsValue<std::string>(0);
    if (name.empty())
        if (zn::SceneObject* sender = e.Sender.Get())
            if (const DoorObj* door = sender->GetComponentInChildren<DoorObj>()) name = door->Owner().Name();
    const int step = e.Params.size() < 2 ? 1 : e.GetParamsValue<int>(1);
    OpenDoor(name, step);
}

void EventProcessor::ObjectExplode(const Event&) { NotBuilt("EventProcessor::ObjectExplode"); }

void EventProcessor::ObjectMove(const Event&) { NotBuilt("EventProcessor::ObjectMove"); }

void EventProcessor::ObjectPosition(const Event&) { NotBuilt("EventProcessor::ObjectPosition"); }

// Has no effect.
void EventProcessor::OpenLock(const Event&) {}

void EventProcessor::ObstacleTrigger(const Event&) { NotBuilt("EventProcessor::ObstacleTrigger"); }

void EventProcessor::QESwitch(const Event&) { NotBuilt("EventProcessor::QESwitch"); }

void EventProcessor::OpenTheSwitchTo(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    const int step = e.Params.size() < 2 ? 1 : e.GetParamsValue<int>(1);
    if (SwitchObjCtr* sw = LoadedSwitch(name)) {
        sw->Step(step);
        return;
    }
    SetUnloadedSwitch(name, [step](int) { return step; });
}

void EventProcessor::DestroyObject(const Event&) { NotBuilt("EventProcessor::DestroyObject"); }

void EventProcessor::ChangeMoveBoxParent(const Event&) { NotBuilt("EventProcessor::ChangeMoveBoxParent"); }

// Has no effect.
void EventProcessor::OpenCodeLock(const Event&) {}

void EventProcessor::ObjectRotating(const Event&) { NotBuilt("EventProcessor::ObjectRotating"); }

void EventProcessor::UseKey(const Event&) { NotBuilt("EventProcessor::UseKey"); }

void EventProcessor::ResetAllNPCBorn(const Event&) { NotBuilt("EventProcessor::ResetAllNPCBorn"); }

}  // namespace Model::Logic
