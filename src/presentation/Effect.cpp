// Playing effects by name: the one entrance for hits, skills, statuses, characters and pages.
#include "presentation/Effect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharCtr.h"
#include "combat/GravityDamageCtr.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectMgr.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;
using ObjRef = Effect::ObjRef;

namespace {

// The heroine's step and jump dust does not show in water.
constexpr std::array<std::string_view, 5> kDryOnlyEffects = {"Kessra_landing_1", "Kessra_run_1", "kessra_jumpS23",
                                                             "Kessra_jump2", "Kessra_jump1"};
// A following effect shown over a character's box sits this far above the box's top.
constexpr float kBoxTopGap = 0.2f;

void LogInfo(std::string_view text, std::string_view name) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}{}", text, name);
}

CharCtr* CharOf(const ObjRef& obj) { return obj ? obj->GetComponent<CharCtr>() : nullptr; }

// The first active piece of the object (itself first, then its descendants in tree order) with that name.
zn::SceneObject* FindActivePiece(zn::SceneObject& obj, const std::string& name) {
    if (!obj.ActiveInHierarchy()) return nullptr;
    if (obj.Name() == name) return &obj;
    for (zn::SceneObject* child : obj.Children())
        if (zn::SceneObject* found = FindActivePiece(*child, name)) return found;
    return nullptr;
}

float BoxHeight(const ObjRef& obj) {
    auto* box = obj->GetComponent<zn::BoxCollider>();
    return box ? box->Size.y : 0.f;
}

bool HasBox(const ObjRef& obj) { return obj->GetComponent<zn::BoxCollider>() != nullptr; }

// The registry drives the effects that do not follow the game clock; without it the effect plays on, unknown.
ObjRef RegisterAndReturn(const ObjRef& effect, bool IsUnScale, const std::string& name) {
    EffectMgr* registry = SharedBattleCtr::GetSharedEffectMgr();
    if (!registry) {
        LogInfo("Can not find EffectMar in SharedBattleCtr:", name);
        return {};
    }
    registry->AddEffToManager(effect, !IsUnScale);
    return effect;
}

// A character faces right or left: its effects turn to match, whatever the turn in between.
zn::Vec3 FacingOf(const zn::SceneObject& obj) {
    const float a = std::fmod(obj.LocalEuler().y + 720.f, 360.f);
    const bool right = (a >= 0 && a < 90) || (a > 270 && a <= 360);
    return right ? zn::Vec3(0, 0, 0) : zn::Vec3(0, 180, 0);
}

// The path of names from root down to piece ("" for the root itself).
std::string RelativePath(const zn::SceneObject& root, const zn::SceneObject& piece) {
    std::vector<std::string> names;
    for (const zn::SceneObject* o = &piece; o && o != &root; o = o->Parent()) names.push_back(o->Name());
    std::reverse(names.begin(), names.end());
    return zn::text::Join(names, "/");
}

// Spreads one copy's particles over a body part: the effect emits from the box of the part's shape and goes along
// with the part (EffectCtr follows it each frame) without becoming its child, so that the pooled copy outlives the
// character and keeps its own scale and parent. Sizes come from the template each time, so a pooled copy does not
// grow with every use.
void SpreadOverPart(zn::SceneObject& effect, zn::SceneObject& part, const zn::MeshRenderer& mesh,
                    const std::string& name, float sizeScale) {
    if (auto* ctr = effect.GetComponent<EffectCtr>()) ctr->FollowPart(part);
    const zn::Vec3 surface = zn::MeshRenderer::LocalBounds(mesh.shape).extents * 2.f * part.LossyScale();
    zn::SceneObject* templ = EffectPoolManager::EffectPool.FindPool(name)
                                 ? EffectPoolManager::EffectPool.FindPool(name)->GetTemplate()
                                 : nullptr;
    for (zn::ParticleSystem* system : effect.GetComponentsInChildren<zn::ParticleSystem>(false)) {
        float baseSize = system->startSize;
        if (templ) {
            const std::string path = RelativePath(effect, system->Owner());
            const zn::SceneObject* source = path.empty() ? templ : templ->FindChild(path);
            if (auto* templateSystem = source ? source->GetComponent<zn::ParticleSystem>() : nullptr)
                baseSize = templateSystem->startSize;
        }
        system->shape = zn::ParticleShape::Box;
        system->boxSize = surface;
        system->startSize = baseSize * sizeScale;
    }
}

}  // namespace

