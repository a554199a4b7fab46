#pragma once
// The secondary indexes over table rows, built on first use. This part holds what the table write-back calls.
#include <typeinfo>

namespace Model::Logic {

class LObjectIndex {
public:
    // Forgets the indexes over a record type, so that they are built again from the changed table.
    static void ClearIndex(const std::type_info& type);
};

}  // namespace Model::Logic
