#pragma once
// One setting of the configuration table: a name and its value as text. LConfig reads the table once at start.
#include <string>

#include "Model/Entity/EBase.h"

namespace Model::Entity {

class EConfig : public EBase {
public:
    MODEL_RECORD(EConfig)

    std::string Key;  // compared exactly, letter case included
    std::string Value;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Key", &EConfig::Key)("Value", &EConfig::Value);
    }
};

}  // namespace Model::Entity
