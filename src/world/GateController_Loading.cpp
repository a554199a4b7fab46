/*
 * Takes a gate from its table row to the moment play opens. Creation finds the row and sorts its
 * objects, the first frame starts a routine of numbered stages with waits between them, and the
 * last stage opens the battle page and hides the transition window. That window's end event leads
 * to the final step, which ends the warp, starts the camera and refreshes the objects. The stages
 * share MyGate, the row lists and allObjList, so their order matters: blocks, then the registry,
 * then the conditional objects evaluated from it.
 */
#include <algorithm>
#include <exception>
#include <functional>

#include "Model/DAL/DBase.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformSdk.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/MaterialPoolManager.h"
#include "presentation/PropsModelPoolManager.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/pages/Page_BattleUI.h"
#include "world/BreakItemCtr.h"
#include "world/GateController.h"
#include "world/GateMapBlockCtr.h"
#include "world/GateMapMarkCtr.h"
#include "world/PropsTrigger.h"
#include "world/SmallLevelObjects.h"

using Model::Logic::LMapStatus;

namespace {

// One step of finishing a gate; a failure is logged with the gate's name and the finishing goes on.
void RunGuarded(const std::string& gateName, const char* what, const std::function<void()>& work) {
    // Only exceptions derived from std::exception stop here; anything else passes on to the
    // caller.
    try {
        work();
    } catch (const std::exception& e) {
        zn::Log::Error("gate {}: {}: {}", gateName, what, e.what());
    }
}

// Seconds given up between stages, so that the loading is spread over time instead of running in
// one go.
constexpr float kStageWait = 0.02f;

// Every object under `root`, inactive ones included, in hierarchy order, `root` itself left out.
void WalkUnder(zn::SceneObject& root, const std::function<void(zn::SceneObject&)>& fn) {
    // A copy: the callback may reparent or destroy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<zn::SceneObject*> children = root.Children();
    for (zn::SceneObject* child : children) {
        if (!child) continue;
        // Returning early from the callback skips only that object, since its children are walked
        // all the same. The callback must not destroy the child at once, because the next line
        // still uses it.
        fn(*child);
        WalkUnder(*child, fn);
    }
}

Page_BattleUI* BattlePage() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetPage<Page_BattleUI>() : nullptr;
}

}  // namespace

void GateController::OnCreate() {
    const std::string& name = Owner().Name();
    // A failure here is logged with the gate's name; the loading still runs, so the entry ends and the cover lifts.
    try {
        // The listing only serves to find the ID by name, and the first match wins; the row that
        // is kept comes from Get.
        for (const auto& gate : Model::Logic::LBase::ListAll<Model::Entity::EGate>())
            if (gate.Name == name) {
                MyGate = Model::Logic::LBase::Get<Model::Entity::EGate>(gate.ID);
                break;
            }
        if (MyGate) {
            GateObjList = Model::Logic::LObjectIndex::ListGateObjByGateID(MyGate->ID);
            // The rows are split by name, not just by type. If "a" has both an ObjStatus row and
            // another row, the first goes to StateGateObjList and the second is left out of
            // NoStateGateObjList, because the name is already taken.
            for (const auto& row : GateObjList)
                if (row && row->Type == Model::Entity::GateObjectType::ObjStatus) StateGateObjList.push_back(row);
            for (const auto& row : GateObjList) {
                if (!row) continue;
                const bool named = std::any_of(StateGateObjList.begin(), StateGateObjList.end(),
                                               [&](const auto& s) { return s->Name == row->Name; });
                if (!named) NoStateGateObjList.push_back(row);
            }
        }
    } catch (const std::exception& e) {
        zn::Log::Error("gate {}: rows: {}", name, e.what());
    }
    try {
        // The status is loaded before the stage and the gate state are set. A missing or empty ID
        // skips the load but not the two calls after it, whereas an exception in the load skips
        // both.
        if (LMapStatus::StatusID && !LMapStatus::StatusID->empty())
            Model::DAL::StatusManager::Instance().LoadAllStatus(*LMapStatus::StatusID);
        LMapStatus::SetCurrentStage(name);
        LMapStatus::SetCurrentGateState();
    } catch (const std::exception& e) {
        zn::Log::Error("gate {}: set-up: {}", name, e.what());
    }
}

