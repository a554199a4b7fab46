// Material swaps and fades, layered materials, invisibility, body copies and after-images.
//
// The engine draws every body part with one kind of mesh renderer, so all mesh renderers under a character count
// as its skinned renderers and the plain-mesh group stays empty.
#include <algorithm>
#include <cmath>
#include <string>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/IllusionCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZkrvResource.h"

using Model::Logic::LGame;

namespace {

// The hide shader's alpha: 127/255 when shown as usual, 97/255 when faded down to the hide look.
constexpr float kShownAlpha = 127.f / 255.f;
// The gap to the shown alpha is 30/255, or 120/1020, so a fade with type 1 or -1 takes about 120
// calls.
constexpr float kHiddenAlpha = 97.f / 255.f;
// A fade step of one call is type × 1/1020.
constexpr float kFadeStep = 1.f / 1020.f;
constexpr const char* kHideColor = "_node_9329";

// A new material copied from the skill and status art, or a plain one when the asset is no material.
std::shared_ptr<zn::Material> MaterialFromAsset(const std::string& name) {
    // The clone gives each caller its own material, so a later colour change does not reach the
    // loaded asset.
    auto loaded = ZkrvResource::Load<zn::Material>("DynamicArtRes/" + name);
    return loaded ? loaded->Clone() : zn::Material::Create();
}

bool IsNpc(const zn::SceneObject& o) { return o.CompareTag("NPC"); }

CharCtr::Renderers AllOf(const CharCtr::BodyRenderers& r) {
    CharCtr::Renderers all = r.skinned;
    all.insert(all.end(), r.mesh.begin(), r.mesh.end());
    return all;
}

// Copies the list of material pointers, not the materials themselves. A later alpha change on such
// a material therefore shows through the record too, which is why RecoverSkinnedMesh resets the
// alpha after putting the list back.
std::shared_ptr<CharDefaultMaterialData> Remember(const zn::Renderer& renderer) {
    auto record = std::make_shared<CharDefaultMaterialData>();
    record->Object = renderer.OwnerRef();
    record->MeshObjName = renderer.Owner().Name();
    record->mts = renderer.materials;
    return record;
}

// Gives the renderer the materials of the records of its name; the last match wins.
void PutBackByName(zn::Renderer& renderer, const CharCtr::DefaultMaterials& records) {
    // Records are matched by object name, not by identity, so two parts that share a name receive
    // the same list.
    for (const auto& record : records)
        if (record && record->MeshObjName == renderer.Owner().Name()) renderer.materials = record->mts;
}

void SetAlpha(zn::Material& m, float alpha) {
    // The colour is read first so that only its alpha changes and the other channels stay as they
    // are.
    zn::Color c = m.GetColor(kHideColor);
    c.a = alpha;
    m.SetColor(kHideColor, c);
}

// Looks at direct children only; a part nested deeper is not found and gives null.
zn::SceneObject* DirectChild(const zn::SceneObject& parent, const std::string& name) {
    for (zn::SceneObject* child : parent.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

}  // namespace

// A null object yields two empty groups, so callers can loop over the result without a check.
CharCtr::BodyRenderers CharCtr::RenderersUnder(const ObjRef& obj) {
    BodyRenderers out;
    if (!obj) return out;
    for (zn::MeshRenderer* r : obj->GetComponentsInChildren<zn::MeshRenderer>(false)) out.skinned.emplace_back(r);
    return out;
}

// For an NPC with "Hide" each call moves the fade by one step, so the caller has to repeat it
// until the hide material is in place. Every other case swaps all materials in a single call.
void CharCtr::UpdateAllSkinnedMesh(const std::string& name, float time) {
    const BodyRenderers r = RenderersUnder(OwnerRef());
    const MaterialPtr material = MaterialFromAsset(name);
    m_MaterialChangeTime = time;
    // Marks the whole body as changed, which makes RecoverSkinnedMesh use the body's records
    // instead of those of a part.
    m_UpdateMaterialType = -2;
    if (IsNpc(Owner()) && name == "Hide")
        FadeOutSkinnedMesh(-1, m_CharDefaultMaterials, r.skinned, r.mesh, material);
    else
        UpdateSkinnedMesh(m_CharDefaultMaterials, r.skinned, r.mesh, material);
}

// Chooses the records by m_UpdateMaterialType: -2 and -1 stand for the whole body, 1 for
// currentPart, and any other value puts nothing back.
void CharCtr::RecoverSkinnedMesh() {
    m_MaterialChangeTime = 0;
    const DefaultMaterials* records = nullptr;
    BodyRenderers r;
    if (m_UpdateMaterialType == -2 || m_UpdateMaterialType == -1) {
        records = &m_CharDefaultMaterials;
        r = RenderersUnder(OwnerRef());
    } else if (m_UpdateMaterialType == 1) {
        if (!currentPart) return;
        records = &m_CharPartDefaultMaterials;
        r = RenderersUnder(currentPart);
    } else {
        return;
    }
    const bool npc = IsNpc(Owner());
    for (const auto& renderer : AllOf(r)) {
        if (!renderer) continue;
        // Only the remembered materials are shown again; a renderer without a record keeps what it carries
        // (a shared swap material among them) untouched.
        for (const auto& record : *records) {
            if (!record || record->MeshObjName != renderer->Owner().Name()) continue;
            renderer->materials = record->mts;
            // Only an NPC's materials are ever stepped by the fade calls in UpdateAllSkinnedMesh
            // and RecoverFadeOutSkinnerMesh, so only they need their alpha raised back to the
            // shown value.
            if (!npc) continue;
            for (const auto& m : record->mts)
                if (m && m->HasColor(kHideColor)) SetAlpha(*m, kShownAlpha);
        }
    }
}

// The way back from the NPC hide look. The first call prepares the starting point, and each call,
// the first included, moves the alpha up by one step.
void CharCtr::RecoverFadeOutSkinnerMesh(const std::string& name) {
    if (!IsNpc(Owner()) || name != "Hide") return;
    const MaterialPtr material = MaterialFromAsset("Hide");
    if (!m_IsRecoverFadeOut) {
        // A finished fade-out leaves this flag true, and FadeOutSkinnedMesh would then skip all
        // steps and jump straight to its end.
        m_IsFadeOutEnd = false;
        m_IsRecoverFadeOut = true;
        // The default materials must be back before the alpha is lowered, because
        // RecoverSkinnedMesh itself sets them to the shown alpha. The loop below then starts them
        // at 97/255 so that they can fade in.
        RecoverSkinnedMesh();
        for (const auto& renderer : AllOf(RenderersUnder(OwnerRef())))
            if (renderer)
                for (const auto& m : renderer->materials)
                    if (m && m->HasColor(kHideColor)) SetAlpha(*m, kHiddenAlpha);
    }
    const BodyRenderers r = RenderersUnder(OwnerRef());
    FadeOutSkinnedMesh(1, m_CharDefaultMaterials, r.skinned, r.mesh, material);
}

// A second swap while one is in force changes nothing: the first swap's defaults must survive to be put back.
void CharCtr::UpdateSkinnedMesh(DefaultMaterials& list, const Renderers& skinned, const Renderers& mesh,
                                const MaterialPtr& material) {
    if (m_IsFadeOut) return;
    m_IsFadeOut = true;
    list.clear();
    for (const Renderers* group : {&skinned, &mesh})
        for (const auto& renderer : *group) {
            if (!renderer) continue;
            // The record has to be taken before the next line overwrites the list.
            list.push_back(Remember(*renderer));
            // Keeps the number of slots: a renderer with three materials ends with three
            // references to the one shared material.
            renderer->materials.assign(renderer->materials.size(), material);
        }
}

// Advances a fade by one step per call, with a negative type toward the hide look and a positive
// one back to normal. m_IsFadeOut says that the defaults are recorded, and m_IsFadeOutEnd that the
// stepping is over.
void CharCtr::FadeOutSkinnedMesh(int type, DefaultMaterials& list, const Renderers& skinned, const Renderers& mesh,
                                 const MaterialPtr& material) {
    // Defaults are recorded only at the start. During the fade back the flag is still set, so the
    // original records are not replaced by the hide material.
    if (!m_IsFadeOut) {
        m_IsFadeOut = true;
        m_IsFadeOutEnd = false;
        list.clear();
        for (const Renderers* group : {&skinned, &mesh})
            for (const auto& renderer : *group)
                if (renderer) list.push_back(Remember(*renderer));
    }
    if (!m_IsFadeOutEnd) {
        const float step = static_cast<float>(type) * kFadeStep;
        bool done = true;
        for (const Renderers* group : {&skinned, &mesh})
            for (const auto& renderer : *group) {
                if (!renderer) continue;
                for (const auto& m : renderer->materials) {
                    // The first slot without the hide colour ends the work on this renderer. It
                    // does not clear done, so such a renderer never holds up the fade.
                    if (!m || !m->HasColor(kHideColor)) break;
                    // In units of 1/1020 the shown alpha is 508 and the hidden one 388. A first
                    // step with type -1 goes to 507, which is still above 388, so the fade goes
                    // on.
                    const float alpha = m->GetColor(kHideColor).a + step;
                    SetAlpha(*m, alpha);
                    if (type < 0 ? alpha > kHiddenAlpha : alpha < kShownAlpha) done = false;
                }
            }
        // One material short of its limit is enough to wait for another call.
        if (!done) return;
        m_IsFadeOutEnd = true;
    }
    // Once the end is reached, further calls with a negative type just assign the hide material
    // again.
    if (type < 0) {
        ReplaceSkinnedMesh(skinned, mesh, material);
    } else {
        // Needs the records, so it runs before the flags are cleared. It also sets the exact shown
        // alpha where the last step went slightly past it. With m_IsFadeOut false, the next swap
        // may record new defaults.
        RecoverSkinnedMesh();
        m_IsFadeOut = false;
        m_IsRecoverFadeOut = false;
        m_bHideStatue = false;
    }
}

// Records nothing, so the defaults must already have been remembered by the caller.
void CharCtr::ReplaceSkinnedMesh(const Renderers& skinned, const Renderers& mesh, const MaterialPtr& material) {
    for (const Renderers* group : {&skinned, &mesh})
        for (const auto& renderer : *group)
            if (renderer) renderer->materials.assign(renderer->materials.size(), material);
}

// Swaps the materials of one direct child. An unknown part name leaves the material type and the
// time unchanged but clears currentPart.
void CharCtr::UpdatePartSkinnedMesh(const std::string& material, const std::string& part, float changeTime) {
    currentPart = DirectChild(Owner(), part);
    if (!currentPart) return;
    // Sends a later RecoverSkinnedMesh to the part's own records and to currentPart.
    m_UpdateMaterialType = 1;
    m_MaterialChangeTime = changeTime;
    const BodyRenderers r = RenderersUnder(currentPart);
    UpdateSkinnedMesh(m_CharPartDefaultMaterials, r.skinned, r.mesh, MaterialFromAsset(material));
}

// Puts a layer on top of the part's materials instead of replacing them, so the swap records and
// the material type stay out of it.
void CharCtr::AddPartSkinnedMesh(const std::string& material, const std::string& part, float changeTime) {
    currentPart = DirectChild(Owner(), part);
    if (currentPart) AddMaterials(material, changeTime, currentPart);
}

// An entry is identified by object and name together. Asking for the same pair again neither adds
// a second layer nor refreshes its time; the layers are merely rebuilt.
void CharCtr::AddMaterials(const std::string& name, float changeTime, const ObjRef& obj) {
    const bool known = std::any_of(AddMaterialsList.begin(), AddMaterialsList.end(),
                                   [&](const auto& e) { return e && e->objects == obj && e->name == name; });
    if (!known) {
        auto entry = std::make_shared<AddMaterialData>();
        entry->objects = obj;
        entry->name = name;
        entry->material = MaterialFromAsset(name);
        entry->time = changeTime;
        AddMaterialsList.push_back(entry);
    }
    // Works on a copy of the list. Only the first entry takes new defaults, and the later ones
    // build on what it recorded.
    const auto entries = AddMaterialsList;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]) UpdateAddMaterials(i == 0, entries[i]->objects);
}

