// The character pool: building it from a gate's templates, handing characters out and stripping them on return.
#include "characters/CharPoolManager.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "Model/Logic/gate/LMapStatus.h"
#include "app/App.h"
#include "characters/CharColliderTriggerCtr.h"
#include "characters/CharCtr.h"
#include "characters/CharHeadTriggerCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharMaterialCtr.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/TouchWallTriggerCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CutoffCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "npc/CharPartCtr.h"
#include "presentation/SpringBone.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "ui/controls/Control_BattlePanels.h"
#include "world/GateController.h"

using Model::Logic::LMapStatus;

namespace {

template <class... T>
bool IsAnyOf(const zn::Component& c) {
    // The fold stops at the first match, and dynamic_cast also accepts classes derived from a
    // listed type, so a subclass of a kept component is kept too.
    return (... || (dynamic_cast<const T*>(&c) != nullptr));
}

// The object itself and, below it, the descendants that are active, in hierarchy order.
void CollectActive(zn::SceneObject& obj, std::vector<zn::SceneObject*>& out) {
    // The starting object is added without an activity check; only descendants are tested. An
    // inactive child hides its whole subtree from the walk, even children that are active
    // themselves.
    out.push_back(&obj);
    for (zn::SceneObject* child : obj.Children())
        if (child && child->ActiveSelf() && !child->IsDestroyed()) CollectActive(*child, out);
}

// Destroys, at the end of the frame, every script component of the object and its active descendants that the
// reset does not keep.
void StripScripts(zn::SceneObject& obj, CharPoolManager::Keep keep) {
    std::vector<zn::SceneObject*> objects;
    CollectActive(obj, objects);
    for (zn::SceneObject* o : objects) {
        // The components to remove are gathered before the first Destroy call, so the component
        // list is not being walked while destruction is requested.
        std::vector<zn::Component*> doomed;
        for (const auto& c : o->Components())
            if (c && !c->IsDestroyed() && !CharPoolManager::IsKept(*c, keep)) doomed.push_back(c.get());
        for (zn::Component* c : doomed) zn::SceneObject::Destroy(*c);
    }
}

// The size test comes first because the subtraction is unsigned and would wrap for a name shorter
// than the suffix. "Wolf_Goust" has 10 characters and the suffix 6, which leaves "Wolf"; a name
// without the suffix is not touched.
void RemoveSuffix(zn::SceneObject& obj, std::string_view suffix) {
    const std::string& name = obj.Name();
    if (name.size() >= suffix.size() && std::string_view(name).substr(name.size() - suffix.size()) == suffix)
        obj.SetName(name.substr(0, name.size() - suffix.size()));
}

// The common part of every reset before parking: drops the clone and caster suffixes, ends the attached effects,
// sounds and hit flash, shows the hidden children again, puts the saved dissolve thresholds back, strips the
// components the reset does not keep and takes the object off the gate's list.
void Prepare(const zn::Ref<zn::SceneObject>& charObj, CharPoolManager::Keep keep) {
    zn::SceneObject& obj = *charObj;
    const std::string& name = obj.Name();
    // One suffix at most is dropped here: "Wolf_Caster_Goust" becomes "Wolf_Caster". The trimmed
    // name is also the key for the gate list lookup at the end, so this has to come before it.
    if (name.ends_with("_Goust"))
        RemoveSuffix(obj, "_Goust");
    else if (name.ends_with("_Caster"))
        RemoveSuffix(obj, "_Caster");

    if (auto* ctr = obj.GetComponent<CharCtr>()) {
        ctr->RemoveAllEffect();
        ctr->RemoveAllSoundEffect();
        ctr->ClearHitMaterial();
    }

    // Only direct children are shown again; deeper objects keep their own state. It happens before
    // the stripping because that walk skips inactive children, whose scripts would otherwise stay
    // on.
    const std::vector<zn::SceneObject*> children = obj.Children();
    for (zn::SceneObject* child : children)
        if (child && !child->IsDestroyed() && !child->ActiveSelf()) child->SetActive(true);

    if (const auto* cutoff = obj.GetComponent<CutoffCtr>()) {
        // Thresholds are matched by position alone: the index advances only for materials that
        // have "_Cutoff", across all skinned renderers in turn. With saved values 0.5 and 0.2, the
        // first two such materials get them and the rest keep theirs. Reordering renderers or
        // materials would shift the assignment.
        size_t next = 0;
        const auto renderers = CharCtr::RenderersUnder(charObj).skinned;
        for (const auto& r : renderers) {
            if (next >= cutoff->StartCutoff.size()) break;
            if (!r) continue;
            for (const auto& m : r->materials) {
                if (next >= cutoff->StartCutoff.size()) break;
                if (!m || !m->HasProperty("_Cutoff")) continue;
                m->SetFloat("_Cutoff", cutoff->StartCutoff[next++]);
            }
        }
    }

    StripScripts(obj, keep);

    if (GateController* gate = LMapStatus::GateObjController.Get()) {
        auto& list = gate->allObjList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].first == obj.Name()) {
                // Entries are found by name, not by object, and only the first match is erased;
                // the loop ends at once because the erase shifts the later indices.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
}

}  // namespace

