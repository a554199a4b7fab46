// The character pool: building it from a gate's templates, handing characters out and stripping them on return.
#include "characters/CharPoolManager.h"

#include "utility/NotBuilt.h"

bool CharPoolManager::IsKept(const zn::Component&, Keep) {
    NotBuilt("CharPoolManager::IsKept");
    return false;
}

void CharPoolManager::LoadGateCharToPool(GateController&) { NotBuilt("CharPoolManager::LoadGateCharToPool"); }

zn::Ref<zn::SceneObject> CharPoolManager::CreateChar(std::string_view) {
    NotBuilt("CharPoolManager::CreateChar");
    return {};
}

void CharPoolManager::DestroyChar(const zn::Ref<zn::SceneObject>&) { NotBuilt("CharPoolManager::DestroyChar"); }
void CharPoolManager::DestroyAll() { NotBuilt("CharPoolManager::DestroyAll"); }
void CharPoolManager::PreparingToDestroy(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("CharPoolManager::PreparingToDestroy");
}
void CharPoolManager::PreparingToDestroy2(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("CharPoolManager::PreparingToDestroy2");
}
void CharPoolManager::ClearScripts(const zn::Ref<zn::SceneObject>&) { NotBuilt("CharPoolManager::ClearScripts"); }
