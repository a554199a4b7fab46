#include <algorithm>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharPoolManager.h"
#include "characters/PlayerController.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/Sound.h"
#include "ui/AppUI.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"
#include "world/SharedBattleCtr.h"

namespace Model::Logic {

namespace {

std::shared_ptr<Entity::EGate> GateByName(const std::string& name) {
    for (const auto& gate : LBase::ListAll<Entity::EGate>())
        if (gate.Name == name) return LBase::Get<Entity::EGate>(gate.ID);
    return nullptr;
}

std::shared_ptr<Entity::EGate> GateByID(int id) {
    for (const auto& gate : LBase::ListAll<Entity::EGate>())
        if (gate.ID == id) return LBase::Get<Entity::EGate>(gate.ID);
    return nullptr;
}

SceneTransitionWindow* TransitionWindow() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<SceneTransitionWindow>() : nullptr;
}

// Covers the screen and runs `begin` once it is covered. Without the window (a scene without the UI root) the
// change still has to happen: the begin action runs at once and the end action right after it.
void ShowTransition(float transitionTime, std::function<void()> begin, std::function<void()> end, bool closeMusic) {
    if (SceneTransitionWindow* window = TransitionWindow()) {
        window->Show(transitionTime, std::move(begin), std::move(end), closeMusic);
        return;
    }
    zn::Log::Info("no scene-transition window: the gate changes without a cover");
    if (begin) begin();
    if (end) end();
}

zn::Ref<zn::SceneObject> HubObject() { return zn::Ref<zn::SceneObject>(SharedBattleCtr::GetSharedGameObject()); }

CharCtr* PlayerChar() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    return player ? player->GetComponent<CharCtr>() : nullptr;
}

// Set while an abandoned entry enters the old gate again.
bool nextEntryGivesBack = false;

// What an entry's begin action changes, kept so that an entry abandoned after it can give play back.
struct EntryBefore {
    std::string gateName;
    std::shared_ptr<Entity::EGate> gate;
    std::optional<std::string> statusID;
    bool needToBornPosition = false;
    zn::Ref<GateController> controller;
    std::vector<std::string> loaded;
    bool hadPlayer = false;
    zn::Vec3 playerAt{0};
    // The begin action has parked the pools: the heroine and every pooled character are gone from play.
    bool parked = false;
    // This entry gives play back after an abandoned one: it is not given back again.
    bool givesBack = false;
};

void EndWarpWithoutMotion() {
    if (LMapStatus::WarpGateID == 0) return;
    LMapStatus::WarpGateIsPlayEffect = false;
    LMapStatus::WarpGateTargetObjP.clear();
    LMapStatus::WarpGateEnd();
}

// Ends an entry that cannot go on: logged with the gate's name, the cover lifted, the gate change cleared and the
// heroine given back. A running warp ends without its motion and without moving her.
void AbandonEntry(const std::string& gateName, const std::string& why) {
    zn::Log::Error("gate {}: {}", gateName, why);
    LMapStatus::InGateChange = false;
    EndWarpWithoutMotion();
    if (SceneTransitionWindow* window = TransitionWindow()) {
        window->EndEvent = nullptr;
        window->Hide();
    }
}

// An entry abandoned after its begin action: the gate fields name the old gate again, and where the heroine and
// the pooled characters were parked, the old gate is entered again where she stood, so that play goes on there.
void AbandonEntryAfterBegin(const std::string& gateName, const std::string& why, const EntryBefore& before) {
    LMapStatus::CurrentGateName = before.gateName;
    LMapStatus::CurrentGate = before.gate;
    LMapStatus::StatusID = before.statusID;
    LMapStatus::NeedToBornPosition = before.needToBornPosition;
    LMapStatus::GateObjController = before.controller;
    LMapStatus::LoadingAndLoadedGateList = before.loaded;
    const bool reenter = before.parked && !before.givesBack && !before.gateName.empty() && before.gate;
    if (!reenter) {
        AbandonEntry(gateName, before.parked ? why + "; play cannot go on here" : why);
        return;
    }
    zn::Log::Error("gate {}: {}; entering \"{}\" again", gateName, why, before.gateName);
    LMapStatus::InGateChange = false;
    EndWarpWithoutMotion();
    // The old gate's state is the one in memory: no archive is read again.
    nextEntryGivesBack = true;
    LMapStatus::EnterGate(before.gateName, before.hadPlayer ? before.playerAt : zn::Vec3(0), std::nullopt, false, false,
                          LMapStatus::IsTiaoZhanGate);
    nextEntryGivesBack = false;
}