void GateController::OnFirstFrame() {
    // Unreferenced assets are not released here: the asset cache keeps every loaded asset for the run.
    RunGuarded(Owner().Name(), "first frame", [] {
        Model::Logic::TeachSystem::Instance().IsPickedUpWeapon = false;
        LMapStatus::SetCurrentStageController();
        if (zn::SceneObject* listener = Model::Logic::LWeather::SoundListener.Get())
            if (auto* source = listener->GetComponent<zn::AudioSource>()) source->clip = nullptr;
    });
    // Started outside the guard, so the loading begins even if the steps above threw.
    StartRoutine(LoadGate());
}

zn::Routine GateController::LoadGate() {
    // A copy held in the routine's own frame: the stage lambda refers to it across every wait.
    const std::string gateName = Owner().Name();
    // One stage's work; a failure is logged with the gate's name and the loading goes on, so the cover lifts.
    auto stage = [&gateName](int n, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            zn::Log::Error("gate {}: stage {}: {}", gateName, n, e.what());
        }
    };
    if (!MyGate)
        zn::Log::Warn("gate {}: the gate table has no such gate; its blocks, objects and characters are not built",
                      gateName);

    stage(0, [&] {
        // The flag comes from the object's name, not from the row, so it is also set for a gate
        // that has no row.
        LMapStatus::IsInDlcLevel = gateName.find("DLCLevel") != std::string::npos;
        // The ambient light of every scene is already one flat colour: gates 41 and 44 need nothing more.
        PlatformSdk::StartLevel(MyGate ? MyGate->Name : gateName);
    });
    co_await zn::WaitSeconds(kStageWait);
    co_await zn::WaitSeconds(0.04f);
    stage(2, [] { SkillAreaPoolManager::LoadToPools(); });
    co_await zn::WaitSeconds(kStageWait);
    // The blocks come first, because the registry walks the objects under this controller and can
    // only record what is already there.
    stage(3, [&] {
        if (MyGate) LMapStatus::LoadBlocks(MyGate);
    });
    // Calls that share a number are still guarded one by one, so a failure here does not keep the
    // data from being cached.
    stage(3, [&] { BuildObjectRegistry(); });
    stage(3, [] { Model::DAL::DBase::LoadAllDataToCache(); });
    co_await zn::WaitSeconds(kStageWait);
    co_await zn::WaitSeconds(kStageWait);
    stage(5, [&] {
        if (MyGate) LMapStatus::InitGate(*this, m_HaveMountObjList);
    });
    co_await zn::WaitSeconds(kStageWait);
    stage(6, [&] {
        if (!MyGate) return;
        // These two calls share one guard: if the conditional objects throw, the characters are
        // not mounted.
        LMapStatus::ActiveReachesConditionalObj(this, allObjList);
        LMapStatus::SynchronousMountAllNPC(*this);
    });
    co_await zn::WaitSeconds(kStageWait);
    stage(7, [&] {
        // Searched only now, when blocks, mounted objects and characters have had their turn, so
        // that breakables they brought along are found too. The search covers the scene, not just
        // this controller's children.
        GateBreakObj.clear();
        for (BreakObject* b : zn::Scene::FindComponents<BreakObject>()) GateBreakObj.emplace_back(&b->Owner());
    });
    co_await zn::WaitSeconds(kStageWait);
    stage(8, [] { PropsModelPoolManager::LoadAll(); });
    co_await zn::WaitSeconds(kStageWait);
    // The effect pool is handed this gate, so it is filled after the objects and characters have
    // been set up.
    stage(9, [&] { EffectPoolManager::LoadGateEffectToPool(*this); });
    stage(9, [] { AudioPoolManager::LoadAudioToPool(); });
    stage(9, [] { MissilesPoolManager::LoadToPool(); });
    stage(9, [] { MissilesAreaPoolManager::LoadAreaToPool(); });
    stage(9, [] { MaterialPoolManager::LoadToPools(); });
    co_await zn::WaitSeconds(kStageWait);
    // The mask created here measures the gate's blocks on its first frame, so the blocks must be
    // in place by now.
    stage(10, [&] { CreateGateMap(); });
    stage(10, [&] { CollectPlants(); });
    // The end of the entry runs whatever happened above: each of its steps is guarded, so it always lifts the
    // cover and clears the gate change.
    stage(10, [&] { LoadGateComplated(); });
}

