// Attack areas and their pool.
#include "combat/AreaDetectionCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "utility/NotBuilt.h"

void AreaDetectionCtr::DestoryArea() { NotBuilt("AreaDetectionCtr::DestoryArea"); }

void SkillAreaPoolManager::Destroy(const zn::Ref<zn::SceneObject>&) { NotBuilt("SkillAreaPoolManager::Destroy"); }
