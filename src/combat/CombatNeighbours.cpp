// The attack-area pool.
#include "combat/SkillAreaPoolManager.h"
#include "utility/NotBuilt.h"

// The object is left unnamed because nothing here uses it.
void SkillAreaPoolManager::Destroy(const zn::Ref<zn::SceneObject>&) { NotBuilt("SkillAreaPoolManager::Destroy"); }