// Each entry's number: a watch or a motion that belongs to an older entry or warp does nothing.
int entrySerial = 0;
int warpSerial = 0;
// The moment of the current warp has come (by the motion's event or by the watch below).
bool warpWentOn = true;

// Once the scene load has had its frame: a scene that did not come up (the old one stays) or a gate scene without
// its controller would leave the cover up for good, since only the loaded controller ends the entry.
void WatchEntry(const std::string& gateName, const std::shared_ptr<zn::AsyncRequest>& request,
                const zn::Ref<GateController>& sameName, int serial, const std::shared_ptr<EntryBefore>& before) {
    zn::Tween::Sequence()
        .AppendInterval(0.01f)
        .AppendCallback([gateName, request, sameName, serial, before] {
            if (serial != entrySerial || !LMapStatus::InGateChange) return;
            if (request && !request->IsDone()) {
                WatchEntry(gateName, request, sameName, serial, before);
                return;
            }
            zn::SceneObject* obj = zn::Scene::Find(gateName);
            GateController* controller = obj ? obj->GetComponent<GateController>() : nullptr;
            if (zn::Scene::CurrentName() != gateName || (controller && controller == sameName.Get()))
                AbandonEntryAfterBegin(gateName, "the scene did not load", *before);
            else if (!controller)
                AbandonEntryAfterBegin(gateName, "the scene has no gate controller named after the gate", *before);
        })
        .SetUpdate(true);
}

// Whether one of the role's skills on that clip runs the frame event "WarpGatePlayerGo".
bool MotionCarriesWarpEvent(const std::string& roleName, const std::string& motion) {
    try {
        for (const auto& skill : LBase::ListAll<Entity::ESkills>()) {
            if (skill.ClipName != motion ||
                (!roleName.empty() && !skill.CharName.empty() && skill.CharName != roleName))
                continue;
            for (const auto& event : Entity::ESkills::ModelEventsOf(skill.EventIDList()))
                if (event && event->FunctionName == Entity::EventFunctionType::SkillEvent &&
                    event->Paramet1 == "WarpGatePlayerGo")
                    return true;
        }
    } catch (const std::exception& e) {
        zn::Log::Warn("the skill table cannot say whether \"{}\" carries the warp's event: {}", motion, e.what());
    }
    return false;
}

// How long a warp motion may hold the warp: its length once the animator plays it, with a margin; a state whose
// length cannot be read is given a short fixed limit.
constexpr double kMotionMargin = 0.25;
constexpr double kMotionUnknown = 1.0;
constexpr double kMotionLongest = 3.0;

double MotionLimit(const zn::AnimatorStateInfo& info, bool inMotion) {
    if (!inMotion || !(info.length > 0)) return kMotionUnknown;
    return std::min(static_cast<double>(info.length) + kMotionMargin, kMotionLongest);
}