bool Effect::IsPlayerEffect(const ObjRef& obj) { return obj && obj->CompareTag("Player"); }

ObjRef Effect::PlayEffectByBindObj(const std::string& EffPrefabName, const ObjRef& GameObjectPos, bool IsFollow,
                                   bool IsUnScale, const std::optional<std::string>& pointName, int effType,
                                   int skillID, float delayTime, bool showBoxTop, bool skillEndDestroy) {
    if (!GameObjectPos) return {};
    CharCtr* character = CharOf(GameObjectPos);
    std::string name = EffPrefabName;
    if (name == "@Run" && character)
        name = character->m_RoleName + "_Run_" + zn::EnumName(character->CurrentGroundType);
    if (character && character->InWater)
        for (std::string_view dry : kDryOnlyEffects)
            if (name == dry) return {};

    zn::SceneObject& obj = *GameObjectPos;
    const std::string point = pointName.value_or("");
    zn::SceneObject* piece = point.empty() ? nullptr : FindActivePiece(obj, point);
    zn::SceneObject* anchor = piece ? piece : &obj;
    // A following effect does not ride on a piece that plays particles of its own.
    if (IsFollow && piece && piece->GetComponent<zn::ParticleSystem>()) anchor = &obj;

    const bool playerEffect = IsPlayerEffect(GameObjectPos);
    const ObjRef effect =
        EffectPoolManager::CreateEffect(name, IsFollow ? ObjRef(anchor) : ObjRef(), anchor->Position(), playerEffect);
    if (!effect) {
        LogInfo("No Effect Res: ", name);
        return {};
    }
    auto* ctr = effect->GetComponent<EffectCtr>();
    if (!ctr) {
        LogInfo("No Effect Ctr Script in Effect: ", name);
        return {};
    }
    if (effType > 0 && character) character->AddEffect(skillID, delayTime, effect, effType, skillEndDestroy);
    ctr->CasterId = skillID;
    ctr->isPlayerEffect = playerEffect;

    if (IsFollow) {
        if (showBoxTop && character && HasBox(GameObjectPos)) {
            zn::Vec3 local = effect->LocalPosition();
            local.y += BoxHeight(GameObjectPos) + kBoxTopGap;
            effect->SetLocalPosition(local);
        }
    } else {
        zn::Vec3 position = anchor->Position();
        if (showBoxTop && character && HasBox(GameObjectPos)) position.y += BoxHeight(GameObjectPos);
        effect->SetPosition(position);
        if (obj.CompareTag("Player") || obj.CompareTag("NPC"))
            effect->SetLocalScale(effect->LocalScale() * obj.LocalScale().y);
        if (character)
            effect->SetLocalEuler(FacingOf(obj));
        else
            effect->SetRotation(obj.Rotation());
    }
    if (auto* keep = effect->GetComponent<KeepTheAngleUnchanged>()) keep->initAngle = effect->Euler();
    // An effect played on a gravity field's damage area ends with it.
    if (auto* well = obj.GetComponent<GravityDamageCtr>()) well->list.push_back(effect);
    return RegisterAndReturn(effect, IsUnScale, name);
}

ObjRef Effect::PlayEffectByWorldPos(const std::string& EffPrefabName, zn::Vec3 worldPos, const ObjRef& targetObj,
                                    bool IsUnScale, bool forword, int skillID, float delayTime, bool isStatus) {
    const bool playerEffect = IsUnScale || IsPlayerEffect(targetObj);
    const ObjRef effect = EffectPoolManager::CreateEffect(EffPrefabName, {}, worldPos, playerEffect);
    auto* ctr = effect ? effect->GetComponent<EffectCtr>() : nullptr;
    if (!ctr) {
        LogInfo("Can not Create Effect from prefab: ", EffPrefabName);
        return {};
    }
    if (CharCtr* character = CharOf(targetObj))
        character->AddEffect(skillID, delayTime, effect, isStatus ? 2 : 1, false);
    ctr->isPlayerEffect = playerEffect;
    ctr->CasterId = skillID;
    if (!forword) effect->SetLocalEuler(effect->LocalEuler() - zn::Vec3(0, 180, 0));
    return RegisterAndReturn(effect, IsUnScale, EffPrefabName);
}

