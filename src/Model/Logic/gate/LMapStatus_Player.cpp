// Bringing the heroine into a gate, pointing the camera at her, and the hub objects every gate shares.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "app/App.h"
#include "characters/CharColliderTriggerCtr.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/PlayerController.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectMgr.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/GlobalSoundSettings.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "world/GateController.h"
#include "world/SharedBattleCtr.h"
#include "world/TaskCtr.h"

namespace Model::Logic {

namespace {

using InstanceModel::IMRole;

// An unset id and an empty one both count as playing without an archive.
bool WithArchive() { return LMapStatus::StatusID && !LMapStatus::StatusID->empty(); }

::PlayerBorn* BornOf(GateController& gate) {
    // The born point linked to the gate wins; the scene-wide search is a fallback and can still
    // give null, which callers have to handle.
    if (::PlayerBorn* born = gate.PlayerBorn.Get()) return born;
    return zn::Scene::FindComponent<::PlayerBorn>();
}

void PlaceAtBorn(zn::SceneObject& player, GateController& gate) {
    if (::PlayerBorn* born = BornOf(gate)) player.SetPosition(born->Owner().Position());
}

void PlaceAtWarpTarget(zn::SceneObject& player) {
    // The zero vector stands for "no warp target", and then the player stays where the earlier
    // placement put her.
    if (LMapStatus::WarpGateTargetPosition != zn::Vec3(0)) player.SetPosition(LMapStatus::WarpGateTargetPosition);
}

void InitForward(zn::SceneObject& player) {
    if (auto* ctr = player.GetComponent<CharCtr>()) ctr->InitCharForword();
}

// Makes the heroine from her template at the born point and binds her to a saved record.
zn::Ref<zn::SceneObject> MakePlayer(GateController& gate) {
    ::PlayerBorn* born = BornOf(gate);
    // Both failures here are logged and give an empty reference, on which LoadPlayer returns
    // before it changes any state.
    if (!born) {
        zn::Log::Error("gate {}: no player born point, the player cannot be made", gate.Owner().Name());
        return {};
    }
    const std::string role = born->m_PlayerPrefab;
    // The object's name is derived from the template's: a template "Hero" gives "Hero_Player".
    zn::Ref<zn::SceneObject> player = LMapStatus::CreateChar(&gate, role, role + "_Player", 1, "StandBy");
    if (!player) {
        zn::Log::Error("gate {}: the player's template {} is not in the character pool", gate.Owner().Name(), role);
        return {};
    }
    zn::SceneObject& p = *player;
    p.SetActive(true);
    p.SetParent(nullptr, true);
    p.SetRotation(born->Owner().Rotation());
    p.SetTag("Player");
    // This sets the side on the record the character was made with. If a saved record is bound
    // further down, it replaces this one and brings its own SideNum.
    if (auto* model = p.GetComponent<CharInstanceModel>())
        if (model->RoleStatus) model->RoleStatus->SideNum = Entity::CampType::Player;
    // The checks keep the controller and the landing trigger from being added twice when the
    // template already carries them.
    if (!p.GetComponent<PlayerController>()) {
        p.AddComponent<PlayerController>();
        if (auto* landing = p.GetComponentInChildren<LandingTriggerCtr>(true))
            if (!landing->Owner().GetComponent<CharColliderTriggerCtr>())
                landing->Owner().AddComponent<CharColliderTriggerCtr>();
    }
    p.SetPosition(born->Owner().Position());
    p.KeepOnLoad();
    if (zn::SceneObject* camera = LWeather::GateCameraObj.Get())
        if (auto* follow = camera->GetComponent<GamePlayCameraCtr>()) follow->m_TargetTransform = player;

    // The model is given the saved record itself, so what is later changed through the model is
    // changed in that record too. IsDead is cleared first so that she does not enter the gate
    // dead. Without a saved record she keeps the one she was made with.
    if (const auto saved = LPlayerStatus::GetCurrentPlayerStatus()) {
        saved->IsDead = false;
        if (auto* model = p.GetComponent<CharInstanceModel>()) model->RoleStatus = saved;
        if (auto* skills = p.GetComponent<CharSkillCtr>()) skills->SkillCastList = saved->SkillCastList;
    }
    InitForward(p);
    return player;
}

// Items the archive holds twice over: the worn hair and fashion leave the bag, and of the items equipped as hair or
// fashion that share an id, the smallest stack goes.
void CleanInventory(IMRole& record) {
    // Looks at the first equipment entry in the slot and then stops; bag entries with that item's
    // id are all removed, whatever their stack size. An empty slot or a missing equipment list
    // changes nothing.
    auto dropWorn = [&](Entity::EquipmentSlot slot) {
        if (!record.EquipmentList) return;
        for (const auto& e : *record.EquipmentList)
            if (e && e->Slot == slot) {
                const int id = e->PropsID;
                std::erase_if(record.PropsList, [id](const auto& p) { return p && p->PropID == id; });
                return;
            }
    };
    dropWorn(Entity::EquipmentSlot::Hair);
    dropWorn(Entity::EquipmentSlot::Fashion);

    std::map<int, std::vector<std::shared_ptr<InstanceModel::IMRoleProps>>> groups;
    // Remembers the ids in the order they appear in the bag, as the map would give them sorted by
    // number.
    std::vector<int> order;
    for (const auto& p : record.PropsList)
        if (p &&
            (p->EquippedPart == Entity::EquipmentType::Fashion || p->EquippedPart == Entity::EquipmentType::Hair)) {
            if (!groups.contains(p->PropID)) order.push_back(p->PropID);
            groups[p->PropID].push_back(p);
        }
    for (int id : order) {
        const auto& group = groups[id];
        if (group.size() < 2) continue;
        // One entry per id goes in a call, and on a tie the earlier one: stacks of 3, 1 and 1
        // become 3 and 1. An id with a single entry is left alone.
        auto smallest = group.front();
        for (const auto& p : group)
            if (p->Num < smallest->Num) smallest = p;
        // Compares pointers, so exactly the chosen entry is removed and not another one with the
        // same id and number.
        std::erase(record.PropsList, smallest);
    }
}

// The rest-point door "rest_2" of the current gate, present in the scene.
zn::SceneObject* RestDoor(GateController& gate) {
    const auto gateRow = gate.MyGate ? gate.MyGate : LMapStatus::CurrentGate;
    if (!gateRow) return nullptr;
    for (const auto& row : LObjectIndex::ListGateObjByGateID(gateRow->ID))
        if (row && row->Type == Entity::GateObjectType::Door && row->Paramet6 == "rest_2") {
            // The first matching row decides. If its object is not in the scene or is destroyed,
            // the result is null and later rows are not tried.
            zn::SceneObject* obj = gate.FindObj(row->Name).Get();
            return obj && !obj->IsDestroyed() ? obj : nullptr;
        }
    return nullptr;
}

}  // namespace

// Reuses the player who already exists and makes one only when there is none. Without an archive
// the gate's weather is captured and she starts at the born point; with one, her status and the
// weather are loaded and her place depends on NeedToBornPosition. In both cases a warp target, if
// set, has the last word on position.
void LMapStatus::LoadPlayer(GateController& gateController) {
    zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) player = MakePlayer(gateController);
    if (!player) return;
    zn::SceneObject& p = *player;

