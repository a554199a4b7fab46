#pragma once
// The gate map's cells: the parts of the map the player has walked.
#include "engine/scene/Component.h"

class GateMapBlockCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Makes the map's block controller for the current gate.
    static GateMapBlockCtr* CreateInstance();
};
