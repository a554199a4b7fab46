// Timed states, the heroine's time-shift record, pausing one character and scripted control.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::UpdateStateTime() { NotBuilt("CharCtr::UpdateStateTime"); }

zn::Vec3 CharCtr::GetVec() const {
    NotBuilt("CharCtr::GetVec");
    return zn::Vec3(0);
}

void CharCtr::GetTimeShiftStaus() { NotBuilt("CharCtr::GetTimeShiftStaus"); }

void CharCtr::ResetTimeShiftStaus() { NotBuilt("CharCtr::ResetTimeShiftStaus"); }

void CharCtr::Pause() { NotBuilt("CharCtr::Pause"); }

void CharCtr::Resume() { NotBuilt("CharCtr::Resume"); }

void CharCtr::ChangeToDramaController(bool) { NotBuilt("CharCtr::ChangeToDramaController"); }

void CharCtr::ChangeToSelfController(bool) { NotBuilt("CharCtr::ChangeToSelfController"); }

void CharCtr::LookAtSomeOneTalk(const ObjRef&, bool) { NotBuilt("CharCtr::LookAtSomeOneTalk"); }

void CharCtr::LookAtSomeOneTalkUpdate() { NotBuilt("CharCtr::LookAtSomeOneTalkUpdate"); }

void CharCtr::CancelLookAtSomeOne() { NotBuilt("CharCtr::CancelLookAtSomeOne"); }

void CharCtr::RecoveryMode() { NotBuilt("CharCtr::RecoveryMode"); }