    if (IsInDlcLevel && WithArchive()) DlcLevelStatusID = StatusID;

    if (!WithArchive()) {
        LWeather::CaptureGateWeather();
        if (IsGameFirstOpened) {
            // Cleared at once so that this setup runs for the first gate only; later gates without
            // an archive take the short branch, which just places her.
            IsGameFirstOpened = false;
            LPlayerStatus::CloseAllFashionOrHairOrWeapon(player);
            LPlayerStatus::LoadStatus(player);
            if (const auto record = LPlayerStatus::GetCurrentPlayerStatus()) record->MasteryNum = 0;
            PlaceAtBorn(p, gateController);
            // Comes after the born point because the later placement wins: born at (5, 0, 0) with
            // a target of (12, 3, 0), she ends at (12, 3, 0).
            PlaceAtWarpTarget(p);
            InitForward(p);
            // InitRandomLock appends to the game's list, so it belongs in this one-time branch;
            // run for each gate, it would add another set of locks every time.
            InitRandomLock();
        } else {
            PlaceAtBorn(p, gateController);
            PlaceAtWarpTarget(p);
            InitForward(p);
        }
    } else {
        LPlayerStatus::CloseAllFashionOrHairOrWeapon(player);
        LPlayerStatus::LoadStatus(player);
        LWeather::LoadWeather(LWeather::GateWeatherObj);

        using Entity::StatusFuncType;
        for (StatusFuncType kind : {StatusFuncType::AchievementTrigger, StatusFuncType::LevelUpTrigger,
                                    StatusFuncType::CharIllustrationTrigger, StatusFuncType::MaterialTrigger})
            Status::RoleStatusTrigger(player, kind, false);

        // A loaded game counts as opened, so a later gate entered without an archive does not
        // reset the mastery or roll new locks.
        IsGameFirstOpened = false;
        if (const auto record = LPlayerStatus::GetCurrentPlayerStatus()) CleanInventory(*record);

        // When the flag is not set, she keeps the position she has at this point, unless a warp
        // target moves her below.
        if (NeedToBornPosition) {
            if (zn::SceneObject* door = RestDoor(gateController)) {
                const zn::Vec3 at = door->Position();
                // Takes the door's place but puts her at depth 0: a door at (14, 2, 5) gives (14,
                // 2, 0).
                p.SetPosition({at.x, at.y, 0});
            } else {
                PlaceAtBorn(p, gateController);
            }
        }
        PlaceAtWarpTarget(p);
    }

    // Done for both branches and after the placement, so a player carried over with her controls
    // switched off can move again.
    if (auto* control = p.GetComponent<PlayerController>()) control->SetEnabled(true);
    LPlayerStatus::RefreshPlayerFigure(player);
}

