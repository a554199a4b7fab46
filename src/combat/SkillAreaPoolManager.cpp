// The attack-area pool.
#include "combat/SkillAreaPoolManager.h"

#include "engine/scene/SceneObject.h"
#include "utility/NotBuilt.h"

void SkillAreaPoolManager::LoadToPools() { NotBuilt("SkillAreaPoolManager::LoadToPools"); }
void SkillAreaPoolManager::ReloadToPools() { NotBuilt("SkillAreaPoolManager::ReloadToPools"); }
zn::Ref<zn::SceneObject> SkillAreaPoolManager::CreateAllSourceManager() {
    NotBuilt("SkillAreaPoolManager::CreateAllSourceManager");
    return {};
}
zn::Ref<zn::SceneObject> SkillAreaPoolManager::Create(const std::string&) {
    NotBuilt("SkillAreaPoolManager::Create");
    return {};
}
void SkillAreaPoolManager::Destroy(const zn::Ref<zn::SceneObject>&) { NotBuilt("SkillAreaPoolManager::Destroy"); }
void SkillAreaPoolManager::DestroyAll() { NotBuilt("SkillAreaPoolManager::DestroyAll"); }
zn::Ref<zn::SceneObject> SkillAreaPoolManager::GetTemplate(const std::string&) {
    NotBuilt("SkillAreaPoolManager::GetTemplate");
    return {};
}
zn::Ref<zn::SceneObject> SkillAreaPoolManager::GetPoolManager() {
    NotBuilt("SkillAreaPoolManager::GetPoolManager");
    return {};
}