void CharCtr::AddMaterials(const std::string&, float) {}

// Takes out the first entry with this name, whichever object it belongs to, and rebuilds that
// object's materials from the remaining entries.
void CharCtr::RemoveMaterials(const std::string& name) {
    const auto it = std::find_if(AddMaterialsList.begin(), AddMaterialsList.end(),
                                 [&](const auto& e) { return e && e->name == name; });
    if (it == AddMaterialsList.end()) return;
    const std::shared_ptr<AddMaterialData> entry = *it;
    AddMaterialsList.erase(it);
    if (entry->objects) UpdateAddMaterials(false, entry->objects);
}

void CharCtr::UpdateAddMaterials(bool isDefault, const ObjRef& obj) {
    const Renderers renderers = AllOf(RenderersUnder(obj));
    // The defaults go back first, so layers do not pile up over repeated rebuilds. With default
    // "body" and layers A and B the result is A, B, body; after A is removed it is B, body, not B,
    // A, B, body.
    if (!m_CharDefaultMaterials.empty())
        for (const auto& renderer : renderers)
            if (renderer) PutBackByName(*renderer, m_CharDefaultMaterials);
    if (isDefault) {
        m_CharDefaultMaterials.clear();
        for (const auto& renderer : renderers)
            if (renderer) m_CharDefaultMaterials.push_back(Remember(*renderer));
    }
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        std::vector<MaterialPtr> materials;
        for (const auto& entry : AddMaterialsList)
            if (entry) materials.push_back(entry->material);
        // The layers come first in list order, and the renderer's own materials follow them.
        materials.insert(materials.end(), renderer->materials.begin(), renderer->materials.end());
        renderer->materials = std::move(materials);
    }
}

