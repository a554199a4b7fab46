// World-object events: obstacles, fields, slings, body parts, robot ball and scene objects.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "characters/PlayerStopCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/LifeTimeCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "presentation/Effect.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

using Model::Entity::CampType;
using Model::Logic::LGame;

namespace {

using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;

// ClearSkillArea acts only on objects of this layer.
constexpr int kCharacterLayer = 8;

// Silent unless ShowLogInfo is on, so an event rejected for its parameters may leave no trace. The
// text is passed as an argument and not as the format, so braces in an object name are not read as
// placeholders.
void LogInfo(const std::string& text) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

// The scene object of the component that runs the event: the character, the caster of a missile, or the area.
ObjRef LauncherOf(const EventInput& in) { return in.behaviour ? in.behaviour->OwnerRef() : ObjRef(); }

// Checks the number of parameters, not their content; an empty text still counts.
bool HasAtLeast(const SkillEventAnalysisInfo& info, size_t count) { return info.EventParams.size() >= count; }

// Parameters that a kind reads only when the list is long enough and the text is not empty.
std::string TextOr(const SkillEventAnalysisInfo& info, int idx, const std::string& def) {
    return info.HasParam(idx, true) ? info.GetEventParams<std::string>(idx) : def;
}
bool BoolOr(const SkillEventAnalysisInfo& info, int idx, bool def) {
    return info.HasParam(idx, true) ? info.GetEventParams<bool>(idx) : def;
}
float FloatOr(const SkillEventAnalysisInfo& info, int idx, float def) {
    return info.HasParam(idx, true) ? info.GetEventParams<float>(idx) : def;
}

// A missing object, model or role record gives None, so callers need no checks of their own before
// asking for a side.
CampType SideOf(const ObjRef& obj) {
    if (obj)
        if (auto* model = obj->GetComponent<CharInstanceModel>(); model && model->RoleStatus)
            return model->RoleStatus->SideNum;
    return CampType::None;
}

bool IsListed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void RunObstacle(const EventInput& in) {
    const auto& info = *in.info;
    if (!HasAtLeast(info, 5)) return LogInfo("Invaild Obstacle Params");
    SkillEventsAct::Obstacle(in.ActChar, LauncherOf(in), info.GetEventParams<float>(0),
                             info.GetEventParams<std::string>(1), info.GetEventParams<bool>(2),
                             info.GetEventParams<std::string>(3), info.GetEventParams<bool>(4));
}

// The first four parameters are required, the rest fall back to defaults. They are not handed over
// in index order: 2 goes before 1, and 9 before 7 and 8. When changing this call, match each index
// to its slot in ObstacleBaseOnSide and not to its neighbours.
void RunObstacleBaseOnSide(const EventInput& in) {
    const auto& info = *in.info;
    if (!HasAtLeast(info, 4)) return LogInfo("Invaild ObstacleBaseOnSide Params");
    SkillEventsAct::ObstacleBaseOnSide(in.ActChar, LauncherOf(in), info.GetEventParams<float>(0),
                                       info.GetEventParams<bool>(2), info.GetEventParams<std::string>(1),
                                       info.GetEventParams<bool>(3), BoolOr(info, 4, false), TextOr(info, 5, ""),
                                       TextOr(info, 6, ""), TextOr(info, 9, ""), FloatOr(info, 7, 0),
                                       FloatOr(info, 8, 0), info.GetEventParams<std::string>(10, std::string()));
}

// Passes the actor itself and not LauncherOf, because the body parts are searched among the
// actor's children.
void RunObstacleOnBossPart(const EventInput& in) {
    const auto& info = *in.info;
    if (!HasAtLeast(info, 2)) return LogInfo("Invaild ObstacleOnBossPart Params");
    SkillEventsAct::ObstacleOnBossPart(in.ActChar, info.GetEventParams<float>(0), info.GetEventParams<std::string>(1));
}

// One marker per character: an area object from the pool, hung under the actor where the template places it,
// with its area switched off. The marker's own life runs from then on.
void PlayObstacleEffect(const EventInput& in) {
    const auto& info = *in.info;
    if (!HasAtLeast(info, 3))
        return LogInfo("Invaild PlayObstacleEffect Params in GameObject: " + std::to_string(info.SkillID) + "_" +
                       std::to_string(info.EventFrameID));
    const std::string name = info.GetEventParams<std::string>(0);
    const std::string effect = info.GetEventParams<std::string>(1);
    const float life = info.GetEventParams<float>(2);
    const ObjRef& actor = in.ActChar;
    // Checked before Create, so a second event on a character that already has a marker does not
    // take an object from the pool for nothing.
    if (!actor || actor->GetComponentInChildren<TriggerObstacleEffectCtr>(true)) return;
    const ObjRef obj = SkillAreaPoolManager::Create(name);
    if (!obj) return;
    // The pose is read before the parent changes and then written back as a local pose, so the
    // template's position becomes an offset from the actor: a template at (0, 1, 0) ends up at
    // local (0, 1, 0) under it.
    const zn::Vec3 position = obj->Position();
    const zn::Vec3 angles = obj->LocalEuler();
    obj->SetParent(actor.Get(), false);
    obj->SetLocalPosition(position);
    obj->SetLocalEuler(angles);
    auto* marker = obj->GetComponent<TriggerObstacleEffectCtr>();
    // An object from the pool may still have its marker from earlier use, so one is added only if
    // none is found.
    if (!marker) marker = &obj->AddComponent<TriggerObstacleEffectCtr>();
    if (auto* area = obj->GetComponent<AreaDetectionCtr>()) area->SetEnabled(false);
    // These fields are written on each use, so a reused marker does not keep its former caster,
    // effect or lifetime.
    marker->Caster = actor;
    marker->EffectName = effect;
    marker->m_LifeTime = life;
}

// A trigger under the actor, cloned from the template where it places it, that ends the missile on contact with one
// of the layers listed. A list that is missing or holds no layer number makes nothing.
void AddCollisionDestroy(const EventInput& in) {
    const auto& info = *in.info;
    const std::string name = info.GetEventParams<std::string>(0);
    const std::string text = info.GetEventParams<std::string>(1);
    std::vector<int> layers;
    for (const std::string& item : zn::text::Split(text, '|')) {
        int layer = 0;
        // One bad item rejects the whole list: "8|x|9" makes no trigger, not one for layers 8 and
        // 9.
        if (!Utility::TryToInt(item, layer))
            return LogInfo("AddCollisionDestroy: \"" + text + "\" is no list of layer numbers");
        layers.push_back(layer);
    }
    if (!in.ActChar) return;
    const std::shared_ptr<zn::SceneObject> source = ZkrvResource::Load(std::string("Prefabs/SkillArea/") + name);
    if (!source) return LogInfo("AddCollisionDestroy Can not find SkillArea Object named: " + name);
    zn::SceneObject& obj = zn::SceneObject::Clone(*source, in.ActChar.Get(), false);
    // The template's position is applied as a local one, so it acts as an offset from the actor.
    // Rotation and scale are local on both sides.
    obj.SetLocalPosition(source->Position());
    obj.SetLocalRotation(source->LocalRotation());
    obj.SetLocalScale(source->LocalScale());
    auto& trigger = obj.AddComponent<CollisionDestroyTrigger>();
    trigger.myCamp = in.skillCaster ? SideOf(in.skillCaster) : CampType{};  // side 0 without a skill caster
    // The camp above comes from the event's skill caster, but this field holds the acting object,
    // the one the trigger hangs under.
    trigger.skillCaster = in.ActChar;
    trigger.TargetLayers = layers;
}

// Serves both gravity kinds. They share parameters 0 to 4; the NPC kind then has its life and
// caught time at 5 and 6, which pushes the optional texts back by two.
void Gravity(const EventInput& in, bool npc) {
    const auto& info = *in.info;
    if (!HasAtLeast(info, 5)) return LogInfo(npc ? "Invaild NPCGravity Params" : "Invaild CreatGravity Params");
    const int maxCatch = info.GetEventParams<int>(0);
    const int resistibility = info.GetEventParams<int>(1);
    const std::string effect = info.GetEventParams<std::string>(2);
    const float speed = info.GetEventParams<float>(3);
    const std::string area = info.GetEventParams<std::string>(4);
    const float life = npc ? info.GetEventParams<float>(5) : 0.f;
    const float caughtTime = npc ? info.GetEventParams<float>(6) : 0.f;
    // Index of the first optional text. The point name, end action, damage area and damage table
    // are at 5 to 8 for the plain kind and at 7 to 10 for the NPC kind.
    const int first = npc ? 7 : 5;
    const std::string pointName = TextOr(info, first, "");
    const std::string endAction = TextOr(info, first + 1, "");
    const std::string damageArea = TextOr(info, first + 2, "");
    const std::string damageTable = TextOr(info, first + 3, "");

    // With a skill caster, the actor is passed as the launched object, while the side and the bind
    // point come from the caster. Without one, the actor takes the caster's role, the first
    // argument stays empty, and the actor must have a CharCtr.
    if (in.skillCaster) {
        // An empty name leaves the point empty, and so does a search that finds no child.
        const ObjRef point = pointName.empty() ? ObjRef() : ObjRef(in.skillCaster->FindChild(pointName));
        SkillEventsAct::CreatGravity(in.ActChar, in.skillCaster, maxCatch, resistibility, SideOf(in.skillCaster),
                                     effect, area, speed, point, endAction, damageArea, damageTable, life, caughtTime,
                                     info.OtherWeaponID);
        return;
    }
    if (!in.ActChar || !in.ActChar->GetComponent<CharCtr>()) return;
    const ObjRef point = pointName.empty() ? ObjRef() : ObjRef(Utility::FindChild(in.ActChar.Get(), pointName));
    SkillEventsAct::CreatGravity({}, in.ActChar, maxCatch, resistibility, SideOf(in.ActChar), effect, area, speed,
                                 point, endAction, damageArea, damageTable, life, caughtTime, info.OtherWeaponID);
}

// Parameters 0 to 6 must be present; 7 to 9 are optional and count as 0. Parameter 1 is used only
// by the single sling and parameter 7 only by the area one, so the same event data means slightly
// different things in the two modes.
void RunSkillSling(const EventInput& in) {
    const auto& info = *in.info;
    if (!HasAtLeast(info, 7)) return LogInfo("SkillSling Invaild LaunchMissile Params");
    const std::string effect = info.GetEventParams<std::string>(0);
    const int maxCatch = info.GetEventParams<int>(2);
    const int changeHP = info.GetEventParams<int>(3);
    const int force = info.GetEventParams<int>(4);
    const std::string bindName = info.GetEventParams<std::string>(5);
    const float catchTime = info.GetEventParams<float>(6);
    const float outTime = FloatOr(info, 8, 0);
    const float backTime = FloatOr(info, 9, 0);
    if (info.BaseOnArea) {
        // Without area parameters the event counts as not friendly.
        const bool friendly = info.AreaParams && info.AreaParams->m_IsFriendlyEvent;
        SkillEventsAct::SkillSlingBaseOnArea(in.ActChar, effect, maxCatch, changeHP, force, bindName, catchTime,
                                             info.SkillID, in.ReceiveChar ? *in.ReceiveChar : ObjList{}, friendly,
                                             FloatOr(info, 7, 0), outTime, backTime);
    } else {
        SkillEventsAct::SkillSling(in.ActChar, effect, info.GetEventParams<float>(1), maxCatch, changeHP, force,
                                   bindName, catchTime, info.SkillID, outTime, backTime);
    }
}

// Fills a part record from parameters 0 to 12, then clones an area template under the chosen bone
// and attaches a CharPartCtr that runs on this record.
void CreateCharPart(const EventInput& in) {
    const auto& info = *in.info;
    auto record = std::make_shared<Model::Entity::ECharPart>();
    record->Name = info.GetEventParams<std::string>(0);
    record->DamageScale = info.GetEventParams<float>(1);
    record->MaxLife = info.GetEventParams<float>(2);
    record->BoneNode = info.GetEventParams<std::string>(3);
    record->PartBox = info.GetEventParams<std::string>(4);
    record->MaterialType = info.GetEventParams<std::string>(5);
    record->BehitEffect = info.GetEventParams<std::string>(6);
    record->IsNotTriggerLanding = info.GetEventParams<bool>(7);
    record->HitSelfSkillID = info.GetEventParams<std::string>(8);
    record->HitTargetSkillID = info.GetEventParams<std::string>(9);
    record->LifeTime = info.GetEventParams<float>(10);
    record->BlockEnemy = info.GetEventParams<bool>(11);
    record->HitDestroy = info.GetEventParams<bool>(12);

    if (!in.ActChar) return;
    // An empty bone name hangs the part on the actor itself. A name that is given but not found
    // ends the event instead of falling back to the actor.
    zn::SceneObject* parent =
        record->BoneNode.empty() ? in.ActChar.Get() : Utility::FindChild(in.ActChar.Get(), record->BoneNode);
    if (!parent) return LogInfo("对象" + in.ActChar->Name() + " 找不到身体部位骨骼节点" + record->BoneNode);
    const ObjRef box = SkillAreaPoolManager::GetTemplate(record->PartBox);
    if (!box) return LogInfo("CreateCharPart: no area template named " + record->PartBox);

    // The template is shared, so the part is built on a clone and the changes below do not reach
    // the template.
    zn::SceneObject& part = zn::SceneObject::Clone(*box, parent, false);
    // The object takes the record's name. ObstacleOnBossPart finds parts by object name and
    // ChangeCharPartScale by record name, so the two must agree for one name to work in both
    // events.
    part.SetName(record->Name);
    // Switched on explicitly, so it does not matter whether the template was kept inactive.
    part.SetActive(true);
    // Controllers that came along with the clone are removed at once and not at some later point,
    // so the new one is the only CharPartCtr on the object when Init runs.
    for (CharPartCtr* old : part.GetComponents<CharPartCtr>()) zn::SceneObject::DestroyNow(*old);
    auto& ctr = part.AddComponent<CharPartCtr>();
    // Set before Init, so the character is already known to the part while it initialises.
    ctr.CharObj = in.ActChar;
    ctr.Init(record);
}

// Changes the damage scale of the listed parts for a limited time. Names are split at '#', so
// "Head#Arm" reaches both parts. A time of 0 or less, or an empty list, changes nothing.
void ChangeCharPartScale(const EventInput& in) {
    const auto& info = *in.info;
    if (!in.ActChar || !in.ActChar->GetComponent<CharCtr>()) return;
    const std::string names = info.GetEventParams<std::string>(0);
    const float scale = info.GetEventParams<float>(1);
    const float time = info.GetEventParams<float>(2);
    if (time <= 0 || names.empty()) return;
    const std::vector<std::string> list = zn::text::Split(names, '#');
    for (CharPartCtr* part : in.ActChar->GetComponentsInChildren<CharPartCtr>())
        if (part->CharPartEntity && IsListed(list, part->CharPartEntity->Name))
            part->ChangePartDamageScale(time, scale);
}

// Looks the name up in the scene and not below the actor, and destroys the one object that Find
// returns. A miss is logged as a warning, which does not depend on ShowLogInfo.
void DestroyObject(const EventInput& in) {
    const std::string name = in.info->GetEventParams<std::string>(0);
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) return zn::Log::Warn("DestroyObject not find obj:{}", name);
    Utility::Destroy(ObjRef(obj));
}

