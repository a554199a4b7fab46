// The heroine's per-frame duties: attributes on HP changes, the item box, weapon charges, critical hits, healing.
#include "characters/PlayerController.h"

#include "utility/NotBuilt.h"

void PlayerController::HPChangeFightAttr() { NotBuilt("PlayerController::HPChangeFightAttr"); }

void PlayerController::CheckRecentProps() { NotBuilt("PlayerController::CheckRecentProps"); }

void PlayerController::InStandbyAndInSkillCheck() { NotBuilt("PlayerController::InStandbyAndInSkillCheck"); }

void PlayerController::UpdateOtherWeaponCastTime() { NotBuilt("PlayerController::UpdateOtherWeaponCastTime"); }

void PlayerController::UpdateCheckUseMainWeapon() { NotBuilt("PlayerController::UpdateCheckUseMainWeapon"); }

void PlayerController::HPRecoverUpdate() { NotBuilt("PlayerController::HPRecoverUpdate"); }

void PlayerController::GenieDressup(CharInstanceModel*) { NotBuilt("PlayerController::GenieDressup"); }
