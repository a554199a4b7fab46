#pragma once
// The page holder: the parked pages, one object per page name, each named after its page. A page that is open is
// not among its children.
#include <string_view>

#include "engine/scene/Component.h"

class SignalObjectManager : public zn::Component {
public:
    static inline zn::Ref<SignalObjectManager> Instance;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnCreate() override;

    // The first child of exactly that name, activated; null when there is none.
    zn::SceneObject* Spawn(std::string_view name);
    // Parks the object under the holder again, inactive.
    void Despawn(zn::SceneObject& obj);
};