void CharCtr::InvisiableSkinnedMesh() {
    m_IsInvisiableShader = true;
    const BodyRenderers r = RenderersUnder(OwnerRef());
    for (const auto* group : {&r.skinned, &r.mesh})
        for (const auto& renderer : *group) {
            // Renderers that are already off are not recorded, so VisiableSkinnedMesh will not
            // switch on something that was hidden for another reason. It also makes a second call
            // harmless.
            if (!renderer || !renderer->Enabled()) continue;
            renderer->SetEnabled(false);
            auto entry = std::make_shared<CharMaterialType>();
            entry->type = group == &r.skinned ? "SkinnedMeshRenderer" : "MeshRenderer";
            entry->obj = renderer->OwnerRef();
            m_InvisiableMaterials.push_back(entry);
        }
}

void CharCtr::VisiableSkinnedMesh() {
    m_IsInvisiableShader = false;
    // Entries whose object is gone have to leave first, because the loop below dereferences each
    // one.
    std::erase_if(m_InvisiableMaterials, [](const auto& e) { return !e || !e->obj; });
    for (const auto& entry : m_InvisiableMaterials)
        if (auto* renderer = entry->obj->GetComponent<zn::MeshRenderer>()) renderer->SetEnabled(true);
    m_InvisiableMaterials.clear();
}

