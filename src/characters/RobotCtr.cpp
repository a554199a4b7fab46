// The robot ball following and circling the heroine.
#include "characters/RobotCtr.h"

#include "utility/NotBuilt.h"

void RobotCtr::OnFirstFrame() { NotBuilt("RobotCtr::OnFirstFrame"); }

void RobotCtr::OnFrame() { NotBuilt("RobotCtr::OnFrame"); }

void RobotCtr::PlayMotion(RobotState) { NotBuilt("RobotCtr::PlayMotion"); }

void RobotCtr::EndMotion() { NotBuilt("RobotCtr::EndMotion"); }

void RobotCtr::FollowPlayerPosition() { NotBuilt("RobotCtr::FollowPlayerPosition"); }

void RobotCtr::RandomPosition() { NotBuilt("RobotCtr::RandomPosition"); }

void RobotCtr::UpdateForward() { NotBuilt("RobotCtr::UpdateForward"); }

void RobotCtr::CheckStatus() { NotBuilt("RobotCtr::CheckStatus"); }