// The warp goes on when the warp-in motion has ended without its event: when she has left the state, played it
// through, or the motion's time is up in real seconds (a held animator moves on no more). A motion that never
// starts, or a heroine who is gone, does not hold the warp either.
void WatchWarpMotion(const zn::Ref<CharCtr>& player, int motionHash, int serial, double since, bool seen) {
    zn::Tween::Sequence()
        .AppendInterval(0.01f)
        .AppendCallback([player, motionHash, serial, since, seen] {
            if (serial != warpSerial || warpWentOn || LMapStatus::WarpGateID == 0) return;
            const zn::Animator* animator = player ? player->Owner().GetComponentInChildren<zn::Animator>() : nullptr;
            const zn::AnimatorStateInfo info = animator ? animator->GetCurrentStateInfo() : zn::AnimatorStateInfo{};
            const bool inMotion = info.nameHash == motionHash;
            const double elapsed = zn::Time::UnscaledNow() - since;
            const bool ended = !animator || (seen && !inMotion) || (inMotion && info.normalizedTime >= 1) ||
                               elapsed >= MotionLimit(info, inMotion);
            if (!ended) {
                WatchWarpMotion(player, motionHash, serial, since, seen || inMotion);
                return;
            }
            zn::Log::Info("the warp motion ended without its event: the warp goes on");
            LMapStatus::WarpGatePlayerGo();
        })
        .SetUpdate(true);
}

// The out motion ends the warp: its state's exit gives her back. Should she still be paused once its time is up
// (the state has no exit hook, or it never ran), she is given back here. A later warp or pause keeps her.
void WatchOutMotion(const zn::Ref<CharCtr>& player, int motionHash, int serial, double since) {
    zn::Tween::Sequence()
        .AppendInterval(0.01f)
        .AppendCallback([player, motionHash, serial, since] {
            CharCtr* ctr = player.Get();
            if (!ctr || serial != warpSerial || LMapStatus::WarpGateID != 0 || !ctr->IsPause) return;
            const zn::Animator* animator = ctr->Owner().GetComponentInChildren<zn::Animator>();
            const zn::AnimatorStateInfo info = animator ? animator->GetCurrentStateInfo() : zn::AnimatorStateInfo{};
            const bool inMotion = info.nameHash == motionHash;
            if (zn::Time::UnscaledNow() - since < MotionLimit(info, inMotion)) {
                WatchOutMotion(player, motionHash, serial, since);
                return;
            }
            if (Model::Logic::LGame::IsPaused) return;
            zn::Log::Info("the warp's out motion is over: she is given back");
            ctr->Resume();
        })
        .SetUpdate(true);
}

}  // namespace

std::shared_ptr<Entity::EGate> LMapStatus::GetCurrentGate() { return CurrentGate; }

GateController* LMapStatus::GetCurrentGateController() { return GateObjController.Get(); }

void LMapStatus::SetCurrentStage(const std::string& stageName) {
    CurrentGateName = stageName;
    CurrentGate = GateByName(stageName);
}

void LMapStatus::SetCurrentGateState() {
    auto& game = zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status");
    // Without a gate row the state goes under the gate's name, so that a row-less scene still has a state.
    const std::string name = zn::text::ToLower(CurrentGate ? CurrentGate->Name : CurrentGateName);
    for (const auto& stage : game.MapStatusList)
        if (stage && zn::text::ToLower(stage->Name) == name) {
            CurrentGateState = stage;
            return;
        }
    auto stage = std::make_shared<InstanceModel::IMStage>();
    stage->Name = name;
    game.MapStatusList.push_back(stage);
    CurrentGateState = stage;
}

void LMapStatus::SetCurrentStageController() {
    zn::SceneObject* obj = zn::Scene::Find(CurrentGateName);
    GateController* controller = obj ? obj->GetComponent<GateController>() : nullptr;
    GateObjController = zn::Ref<GateController>(controller);
}

// Entering the tutorial gate from another gate readies the tutorial, whose end takes her back to the gate she came
// from; entered from no gate, she goes on to the first gate that the tutorial gate reaches. Entering it again from
// inside keeps what was readied.
static void ReadyTheTutorial(std::string& stageName, const std::optional<std::string>& statusID) {
    const auto row = GateByName(stageName);
    if (!row || !row->IsTeachGate || !DAL::StatusManager::Instance().GStatus) return;
    const auto& from = LMapStatus::CurrentGate;
    if (from && from->IsTeachGate) return;
    int after = from ? from->ID : 0;
    if (!from)
        for (const std::string& id : zn::text::Split(row->CanGoGates, '|'))
            if (Utility::TryToInt(id, after)) break;
    LTeachGate::Instance().OpenTeachGate(stageName, after, statusID);
}

