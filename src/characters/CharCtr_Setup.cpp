// The controller's creation, first start and frame update, and its time scale.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::OnCreate() { NotBuilt("CharCtr::OnCreate"); }

void CharCtr::OnFirstFrame() { NotBuilt("CharCtr::OnFirstFrame"); }

void CharCtr::OnFrame() { NotBuilt("CharCtr::OnFrame"); }

float CharCtr::GetTimeScale() const {
    NotBuilt("CharCtr::GetTimeScale");
    return 1;
}

bool CharCtr::GetInTimeScale() {
    NotBuilt("CharCtr::GetInTimeScale");
    return false;
}

float CharCtr::GetTimeScaleNotChar() {
    NotBuilt("CharCtr::GetTimeScaleNotChar");
    return 1;
}

void CharCtr::SetCharStateParams(std::shared_ptr<CharStatesParams>) { NotBuilt("CharCtr::SetCharStateParams"); }

void CharCtr::SetLastClimbTriggerDir(bool) { NotBuilt("CharCtr::SetLastClimbTriggerDir"); }

void CharCtr::SetCanChangeForwordInSkillTime(float) { NotBuilt("CharCtr::SetCanChangeForwordInSkillTime"); }

float CharCtr::GetCanCanChangeForwordInSkillTime() const {
    NotBuilt("CharCtr::GetCanCanChangeForwordInSkillTime");
    return 0;
}

void CharCtr::SetUseGravity(bool) { NotBuilt("CharCtr::SetUseGravity"); }

void CharCtr::OnBeHitUpdate() { NotBuilt("CharCtr::OnBeHitUpdate"); }

void CharCtr::OnUpdateTrigger() { NotBuilt("CharCtr::OnUpdateTrigger"); }

void CharCtr::ClimbEndCheckUpdate() { NotBuilt("CharCtr::ClimbEndCheckUpdate"); }

void CharCtr::AutoCheckConnectedMissile() { NotBuilt("CharCtr::AutoCheckConnectedMissile"); }

void CharCtr::SufferUpdate() { NotBuilt("CharCtr::SufferUpdate"); }
