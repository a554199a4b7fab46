#pragma once
// Windows: boxes and overlays that show over the pages (dialogs, hints, the page stack itself). A window shows
// itself by activating its object and running ExcuteInit(true), and hides by ExcuteFree and deactivating.
#include "ui/ObjectBase.h"

class WindowBase : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Init() override { ObjectBase::Init(); }
};