// The tests run from the widest rule to the narrowest. A component no rule names is dropped, so a
// new script type that must survive a reset has to be added to the fitting list here.
bool CharPoolManager::IsKept(const zn::Component& component, Keep keep) {
    // The engine's own parts (bodies, colliders, renderers, the state machine) are not scripts: no reset takes
    // them.
    if (zn::detail::IsEngineType(typeid(component))) return true;
    if (IsAnyOf<TouchWallTriggerCtr, LandingTriggerCtr, ClimbTriggerCtr, CharHeadTriggerCtr, CharColliderTriggerCtr,
                SpringBone, SpringBoneCollider, CharPartCtr>(component))
        return true;
    // For a return to the pool the decision ends here, so even the character controller goes; the
    // two dying resets continue to the lists below.
    if (keep == Keep::DestroyChar) return false;
    if (IsAnyOf<CharCtr, CharSkillCtr, CharInstanceModel, CharActionCallBacks>(component)) return true;
    return keep == Keep::PreparingToDestroy2 && IsAnyOf<AreaDetectionCtr, CharMaterialCtr>(component);
}

// Does nothing without a gate root or a direct child with the expected name; the first such child
// is used.
void CharPoolManager::LoadGateCharToPool(GateController& gateController) {
    zn::SceneObject* root = gateController.GateRoot();
    if (!root) return;
    zn::SceneObject* resources = nullptr;
    for (zn::SceneObject* child : root->Children())
        if (child && child->Name() == "CharResourcePool") {
            resources = child;
            break;
        }
    if (!resources) return;

    zn::SceneObject& poolRoot = CharsPool.CreateOrGetPoolManager(CharPoolName);
    if (GameApp* app = GameApp::Instance.Get())
        if (zn::SceneObject* holder = app->objectpool.Get()) poolRoot.SetParent(holder);
    CharsPool.LoadPools(CharPoolName, CharPoolSize, resources);
    // The templates' parent is destroyed only after LoadPools has been given it to read from.
    zn::SceneObject::Destroy(*resources);
}

// Undoes what parking or play left on the body: physics drives it again, the animation runs at
// normal speed, and the colliders on the object itself, not those of its children, are enabled.
zn::Ref<zn::SceneObject> CharPoolManager::CreateChar(std::string_view name) {
    zn::SceneObject* obj = CharsPool.SpawnObject(name, nullptr);
    if (!obj) return {};
    if (auto* body = obj->GetComponent<zn::Rigidbody>()) body->IsKinematic = false;
    if (auto* animator = obj->GetComponent<zn::Animator>()) animator->Speed = 1;
    if (auto* ctr = obj->GetComponent<CharCtr>()) {
        ctr->VisiableSkinnedMesh();
        ctr->ClearHitMaterial();
    }
    for (auto* collider : obj->GetComponents<zn::Collider>()) collider->SetEnabled(true);
    // The engine draws no shadows, so the renderers' shadow settings have nothing to set.
    return obj;
}

void CharPoolManager::DestroyChar(const zn::Ref<zn::SceneObject>& charObj) {
    if (!charObj || charObj->IsDestroyed()) return;
    // Makes a second return of the same character harmless: without it, an object already parked
    // would be reset and despawned again.
    if (CharsPool.IsInPool(charObj.Get())) return;
    if (auto* body = charObj->GetComponent<zn::Rigidbody>()) {
        body->SetVelocity(zn::Vec3(0));
        body->IsKinematic = true;
    }
    // Everything that needs the controller is done before the reset below, which marks the
    // controller itself for destruction. The blood strip is ended here because it is reached
    // through that controller.
    if (auto* ctr = charObj->GetComponent<CharCtr>()) {
        ctr->VisiableSkinnedMesh();
        ctr->ClearHitMaterial();
        ctr->Visable(true);
        if (Control_MonstersBloodStrip* strip = ctr->monstersBloodStrip.Get()) strip->DestorySelf();
    }
    PreparingToDestroy(charObj);
    CharsPool.DespawnObject(charObj);
}

void CharPoolManager::DestroyAll() {
    // Works on its own copy of the list, since each DestroyChar call takes an object out of play.
    // The check in the loop covers objects destroyed in the meantime.
    const std::vector<zn::Ref<zn::SceneObject>> inPlay = CharsPool.ListAllNotDespawnObject();
    for (const auto& obj : inPlay)
        if (obj && !obj->IsDestroyed()) DestroyChar(obj);
}

void CharPoolManager::PreparingToDestroy(const zn::Ref<zn::SceneObject>& charObj) {
    if (!charObj || charObj->IsDestroyed()) return;
    Prepare(charObj, Keep::DestroyChar);
}

void CharPoolManager::PreparingToDestroy2(const zn::Ref<zn::SceneObject>& charObj) {
    if (!charObj || charObj->IsDestroyed()) return;
    Prepare(charObj, Keep::PreparingToDestroy2);
}

// Lighter than the other two resets: effects, sounds, hidden children, dissolve thresholds and the
// gate's list are left alone. The suffixes are tested one after the other, so "Wolf_Caster_Goust"
// ends as "Wolf", where the other resets stop at "Wolf_Caster".
void CharPoolManager::ClearScripts(const zn::Ref<zn::SceneObject>& charObj) {
    if (!charObj || charObj->IsDestroyed()) return;
    zn::SceneObject& obj = *charObj;
    if (obj.Name().ends_with("_Goust")) RemoveSuffix(obj, "_Goust");
    if (obj.Name().ends_with("_Caster")) RemoveSuffix(obj, "_Caster");
    StripScripts(obj, Keep::ClearScripts);
}
