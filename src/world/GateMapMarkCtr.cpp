/*
 * Keeps logos on the gate map for the player, the entry point and the warp points. When the gate's
 * ID changes, its named objects are sorted by prefix into gateObjMarkCache; the frames that follow
 * create or move the logos, which markCache holds under the tracked object's instance ID. Both
 * caches use the same struct in different ways: in the first, objid and obj belong to the tracked
 * object, in the second to its logo. The selection methods search the first to reach the second.
 */
#include "world/GateMapMarkCtr.h"

#include <algorithm>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GameModelType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZkrvResource.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"
#include "world/TransmissionPointObj.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

// The gate whose entry point shows the warp-in mark.
constexpr int kWarpInGate = 42;
constexpr const char* kSelect = "UI_Select";
constexpr const char* kGlow = "UI_glow_blue";

bool Holds(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// A range test on the enum's values: a type inserted between Chest and YellowDoor would count as a
// door kind too.
bool IsDoorKind(MarkType t) { return t >= MarkType::Chest && t <= MarkType::YellowDoor; }

GateController* ReadyGate() {
    GateController* gate = LMapStatus::GateObjController.Get();
    if (LMapStatus::InGateChange || !gate || !gate->IsAllLoadComplated) return nullptr;
    return gate;
}

void SetChildActive(zn::SceneObject* mark, const char* child, bool active) {
    if (!mark) return;
    if (zn::SceneObject* c = mark->FindChild(child)) c->SetActive(active);
}

}  // namespace

GateObjMark::GateObjMark(int id, MarkType type, const zn::Ref<zn::SceneObject>& object)
    : objid(id), marktype(type), obj(object) {
    // A mark without an object keeps just its ID and type; the name and door lookups below need
    // one.
    if (!object) return;
    isred = Holds(object->Name(), "red");
    if (IsDoorKind(type)) doorObj = zn::Ref<DoorObj>(object->GetComponent<DoorObj>());
}

GateMapMarkCtr* GateMapMarkCtr::GetInstance() {
    // Once the previous marks have been destroyed this reference gives null, and a new root is
    // made.
    if (GateMapMarkCtr* alive = InstanceMapMark.Get()) return alive;
    zn::SceneObject& root = zn::SceneObject::Create("GateMapMark");
    auto& marks = root.AddComponent<GateMapMarkCtr>();
    auto& particles = root.AddComponent<zn::ParticleSystem>();
    particles.useUnscaledTime = true;
    particles.SetEnabled(false);
    InstanceMapMark = zn::Ref<GateMapMarkCtr>(&marks);
    return &marks;
}

void GateMapMarkCtr::OnFirstFrame() {
    zn::SceneObject& root = Owner();
    root.SetName("GateMapMark");
    // The mask's root uses -5, so the marks sit 0.1 away from it in depth when both hang under the
    // same map.
    root.SetLocalPosition({0, 0, -4.9f});
    root.SetLocalEuler({0, 0, 0});
    root.SetLocalScale({1, 1, 1});
}

void GateMapMarkCtr::AddCanPickUpProps(const zn::Ref<zn::SceneObject>& obj, std::string_view icon) {
    if (!obj) return;
    const int id = obj->InstanceId();
    // Duplicates are judged by instance ID, so adding the same object again changes nothing, not
    // even its icon.
    if (std::any_of(canPickUpProps.begin(), canPickUpProps.end(), [&](const PickProps& p) { return p.objid == id; }))
        return;
    canPickUpProps.push_back({id, obj, std::string(icon)});
}

MarkType GateMapMarkCtr::GetMarkType(std::string_view name) {
    if (zn::text::StartsWith(name, "TransmissionPoint_")) return MarkType::TransmissionPoint;
    if (zn::text::StartsWith(name, "gateexit_")) return MarkType::GateExit;
    if (zn::text::StartsWith(name, "chest_small_")) return MarkType::Chest;
    // The colour may stand anywhere in the name: "Porps_magicdoor_green" gives GreenDoor. A magic
    // door with none of the three colours ends up as Unknow and is not collected.
    if (zn::text::StartsWith(name, "Porps_magicdoor")) {
        if (Holds(name, "green")) return MarkType::GreenDoor;
        if (Holds(name, "white")) return MarkType::WhiteDoor;
        if (Holds(name, "yellow")) return MarkType::YellowDoor;
    }
    return MarkType::Unknow;
}

void GateMapMarkCtr::OnFrame() {
    GateController* gate = ReadyGate();
    if (!gate) return;
    const int gateId = LMapStatus::CurrentGate ? LMapStatus::CurrentGate->ID : 0;
    // The objects are collected once per change of gate ID. ReadyGate has already made sure that
    // the loading is finished, so allObjList is filled by then.
    if (gateId != currentGateID) {
        currentGateID = gateId;
        CollectGateObjects();
    }
    ShowMark();
}

void GateMapMarkCtr::CollectGateObjects() {
    GateController* gate = LMapStatus::GateObjController.Get();
    if (!gate) return;
    // New entries are added behind the existing ones; those whose object has since gone are dealt
    // with in ShowMark.
    for (const auto& [name, obj] : gate->allObjList) {
        if (!obj) continue;
        const MarkType type = GetMarkType(name);
        if (type != MarkType::Unknow) gateObjMarkCache.emplace_back(obj->InstanceId(), type, obj);
    }
}

