// Collisions between characters switched off and on, pass-through platforms, the body box and terrain probes.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::IgnoreCharCollider(float) { NotBuilt("CharCtr::IgnoreCharCollider"); }

void CharCtr::CancelIgnoreCharCollider() { NotBuilt("CharCtr::CancelIgnoreCharCollider"); }

void CharCtr::CheckInMotionIgnoreCharCollider() { NotBuilt("CharCtr::CheckInMotionIgnoreCharCollider"); }

bool CharCtr::IsIgnoreCharCollision(const ObjRef&) const {
    NotBuilt("CharCtr::IsIgnoreCharCollision");
    return false;
}

void CharCtr::OnTriggerStay(const zn::Contact&) { NotBuilt("CharCtr::OnTriggerStay"); }

void CharCtr::SetBoundingBox(float, float) { NotBuilt("CharCtr::SetBoundingBox"); }

void CharCtr::RecoverCollider() { NotBuilt("CharCtr::RecoverCollider"); }

zn::Vec3 CharCtr::GetColliderMiddle(const ObjRef&) {
    NotBuilt("CharCtr::GetColliderMiddle");
    return zn::Vec3(0);
}

bool CharCtr::CheckObstacle(const ObjRef&) {
    NotBuilt("CharCtr::CheckObstacle");
    return false;
}

bool CharCtr::CheckObstacle(const ObjRef&, int) {
    NotBuilt("CharCtr::CheckObstacle");
    return false;
}

bool CharCtr::FrontIsNotCliff(float) {
    NotBuilt("CharCtr::FrontIsNotCliff");
    return true;
}

bool CharCtr::BackIsCliff(float) {
    NotBuilt("CharCtr::BackIsCliff");
    return false;
}

bool CharCtr::BackIsWall(float) {
    NotBuilt("CharCtr::BackIsWall");
    return false;
}

bool CharCtr::BackIsWallOrCliff(float) {
    NotBuilt("CharCtr::BackIsWallOrCliff");
    return false;
}

bool CharCtr::BehindTheWall(float) {
    NotBuilt("CharCtr::BehindTheWall");
    return false;
}