void GateController::BuildObjectRegistry() {
    allObjList.clear();
    std::vector<zn::Ref<zn::SceneObject>> editorAids;
    WalkUnder(Owner(), [&](zn::SceneObject& obj) {
        // Editor aids are only noted here and destroyed after the walk, which still has to read
        // their children once this callback returns.
        if (obj.Name() == "assistModel_Editor") {
            editorAids.emplace_back(&obj);
            return;
        }
        // Where several objects share a name, the first in hierarchy order is the one registered;
        // later ones cannot be reached through allObjList.
        if (!FindObj(obj.Name())) allObjList.emplace_back(obj.Name(), zn::Ref<zn::SceneObject>(&obj));
    });
    allPropsTrigger.clear();
    for (PropsTrigger* trigger : zn::Scene::FindComponents<PropsTrigger>()) {
        const std::string& name = trigger->Owner().Name();
        // A trigger whose name appears among the gate's rows stays off this list, so the distance
        // culling does not switch it.
        const bool named =
            std::any_of(GateObjList.begin(), GateObjList.end(), [&](const auto& row) { return row->Name == name; });
        if (!named)
            allPropsTrigger.push_back({zn::Ref<zn::SceneObject>(&trigger->Owner()), trigger->Owner().Position()});
    }
    // The test covers an aid nested inside another one, which is already gone with its parent.
    for (const auto& aid : editorAids)
        if (aid) zn::SceneObject::DestroyNow(*aid);
}

// The old map has to go at once: the loop searches by name again, and with a delayed destruction
// it would keep finding the same object.
void GateController::CreateGateMap() {
    while (zn::SceneObject* old = zn::Scene::Find("GateMap")) zn::SceneObject::DestroyNow(*old);
    zn::SceneObject& map = zn::SceneObject::Create("GateMap");
    if (GateMapBlockCtr* blocks = GateMapBlockCtr::CreateInstance()) blocks->Owner().SetParent(&map);
    // GetInstance hands back living marks if there are any, while the mask above is new each time.
    // The marks start inactive.
    if (GateMapMarkCtr* marks = GateMapMarkCtr::GetInstance()) {
        marks->Owner().SetParent(&map);
        marks->Owner().SetActive(false);
    }
}

// Fills the two plant lists that CullByDistance reads. Only components that are active and enabled
// at this moment count, so a plant hidden now is left alone by the culling. An object with several
// matching components is listed once for each, which does no harm there because its state is
// changed only when it differs.
void GateController::CollectPlants() {
    dynamicPlant.clear();
    for (SpringBone* bone : Owner().GetComponentsInChildren<SpringBone>())
        if (bone->IsActiveAndEnabled() && bone->Owner().Layer() == 10) dynamicPlant.emplace_back(&bone->Owner());
    animatorPlant.clear();
    for (BlockArtRoot* root : Owner().GetComponentsInChildren<BlockArtRoot>()) {
        if (!root->IsActiveAndEnabled()) continue;
        for (zn::Animator* animator : root->Owner().GetComponentsInChildren<zn::Animator>())
            if (animator->IsActiveAndEnabled())
                animatorPlant.push_back({zn::Ref<zn::SceneObject>(&animator->Owner()), animator->Owner().Position()});
    }
}

