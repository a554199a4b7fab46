#pragma once
// A teleport point; it sits under the door that opens it.
#include <string>

#include "engine/scene/Component.h"

class TransmissionPointObj : public zn::Component {
public:
    std::string BlockName;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("BlockName", &TransmissionPointObj::BlockName);
    }
};
