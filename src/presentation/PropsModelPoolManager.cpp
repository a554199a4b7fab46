#include "presentation/PropsModelPoolManager.h"

#include <string>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "utility/NotBuilt.h"
#include "utility/ZkrvResource.h"

zn::Ref<zn::SceneObject> PropsModelPoolManager::CreatePropsModel(std::string_view name) {
    // An item without a model names no template; the address would be malformed.
    const std::shared_ptr<zn::SceneObject> model =
        name.empty() ? nullptr : ZkrvResource::Load("Prefabs/Props/" + std::string(name));
    if (!model) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("没找到道具模型{}", name);
        return {};
    }
    zn::SceneObject& made = zn::SceneObject::Clone(*model);
    made.SetActive(true);
    return made;
}
void PropsModelPoolManager::LoadAll() { NotBuilt("PropsModelPoolManager::LoadAll"); }