// Switches every body renderer without keeping a record, unlike the pair above, so it also shows
// renderers that were off before.
void CharCtr::Visable(bool visable) {
    for (const auto& renderer : RenderersUnder(OwnerRef()).skinned)
        if (renderer) renderer->SetEnabled(visable);
}

void CharCtr::BodyAddMaterial(const std::string& name, float time) {
    const MaterialPtr material = MaterialFromAsset(name);
    // The list of children is copied up front because BodyAddMaterialOne adds its copies beside
    // the originals. Looping over the live list could reach those copies and copy them again.
    const std::vector<zn::SceneObject*> children = Owner().Children();
    for (zn::SceneObject* child : children) {
        if (!child->ActiveSelf() || child->Name().starts_with("Zirireve_weapon")) continue;
        for (const auto& renderer : RenderersUnder(child).skinned)
            if (renderer) BodyAddMaterialOne(renderer->OwnerRef(), material, name, time);
    }
}

void CharCtr::BodyAddMaterialOne(const ObjRef& obj, const MaterialPtr& material, const std::string&, float time) {
    if (!obj) return;
    zn::SceneObject& copy = zn::SceneObject::Clone(*obj, obj->Parent());
    if (auto* renderer = copy.GetComponent<zn::MeshRenderer>())
        renderer->materials.assign(renderer->materials.size(), material);
    // The object and its time share one index in the two lists, so entries must be added and
    // removed in both together.
    BodyObjList.emplace_back(&copy);
    BodyTimeList.push_back(time);
}

