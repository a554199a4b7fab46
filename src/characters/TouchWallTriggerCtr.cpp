// The wall sensor: wall touch, wall jump, climbable walls, the heroine's cling and bumps into characters.
#include "characters/TouchWallTriggerCtr.h"

#include "utility/NotBuilt.h"

void TouchWallTriggerCtr::OnFirstFrame() { NotBuilt("TouchWallTriggerCtr::OnFirstFrame"); }

void TouchWallTriggerCtr::OnFrame() { NotBuilt("TouchWallTriggerCtr::OnFrame"); }

void TouchWallTriggerCtr::OnTriggerEnter(const zn::Contact&) { NotBuilt("TouchWallTriggerCtr::OnTriggerEnter"); }

void TouchWallTriggerCtr::OnTriggerStay(const zn::Contact&) { NotBuilt("TouchWallTriggerCtr::OnTriggerStay"); }

void TouchWallTriggerCtr::OnTriggerExit(const zn::Contact&) { NotBuilt("TouchWallTriggerCtr::OnTriggerExit"); }

void TouchWallTriggerCtr::SetTouchWall(CharCtr*, bool, bool) { NotBuilt("TouchWallTriggerCtr::SetTouchWall"); }

void TouchWallTriggerCtr::TouchMriiorWall(CharCtr*, bool, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("TouchWallTriggerCtr::TouchMriiorWall");
}