// The robot ball belongs to the current player, so both ball events go through here and ignore who
// the actor is. Gives null when there is no player or it has no controller.
PlayerController* CurrentPlayerController() {
    const ObjRef player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    return player ? player->GetComponent<PlayerController>() : nullptr;
}

// Plays at a fixed world position and not bound to the ball, which lets the effect appear even
// after the ball has been turned off.
void PlayBallEffect(const EventInput& in, const std::string& effect, zn::Vec3 at) {
    if (effect.empty()) return;
    Effect::PlayEffectByWorldPos(effect, at, in.ActChar, true, true, in.info->SkillID, 0, false);
}

void TurnOnRobotBall(const EventInput& in) {
    const std::string effect = in.info->GetEventParams<std::string>(0);
    PlayerController* controller = CurrentPlayerController();
    if (!controller) return;
    // Activation comes first and the ball is looked up afterwards, so a ball that only appears
    // through this call is still found and placed.
    controller->ActiveRobotBall(true, {});
    if (zn::SceneObject* ball = controller->robatBall.Get()) {
        const zn::Vec3 p = controller->Owner().Position();
        // Half a unit to the side and two above the player: a player at (10, 0, 3) gets the ball
        // at (9.5, 2, 3). The effect below reads the position after this move.
        ball->SetPosition(zn::Vec3(p.x - 0.5f, p.y + 2, p.z));
        PlayBallEffect(in, effect, ball->Position());
    }
}