// Makes no camera: it prepares the one LWeather already holds. The start effect is hidden and the
// weather shown even when there is no camera or follow component to set up.
void LMapStatus::CreateMainCamera(GateController&) {
    if (AppUI* ui = AppUI::Instance.Get())
        if (zn::SceneObject* effect = ui->UIStartEffectObj.Get()) effect->SetActive(false);
    if (zn::SceneObject* weather = LWeather::GateWeatherObj.Get()) weather->SetActive(true);

    zn::SceneObject* camera = LWeather::GateCameraObj.Get();
    if (!camera) return;
    auto* follow = camera->GetComponent<GamePlayCameraCtr>();
    if (!follow) return;
    // A focus or animation still running from before is ended first, so that it does not compete
    // with the new target.
    follow->CancelCameraFocus();
    follow->CancelAnimatorPlay();
    if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer()) {
        follow->m_TargetTransform = player;
        const zn::Vec3 at = player->Position();
        // Jumps straight to the player in x and y but keeps the camera's own depth: a player at
        // (30, 4, 0) and a camera at z -10 give (30, 4, -10).
        camera->SetPosition({at.x, at.y, camera->Position().z});
    }
}

void LMapStatus::CreateGateSharedObjects(GateController&) {
    // The objects outlast the gate, so the flag lets the first gate make them and turns later
    // calls into no-ops.
    if (IsCreatedGateSharedObjects) return;
    IsCreatedGateSharedObjects = true;
    // Under the app's object they live as long as it does. Without an app they are made with no
    // parent, and each is then marked to survive scene loads itself.
    zn::SceneObject* host = GameApp::Instance ? &GameApp::Instance->Owner() : nullptr;
    auto make = [host](const char* name) -> zn::SceneObject& {
        zn::SceneObject& obj = zn::SceneObject::Create(name, host);
        if (!host) obj.KeepOnLoad();
        return obj;
    };
    make("SoundCtr").AddComponent<GlobalSoundSettings>();
    zn::SceneObject& hub = make("SharedBattleCtr");
    hub.SetPosition(zn::Vec3(0));
    hub.AddComponent<SharedBattleCtr>();
    hub.AddComponent<EffectMgr>();
    make("Gate_TaskCtr").AddComponent<TaskCtr>();
}

void LMapStatus::MountCameraAfterEffects(const zn::Ref<zn::SceneObject>& cameraObj) {
    GateController* gate = GateObjController.Get();
    zn::SceneObject* art = gate ? gate->Art() : nullptr;
    // Leaves before the clean-up below, so without art or a camera the effects mounted earlier
    // stay in place.
    if (!art || !cameraObj) return;

    // Effects of the previous gate go first, else they would pile up on the camera from gate to
    // gate. Some may already be gone, hence the check before destroying.
    for (const auto& effect : CameraAfterEffectList)
        if (effect && !effect->IsDestroyed()) zn::SceneObject::DestroyNow(*effect);
    CameraAfterEffectList.clear();

    // The sources are gathered before anything is added, so that AddComponent cannot alter the
    // component list while it is being walked, should the camera object be the art object itself.
    std::vector<zn::Component*> sources;
    for (const auto& c : art->Components()) {
        if (!c || c->IsDestroyed()) continue;
        const zn::Component& component = *c;
        // The engine's own component types are left out, and a type that cannot be created is
        // skipped because the copy has to be made from its type alone.
        if (!zn::detail::IsEngineType(typeid(component)) && component.Type().CanCreate()) sources.push_back(c.get());
    }
    for (zn::Component* source : sources) {
        zn::Component& copy = cameraObj->AddComponent(source->Type());
        AttrCopy(*source, copy);
        CameraAfterEffectList.emplace_back(&copy);
    }
}

void LMapStatus::AttrCopy(const zn::Component& source, zn::Component& target) {
    // The source type's field table is applied to both objects below, so a target of another type
    // has to be stopped here, before its memory is read as something it is not.
    if (&source.Type() != &target.Type())
        zn::Fail("cannot copy the fields of a {} onto a {}", source.Type().Name(), target.Type().Name());
    source.Type().Fields().Copy(&target, &source);
}

void LMapStatus::InitRandomLock() {
    const auto& game = DAL::StatusManager::Instance().GStatus;
    if (!game) return;
    // Adds one lock for each row, tied to it by EntityID, with four numbers drawn independently.
    // Existing locks are not cleared or checked, so a second call would give each row a second
    // lock.
    for (const auto& row : LBase::ListAll<Entity::ERandomLock>()) {
        auto lock = std::make_shared<InstanceModel::IMRandomLock>();
        lock->EntityID = row.ID;
        lock->Num1 = zn::Random::Range(0, 10);
        lock->Num2 = zn::Random::Range(0, 10);
        lock->Num3 = zn::Random::Range(0, 10);
        lock->Num4 = zn::Random::Range(0, 10);
        game->RandomLockList.push_back(lock);
    }
}

}  // namespace Model::Logic
