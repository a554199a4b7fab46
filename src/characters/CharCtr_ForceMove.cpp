// Forced moves, moves to a point, temporary mass, the hit shake and releasing a grabbed character.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::SetForceMove(float, float, float, bool, CharForceMoveType, bool, bool) {
    NotBuilt("CharCtr::SetForceMove");
}

bool CharCtr::ForceMove() {
    NotBuilt("CharCtr::ForceMove");
    return false;
}

void CharCtr::ForceMoveTimeUpdate() { NotBuilt("CharCtr::ForceMoveTimeUpdate"); }

void CharCtr::CancelForceMove(bool, bool) { NotBuilt("CharCtr::CancelForceMove"); }

void CharCtr::RecoverInitMovePower() { NotBuilt("CharCtr::RecoverInitMovePower"); }

void CharCtr::MoveTo(zn::Vec3) { NotBuilt("CharCtr::MoveTo"); }

void CharCtr::ChangeMass(float, float) { NotBuilt("CharCtr::ChangeMass"); }

void CharCtr::SetSuffer() { NotBuilt("CharCtr::SetSuffer"); }

void CharCtr::GraspTheCastEnd(const ObjRef&, const std::string&, int, float, float, float, const std::string&, bool) {
    NotBuilt("CharCtr::GraspTheCastEnd");
}
