#include "ui/pages/Control_TouchOperating.h"
#include "utility/NotBuilt.h"

void Control_TouchOperating::OnFirstFrame() { NotBuilt("Control_TouchOperating::OnFirstFrame"); }

void Control_TouchOperating::SetInteraction(const std::shared_ptr<zn::Sprite>&) {
    NotBuilt("Control_TouchOperating::SetInteraction");
}

void Control_TouchOperating::OnETCPointerDown(zn::PointerEvent&) {
    NotBuilt("Control_TouchOperating::OnETCPointerDown");
}

void Control_TouchOperating::OnETCPointerMove(zn::PointerEvent&) {
    NotBuilt("Control_TouchOperating::OnETCPointerMove");
}

void Control_TouchOperating::OnETCPointerUp(zn::PointerEvent&) { NotBuilt("Control_TouchOperating::OnETCPointerUp"); }

void Control_TouchOperating::OnETCPointerExit(zn::PointerEvent&) {
    NotBuilt("Control_TouchOperating::OnETCPointerExit");
}

void Control_TouchOperating::InETCCheck(zn::PointerEvent&) { NotBuilt("Control_TouchOperating::InETCCheck"); }

void Control_TouchOperating::OutETCCheck() { NotBuilt("Control_TouchOperating::OutETCCheck"); }

void Control_TouchOperating::OnDownEvent(zn::SceneObject&, zn::PointerEvent&) {
    NotBuilt("Control_TouchOperating::OnDownEvent");
}

void Control_TouchOperating::OnUpEvent(zn::SceneObject&, zn::PointerEvent&) {
    NotBuilt("Control_TouchOperating::OnUpEvent");
}

Model::Entity::InputCode Control_TouchOperating::CodeOf(const zn::SceneObject&) const {
    NotBuilt("Control_TouchOperating::CodeOf");
    return {};
}

void Control_DirectionTouch::OnCreate() { NotBuilt("Control_DirectionTouch::OnCreate"); }

void Control_DirectionTouch::OnPointerDown(zn::PointerEvent&) { NotBuilt("Control_DirectionTouch::OnPointerDown"); }

void Control_DirectionTouch::OnDrag(zn::PointerEvent&) { NotBuilt("Control_DirectionTouch::OnDrag"); }

void Control_DirectionTouch::OnPointerUp(zn::PointerEvent&) { NotBuilt("Control_DirectionTouch::OnPointerUp"); }

void Control_DirectionTouch::OnPointerExit(zn::PointerEvent&) { NotBuilt("Control_DirectionTouch::OnPointerExit"); }
