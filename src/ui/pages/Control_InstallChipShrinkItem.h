#pragma once
// A small icon of an installed magic chip with its count; a changed one pulses.
#include <string>

#include "ui/ObjectBase.h"
#include "utility/NotBuilt.h"

class Control_InstallChipShrinkItem : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Show(const std::string&, int, bool) { NotBuilt("Control_InstallChipShrinkItem::Show"); }
};
