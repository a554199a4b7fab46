#pragma once
// A barrier for the heroine only: non-player characters pass through it. A copy of a boss's body part lets the
// heroine through too while she passes through characters.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

class PlayerStopCtr : public zn::Component {
public:
    std::vector<zn::Ref<zn::SceneObject>> charList;  // the characters let through now
    zn::Ref<zn::Collider> myCollider;
    bool isCharPart = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("isCharPart", &PlayerStopCtr::isCharPart);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
    // Switches collisions off between the barrier and the object, once.
    void LetThrough(const zn::Ref<zn::SceneObject>& obj);
};

// A trigger volume that stops the heroine and puts her back below it.
class PlayerStopTrigger : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
};
