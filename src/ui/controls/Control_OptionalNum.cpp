/*
 * Changes a number by steps while focused and animates the gauge and an arrow to match. OnFrame
 * turns a press or a repeating hold into a step kept within the bounds, and SetNum stores the
 * value and starts the tweens. SetNum itself does not hold the number to the bounds, so other
 * callers must pass one within them.
 */
#include "ui/controls/Control_OptionalNum.h"

#include <algorithm>

#include "Model/Logic/input/InputManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "ui/controls/Control_PressToMove.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;

namespace {

constexpr float kSeconds = 0.2f;

}  // namespace

void Control_OptionalNum::SetNum(float num) {
    if (num == CurrentNum) return;
    const bool wentDown = num < CurrentNum;
    CurrentNum = num;
    // Bounds that coincide leave nothing to choose: the gauge is full.
    const float span = MaxNum - MinNum;
    // Between 20 and 100, the number 40 fills (40 - 20) / 80 = 0.25 of the gauge.
    const float filled = span != 0 ? (num - MinNum) / span : 1.f;
    if (zn::Image* fill = NumImage.Get()) zn::Fill(*fill, filled, kSeconds).SetUpdate(true);
    if (zn::Image* arrow = (wentDown ? LeftBtn : RightBtn).Get()) {
        arrow->Owner().SetLocalScale(zn::Vec3(0));
        zn::Tween::Scale(arrow->Owner(), 1.f, kSeconds).SetEase(zn::Ease::InQuad).SetUpdate(true);
    }
}

void Control_OptionalNum::OnFrame() {
    if (!IsFocus) return;
    // Both timers are updated before any step, so a released direction loses its held time even
    // while the other one is stepping.
    const bool heldLeft = Control_PressToMove::ContinuedPressCheck(InputCode::Left, ContinuedPressLeftTime);
    const bool heldRight = Control_PressToMove::ContinuedPressCheck(InputCode::Right, ContinuedPressRightTime);
    // The bound cuts a last step short: from 0.05 with Step 0.1 and MinNum 0 the result is 0, not
    // -0.05.
    if (heldLeft || InputManager::HaveInput(InputCode::Left, KeyPressType::Down, true))
        if (MinNum < CurrentNum) SetNum(std::max(CurrentNum - Step, MinNum));
    if (heldRight || InputManager::HaveInput(InputCode::Right, KeyPressType::Down, true))
        if (MaxNum > CurrentNum) SetNum(std::min(CurrentNum + Step, MaxNum));
}
