/*
 * Passes velocity changes on to the character's rigid body; the other controller operations
 * defined here only hand their own name to NotBuilt.
 */
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

// Uses the kept body link and looks the component up only while that link is empty; with neither,
// the call does nothing.
void CharCtr::SetVelocity(float x, float y, float z) {
    zn::Rigidbody* rigid = body ? body.Get() : GetComponent<zn::Rigidbody>();
    if (rigid) rigid->SetVelocity(zn::Vec3(x, y, z));
}

void CharCtr::InitCharForword() { NotBuilt("CharCtr::InitCharForword"); }
void CharCtr::CancelForceMove(bool, bool) { NotBuilt("CharCtr::CancelForceMove"); }
void CharCtr::CancelLookAtSomeOne() { NotBuilt("CharCtr::CancelLookAtSomeOne"); }
void CharCtr::ChangeToDramaController(bool) { NotBuilt("CharCtr::ChangeToDramaController"); }
void CharCtr::ChangeToSelfController(bool) { NotBuilt("CharCtr::ChangeToSelfController"); }
void CharCtr::LookAtSomeOneTalk(const zn::Ref<zn::SceneObject>&, bool) { NotBuilt("CharCtr::LookAtSomeOneTalk"); }
void CharCtr::RecoverInitMovePower() { NotBuilt("CharCtr::RecoverInitMovePower"); }
