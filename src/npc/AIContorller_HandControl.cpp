#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::ObjAction(zn::SceneObject&, const std::string&, const std::string&, Model::Entity::MoveType,
                             const std::string&, bool, bool, std::function<void()>) {
    NotBuilt("AIContorller::ObjAction");
}

void AIContorller::SetHandControl(const std::string&, const std::string&, bool) {
    NotBuilt("AIContorller::SetHandControl");
}

void AIContorller::CancelHandControl(bool) { NotBuilt("AIContorller::CancelHandControl"); }