void TurnOffRobotBall(const EventInput& in) {
    const std::string effect = in.info->GetEventParams<std::string>(0);
    PlayerController* controller = CurrentPlayerController();
    if (!controller) return;
    zn::SceneObject* ball = controller->robatBall.Get();
    if (!ball) return;
    // Remembered before the ball is turned off, because the effect must play where it was and the
    // object may no longer be usable afterwards.
    const zn::Vec3 at = ball->Position();
    controller->ActiveRobotBall(false, {});
    PlayBallEffect(in, effect, at);
}

}  // namespace

// Connects the kind names to the handlers above. The two gravity kinds need a lambda, since a
// table entry takes just the event input and the NPC flag has to be fixed in between.
void SkillEventsAct::AddWorldObjectKinds(KindTable& table) {
    table["Obstacle"] = RunObstacle;
    table["ObstacleBaseOnSide"] = RunObstacleBaseOnSide;
    table["ObstacleOnBossPart"] = RunObstacleOnBossPart;
    table["PlayObstacleEffect"] = PlayObstacleEffect;
    table["AddCollisionDestroy"] = AddCollisionDestroy;
    table["CreatGravity"] = [](const EventInput& in) { Gravity(in, false); };
    table["NPCGravity"] = [](const EventInput& in) { Gravity(in, true); };
    table["SkillSling"] = RunSkillSling;
    table["CreateCharPart"] = CreateCharPart;
    table["ChangeCharPartScale"] = ChangeCharPartScale;
    table["DestroyObject"] = DestroyObject;
    table["TurnOnRobotBall"] = TurnOnRobotBall;
    table["TurnOffRobotBall"] = TurnOffRobotBall;
}

