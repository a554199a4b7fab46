#include "world/DoorObj.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "characters/APNH.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "world/SwitchObjCtr.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {
// The rules are tried every this many frames, so that doors do not search the scene each frame.
constexpr int kRuleCheckFrames = 60;
constexpr float kOpenedAt = 0.9f;
}  // namespace

zn::Animator* DoorObj::Anim() const { return Owner().GetComponent<zn::Animator>(); }

void DoorObj::OnFirstFrame() {
    InitStep(true);
    IsStarted = true;
}

void DoorObj::OnEnable() {
    // The first activation waits for the first frame, when the mount has set the fields.
    if (IsStarted) InitStep(false);
}

// A door that wakes (it was switched off, or culled far from the camera) at a step that a switch or an event left in
// its record while it slept moves there as if it were seen: the before-open and opened events run as for any other
// arrival. A wake at the step it had, and every first initialisation, take the record as it stands, silently.
void DoorObj::InitStep(bool initStep) {
    const std::string& name = Owner().Name();
    std::optional<int> stepWhileAsleep;
    const bool haveSaved = LMapStatus::IsHaveObjectStatus(name, SaveStatus);
    if (haveSaved) {
        if (auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(name, "")) {
            saved->Type = "Door";
            saved->Value = Tag.value_or("");
            if (!initStep && saved->Tag != CurrentStep) {
                stepWhileAsleep = saved->Tag;
            } else {
                CurrentStep = saved->Tag;
                // A door restored open does not run its opened events again.
                if (CurrentStep == MaxSetp) IsOpened = true;
            }
        }
    } else if (initStep) {
        CurrentStep = DefaultStep;
    }
    if (initStep) StartedFromSave = haveSaved;
    ShowStepAtOnce();
    if (stepWhileAsleep) {
        Step(*stepWhileAsleep);
        return;
    }
    Record();
    SweepTask();
}

void DoorObj::ShowStepAtOnce() {
    zn::Animator* anim = Anim();
    if (!anim) {
        if (LGame::ShowLogInfo) zn::Log::Info("{} has no animation controller", Owner().Name());
        return;
    }
    anim->SetInt(APNH::StepNum, CurrentStep);
    const std::string state = "Step_" + std::to_string(CurrentStep);
    if (anim->HasState(zn::Animator::StringToHash(state)))
        anim->Play(state, 1.f);
    else if (LGame::ShowLogError)
        zn::Log::Error("door {} cannot show its step: its animation has no state {}", Owner().Name(), state);
}

void DoorObj::Step(int step) {
    if (step == CurrentStep) return;
    if (CurrentStep == MaxSetp)
        Model::Logic::EventManager::ExcuteAllEvent(DoorOpeningEventList, zn::Ref<zn::SceneObject>(&Owner()));
    OpendMinLastTime = 0.1f;
    IsOpened = false;
    CurrentStep = step;
    SweepTask();
    if (zn::Animator* anim = Anim()) anim->SetInt(APNH::StepNum, step);
    Record();
}

void DoorObj::StepAddUp() { Step(CurrentStep + 1 > MaxSetp ? 0 : CurrentStep + 1); }

void DoorObj::SweepTask() {
    Model::Logic::TaskContext context;
    context.RoleData = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    context.SetParamsValue("DoorIsOpen", Owner().Name());
    context.SetParamsValue("OtherInfo", CurrentStep);
    Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, Model::Entity::TaskExcuteType::DoorIsOpen);
}

void DoorObj::Record() {
    auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
    state->Name = Owner().Name();
    state->Tag = CurrentStep;
    state->Type = "Door";
    state->Value = Tag.value_or("");
    LMapStatus::ChangeObjectStatus(state, SaveStatus, "");
}

void DoorObj::OnFrame() {
    if (LGame::IsStop) return;
    OpendMinLastTime = std::max(0.f, OpendMinLastTime - zn::Time::Delta());
    if (zn::Animator* anim = Anim()) {
        anim->SetInt(APNH::StepNum, CurrentStep);
        if (CurrentStep == MaxSetp && !IsOpened && OpendMinLastTime <= 0 &&
            anim->GetCurrentStateInfo().normalizedTime > kOpenedAt) {
            IsOpened = true;
            Model::Logic::EventManager::ExcuteAllEvent(DoorOpenedEventList, zn::Ref<zn::SceneObject>(&Owner()));
        }
    }
    if (zn::Time::FrameCount() % kRuleCheckFrames == 0 && !AutoOpenDoorList.empty()) OpenByRules();
}

// The rules that share a door step form a group that holds when all its switches stand at their steps. The door
// goes to the highest holding step above the one it has: the rules never close a door.
void DoorObj::OpenByRules() {
    std::vector<int> groups;
    for (const AutoOpenDoor& rule : AutoOpenDoorList)
        if (std::find(groups.begin(), groups.end(), rule.DoorStep) == groups.end()) groups.push_back(rule.DoorStep);
    for (int doorStep : groups) {
        bool holds = true;
        for (AutoOpenDoor& rule : AutoOpenDoorList) {
            if (rule.DoorStep != doorStep) continue;
            if (!rule.SwitchObj) {
                zn::SceneObject* found = zn::Scene::Find(rule.SwitchName);
                if (found) rule.SwitchObj = zn::Ref<zn::SceneObject>(found);
            }
            const SwitchObjCtr* sw = rule.SwitchObj ? rule.SwitchObj->GetComponent<SwitchObjCtr>() : nullptr;
            if (!sw || !sw->IsStepComplated(rule.SwitchStep)) holds = false;
        }
        if (holds && doorStep > CurrentStep) Step(doorStep);
    }
}
