#pragma once
// A switch of a gate: each use moves it a step and steps the doors it names, optionally showing them with the
// camera first; its step is kept in the gate's saved object states.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace zn {
class Animator;
}

class SwitchObjCtr : public zn::Component {
public:
    int CurrentStep = 0;
    bool SaveStatus = true;
    // The door objects to step, separated by "|".
    std::string DoorListName;
    bool IsFocusDoor = false;
    zn::Vec3 FocusCameraRelativePos{0, 2, -5};
    float FocusMoveToTime = 1;
    float FocusTime = 1;
    int MaxSetp = 0;
    int DefaultStep = 0;
    // Seconds left before the current step counts as reached.
    float StepLazyTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = SwitchObjCtr;
        f("CurrentStep", &T::CurrentStep)("SaveStatus", &T::SaveStatus)("DoorListName", &T::DoorListName);
        f("IsFocusDoor", &T::IsFocusDoor)("FocusCameraRelativePos", &T::FocusCameraRelativePos);
        f("FocusMoveToTime", &T::FocusMoveToTime)("FocusTime", &T::FocusTime)("MaxSetp", &T::MaxSetp);
        f("DefaultStep", &T::DefaultStep);
    }

    // Moves to a step, first showing the doors with the camera when IsFocusDoor; the same step does nothing.
    void Step(int step);
    // The next step, or 0 after the last.
    void StepAddUp();
    // Shows and records the current step and moves the named doors to it.
    void AtOnceStep();
    // The switch stands at the step, has settled and its animation has played to the end.
    bool IsStepComplated(int step) const;
    // The hint for switches of more than two steps.
    void CheckGuide();
    // Waits, then AtOnceStep.
    zn::Routine WaiteStep(float time);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    zn::Animator* Anim() const;
    void Record();
};
