#pragma once
// The NPC controller: drives a monster or townsperson through its action tables.
#include "engine/scene/Component.h"

class AIContorller : public zn::Component {
public:
    // The controller does nothing while set.
    bool DisableAI = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    void Stop();
};
