#include "Model/Logic/data/LObjectIndex.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void LObjectIndex::ClearIndex(const std::type_info&) { NotBuilt("LObjectIndex::ClearIndex"); }

}  // namespace Model::Logic
