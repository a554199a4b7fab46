// Dying: revival, the three steps of the death sequence, the heroine's end of run, casters and removal.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::CharDead(const ObjRef&, zn::Vec3, int, bool) { NotBuilt("CharCtr::CharDead"); }

void CharCtr::CharDeadBegin(const ObjRef&, bool) { NotBuilt("CharCtr::CharDeadBegin"); }

void CharCtr::CharDeadInvoke() { NotBuilt("CharCtr::CharDeadInvoke"); }

void CharCtr::CharDeadEnd() { NotBuilt("CharCtr::CharDeadEnd"); }

void CharCtr::PlayerDeadBegin() { NotBuilt("CharCtr::PlayerDeadBegin"); }

void CharCtr::PlayerDeadEnd() { NotBuilt("CharCtr::PlayerDeadEnd"); }

void CharCtr::ResetGameStatus() { NotBuilt("CharCtr::ResetGameStatus"); }

void CharCtr::ResetGameStatusGameEnd() { NotBuilt("CharCtr::ResetGameStatusGameEnd"); }

void CharCtr::DeadAllSummonObj() { NotBuilt("CharCtr::DeadAllSummonObj"); }

void CharCtr::ClearAllStatusMaterial() { NotBuilt("CharCtr::ClearAllStatusMaterial"); }

void CharCtr::ChangeChar() { NotBuilt("CharCtr::ChangeChar"); }

void CharCtr::DestoryChar() { NotBuilt("CharCtr::DestoryChar"); }
