#include "world/GateController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

zn::SceneObject* GateController::GateRoot() const { return Owner().Parent(); }

zn::SceneObject* GateController::Art() const {
    zn::SceneObject* root = GateRoot();
    return root ? root->FindChild("Art") : nullptr;
}

zn::Ref<zn::SceneObject> GateController::FindObj(const std::string& name) const {
    const auto it = std::find_if(allObjList.begin(), allObjList.end(), [&](const auto& e) { return e.first == name; });
    return it == allObjList.end() ? zn::Ref<zn::SceneObject>() : it->second;
}

void GateController::SetObj(const std::string& name, const zn::Ref<zn::SceneObject>& obj) {
    const auto it = std::find_if(allObjList.begin(), allObjList.end(), [&](const auto& e) { return e.first == name; });
    if (it == allObjList.end())
        allObjList.emplace_back(name, obj);
    else
        it->second = obj;
}
