// The layered look of non-player characters and their remembered default materials.
#include "characters/CharMaterialCtr.h"

#include <algorithm>

#include "characters/CharCtr.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZkrvResource.h"

namespace {

// The record copies the list of shared pointers, not the materials themselves. Putting it back
// therefore restores which materials the renderer carries, while a property changed inside one of
// them stays changed.
std::shared_ptr<CharDefaultMaterialData> Remember(const zn::Renderer& r) {
    auto record = std::make_shared<CharDefaultMaterialData>();
    record->Object = r.OwnerRef();
    record->MeshObjName = r.Owner().Name();
    record->mts = r.materials;
    return record;
}

}  // namespace

void CharMaterialCtr::OnCreate() { InitDefaultMaterials(); }

// Entries are first gathered and then erased, so the countdown loop never alters the list it
// walks. With a delta of 0.02, a time of 0.05 runs 0.03, 0.01, -0.01 and the layer goes in the
// third frame. While nothing expires, the renderers are left untouched.
void CharMaterialCtr::OnFrame() {
    willremovelist.clear();
    const float dt = zn::Time::Delta();
    for (const auto& entry : addMaterialsList) {
        if (!entry) continue;
        entry->time -= dt;
        if (entry->time <= 0) willremovelist.push_back(entry);
    }
    if (willremovelist.empty()) return;
    std::erase_if(addMaterialsList, [&](const auto& e) {
        return std::find(willremovelist.begin(), willremovelist.end(), e) != willremovelist.end();
    });
    willremovelist.clear();
    // The defaults go back first because the update prepends to whatever the renderers hold now;
    // without this step the surviving layers would be stacked twice.
    RecoverDefaultMaterials();
    UpdateAddMaterials();
}

void CharMaterialCtr::OnDestroy() {
    addMaterialsList.clear();
    RecoverDefaultMaterials();
}

// Must run while no layer is applied, or the layer would be remembered as a default and survive
// every recovery.
void CharMaterialCtr::InitDefaultMaterials() {
    defaultSkinnedMaterialsList.clear();
    defaultMaterialsList.clear();
    const auto r = CharCtr::RenderersUnder(OwnerRef());
    for (const auto& renderer : r.skinned)
        if (renderer) defaultSkinnedMaterialsList.push_back(Remember(*renderer));
    for (const auto& renderer : r.mesh)
        if (renderer) defaultMaterialsList.push_back(Remember(*renderer));
}

// A name already in the list is ignored: its running time is neither restarted nor extended by the
// new changeTime.
void CharMaterialCtr::AddMaterials(const std::string& name, float changeTime) {
    if (std::any_of(addMaterialsList.begin(), addMaterialsList.end(),
                    [&](const auto& e) { return e && e->name == name; }))
        return;
    auto entry = std::make_shared<AddMaterialData>();
    entry->name = name;
    auto loaded = ZkrvResource::Load<zn::Material>("DynamicArtRes/" + name);
    // The clone keeps changes to this layer away from the loaded resource. If loading fails, a
    // newly created material takes its place, so the entry is still listed and timed.
    entry->material = loaded ? loaded->Clone() : zn::Material::Create();
    entry->time = changeTime;
    addMaterialsList.push_back(entry);
    RecoverDefaultMaterials();
    UpdateAddMaterials();
}

void CharMaterialCtr::RemoveMaterials(const std::string& name) {
    const auto it = std::find_if(addMaterialsList.begin(), addMaterialsList.end(),
                                 [&](const auto& e) { return e && e->name == name; });
    if (it == addMaterialsList.end()) return;
    addMaterialsList.erase(it);
    RecoverDefaultMaterials();
    UpdateAddMaterials();
}

void CharMaterialCtr::UpdateAddMaterials() {
    const auto r = CharCtr::RenderersUnder(OwnerRef());
    for (const auto* group : {&r.skinned, &r.mesh})
        for (const auto& renderer : *group)
            if (renderer) UpdateAddOneMaterials(renderer->OwnerRef());
}

// Layers keep the order in which they were added, ahead of the renderer's present list: layers A
// and B over M give A, B, M. A second call without a recovery between would give A, B, A, B, M.
void CharMaterialCtr::UpdateAddOneMaterials(const zn::Ref<zn::SceneObject>& rendererObj) {
    if (!rendererObj) return;
    auto* renderer = rendererObj->GetComponent<zn::MeshRenderer>();
    if (!renderer) return;
    std::vector<std::shared_ptr<zn::Material>> materials;
    for (const auto& entry : addMaterialsList)
        if (entry) materials.push_back(entry->material);
    materials.insert(materials.end(), renderer->materials.begin(), renderer->materials.end());
    renderer->materials = std::move(materials);
}

void CharMaterialCtr::RecoverDefaultMaterials() {
    for (const auto* list : {&defaultMaterialsList, &defaultSkinnedMaterialsList})
        for (const auto& record : *list) {
            // Renderers that are gone or have been moved out from under this owner are skipped and
            // keep the materials they have.
            if (!record || !record->Object || !record->Object->IsChildOf(Owner())) continue;
            if (auto* renderer = record->Object->GetComponent<zn::MeshRenderer>()) renderer->materials = record->mts;
        }
}