namespace {

// The view and screen requests: the camera turns the point into the world, then the owner records the effect.
template <class ToWorld>
ObjRef PlayAtCameraPoint(const std::string& name, const ObjRef& Obj, bool IsUnScale, int skillID, float delayTime,
                         const ToWorld& toWorld) {
    zn::SceneObject* rig = Model::Logic::LWeather::GateCameraObj.Get();
    zn::Camera* camera = rig ? rig->GetComponent<zn::Camera>() : nullptr;
    if (!camera) {
        LogInfo("Can not find Camera Component in Main Camera", "");
        return {};
    }
    const ObjRef effect = EffectPoolManager::CreateEffect(name, {}, toWorld(*camera), Effect::IsPlayerEffect(Obj));
    if (!effect) {
        LogInfo("Can not Create Effect from prefab: ", name);
        return {};
    }
    if (Obj) {
        if (CharCtr* character = CharOf(Obj)) character->AddEffect(skillID, delayTime, effect, 1, false);
        if (auto* ctr = effect->GetComponent<EffectCtr>()) {
            ctr->CasterId = skillID;
            ctr->isPlayerEffect = Effect::IsPlayerEffect(Obj);
        }
    }
    return RegisterAndReturn(effect, IsUnScale, name);
}

}  // namespace

ObjRef Effect::PlayEffectByViewPos(const std::string& EffPrefabName, zn::Vec3 viewPos, const ObjRef& Obj,
                                   bool IsUnScale, int skillID, float delayTime) {
    return PlayAtCameraPoint(EffPrefabName, Obj, IsUnScale, skillID, delayTime,
                             [&](const zn::Camera& c) { return c.ViewportToWorldPoint(viewPos); });
}

ObjRef Effect::PlayEffectByScreenPos(const std::string& EffPrefabName, zn::Vec3 ScreenPos, const ObjRef& Obj,
                                     bool IsUnScale, int skillID, float delayTime) {
    return PlayAtCameraPoint(EffPrefabName, Obj, IsUnScale, skillID, delayTime,
                             [&](const zn::Camera& c) { return c.ScreenToWorldPoint(ScreenPos); });
}

void Effect::PlayEffectbyCharPart(const std::string& EffPrefabName, const ObjRef& targetObj, bool IsUnScale, int layer,
                                  int skillID, float delayTime, bool isStatus) {
    CharCtr* character = CharOf(targetObj);
    if (!character) {
        if (LGame::ShowLogInfo) zn::Log::Info("对象{}缺少CharCtr!", targetObj ? targetObj->Name() : std::string());
        return;
    }
    for (const auto& row : Model::Logic::LObjectIndex::ListFBXEffectByCharName(character->m_RoleName)) {
        zn::SceneObject* part = targetObj->FindChild(row->PartName);
        const zn::MeshRenderer* mesh = part ? part->GetComponent<zn::MeshRenderer>() : nullptr;
        if (!mesh) continue;
        const ObjRef effect =
            PlayEffectByWorldPos(EffPrefabName, zn::Vec3(0), targetObj, IsUnScale, true, skillID, delayTime, isStatus);
        if (!effect) continue;
        SpreadOverPart(*effect, *part, *mesh, EffPrefabName, row->ParticleSizeScale);
        if (auto* ctr = effect->GetComponent<EffectCtr>()) {
            ctr->ParticleScale = row->ParticleScale;
            ctr->currentLayer = layer;
            ctr->UpdateLayerRateCount(layer);
        }
    }
}

void Effect::AutoPlayOnHitEffect(const std::string& AttMaterial, const std::string& HitMaterial, zn::Vec3 effpos,
                                 const ObjRef& hitObj, bool forword, bool isHeavyBlow) {
    std::string name = "Hit" + AttMaterial + "To" + HitMaterial;
    if (isHeavyBlow) name += "_big";
    PlayEffectByWorldPos(name, effpos, hitObj, false, forword, 0, 0, false);
}

// A killing hit shows the ordinary hit effect only.
void Effect::AutoPlayOnHitDeadEffect(const std::string&, const std::string&, zn::Vec3, const ObjRef&, bool) {}