void GateMapMarkCtr::ShowMark() {
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    const CharCtr* ctr = player->GetComponent<CharCtr>();
    // Without a character or its state parameters she is drawn as facing forward.
    const bool forward = !ctr || !ctr->m_CharStatesParams || ctr->m_CharStatesParams->IsCharForword;
    if (zn::SceneObject* mark = ShowOneMark(MarkType::Maplogo_KESSRA, player->InstanceId(), player->Position(),
                                            forward ? playerOffset1 : playerOffset2))
        mark->SetLocalEuler(forward ? playerAngles1 : playerAngles2);

    GateController* gate = LMapStatus::GateObjController.Get();
    // Looked up on each call until the gate has an entry point, then kept for as long as that
    // object lives.
    if (!PlayerBorn && gate && gate->PlayerBorn) PlayerBorn = zn::Ref<zn::SceneObject>(&gate->PlayerBorn->Owner());
    if (PlayerBorn)
        ShowOneMark(currentGateID == kWarpInGate ? MarkType::Maplogo_warp_in : MarkType::Maplogo_in,
                    PlayerBorn->InstanceId(), PlayerBorn->Position(), {0, 0, 0});

    const MapBlockCtr* region = gate ? gate->GetPlayerInArea() : nullptr;
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    const auto model = game ? game->GameModel : Model::Entity::GameModelType::Roguelike;
    const std::vector<GateObjMark> marks = gateObjMarkCache;
    for (const GateObjMark& m : marks) {
        // The entry outlives its object, so the ID noted when it was collected is what still finds
        // the logo.
        if (!m.obj) {
            HideOneMark(m.objid);
            continue;
        }
        // Exits, chests and doors stay in the cache but get no logo from this loop.
        if (m.marktype != MarkType::TransmissionPoint) continue;
        zn::SceneObject* mark =
            ShowOneMark(MarkType::Maplogo_warp, m.objid, m.obj->Position(), transmissionPointPosition);
        if (!mark || !mark->FindChild(kGlow)) continue;
        // With isShowWarpEffect on, each warp point glows in story mode, while in roguelike mode
        // only those belonging to the player's current block do. In other modes, or outside any
        // block in roguelike mode, the glow is off.
        bool glow = false;
        if (isShowWarpEffect) {
            if (model == Model::Entity::GameModelType::Story) {
                glow = true;
            } else if (model == Model::Entity::GameModelType::Roguelike && region) {
                const auto* point = m.obj->GetComponent<TransmissionPointObj>();
                glow = point && region->IsNamed(point->BlockName);
            }
        }
        SetChildActive(mark, kGlow, glow);
    }
}

zn::SceneObject* GateMapMarkCtr::ShowOneMark(MarkType type, int objid, zn::Vec3 position, zn::Vec3 offset) {
    zn::SceneObject* mark = nullptr;
    if (auto found = markCache.find(objid); found != markCache.end()) {
        if (found->second.marktype == type) {
            mark = found->second.obj.Get();
        } else {
            // One tracked object has one logo, so a request for another type removes the old logo
            // before making the new one.
            if (zn::SceneObject* old = found->second.obj.Get()) zn::SceneObject::Destroy(*old);
            markCache.erase(found);
            mark = CreateMark(type, objid);
        }
    } else {
        mark = CreateMark(type, objid);
    }
    // Only x and y follow the object. The depth comes from this root, so a logo stays on the map's
    // layer however deep its object lies.
    if (mark) mark->SetPosition({position.x + offset.x, position.y + offset.y, Owner().Position().z + offset.z});
    return mark;
}

zn::SceneObject* GateMapMarkCtr::CreateMark(MarkType type) {
    // The enumerator's name doubles as the asset's name: Maplogo_warp loads
    // "MapLogo/Maplogo_warp". Renaming one means renaming the other.
    const std::string name = zn::EnumName(type);
    const auto source = ZkrvResource::Load("MapLogo/" + name);
    if (!source) {
        if (LGame::ShowLogInfo) zn::Log::Info("未找到资源MapLogo/{}", name);
        return nullptr;
    }
    zn::SceneObject& mark = zn::SceneObject::Clone(*source, &Owner());
    mark.SetName(name);
    return &mark;
}

zn::SceneObject* GateMapMarkCtr::CreateMark(MarkType type, int trackedId) {
    zn::SceneObject* mark = CreateMark(type);
    // A failed load leaves nothing in the cache, so the next request for this object tries again.
    if (mark) markCache[trackedId] = GateObjMark(mark->InstanceId(), type, zn::Ref<zn::SceneObject>(mark));
    return mark;
}

void GateMapMarkCtr::HideOneMark(int objid) {
    const auto found = markCache.find(objid);
    if (found == markCache.end()) return;
    // The cache entry itself stays. Further calls for this ID then find no logo to destroy, and
    // ShowOneMark with the same type returns null instead of making a new one.
    if (zn::SceneObject* mark = found->second.obj.Get()) zn::SceneObject::Destroy(*mark);
}

// Lights the selection child on one warp point's logo and leaves other logos as they are, so
// ClearAllWarpSelected has to run first if only one is to be lit. An ID that matches no living
// warp point changes nothing.
void GateMapMarkCtr::SetWarpSelected(int objid) {
    for (const GateObjMark& m : gateObjMarkCache) {
        if (!m.obj || m.marktype != MarkType::TransmissionPoint || m.objid != objid) continue;
        if (auto found = markCache.find(objid); found != markCache.end() && found->second.obj)
            SetChildActive(found->second.obj.Get(), kSelect, true);
        return;
    }
}

void GateMapMarkCtr::ClearAllWarpSelected() {
    for (const GateObjMark& m : gateObjMarkCache) {
        if (!m.obj || m.marktype != MarkType::TransmissionPoint) continue;
        // A warp point that has not been given a logo yet has no entry here and is passed over; a
        // logo already destroyed is caught by the null test in SetChildActive.
        if (auto found = markCache.find(m.objid); found != markCache.end())
            SetChildActive(found->second.obj.Get(), kSelect, false);
    }
}
