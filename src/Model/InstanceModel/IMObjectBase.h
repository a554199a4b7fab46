#pragma once
// The saved state of one scene object of a gate, and the base of the records that hold more than that.
#include <string>

#include "engine/core/Fields.h"

namespace Model::InstanceModel {

class IMObjectBase {
public:
    virtual ~IMObjectBase() = default;

    std::string Name;  // the key of the state within its gate
    bool IsTrigger = false;
    bool IsDead = false;
    int Tag = 0;
    std::string Type;
    bool SaveGlobalStatus = false;  // survives the start of a new play-through
    std::string Value;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using B = IMObjectBase;
        f("Name", &B::Name)("IsTrigger", &B::IsTrigger)("IsDead", &B::IsDead)("Tag", &B::Tag)("Type", &B::Type);
        f("SaveGlobalStatus", &B::SaveGlobalStatus)("Value", &B::Value);
    }
};

}  // namespace Model::InstanceModel
