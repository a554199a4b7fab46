#pragma once
// The card of an item lying on the ground: picked up by a tap, sold by holding.
#include "ui/WindowBase.h"

class PropInfoBoxWindow : public WindowBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
    }
    void Hide();
    // Shows the card for the item trigger target, unless it shows that target already or a menu is open.
    void ShowProps(zn::SceneObject* target, int propsid);
};
