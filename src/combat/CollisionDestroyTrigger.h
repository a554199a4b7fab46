#pragma once
// The contact trigger of a missile (layer 17): it ends the missile when it touches one of its target layers.
#include <vector>

#include "Model/Entity/CampType.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class CollisionDestroyTrigger : public zn::Component {
public:
    // The physics layers it reacts to.
    std::vector<int> TargetLayers;
    // The side of the skill's caster.
    Model::Entity::CampType myCamp{};
    // The acting object of the event that attached it (for a missile's event, the missile itself).
    zn::Ref<zn::SceneObject> skillCaster;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("TargetLayers", &CollisionDestroyTrigger::TargetLayers)("myCamp", &CollisionDestroyTrigger::myCamp);
        f("skillCaster", &CollisionDestroyTrigger::skillCaster);
    }

    // The outcome of a contact with the collider: the missile turns back, ends or goes on.
    void DestroySelf(const zn::Ref<zn::Collider>& other);
    // Ends the missile that carries the trigger.
    void DestoryMissile();

    // Engine callbacks: the trigger's layer, and the contact test of a collider that stays inside.
    void OnCreate() override;
    void OnTriggerStay(const zn::Contact& contact) override;
};