// Leaving the tutorial gate by another way than its far arch (travel, the console) still gives her own record back:
// the lent one is never saved, so every later save would be skipped while it stood in.
static void GiveBackTheLentRecord(const std::string& stageName) {
    const auto row = GateByName(stageName);
    if (!row || row->IsTeachGate) return;
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    auto& teach = LTeachGate::Instance();
    if (!record || !record->IsTeachCopy || !teach.BeforeEnterTeach) return;
    // She is on her way elsewhere already.
    teach.AfterTeachToGate = 0;
    teach.TeachEnd();
}

void LMapStatus::EnterGate(const std::string& enteredName, zn::Vec3 targetPosition,
                           const std::optional<std::string>& statusID, bool, bool needToBornPosition, bool isTiaoZhan) {
    std::string stageName = enteredName;
    ReadyTheTutorial(stageName, statusID);
    // Without a row the scene could not be built and the cover would never lift: refuse before anything changes.
    if (!GateByName(stageName)) {
        zn::Log::Warn("cannot enter gate \"{}\": the gate table has no such gate", stageName);
        return;
    }
    // The same for a row whose scene is missing: the load would keep the old scene under the cover.
    if (!zn::Scene::Exists(stageName)) {
        zn::Log::Warn("cannot enter gate \"{}\": there is no scene of that name", stageName);
        return;
    }
    GiveBackTheLentRecord(stageName);
    InGateChange = true;
    WarpGateTargetPosition = targetPosition;
    IsTiaoZhanGate = isTiaoZhan;
    const bool closeMusic = CurrentGateName != stageName;
    const int serial = ++entrySerial;
    const bool givesBack = nextEntryGivesBack;
    auto begin = [stageName, statusID, needToBornPosition, serial, givesBack] {
        auto before = std::make_shared<EntryBefore>();
        before->givesBack = givesBack;
        // Runs inside the window's fade: a failure here must still lift the cover.
        try {
            // The row is read again first: should the table fail now, nothing has changed and she stays as she is.
            if (!GateByName(stageName)) {
                AbandonEntry(stageName, "entry: the gate table has no such gate any more");
                return;
            }
            zn::SceneObject* old = zn::Scene::Find(stageName);
            const zn::Ref<GateController> sameName(old ? old->GetComponent<GateController>() : nullptr);
            before->gateName = CurrentGateName;
            before->gate = CurrentGate;
            before->statusID = StatusID;
            before->needToBornPosition = NeedToBornPosition;
            before->controller = GateObjController;
            before->loaded = LoadingAndLoadedGateList;
            if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer()) {
                before->hadPlayer = true;
                before->playerAt = player->Position();
            }
            LPlayerStatus::ClearCurrentPlayer();
            before->parked = true;
            ParkAllPooled();
            StatusID = statusID;
            NeedToBornPosition = needToBornPosition;
            CurrentGate = nullptr;
            GateObjController = nullptr;
            SetCurrentStage(stageName);
            LoadingAndLoadedGateList.clear();
            LoadingAndLoadedGateList.push_back(CurrentGateName);
            WatchEntry(stageName, ZkrvResource::LoadSceneAsync(stageName), sameName, serial, before);
        } catch (const std::exception& e) {
            if (before->parked)
                AbandonEntryAfterBegin(stageName, std::string("entry: ") + e.what(), *before);
            else
                AbandonEntry(stageName, std::string("entry: ") + e.what());
        }
    };
    // The loaded gate lifts the cover itself; the window's own timer is only a last resort.
    ShowTransition(1000, std::move(begin), {}, closeMusic);
    if (SceneTransitionWindow* window = TransitionWindow()) window->ShowZintel(stageName);
}

