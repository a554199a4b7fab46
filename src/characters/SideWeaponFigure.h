#pragma once
// Shows on a character's figure the side weapons in its two slots: each weapon it may carry is a part named
// "<role>_OtherWeapon_<the weapon's sign name>" somewhere in its figure, shown exactly while a slot holds it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class SideWeaponFigure : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFrame() override;
    // Shows the parts of these side weapons (sign names) and hides the others.
    void Show(const std::vector<std::string>& carried);

private:
    std::vector<std::string> shown_;
    bool first_ = true;
};
