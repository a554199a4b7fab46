// The heroine's frame update: input codes and recognised combos turned into moves, jumps, dodges and skills.
#include "characters/PlayerController.h"

#include "utility/NotBuilt.h"

void PlayerController::OnCreate() { NotBuilt("PlayerController::OnCreate"); }

void PlayerController::OnFirstFrame() { NotBuilt("PlayerController::OnFirstFrame"); }

void PlayerController::OnEnable() { NotBuilt("PlayerController::OnEnable"); }

void PlayerController::OnFrame() { NotBuilt("PlayerController::OnFrame"); }

void PlayerController::SetCurrentKeyCode(int) { NotBuilt("PlayerController::SetCurrentKeyCode"); }

void PlayerController::AddControlDisable(float) { NotBuilt("PlayerController::AddControlDisable"); }

void PlayerController::ActiveRobotBall(bool, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("PlayerController::ActiveRobotBall");
}

void PlayerController::EnterBridge() { NotBuilt("PlayerController::EnterBridge"); }

void PlayerController::ExitBridge() { NotBuilt("PlayerController::ExitBridge"); }

void PlayerController::TestKeyDown(CharInstanceModel*) { NotBuilt("PlayerController::TestKeyDown"); }

void PlayerController::JumpFromLanding() { NotBuilt("PlayerController::JumpFromLanding"); }

void PlayerController::ExcuteQE() { NotBuilt("PlayerController::ExcuteQE"); }

void PlayerController::AttackBreak(const std::shared_ptr<Model::Logic::SkillCommandItem>&) {
    NotBuilt("PlayerController::AttackBreak");
}

void PlayerController::UseOtherWeapon(Model::Entity::InputCode) { NotBuilt("PlayerController::UseOtherWeapon"); }

void PlayerController::DealDownJump(bool) { NotBuilt("PlayerController::DealDownJump"); }

void PlayerController::FallOutWarp() { NotBuilt("PlayerController::FallOutWarp"); }

void PlayerController::CheckMirrorWallGuide() { NotBuilt("PlayerController::CheckMirrorWallGuide"); }

void PlayerCtr::AddStatusToChar(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&, int, CharStatusType) {
    NotBuilt("PlayerCtr::AddStatusToChar");
}