void LMapStatus::WarpGateStart(int gateID, zn::Vec3 targetPosition, bool isPlayEffect, bool forceReplace,
                               const std::optional<std::string>& statusId, const std::string& targetObjP) {
    // Pausing for a gate that cannot be entered would leave everyone frozen.
    const std::shared_ptr<Entity::EGate> target = GateByID(gateID);
    if (!target) {
        zn::Log::Warn("cannot warp to gate {}: the gate table has no such gate", gateID);
        return;
    }
    const bool sceneLoad = forceReplace || !CurrentGate || CurrentGate->ID != gateID;
    if (sceneLoad && !zn::Scene::Exists(target->Name)) {
        zn::Log::Warn("cannot warp to gate {}: there is no scene \"{}\"", gateID, target->Name);
        return;
    }
    WarpGateID = gateID;
    WarpGateTargetPosition = targetPosition;
    WarpGateIsPlayEffect = isPlayEffect;
    WarpGateForceReplace = forceReplace;
    WarpGateStatusID = statusId;
    WarpGateTargetObjP = targetObjP;

    const int serial = ++warpSerial;
    warpWentOn = false;

    LGame::Pause(HubObject(), true, true);
    CharCtr* player = PlayerChar();
    if (player) player->Pause();
    const std::string motion = WarpActionName() + "_in";
    const int motionHash = zn::Animator::StringToHash(motion);
    const zn::Animator* animator = player ? player->Owner().GetComponentInChildren<zn::Animator>() : nullptr;
    if (!isPlayEffect || !animator || !animator->HasState(motionHash)) {
        // Without a heroine or her warp motion nobody would send the motion's event: the warp goes on at once.
        if (isPlayEffect && player)
            zn::Log::Warn("the heroine has no motion \"{}\": the warp goes on without it", motion);
        // Nor is there an out motion to end the warp with: she is resumed instead.
        WarpGateIsPlayEffect = false;
        WarpGatePlayerGo();
        return;
    }
    player->ForcePlayMotion(motion, 0.f);
    // The pause holds her pose, the late step stopping her animation; the warp motion is the one thing she still
    // plays. The pause itself (no input, no moves) stays until the warp ends.
    if (player->m_CharStatesParams) player->m_CharStatesParams->TimeOut = false;
    if (!MotionCarriesWarpEvent(player->m_RoleName, motion)) {
        // She plays the motion, but nothing in it would go on with the warp: it goes on at once, and she plays
        // the out motion at its end.
        zn::Log::Info("the motion \"{}\" carries no warp event: the warp goes on at once", motion);
        WarpGatePlayerGo();
        return;
    }
    // The motion's own skill event "WarpGatePlayerGo" goes on with the warp; should the motion end without it,
    // the watch goes on instead.
    WatchWarpMotion(zn::Ref<CharCtr>(player), motionHash, serial, zn::Time::UnscaledNow(), false);
}

void LMapStatus::WarpGatePlayerGo() {
    // Once a warp: the motion's event and the watch of its end may both come.
    if (warpWentOn && WarpGateID != 0) return;
    warpWentOn = true;
    const std::shared_ptr<Entity::EGate> target = GateByID(WarpGateID);
    if (!target) {
        zn::Log::Warn("warp to gate {}: the gate table has no such gate", WarpGateID);
        return;
    }
    if (!CurrentGate || target->ID != CurrentGate->ID || WarpGateForceReplace) {
        EnterGate(target->Name, WarpGateTargetPosition, WarpGateStatusID, false, false, false);
        return;
    }
    auto begin = [] {
        const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
        if (player) player->SetPosition(WarpGateTargetPosition);
        if (zn::SceneObject* camera = LWeather::GateCameraObj.Get()) {
            const zn::Vec3 at = camera->Position();
            camera->SetPosition({WarpGateTargetPosition.x, WarpGateTargetPosition.y, at.z});
        }
        if (CharCtr* ctr = player ? player->GetComponent<CharCtr>() : nullptr) ctr->ResetTimeShiftStaus();
        if (PlayerController* pc = player ? player->GetComponent<PlayerController>() : nullptr)
            pc->ActiveRobotBall(true, {});
    };
    ShowTransition(
        1, std::move(begin), [] { WarpGateEnd(); }, false);
}

