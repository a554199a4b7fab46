#pragma once
// One block of a gate's map.
#include <string>

#include "engine/scene/Component.h"

class MapBlockCtr : public zn::Component {
public:
    std::string BlockName;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("BlockName", &MapBlockCtr::BlockName);
    }
};
