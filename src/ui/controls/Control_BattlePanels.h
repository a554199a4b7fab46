#pragma once
// Panels of the battle page and the floating HP bar of an NPC.
#include "engine/scene/Component.h"
#include "ui/pages/BattlePanels.h"

// The NPC's floating HP bar.
class Control_MonstersBloodStrip : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Detaches the bar from its monster, returns it to its pool and clears the controller's link to it.
    void DestorySelf();
};