void LMapStatus::WarpGateEnd() {
    if (WarpGateID == 0) return;
    LGame::Resume(HubObject(), true, false);
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    CharCtr* ctr = player ? player->GetComponent<CharCtr>() : nullptr;
    if (ctr) {
        if (WarpGateIsPlayEffect) {
            const std::string motion = WarpActionName() + "_out";
            ctr->ForcePlayMotion(motion);
            WatchOutMotion(zn::Ref<CharCtr>(ctr), zn::Animator::StringToHash(motion), warpSerial,
                           zn::Time::UnscaledNow());
        } else {
            ctr->Resume();
        }
    }
    if (!WarpGateTargetObjP.empty() && player) {
        zn::Ref<zn::SceneObject> target(zn::Scene::Find(WarpGateTargetObjP));
        if (!target)
            if (GateController* gate = GateObjController.Get()) target = gate->FindObj(WarpGateTargetObjP);
        if (target) {
            const zn::Vec3 at = target->Position();
            player->SetPosition({at.x, at.y + 0.5f, 0});
            if (zn::SceneObject* camera = LWeather::GateCameraObj.Get()) {
                const zn::Vec3 cam = camera->Position();
                camera->SetPosition({cam.x, cam.y, player->Position().z});
            }
        }
    }
    WarpGateID = 0;
    WarpGateStatusID.reset();
    WarpGateTargetPosition = zn::Vec3(0);
    WarpGateIsPlayEffect = false;
    WarpGateForceReplace = false;
    WarpGateTargetObjP.clear();
}

void LMapStatus::ChangeGate(const std::string& stageName) {
    if (InGateChange || stageName == CurrentGateName) return;
    if (std::find(LoadingAndLoadedGateList.begin(), LoadingAndLoadedGateList.end(), CurrentGateName) ==
        LoadingAndLoadedGateList.end())
        return;
    // The area trigger names the gate by its controller; without a row there is no music, title or neighbours.
    if (!GateByName(stageName)) {
        zn::Log::Warn("cannot change to gate \"{}\": the gate table has no such gate", stageName);
        return;
    }
    SetCurrentStage(stageName);
    UnLoadGates();
    Utility::ShowTitle(CurrentGate->UIShowName, 1.5f);
    Sound::PlayBackGroundMusic(CurrentGate->BackgroundMusic, 1, true);
}

void LMapStatus::UnLoadGates() {
    std::vector<std::string> kept;
    if (CurrentGate && !CurrentGate->CanGoGates.empty())
        for (const std::string& item : zn::text::Split(CurrentGate->CanGoGates, '|'))
            for (const auto& gate : LBase::ListAll<Entity::EGate>())
                if (std::to_string(gate.ID) == item) kept.push_back(gate.Name);
    std::vector<std::string> dropped;
    for (const std::string& name : LoadingAndLoadedGateList) {
        if (name == CurrentGateName || std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
        dropped.push_back(name);
        zn::SceneObject* obj = zn::Scene::Find(name);
        GateController* controller = obj ? obj->GetComponent<GateController>() : nullptr;
        if (controller && controller->GateRoot()) zn::SceneObject::Destroy(*controller->GateRoot());
    }
    std::erase_if(LoadingAndLoadedGateList, [&](const std::string& name) {
        return std::find(dropped.begin(), dropped.end(), name) != dropped.end();
    });
}

}  // namespace Model::Logic
