#pragma once
// The base of the application object, the UI root and every page, window and control.
#include "engine/scene/Component.h"

class ObjectBase : public zn::Component {
public:
    bool IsNewOpen = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    virtual void Init() {}
    virtual void Free() {}
};
