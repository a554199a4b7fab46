#include <algorithm>
#include <cmath>
#include <utility>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/PageBase.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/CommandLineWindow.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr int64_t kAutoSaveFrames = 3600;
constexpr int64_t kFarthestBlockFrames = 3720;

Model::InstanceModel::IMGame* Game() { return Model::DAL::StatusManager::Instance().GStatus.get(); }

template <class W>
W* Window() {
    AppUI* root = AppUI::Instance.Get();
    return root ? root->GetWindow<W>() : nullptr;
}

bool WorldMapShowing() {
    auto* stack = Window<PagesWindow>();
    if (!stack) return false;
    for (const auto& page : stack->_PageList)
        if (page && page->Owner().Name() == "Page_MaxMap" && page->Owner().ActiveInHierarchy()) return true;
    return false;
}

bool TransitionShowing() {
    auto* transition = Window<SceneTransitionWindow>();
    return transition && transition->Owner().ActiveInHierarchy();
}

// The conditions that the automatic save and the record of the farthest block share.
bool CanRecordProgress() {
    if (LMapStatus::CurrentGateName == "Silent_Creek") return false;
    if (LGame::InStory || LGame::InDrama || LGame::IsUIOpen || LGame::IsStop || !LGame::EnableAutoSave) return false;
    auto player = LPlayerStatus::GetCurrentPlayer();
    if (!player || !player->ActiveInHierarchy()) return false;
    auto record = LPlayerStatus::GetCurrentPlayerStatus();
    return record && record->CurHP > 0;
}

}  // namespace

void SharedBattleCtr::OnFrame() {
    ToggleConsole();
    OpenPlayerPage();
    CountZintelTime();
    AutoSave();
    RecordFarthestBlock();
    if (LGame::IsStop) return;
    ApplyTimeScale();
    CountDownTimeChange();
    CountDownFixWait();
    StepRadialBlur();
    ApplyRadialBlur();
}

void SharedBattleCtr::ToggleConsole() {
    // F1 pressed while P is already held; P pressed while F1 is held does not count.
    if (!zn::Input::GetKeyDown(zn::Key::F1) || !zn::Input::GetKey(zn::Key::P) || zn::Input::GetKeyDown(zn::Key::P))
        return;
    auto* console = Window<CommandLineWindow>();
    if (!console) return;
    if (console->Owner().ActiveInHierarchy())
        console->Hide();
    else
        console->Show();
}

// When the menu key is also the menu's back key, the press that closes the menu would open the player page again
// on its release. The menu may close before or after the hub looks in that frame, so a press counts as the menu's
// when a menu stood open on that frame or the one before. A release ends the press, so a press whose down the hub
// never saw (during a gate change, or a tap within one frame) is never taken for the menu's.
void SharedBattleCtr::NoteMenuKeyPress() {
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    const int64_t frame = zn::Time::FrameCount();
    if (LGame::IsUIOpen) menuOpenFrame_ = frame;
    if (Model::Logic::InputManager::HaveInput(InputCode::UIOpen, KeyPressType::Down, false))
        menuKeyPressedInMenu_ = menuOpenFrame_ >= frame - 1;
}

void SharedBattleCtr::OpenPlayerPage() {
    NoteMenuKeyPress();
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    if (Model::Logic::InputManager::HaveInput(InputCode::UIOpen, KeyPressType::Up, false) &&
        std::exchange(menuKeyPressedInMenu_, false))
        return;
    if (LGame::InDrama || LGame::InStory || LGame::IsStop || LGame::IsUIOpen) return;
    if (WorldMapShowing() || !Model::Logic::LGateShare::Instance().IsOpened) return;
    if (!LPlayerStatus::GetCurrentPlayer()) return;
    auto player = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (!player || player->IsInDeading || TransitionShowing()) return;
    if (!Model::Logic::InputManager::HaveInput(InputCode::UIOpen, KeyPressType::Up, true)) return;
    UIUtility::OpenWindow(true);
    if (auto* stack = Window<PagesWindow>()) stack->ShowPage("Page_PlayerInfo", false);
}

void SharedBattleCtr::CountZintelTime() {
    if (LGame::IsUIOpen) return;
    auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record || !LMapStatus::CurrentGate || !LMapStatus::CurrentGate->IsMagicZintel) return;
    auto player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    auto* controller = player->GetComponent<PlayerController>();
    if (!controller || controller->InRestPoint) return;
    const float dt = zn::Time::Delta();
    record->CurTime += dt;
    if (auto* game = Game()) game->GameTimeLength += dt;
}

void SharedBattleCtr::AutoSave() {
    if (zn::Time::FrameCount() % kAutoSaveFrames != 0 || !CanRecordProgress()) return;
    auto player = LPlayerStatus::GetCurrentPlayer();
    bool forward = true;
    if (auto ctr = LPlayerStatus::GetCurrentPlayerCharCtr()) forward = ctr->GetCharStateParams()->IsCharForword;
    LPlayerStatus::ChangePlayerPosition(player->Name(), player->Position(), forward);
    if (auto* game = Game()) game->ReStart = false;
    LMapStatus::SaveCurrentStatus(LMapStatus::CurrentGateName);
}

void SharedBattleCtr::RecordFarthestBlock() {
    if (zn::Time::FrameCount() % kFarthestBlockFrames != 0 || !CanRecordProgress()) return;
    GateController* gate = LMapStatus::GateObjController.Get();
    if (!gate || !gate->MyGate) return;
    MapBlockCtr* block = gate->GetPlayerInArea();
    if (auto* game = Game()) game->AddArrivals(gate->MyGate->ID, block ? block->BlockName : std::string());
}

void SharedBattleCtr::ApplyTimeScale() {
    zn::Time::SetScale(CurTimeScale);
    if (!CharCtr::GetInTimeScale()) return;
    if (OldFixTime == 0) OldFixTime = zn::Time::Step();
    const float step = OldFixTime * CurTimeScale;
    // The physics clock refuses a step of 0; a stopped scale leaves the step as it is.
    if (step > 0) zn::Time::SetStep(step);
}

void SharedBattleCtr::CountDownTimeChange() {
    CurTimeChangeLastTime = std::max(CurTimeChangeLastTime - zn::Time::UnscaledDelta(), -1.f);
    if (CurTimeChangeLastTime > 0) return;
    CurTimeScale = 1;
    IsCurTimeScaleExclusive = false;
    if (OldFixTime > 0) zn::Time::SetStep(OldFixTime);
    for (const auto& ani : m_IgloreTimeScaleAnimators)
        if (zn::Animator* a = ani.Get()) a->UnscaledTime = false;
    m_IgloreTimeScaleAnimators.clear();
}

void SharedBattleCtr::CountDownFixWait() {
    if (CharCtr::GetInTimeScale() && FixWaitTime == 0) FixWaitTime = std::fabs(OldFixTime - zn::Time::Step());
    if (FixWaitTime > 0) FixWaitTime = std::max(FixWaitTime - zn::Time::UnscaledDelta(), 0.f);
}
