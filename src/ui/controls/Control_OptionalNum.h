/*
 * Holds the bounds, step and focus of a numeric stepper; OnFrame reads the keys only while IsFocus
 * is set and passes each step through SetNum.
 */
#pragma once
// A stepper for a number between two bounds, driven by left and right while focused.
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class Control_OptionalNum : public ObjectBase {
public:
    zn::Ref<zn::Image> LeftBtn;
    zn::Ref<zn::Image> RightBtn;
    // Its fill shows where CurrentNum lies between MinNum and MaxNum.
    zn::Ref<zn::Image> NumImage;
    float MinNum = 0;
    float MaxNum = 1;
    float Step = 0.1f;
    float CurrentNum = 0;
    bool IsFocus = false;
    // Seconds each direction has been held, advanced and reset by ContinuedPressCheck. They are
    // separate so that releasing one key does not restart the other's repeat.
    float ContinuedPressLeftTime = 0, ContinuedPressRightTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("LeftBtn", &Control_OptionalNum::LeftBtn)("RightBtn", &Control_OptionalNum::RightBtn);
        f("NumImage", &Control_OptionalNum::NumImage)("MinNum", &Control_OptionalNum::MinNum);
        f("MaxNum", &Control_OptionalNum::MaxNum)("Step", &Control_OptionalNum::Step);
        f("CurrentNum", &Control_OptionalNum::CurrentNum);
    }

    void OnFrame() override;
    void SetNum(float num);
    float GetNum() const { return CurrentNum; }
    void SetFocus(bool isFocus) { IsFocus = isFocus; }
    bool GetFocus() const { return IsFocus; }
};
