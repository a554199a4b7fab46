#pragma once
// A switch of a gate: each use moves it a step and steps the doors it names, optionally showing them with the
// camera first; its step is kept in the gate's saved object states.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = SwitchObjCtr;
        f("CurrentStep", &T::CurrentStep)("SaveStatus", &T::SaveStatus)("DoorListName", &T::DoorListName);
        f("IsFocusDoor", &T::IsFocusDoor)("FocusCameraRelativePos", &T::FocusCameraRelativePos);
        f("FocusMoveToTime", &T::FocusMoveToTime)("FocusTime", &T::FocusTime)("MaxSetp", &T::MaxSetp);
        f("DefaultStep", &T::DefaultStep);
    }
};
