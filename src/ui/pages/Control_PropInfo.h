#pragma once
// The card of one item: its icon, name, quality and description.
#include "ui/ObjectBase.h"

class Control_PropInfo : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    // Fills the card from the item row.
    void ShowProps(int propsid);
};
