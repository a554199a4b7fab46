#pragma once
// A life link between characters: a boss that carries one does not die while it holds.
#include "engine/scene/Component.h"

class LifeConnectionCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
