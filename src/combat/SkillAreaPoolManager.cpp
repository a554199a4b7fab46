// The attack-area pool.
#include "combat/SkillAreaPoolManager.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "app/App.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

using Model::Logic::LGame;

namespace {

constexpr int kAttackAreaLayer = 9;
constexpr const char* kTemplateFolder = "Prefabs/SkillArea/";

// The area templates that the game's skills and missiles use, by address. A template's name is the name that
// skill events give the area; add an address here when a new template is written.
constexpr const char* kTemplateAddresses =
    "Prefabs/SkillArea/Slash_Front_Area,Prefabs/SkillArea/Slash_Heavy_Area,Prefabs/SkillArea/Slash_Air_Area,"
    "Prefabs/SkillArea/Slash_Upper_Area,Prefabs/SkillArea/Slash_Whirl_Area,Prefabs/SkillArea/Slash_Dash_Area,"
    "Prefabs/SkillArea/Spore_Bite_Area,Prefabs/SkillArea/Beetle_Charge_Area,"
    "Prefabs/SkillArea/SporeQueen_Spit_Area,Prefabs/SkillArea/SporeQueen_Slam_Area,"
    "Prefabs/SkillArea/Missile_Star_Area,Prefabs/SkillArea/Missile_Boomerang_Area,Prefabs/SkillArea/"
    "Missile_SporeBlob_Area,Prefabs/SkillArea/SporeQueen_Beam_Area";

// Pooled instances wait with their behaviours switched off; the engine's own parts (colliders, renderers) stay.
void DisableBehaviours(zn::SceneObject& obj) {
    for (const auto& component : obj.Components()) {
        const zn::Component& c = *component;
        if (!zn::detail::IsEngineType(typeid(c))) component->SetEnabled(false);
    }
    for (zn::SceneObject* child : obj.Children())
        if (child) DisableBehaviours(*child);
}

zn::SceneObject* SpawnPooled(const std::string& name) {
    try {
        return SkillAreaPoolManager::SkillAreaPool.SpawnObject(name, nullptr);
    } catch (const std::exception& e) {
        if (LGame::ShowLogInfo) zn::Log::Info("创建技能范围{}失败！{}", name, e.what());
        return nullptr;
    }
}

zn::SceneObject* LoadByAddress(const std::string& name) {
    std::shared_ptr<zn::SceneObject> loaded = ZkrvResource::Load(kTemplateFolder + name);
    if (!loaded) return nullptr;
    return &zn::SceneObject::Clone(*loaded, nullptr);
}

}  // namespace

void SkillAreaPoolManager::LoadToPools() {
    // Areas look for characters, body parts and breakables, never for each other; a volley of missiles carries
    // hundreds of them side by side, whose touches of one another would only be thrown away.
    zn::Physics::SetLayerCollision(kAttackAreaLayer, kAttackAreaLayer, false);
    if (IsLoadComplated) return;
    zn::Ref<zn::SceneObject> holder = CreateAllSourceManager();
    zn::SceneObject& root = SkillAreaPool.CreateOrGetPoolManager(SkillAreaPoolName);
    if (GameApp* app = GameApp::Instance.Get())
        if (zn::SceneObject* parent = app->objectpool.Get()) root.SetParent(parent);
    SkillAreaPool.LoadPools(SkillAreaPoolName, SkillAreaPoolSize, holder.Get());
    Utility::Destroy(holder);
    IsLoadComplated = true;
}

void SkillAreaPoolManager::ReloadToPools() {
    SkillAreaPool.DeleteManager();
    IsLoadComplated = false;
    LoadToPools();
}

zn::Ref<zn::SceneObject> SkillAreaPoolManager::CreateAllSourceManager() {
    zn::SceneObject& holder = zn::SceneObject::Create("TempSkillAreaResourcePool");
    // A content folder without some of the templates (a gate built for a test) makes no pools for them; the
    // shipped content holds every one.
    std::vector<std::string> addresses;
    for (const std::string& address : zn::text::Split(kTemplateAddresses, ','))
        if (zn::Assets::Exists<zn::SceneObject>(address))
            addresses.push_back(address);
        else if (LGame::ShowLogInfo)
            zn::Log::Info("没找到技能范围{}", address);
    const auto templates = ZkrvResource::LoadAll(addresses);
    for (size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) continue;
        zn::SceneObject& instance = zn::SceneObject::Clone(*templates[i], &holder);
        const std::string& address = addresses[i];
        instance.SetName(address.substr(address.rfind('/') + 1));
        if (!instance.GetComponent<AreaDetectionCtr>()) instance.AddComponent<AreaDetectionCtr>();
        instance.SetActive(false);
        DisableBehaviours(instance);
    }
    return holder;
}

zn::Ref<zn::SceneObject> SkillAreaPoolManager::Create(const std::string& name) {
    zn::SceneObject* obj = SpawnPooled(name);
    if (!obj) obj = LoadByAddress(name);
    if (!obj) {
        if (LGame::ShowLogInfo) zn::Log::Info("没找到技能范围{}", name);
        return {};
    }
    AreaDetectionCtr* area = obj->GetComponent<AreaDetectionCtr>();
    if (!area) area = &obj->AddComponent<AreaDetectionCtr>();
    area->SetEnabled(true);
    if (auto* keeper = obj->GetComponent<KeepTheAngleUnchanged>()) keeper->SetEnabled(true);
    return obj;
}

// An area that no pool takes back (one loaded by address) would stay in the scene and go on hitting, so it is
// destroyed instead.
void SkillAreaPoolManager::Destroy(const zn::Ref<zn::SceneObject>& transform) {
    if (!transform || transform->IsDestroyed()) return;
    if (SkillAreaPool.IsInPool(transform.Get())) return;
    try {
        transform->SetLayer(kAttackAreaLayer);
        if (!SkillAreaPool.DespawnObject(transform)) Utility::Destroy(transform);
    } catch (const std::exception& e) {
        if (LGame::ShowLogError) zn::Log::Error("{}", e.what());
    }
}

void SkillAreaPoolManager::DestroyAll() {
    const std::vector<zn::Ref<zn::SceneObject>> handedOut = SkillAreaPool.ListAllNotDespawnObject();
    for (const auto& obj : handedOut)
        if (obj && !obj->IsDestroyed()) Destroy(obj);
}

zn::Ref<zn::SceneObject> SkillAreaPoolManager::GetTemplate(const std::string& name) {
    return SkillAreaPool.GetTemplate(name);
}

zn::Ref<zn::SceneObject> SkillAreaPoolManager::GetPoolManager() { return SkillAreaPool.GetManager(); }
