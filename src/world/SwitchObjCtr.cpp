/*
 * Moves a switch from step to step, hands the step to the doors it names and records it in the
 * saved object states. A use comes in through StepAddUp or Step, which sets CurrentStep and then
 * applies it at once or, with a camera move, through the WaiteStep routine. Both ways, and the
 * restoring of a saved step, end in AtOnceStep, which sets the animator, records the step and
 * steps the doors. OnFrame runs down the settle time that IsStepComplated waits for.
 */
#include "world/SwitchObjCtr.h"

#include <algorithm>
#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "characters/APNH.h"
#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "world/DoorObj.h"

using Model::InstanceModel::IMObjectBase;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

constexpr int kGuideFrames = 60;
constexpr float kSettleSeconds = 0.5f;
constexpr const char* kMultiStepGuide = "FirstMeetMultistepSwitch";

// A switch that names a door which is not loaded leaves its step in the door's saved state, so that the door
// comes up at that step; the state's other fields stay as they were. Other names are only marked as triggered.
void MarkUnloaded(const std::string& name, int step) {
    auto change = std::make_shared<IMObjectBase>();
    change->Name = name;
    if (Model::Logic::LObjectIndex::GetGateObjectByNameAndType(name, Model::Entity::GateObjectType::Door)) {
        if (LMapStatus::IsHaveObjectStatus(name, true))
            if (auto saved = LMapStatus::FindObjectStatus<IMObjectBase>(name, "")) *change = *saved;
        // Set again because the copy above has replaced all the fields, the name among them.
        change->Name = name;
        change->Tag = step;
    }
    change->IsTrigger = true;
    LMapStatus::ChangeObjectStatus(change, true, "");
}

}  // namespace

zn::Animator* SwitchObjCtr::Anim() const { return Owner().GetComponent<zn::Animator>(); }

void SwitchObjCtr::OnFirstFrame() {
    const std::string& name = Owner().Name();
    if (LMapStatus::IsHaveObjectStatus(name, SaveStatus)) {
        if (auto saved = LMapStatus::FindObjectStatus<IMObjectBase>(name, "")) {
            saved->Type = "Switch";
            CurrentStep = saved->Tag;
            // A restored step is sent on to the doors as well, while the default step below sets
            // just the switch's own animator and record.
            AtOnceStep();
            return;
        }
    }
    CurrentStep = DefaultStep;
    if (zn::Animator* anim = Anim()) anim->SetInt(APNH::StepNum, CurrentStep);
    Record();
}

void SwitchObjCtr::Record() {
    auto state = std::make_shared<IMObjectBase>();
    state->Name = Owner().Name();
    state->Tag = CurrentStep;
    state->Type = "Switch";
    LMapStatus::ChangeObjectStatus(state, SaveStatus, "");
}

void SwitchObjCtr::Step(int step) {
    if (step == CurrentStep) return;
    // Changed before the camera wait. A second use during the wait therefore counts on from the
    // new step, and the waiting routine applies whatever step is current when it wakes.
    CurrentStep = step;
    StepLazyTime = kSettleSeconds;
    if (!IsFocusDoor) {
        AtOnceStep();
        return;
    }
    if (zn::SceneObject* cameraObj = zn::Scene::FindWithTag("MainCamera"))
        if (auto* camera = cameraObj->GetComponent<GamePlayCameraCtr>()) {
            // The camera speed follows from the distance: 6 units with a FocusMoveToTime of 2 s
            // give 3 units per second. The focus lasts for the move and FocusTime together.
            const float d = glm::distance(cameraObj->Position(), FocusCameraRelativePos);
            camera->SetCameraFocus(FocusCameraRelativePos, FocusMoveToTime + FocusTime, true, d / FocusMoveToTime,
                                   true);
        }
    StartRoutine(WaiteStep(FocusMoveToTime));
}

// MaxSetp is the last step itself, not the number of steps: with 2 the switch goes 0, 1, 2 and
// back to 0.
void SwitchObjCtr::StepAddUp() { Step(CurrentStep + 1 > MaxSetp ? 0 : CurrentStep + 1); }

zn::Routine SwitchObjCtr::WaiteStep(float time) {
    co_await zn::WaitSeconds(time);
    AtOnceStep();
}

void SwitchObjCtr::AtOnceStep() {
    if (zn::Animator* anim = Anim()) anim->SetInt(APNH::StepNum, CurrentStep);
    Record();
    if (DoorListName.empty()) return;
    for (const std::string& name : zn::text::Split(DoorListName, '|')) {
        zn::SceneObject* obj = zn::Scene::Find(name);
        if (DoorObj* door = obj ? obj->GetComponent<DoorObj>() : nullptr)
            door->Step(CurrentStep);
        else
            MarkUnloaded(name, CurrentStep);
    }
}

bool SwitchObjCtr::IsStepComplated(int step) const {
    // Right after a change the animator may still report the old state as played out; the settle
    // time keeps that from passing as the new step.
    if (step != CurrentStep || StepLazyTime > 0) return false;
    const zn::Animator* anim = Anim();
    return anim && anim->GetCurrentStateInfo().normalizedTime >= 1;
}

void SwitchObjCtr::CheckGuide() {
    if (MaxSetp <= 1 || Model::Logic::LGuide::IsGuide(kMultiStepGuide)) return;
    Model::Logic::LGuide::MeetGuide(zn::Ref<zn::SceneObject>(&Owner()), kMultiStepGuide,
                                    Model::Logic::LLanguageInfo::GetValue(kMultiStepGuide).value_or(""));
}

void SwitchObjCtr::OnFrame() {
    if (LGame::IsStop) return;
    StepLazyTime = std::max(0.f, StepLazyTime - zn::Time::Delta());
    // The animator is set again on the frames between guide checks. With a camera move the
    // switch's own animation thus starts before the doors, which wait for WaiteStep.
    if (zn::Time::FrameCount() % kGuideFrames == 0)
        CheckGuide();
    else if (zn::Animator* anim = Anim())
        anim->SetInt(APNH::StepNum, CurrentStep);
}
