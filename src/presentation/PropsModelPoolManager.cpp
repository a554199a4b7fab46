// The item models that drops put into the world, made while the gate loads.
#include "presentation/PropsModelPoolManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "Model/Logic/gate/LGame.h"
#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/physics/Physics.h"
#include "utility/ZkrvResource.h"

namespace {

struct PooledModel {
    const char* name;
    int copies;
};

// The names are the templates' own, spaces and brackets included.
constexpr std::array<PooledModel, 12> kPooledModels = {{
    {"PropsModel", 10},
    {"PropsModel_crystal", 20},
    {"PropsModel_keys", 10},
    {"PropsModel_magiccore", 10},
    {"PropsModel_mchip store", 10},
    {"PropsModel_mchip", 10},
    {"PropsModel_mchip_selet", 10},
    {"PropsModel_skillbook1", 2},
    {"PropsModel_weapon1", 10},
    {"PropsModel_weapon2 store (4)", 20},
    {"PropsModel_weapon2", 10},
    {"PropsModel_weapon3", 10},
}};

// Items lying in the world are on their own layer. They come to rest on the level, breakable objects, walls and
// moving platforms only: a drop made at a character's feet starts inside its body and must not be held by it, and
// no character, attack area or other drop pushes it about.
constexpr int kDropLayer = 18;
constexpr std::array<int, 4> kDropRestsOn = {0, 13, 15, 22};

void KeepDropsToTheGround() {
    for (int layer = 0; layer < 32; ++layer) {
        const bool rests = std::find(kDropRestsOn.begin(), kDropRestsOn.end(), layer) != kDropRestsOn.end();
        if (zn::Physics::GetLayerCollision(kDropLayer, layer) != rests)
            zn::Physics::SetLayerCollision(kDropLayer, layer, rests);
    }
}

// The holder of the last load. The next load releases it with the copies still parked there; the copies handed
// out stand at the scene's top level and stay.
zn::Ref<zn::SceneObject>& LastHolder() {
    static zn::Ref<zn::SceneObject> holder;
    return holder;
}

std::vector<zn::Ref<zn::SceneObject>>* ListOf(std::string_view name) {
    for (auto& [key, list] : PropsModelPoolManager::gameobjectPool)
        if (key == name) return &list;
    return nullptr;
}

}  // namespace

zn::Ref<zn::SceneObject> PropsModelPoolManager::CreatePropsModel(std::string_view name) {
    if (auto* list = ListOf(name)) {
        while (!list->empty()) {
            const zn::Ref<zn::SceneObject> copy = list->front();
            list->erase(list->begin());
            if (!copy || copy->IsDestroyed()) continue;
            copy->SetParent(nullptr);
            copy->SetActive(true);
            return copy;
        }
    }
    // An item without a model names no template; the address would be malformed.
    const std::shared_ptr<zn::SceneObject> model =
        name.empty() ? nullptr : ZkrvResource::Load("Prefabs/Props/" + std::string(name));
    if (!model) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("没找到道具模型{}", name);
        return {};
    }
    KeepDropsToTheGround();
    zn::SceneObject& made = zn::SceneObject::Clone(*model);
    made.SetActive(true);
    return made;
}

void PropsModelPoolManager::LoadAll() {
    if (zn::SceneObject* old = LastHolder().Get(); old && !old->IsDestroyed()) zn::SceneObject::Destroy(*old);
    zn::SceneObject& holder = zn::SceneObject::Create(PoolName);
    // Asleep, so that the parked copies run nothing until they are handed out.
    holder.SetActive(false);
    zn::SceneObject* parent = GameApp::Instance ? GameApp::Instance->objectpool.Get() : nullptr;
    if (parent)
        holder.SetParent(parent);
    else
        holder.KeepOnLoad();
    LastHolder() = holder;

    KeepDropsToTheGround();
    gameobjectPool.clear();
    for (const PooledModel& entry : kPooledModels) {
        // A gate may lack some of the models: those are skipped without a word.
        const std::string address = std::string("Prefabs/Props/") + entry.name;
        if (!zn::Assets::Exists<zn::SceneObject>(address)) continue;
        const std::shared_ptr<zn::SceneObject> model = ZkrvResource::Load(address);
        if (!model) continue;
        auto& list = gameobjectPool.emplace_back(entry.name, std::vector<zn::Ref<zn::SceneObject>>{}).second;
        for (int i = 0; i < entry.copies; ++i) {
            zn::SceneObject& copy = zn::SceneObject::Clone(*model, &holder);
            copy.SetActive(false);
            list.emplace_back(copy);
        }
    }
}