// A body part becomes a timed stop of the player: a solid copy beside it, named after it, that lets NPCs through.
void SkillEventsAct::ObstacleOnBossPart(const ObjRef& Launcher, float time, const std::string& PointInfo) {
    // Works through the parts named in PointInfo, split at '#'. The first call for a part builds
    // the stop; a later call while it still exists only renews its time.
    if (!Launcher) return;
    const std::vector<std::string> names = zn::text::Split(PointInfo, '#');
    // Parts are gathered before the loop because the loop adds clones to the same hierarchy. They
    // are held as references that can be tested, so one that has vanished in the meantime is
    // skipped.
    std::vector<zn::Ref<CharPartCtr>> parts;
    for (CharPartCtr* part : Launcher->GetComponentsInChildren<CharPartCtr>()) parts.emplace_back(part);
    for (const auto& partRef : parts) {
        CharPartCtr* part = partRef.Get();
        if (!part || !IsListed(names, part->Owner().Name())) continue;
        zn::SceneObject& partObj = part->Owner();
        zn::SceneObject* parent = partObj.Parent();
        // The fixed suffix is how a later call recognises its own stop: the part "Head" gets
        // "Head_Obs" beside it.
        const std::string stopName = partObj.Name() + "_Obs";
        zn::SceneObject* stop = parent ? parent->FindChild(stopName) : nullptr;
        // Only a direct sibling of the part counts; an object of the same name deeper in the
        // hierarchy is not taken for the stop.
        if (stop && stop->Parent() != parent) stop = nullptr;
        if (!stop) {
            zn::SceneObject& copy = zn::SceneObject::Clone(partObj, parent, false);
            copy.SetName(stopName);
            copy.SetPosition(partObj.Position());
            // Copy and part have the same parent, so the local rotation and scale can be taken
            // over unchanged.
            copy.SetLocalRotation(partObj.LocalRotation());
            copy.SetLocalScale(partObj.LocalScale());
            // Turning the trigger off makes the collider solid, so it blocks instead of only
            // reporting contact.
            if (auto* collider = copy.GetComponent<zn::Collider>()) collider->IsTrigger = false;
            // The copy must not count as a body part itself; otherwise later searches for
            // CharPartCtr under the launcher would return the stop as well.
            for (CharPartCtr* c : copy.GetComponents<CharPartCtr>()) zn::SceneObject::DestroyNow(*c);
            auto* playerStop = copy.GetComponent<PlayerStopCtr>();
            if (!playerStop) playerStop = &copy.AddComponent<PlayerStopCtr>();
            playerStop->isCharPart = true;
            if (!copy.GetComponent<LifeTimeCtr>()) copy.AddComponent<LifeTimeCtr>().m_LifeTime = time;
            continue;
        }
        auto* life = stop->GetComponent<LifeTimeCtr>();
        if (!life) life = &stop->AddComponent<LifeTimeCtr>();
        // The time is overwritten and not added: a stop made with 5 and renewed with 8 has a
        // lifetime of 8, not 13.
        life->m_LifeTime = time;
        if (!stop->GetComponent<PlayerStopCtr>()) stop->AddComponent<PlayerStopCtr>().isCharPart = true;
    }
}

// Ends the skill areas found on a character and its children. Objects on other layers are left
// alone, and a character without areas returns before the log line.
void SkillEventsAct::ClearSkillArea(const ObjRef& tar) {
    if (!tar || tar->Layer() != kCharacterLayer) return;
    // Held as references and not as plain pointers, because ending one area may take another with
    // it; the check in the loop then skips the one that is gone.
    std::vector<zn::Ref<AreaDetectionCtr>> areas;
    for (AreaDetectionCtr* area : tar->GetComponentsInChildren<AreaDetectionCtr>()) areas.emplace_back(area);
    if (areas.empty()) return;
    LogInfo("Counter!!!");
    for (const auto& area : areas)
        if (area) area->DestoryArea();
}
