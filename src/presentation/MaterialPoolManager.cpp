/*
 * Keeps lists of cloned materials keyed by name. Loading fills them, Create takes from the front
 * and falls back to a fresh clone, and Destroy appends to the list matching the material's current
 * name.
 */
#include "presentation/MaterialPoolManager.h"

#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "utility/ZkrvResource.h"

namespace {

// The pointer refers into MaterialCache, so adding or clearing entries there invalidates it.
std::vector<std::shared_ptr<zn::Material>>* ListOf(const std::string& name) {
    for (auto& [key, list] : MaterialPoolManager::MaterialCache)
        if (key == name) return &list;
    return nullptr;
}

}  // namespace

void MaterialPoolManager::LoadToPools() {
    if (IsLoadComplated) return;
    IsLoadComplated = true;
    MaterialCache.clear();
    for (const char* name : {"Hit_white", "body_ice"}) {
        MaterialCache.emplace_back(name, std::vector<std::shared_ptr<zn::Material>>{});
        // Taken after the entry is added, since growing the outer vector would move the lists.
        auto& list = MaterialCache.back().second;
        for (int i = 0; i < PoolSize; ++i) list.push_back(RealCreate(name));
    }
}

std::shared_ptr<zn::Material> MaterialPoolManager::Create(const std::string& name) {
    if (auto* list = ListOf(name); list && !list->empty()) {
        std::shared_ptr<zn::Material> first = list->front();
        list->erase(list->begin());
        // A failed load leaves null entries in the list; those are dropped here and loading is
        // tried again.
        if (first) return first;
    }
    return RealCreate(name);
}

std::shared_ptr<zn::Material> MaterialPoolManager::RealCreate(const std::string& name) {
    auto loaded = ZkrvResource::Load<zn::Material>("Materials/" + name);
    if (!loaded) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("没找到材质{}", name);
        return nullptr;
    }
    auto copy = loaded->Clone();
    copy->SetName(name);
    return copy;
}

void MaterialPoolManager::Destroy(const std::shared_ptr<zn::Material>& material) {
    if (!material) return;
    auto* list = ListOf(material->Name());
    // Without the duplicate check, one copy could be handed to two users.
    if (!list || std::find(list->begin(), list->end(), material) != list->end()) return;
    list->push_back(material);
}
