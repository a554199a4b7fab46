// The physics step: ground, air, ladder and box moves, regeneration, the body box and the controller's gravity.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::OnStep() { NotBuilt("CharCtr::OnStep"); }

void CharCtr::UseGravity() { NotBuilt("CharCtr::UseGravity"); }

void CharCtr::SetVelocity(zn::Vec3 v) {
    zn::Rigidbody* rigid = body ? body.Get() : GetComponent<zn::Rigidbody>();
    if (rigid) rigid->SetVelocity(v);
}

float CharCtr::GetMoveSpeed() {
    NotBuilt("CharCtr::GetMoveSpeed");
    return 0;
}

float CharCtr::GetWalkSpeed() {
    NotBuilt("CharCtr::GetWalkSpeed");
    return 0;
}

float CharCtr::GetPushPullSpeed() {
    NotBuilt("CharCtr::GetPushPullSpeed");
    return 0;
}

void CharCtr::ForceSetClimbTarget() { NotBuilt("CharCtr::ForceSetClimbTarget"); }

void CharCtr::ClimbEndBegin() { NotBuilt("CharCtr::ClimbEndBegin"); }

void CharCtr::ClimbEndEnd() { NotBuilt("CharCtr::ClimbEndEnd"); }

void CharCtr::SetTouchPlatform(const ObjRef&) { NotBuilt("CharCtr::SetTouchPlatform"); }

void CharCtr::CheckGroundTiltAngle() { NotBuilt("CharCtr::CheckGroundTiltAngle"); }