// Runs while the transition window is still up. The loaded flag is set before the cover is lifted,
// and the starting weapon is handed out before the window is told to hide, so she is already armed
// when play opens.
void GateController::LoadGateComplated() {
    using Model::Logic::LPlayerStatus;
    const std::string gateName = Owner().Name();
    auto guarded = [&gateName](const char* what, const std::function<void()>& work) {
        RunGuarded(gateName, what, work);
    };
    // This pointer and the game pointer further down are filled inside one guarded step and read
    // in later ones. Either can still be null when its step fails, so the later steps test them.
    Page_BattleUI* battle = nullptr;
    guarded("battle page", [&] {
        AppUI* ui = AppUI::Instance.Get();
        if (!ui) return;
        if (PagesWindow* stack = ui->GetWindow<PagesWindow>()) stack->ShowPage("Page_BattleUI", true);
        battle = BattlePage();
        if (battle && battle->Owner().ActiveInHierarchy()) zn::Log::Info("gate {}: the battle page is open", gateName);
        if (battle && battle->TiaoZhanBoChi) battle->TiaoZhanBoChi->Close();
    });
    // Set outside any guard, because the periodic refresh, the map's mask and the map's marks all
    // wait for IsAllLoadComplated.
    IsSelfLoadComplated = IsAllLoadComplated = true;
    guarded("resume", [] { Model::Logic::LGame::Resume({}, true, true); });
    Model::InstanceModel::IMGame* game = nullptr;
    guarded("difficulty", [&] {
        game = Model::DAL::StatusManager::Instance().GStatus.get();
        if (LMapStatus::IsTiaoZhanGate && game) game->NewDifficultyType = Model::InstanceModel::DifficultType::C;
    });

    guarded("weapon", [&] {
        if (MyGate && MyGate->IsTeachGate) return;
        const auto record = LPlayerStatus::GetCurrentPlayerStatus();
        if (!record) return;
        const auto& worn = *record->EquipmentList;
        // Any worn weapon is enough, whichever slot it is in; empty entries in the list are passed
        // over.
        const bool armed = std::any_of(worn.begin(), worn.end(), [](const auto& e) {
            return e && e->Type == Model::Entity::EquipmentType::Weapon;
        });
        if (armed) return;
        // A new item, not yet initialised: she sees the pick-up notice.
        const auto item = Model::Logic::LPlayerPropsStatus::GetProps(118, 1, true, Model::Entity::QualityType::Ordinary,
                                                                     nullptr, 0, false);
        // If no item comes back, she simply enters without a weapon.
        if (item) LPlayerStatus::ChangeEquipment(item->ID, Model::Entity::EquipmentSlot::Weapon);
    });
    guarded("boss controls", [&] {
        if (!battle) return;
        // The opening notice follows the stored fight flag: it plays again when the gate is
        // entered with a fight still marked as running, and is closed otherwise.
        if (battle->BossBattleBegin) {
            if (game && game->InBoosBattle)
                battle->BossBattleBegin->Play();
            else
                battle->BossBattleBegin->Close();
        }
        if (battle->BossBattleEnd) battle->BossBattleEnd->Close();
    });

    // The window may call back after this method has returned, so the callback holds a reference
    // it can test instead of a bare pointer to a controller that may be gone.
    const zn::Ref<GateController> self(this);
    auto lifted = [self] {
        if (self) self->OnTransitionHidden();
    };
    bool hidden = false;
    guarded("cover", [&] {
        AppUI* ui = AppUI::Instance.Get();
        SceneTransitionWindow* window = ui ? ui->GetWindow<SceneTransitionWindow>() : nullptr;
        if (!window) return;
        // The event is set before Hide, so that a window that hides at once still reports it. The
        // hidden flag is raised only after Hide has returned; if Hide throws, it stays false and
        // the callback is called directly below.
        window->EndEvent = lifted;
        window->Hide();
        hidden = true;
    });
    // Without the window, or should hiding it fail, the entry still ends here.
    if (!hidden) lifted();
    // The renderer has no shadows to switch: every mesh already receives light the same way.
}

// The last step of the entry, reached through the window's end event or directly when there is no
// window to hide.
void GateController::OnTransitionHidden() {
    using Model::Logic::LGame;
    const std::string gateName = Owner().Name();
    auto guarded = [&gateName](const char* what, const std::function<void()>& work) {
        RunGuarded(gateName, what, work);
    };
    if (auto* game = Model::DAL::StatusManager::Instance().GStatus.get())
        game->GameVersion = Model::Logic::LConfig::Version;
    guarded("warp end", [] { LMapStatus::WarpGateEnd(); });
    // Cleared outside the guards: the map's mask and marks stand still while this flag is set, so
    // a failing WarpGateEnd must not leave it on.
    LMapStatus::InGateChange = false;
    const zn::Ref<zn::SceneObject> me = OwnerRef();
    guarded("pause", [&] {
        LGame::Pause(me, true, true);
        LGame::Resume(me, true, true);
    });
    guarded("camera", [] {
        if (zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get())
            if (auto* follow = camera->GetComponent<GamePlayCameraCtr>()) follow->CameraFollowStart();
    });
    guarded("kill counts", [&] {
        // Totals are built only for a gate with IsMagicZintel set and IsBoosGate clear.
        if (!MyGate || !MyGate->IsMagicZintel || MyGate->IsBoosGate) return;
        if (const auto record = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus())
            if (record->KilledCharRecord) record->KilledCharRecord->BuildTotalNum(MyGate->ID);
    });
    Model::Logic::LGateShare::Instance().OpenGate();
    // Called directly instead of waiting for the next frame number divisible by 20, which could be
    // up to 20 frames away.
    guarded("activation", [&] { UpdateActiveObjects(); });
    // The end of the entry, also for the window-driven road check: play is open now.
    zn::Log::Info("gate {}: the cover has lifted", gateName);
    // Nothing to release at the end either: the asset cache keeps the assets the old gate loaded.
}