// Starts from an empty list on each call, so a repeated call leaves no duplicates.
void CharCtr::CreateCharRecordAllRender() {
    charRenderers.clear();
    for (zn::Renderer* r : Owner().GetComponentsInChildren<zn::Renderer>(true)) charRenderers.emplace_back(r);
}

// Only stores the schedule in the state record; no after-image is made in this call.
void CharCtr::ContinuingIllusion(float LaunchTime, int FreamInterval, float IllusionLifeTime) {
    CharStatesParams& s = zn::Deref(m_CharStatesParams.get(), "state record");
    s.m_LaunchIllusionLastTime = LaunchTime;
    s.m_LaunchIllusionFreamInterval = FreamInterval;
    s.m_IllusionLifeTime = IllusionLifeTime;
}

// A copy that cannot hold a pose is of no use as an after-image and goes at once, so that none piles up.
void CharCtr::LauchIllusion(float LastTime) {
    zn::SceneObject& self = Owner();
    zn::SceneObject& copy = zn::SceneObject::Clone(self, self.Position(), self.Rotation());
    // A small shift along z keeps the copy from lying exactly on the character.
    copy.Translate({0, 0, 0.1f});
    copy.SetName(self.Name() + "_Illusion");
    auto* copyAnimator = copy.GetComponent<zn::Animator>();
    if (!copyAnimator) {
        if (LGame::ShowLogInfo) zn::Log::Info("the after-image of {} has no animation state machine", self.Name());
        zn::SceneObject::DestroyNow(copy);
        return;
    }
    const std::string clip = GetCurrentPlayingAnimationClip();
    float time = ani ? ani->GetCurrentStateInfo().normalizedTime : 0.f;
    // A looping state counts its rounds in the whole part: 2.3 means 0.3 into the third round, and
    // only that fraction is a position in the clip.
    if (time > 1) time -= std::floor(time);
    if (copyAnimator->HasState(zn::Animator::StringToHash(clip))) copyAnimator->Play(clip, time);
    if (clip == "Run") copyAnimator->SetInt("Moving", 1);
    // Freezes the copy in the pose chosen above; the speed of the character itself is not
    // affected.
    copyAnimator->Speed = 0;
    copy.AddComponent<IllusionCtr>().Init(LastTime);
}

namespace {

// Searches depth first and includes the root itself, so with duplicate names the first one met
// wins.
zn::SceneObject* FindBelow(zn::SceneObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (zn::SceneObject* child : root.Children())
        if (zn::SceneObject* found = FindBelow(*child, name)) return found;
    return nullptr;
}

// Pairs the bones by name rather than by position in the tree, so the two skeletons may differ in
// structure. A bone without a partner is skipped, but its children are still visited.
void CopyPoses(const zn::SceneObject& from, zn::SceneObject& targetRoot, bool isRoot) {
    zn::SceneObject* to = isRoot ? &targetRoot : FindBelow(targetRoot, from.Name());
    if (to) {
        // Local values are copied, so the target skeleton takes the pose while its parents keep
        // their own place.
        to->SetLocalPosition(from.LocalPosition());
        to->SetLocalRotation(from.LocalRotation());
        to->SetLocalScale(from.LocalScale());
    }
    for (const zn::SceneObject* child : from.Children()) CopyPoses(*child, targetRoot, false);
}

}  // namespace

// Starts at the "Bip001" child of both objects and does nothing if either lacks it, so everything
// above that bone stays as it was.
void CharCtr::CopySkeletonPosition(const ObjRef& source, const ObjRef& target) {
    if (!source || !target) return;
    zn::SceneObject* from = source->FindChild("Bip001");
    zn::SceneObject* to = target->FindChild("Bip001");
    if (!from || !to) return;
    CopyPoses(*from, *to, true);
}
