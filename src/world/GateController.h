#pragma once
// The controller of the gate being played: its loaded objects by name, in loading order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class MapBlockCtr;

namespace Model::Entity {
class EGate;
}

class GateController : public zn::Component {
public:
    // The row of the gate.
    std::shared_ptr<Model::Entity::EGate> MyGate;
    // The gate's root: the controller's parent object.
    zn::Ref<zn::SceneObject> GateRoot;
    std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>> allObjList;
    // Set once every stage of the gate's loading has finished.
    bool IsAllLoadComplated = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
    // The map block the player stands in.
    MapBlockCtr* GetPlayerInArea();
    // The first map block whose x range holds the player's x (strictly); none when none does.
    MapBlockCtr* GetPlayerInAreaX();
    // Re-evaluates the gate's conditional, breakable, spawning, growing and pick-up objects.
    void UpdateActiveObjects();
};
