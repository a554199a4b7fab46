/*
 * Carries out the events that act on objects in the world: doors, switches, animations, movement,
 * destruction, keys and enemy spawners. Objects are looked up by name, through the current gate's
 * controller or in the whole scene. Doors and switches work in two ways: a loaded one is stepped
 * through its component, while one that is not loaded has the step written to its saved state if
 * its row keeps one. In many handlers a missing object is only logged when logging is on, but
 * missing controllers and malformed vectors fail the event.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "npc/AIContorller.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "utility/Utility.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"
#include "world/MoveBoxObj.h"
#include "world/Spawners.h"
#include "world/StoryObj.h"
#include "world/SwitchObjCtr.h"

namespace Model::Logic {

namespace {

using Entity::GateObjectType;

// Objects on this layer may have a player record under their name, which ObjectPosition keeps in
// step with them.
constexpr int kCharacterLayer = 8;

// The row of that name and kind in the current gate, if it has one.
std::shared_ptr<Entity::EGateObject> CurrentGateRow(const std::string& name, GateObjectType type) {
    // With no current gate there is no row to find, and callers fall back to the rows of all
    // gates.
    if (!LMapStatus::CurrentGate) return nullptr;
    for (const auto& row : LObjectIndex::ListGateObjByGateID(LMapStatus::CurrentGate->ID))
        if (row && row->Name == name && row->Type == type) return row;
    return nullptr;
}

// The saved state of a door or switch that is not loaded. A row of the current gate keeps its state in the
// current gate's state; a row of another gate in that gate's own, which is made when the gate has none yet, so
// that the gate finds it when it loads. None when no game is loaded or the gate cannot be told.
std::shared_ptr<InstanceModel::IMObjectBase> UnloadedState(const std::string& name, GateObjectType type) {
    if (CurrentGateRow(name, type)) return LMapStatus::FindObjectStatus<InstanceModel::IMObjectBase>(name, "");
    // The name is not in the current gate, so the row found here tells which gate's saved state
    // must take the change.
    const auto row = LObjectIndex::GetGateObjectByNameAndType(name, type);
    const auto gate = row ? LBase::Get<Entity::EGate>(row->GateID) : nullptr;
    const auto& game = DAL::StatusManager::Instance().GStatus;
    if (!gate || gate->Name.empty() || !game) return nullptr;
    // Gate names are compared in lower case, and a new stage is stored in lower case too, so
    // "Gate_A" and "gate_a" share one state.
    const std::string stageName = zn::text::ToLower(gate->Name);
    std::shared_ptr<InstanceModel::IMStage> stage;
    for (const auto& s : game->MapStatusList)
        if (s && zn::text::ToLower(s->Name) == stageName) {
            stage = s;
            break;
        }
    // The new stage joins the game's list at once, so that what is written to it belongs to the
    // game state and a later call finds it instead of making a second one.
    if (!stage) {
        stage = std::make_shared<InstanceModel::IMStage>();
        stage->Name = stageName;
        game->MapStatusList.push_back(stage);
    }
    // Records are matched by name alone, so within one gate a door and a switch of the same name
    // would share a record.
    for (const auto& record : stage->ObjectStatusList)
        if (record && record->Name == name) return record;
    // The list and the caller share this record, so the type and step the caller sets afterwards
    // land in the saved state.
    auto made = std::make_shared<InstanceModel::IMObjectBase>();
    made->Name = name;
    stage->ObjectStatusList.push_back(made);
    return made;
}

// The row that speaks for a door or switch: the current gate's, else the first of any gate.
std::shared_ptr<Entity::EGateObject> RowOf(const std::string& name, GateObjectType type) {
    if (auto row = CurrentGateRow(name, type)) return row;
    return LObjectIndex::GetGateObjectByNameAndType(name, type);
}

// A switch that is not loaded, whose row keeps its state, takes the step in its saved state.
void SetUnloadedSwitch(const std::string& name, const std::function<int(int defaultStep)>& stepOf) {
    const auto row = RowOf(name, GateObjectType::Swtich);
    if (!row) return;
    // The switch's default step; text that does not give a number counts as 0.
    const int defaultStep = ParamAs<int>(OneParamet::GetParametValue(row->Paramet8, ParametType::Int, 0));
    // A row without this setting keeps no state, so a step for it is dropped silently while the
    // switch is not loaded.
    if (!Utility::ToBool(row->Paramet1)) return;
    if (auto state = UnloadedState(name, GateObjectType::Swtich)) {
        // Marked as a switch's, as the switch marks its own, so that the switch conditions find it before the
        // switch has ever been loaded.
        state->Type = "Switch";
        // Tag holds the step. The caller's function chooses it: one past the default for
        // OpenTheSwitch, a fixed number for OpenTheSwitchTo.
        state->Tag = stepOf(defaultStep);
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("没找到开关{}", name);
    }
}

// Null both when the object is not loaded and when it carries no switch component; either way the
// caller turns to the saved state.
SwitchObjCtr* LoadedSwitch(const std::string& name) {
    const zn::Ref<zn::SceneObject> obj = EventProcessor::GetGeteObj(name, GateObjectType::Swtich);
    return obj ? obj->GetComponent<SwitchObjCtr>() : nullptr;
}

// x, y and z joined by "*"; fewer than three parts fail the event.
zn::Vec3 VectorParam(const std::string& text) {
    // Parts after the third are ignored, so "1*2*3*4" reads as 1, 2, 3.
    const std::vector<std::string> parts = zn::text::Split(text, '*');
    if (parts.size() < 3) zn::Fail("\"{}\" is not a vector of x*y*z", text);
    return {Utility::ToFloat(parts[0]), Utility::ToFloat(parts[1]), Utility::ToFloat(parts[2])};
}

// The name of the first door among the sender's children, or empty.
std::string SenderDoorName(const OneEvent& e) {
    if (zn::SceneObject* sender = e.Sender.Get())
        if (const DoorObj* door = sender->GetComponentInChildren<DoorObj>()) return door->Owner().Name();
    return "";
}

GateController& LoadedGate() { return zn::Deref(LMapStatus::GateObjController.Get(), "gate controller"); }

// The blast starts at the object's own position. An object without a FractureMesh fails the event,
// which is why ObjectMove tests for one first.
void Explode(zn::SceneObject& obj, float force, float radius) {
    FractureMesh& fracture = zn::Deref(obj.GetComponent<FractureMesh>(), "mesh fracture");
    fracture.Explode(obj.Position(), force, radius);
}

}  // namespace

// The row index covers every gate, so a known name may still belong to a gate that is not loaded;
// then the controller does not find it and the result is empty.
zn::Ref<zn::SceneObject> EventProcessor::GetGeteObj(const std::string& objName, Entity::GateObjectType type) {
    // An object that stands in the gate but has no row of this type is not returned.
    if (LObjectIndex::GetGateObjectByNameAndType(objName, type))
        if (const GateController* gate = LMapStatus::GateObjController.Get())
            if (zn::Ref<zn::SceneObject> obj = gate->FindObj(objName)) return obj;
    if (LGame::ShowLogInfo) zn::Log::Info("Can not find Obj {}", objName);
    return {};
}

// Returns true only when a loaded door took the step. Writing the saved state still returns false,
// and UseKey relies on that to decide whether the key is spent.
bool EventProcessor::OpenDoor(const std::string& doorName, int step) {
    if (const zn::Ref<zn::SceneObject> obj = GetGeteObj(doorName, GateObjectType::Door))
        if (DoorObj* door = obj->GetComponent<DoorObj>()) {
            door->Step(step);
            return true;
        }
    // Also reached when the object is loaded but has no DoorObj component.
    const auto row = RowOf(doorName, GateObjectType::Door);
    if (!row || !Utility::ToBool(row->Paramet1)) return false;
    if (auto state = UnloadedState(doorName, GateObjectType::Door)) {
        // The type marks the record as a door's, and the tag holds the step; an earlier step is
        // overwritten.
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
    // A loaded switch counts up from where it stands. One that is not loaded is set from its
    // default, so with a default of 0 two such events leave it at 1, not 2.
    if (SwitchObjCtr* sw = LoadedSwitch(name)) {
        sw->StepAddUp();
        return;
    }
    // The saved step is not read: the switch comes up one past its default.
    SetUnloadedSwitch(name, [](int defaultStep) { return defaultStep + 1; });
}

void EventProcessor::PlayAnimator(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("PlayAnimator Can not find Obj {}", name);
        return;
    }
    // Switched off so that the AI does not steer the object out of the requested state; nothing
    // here switches it on again.
    if (AIContorller* ai = obj->GetComponent<AIContorller>()) ai->SetEnabled(false);
    const std::string state = e.GetParamsValue<std::string>(1);
    // AnimatorObj is preferred when both components exist, and the plain animator is then left
    // untouched.
    if (AnimatorObj* anim = obj->GetComponent<AnimatorObj>()) {
        anim->Play(state);
    } else if (zn::Animator* animator = obj->GetComponent<zn::Animator>()) {
        // The animator may be disabled, and it has to run for the state to be seen.
        animator->SetEnabled(true);
        animator->Play(state, 0.f);
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("PlayAnimator Can not find Animation ctr");
    }
}

void EventProcessor::OpenTheDoor(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    std::string name = e.GetParamsValue<std::string>(0);
    // An event without a name opens the first door among its sender's children. If there is none,
    // the name stays empty and OpenDoor looks for that.
    if (name.empty()) name = SenderDoorName(e);
    // A table row always carries its second parameter, so an empty one steps the door to 0.
    const int step = e.Params.size() < 2 ? 1 : e.GetParamsValue<int>(1);
    OpenDoor(name, step);
}

void EventProcessor::ObjectExplode(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    // Unlike most lookups by name here, a missing object fails the event. The object is not
    // destroyed afterwards, in contrast to ObjectMove.
    zn::SceneObject& obj = zn::Deref(zn::Scene::Find(name), "object to explode");
    Explode(obj, e.GetParamsValue<float>(1), e.GetParamsValue<float>(2));
}

// Moves an object to a local position and, if it can fracture, blows it up and removes it on
// arrival. All parameters are read before the tween starts, so a wrong easing or vector fails with
// the object still in place.
void EventProcessor::ObjectMove(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject& obj = zn::Deref(zn::Scene::Find(e.GetParamsValue<std::string>(0)), "object to move");
    const std::string easeName = e.GetParamsValue<std::string>(1);
    zn::Ease ease{};
    if (!zn::ParseEnumName(easeName, ease)) zn::Fail("no easing is named \"{}\"", easeName);
    const zn::Vec3 to = VectorParam(e.GetParamsValue<std::string>(2));
    // Force and radius are read now and copied into the callback, which runs later and must not
    // depend on the event still being there.
    const float force = e.GetParamsValue<float>(4);
    const float radius = e.GetParamsValue<float>(5);
    // Held as a reference that can turn empty, not as a raw pointer, because the object may be
    // destroyed while it is still moving.
    const zn::Ref<zn::SceneObject> target(&obj);
    zn::Tween::LocalMove(obj, to, e.GetParamsValue<float>(3)).SetEase(ease).OnComplete([target, force, radius] {
        zn::SceneObject* moved = target.Get();
        // An object without a FractureMesh simply stays where the move left it.
        if (!moved || !moved->GetComponent<FractureMesh>()) return;
        Explode(*moved, force, radius);
        zn::SceneObject::Destroy(*moved);
    });
}

void EventProcessor::ObjectPosition(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    GateController& gate = LoadedGate();
    const std::string name = e.GetParamsValue<std::string>(0);
    // The gate's own object is preferred; the whole scene is searched only when the gate does not
    // have the name.
    zn::SceneObject* obj = gate.FindObj(name).Get();
    if (!obj) obj = zn::Scene::Find(name);
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("not find obj:{}", name);
        return;
    }
    zn::Vec3 position{0};
    const std::string targetName = e.GetParamsValue<std::string>(2);
    // A named target in parameter 2 wins over the coordinates in parameter 1, which are then not
    // even read.
    if (targetName.empty()) {
        position = VectorParam(e.GetParamsValue<std::string>(1));
    } else if (const zn::SceneObject* target = zn::Scene::Find(targetName)) {
        position = target->Position();
    } else {
        // A missing target moves nothing: sending the object to the world's origin would lose it.
        if (LGame::ShowLogInfo) zn::Log::Info("not find target obj:{}", targetName);
        return;
    }
    obj->SetPosition(position);
    if (obj->Layer() == kCharacterLayer)
        if (const auto record = LPlayerStatus::FindPlayerStatus(name)) {
            record->PositionX = position.x;
            record->PositionY = position.y;
            record->PositionZ = position.z;
        }
    // Done after the move, so that the gate decides which objects are active with the new position
    // in place.
    gate.UpdateActiveObjects();
}

// Has no effect.
void EventProcessor::OpenLock(const Event&) {}

// The leading "::" below picks the world component; inside this class the bare name would mean
// this handler.
void EventProcessor::ObstacleTrigger(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* obj = zn::Scene::Find(name);
    ::ObstacleTrigger* trigger = obj ? obj->GetComponent<::ObstacleTrigger>() : nullptr;
    if (!trigger) {
        if (LGame::ShowLogInfo) zn::Log::Info("ObstacleTrigger event not find {}", name);
        return;
    }
    trigger->Trigger();
}

// Only ever grants the QE ability. It sets the same flag as OpenSkill, but reaches the record
// through the player's model in the scene and does nothing when either is missing.
void EventProcessor::QESwitch(const Event&) {
    zn::SceneObject* player = zn::Scene::Find(LPlayerStatus::CurrentPlayer);
    if (!player) return;
    if (const CharInstanceModel* model = player->GetComponent<CharInstanceModel>())
        if (model->RoleStatus) model->RoleStatus->CanExcutorQE = true;
}

void EventProcessor::OpenTheSwitchTo(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    // A missing second parameter means step 1.
    const int step = e.Params.size() < 2 ? 1 : e.GetParamsValue<int>(1);
    if (SwitchObjCtr* sw = LoadedSwitch(name)) {
        sw->Step(step);
        return;
    }
    // The default step is ignored here, so a switch that is not loaded ends on the requested step
    // however often the event runs.
    SetUnloadedSwitch(name, [step](int) { return step; });
}

void EventProcessor::DestroyObject(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("DestroyObject没找到对象{}", name);
        return;
    }
    // No tips are closed and no saved state is marked first, unlike in PickProps. The pointer must
    // not be used after this call.
    zn::SceneObject::DestroyNow(*obj);
}

void EventProcessor::ChangeMoveBoxParent(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("ChangeMoveBoxParent没找到对象{}", name);
        return;
    }
    MoveBoxObj* box = obj->GetComponent<MoveBoxObj>();
    if (!box) {
        if (LGame::ShowLogInfo) zn::Log::Info("ChangeMoveBoxParent没找到对象控制器{}", name);
        return;
    }
    box->SetParent(e.GetParamsValue<std::string>(1));
}

// Has no effect.
void EventProcessor::OpenCodeLock(const Event&) {}

void EventProcessor::ObjectRotating(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    // Only the loaded gate is searched, not the whole scene as in ObjectPosition.
    zn::SceneObject* obj = LoadedGate().FindObj(name).Get();
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("not find obj:{}", name);
        return;
    }
    // Sets the local angles outright and adds nothing to the old ones, so repeating the event does
    // not turn the object further.
    obj->SetLocalEuler(VectorParam(e.GetParamsValue<std::string>(1)));
}

// Parameters are the key's sign name, the door and the step. An empty door name means the door
// among the sender's children, as in OpenTheDoor.
void EventProcessor::UseKey(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record) return;
    const std::string sign = e.GetParamsValue<std::string>(0);
    std::shared_ptr<InstanceModel::IMRoleProps> key;
    // The first key whose item row bears the sign is the one used, even if it has run out and a
    // later entry has not.
    for (const auto& prop : record->PropsList) {
        if (!prop || prop->Type != Entity::PropsType::Key) continue;
        const auto row = LBase::Get<Entity::EProps>(prop->PropID);
        if (row && row->SignName == sign) {
            key = prop;
            break;
        }
    }
    // A spent key is not erased here but stays in the list with a number of 0, so the number has
    // to be tested as well as the entry.
    if (!key || key->Num < 1) {
        if (AppUI::Instance)
            if (HintBoxWindow* hint = AppUI::Instance->GetWindow<HintBoxWindow>())
                hint->Show(LLanguageInfo::GetValue("ui_1448").value_or(""), true);
        return;
    }
    std::string door = e.GetParamsValue<std::string>(1);
    if (door.empty()) door = SenderDoorName(e);
    // A door that is not loaded only takes its step in the saved state; the key stays for when it is met.
    if (OpenDoor(door, e.GetParamsValue<int>(2))) --key->Num;
}

// Resets the spawners of the current gate's rows. A Roguelike game leaves before the gate is asked
// for; otherwise a missing controller or current gate fails the event.
void EventProcessor::ResetAllNPCBorn(const Event&) {
    if (const auto& game = DAL::StatusManager::Instance().GStatus;
        game && game->GameModel == Entity::GameModelType::Roguelike)
        return;
    const GateController& gate = LoadedGate();
    const auto& current = zn::Deref(LMapStatus::CurrentGate.get(), "current gate");
    for (const auto& row : LObjectIndex::ListGateObjByGateID(current.ID)) {
        if (!row || (row->Type != GateObjectType::NPCBornTrigger && row->Type != GateObjectType::NPCBorn)) continue;
        zn::SceneObject* obj = gate.FindObj(row->Name).Get();
        // A row may have no object in the loaded gate, or one already destroyed; both are passed
        // over so that the other spawners are still reset.
        if (!obj || obj->IsDestroyed()) continue;
        // The row's type decides which component is reset, so an object carrying both has only the
        // matching one reset for that row.
        if (row->Type == GateObjectType::NPCBornTrigger) {
            if (NPCBornTrigger* trigger = obj->GetComponent<NPCBornTrigger>()) trigger->ResetStatus();
        } else if (NPCBorn* born = obj->GetComponent<NPCBorn>()) {
            born->ResetStatus();
        }
    }
}

}  // namespace Model::Logic
