#pragma once
// A life link between characters: a boss that carries one does not die while it holds.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LifeConnectionCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Starts the link from the launcher to the linked characters (not empty): the lines of the named effect and
    // the seconds they take to fade after the exchange (3 unless positive). Called once, right after the
    // component is added.
    void Init(const zn::Ref<zn::SceneObject>& launcher, const std::vector<zn::Ref<zn::SceneObject>>& objList,
              const std::string& effName, float time);
};
