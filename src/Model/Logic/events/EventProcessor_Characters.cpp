#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::ChangeSide(const Event&) { NotBuilt("EventProcessor::ChangeSide"); }

void EventProcessor::ForcePlayMotion(const Event&) { NotBuilt("EventProcessor::ForcePlayMotion"); }

void EventProcessor::PlayerBack(const Event&) { NotBuilt("EventProcessor::PlayerBack"); }

void EventProcessor::LaunchMissile(const Event&) { NotBuilt("EventProcessor::LaunchMissile"); }

void EventProcessor::ChangePlayerMoveType(const Event&) { NotBuilt("EventProcessor::ChangePlayerMoveType"); }

void EventProcessor::CancelAllHandControl(const Event&) { NotBuilt("EventProcessor::CancelAllHandControl"); }

void EventProcessor::SkillEventTrigger(const Event&) { NotBuilt("EventProcessor::SkillEventTrigger"); }

void EventProcessor::PlayRobotBallAnimation(const Event&) { NotBuilt("EventProcessor::PlayRobotBallAnimation"); }

void EventProcessor::ShowRobot(const Event&) { NotBuilt("EventProcessor::ShowRobot"); }

void EventProcessor::CloseRobot(const Event&) { NotBuilt("EventProcessor::CloseRobot"); }

void EventProcessor::SetInteractionCooling(const Event&) { NotBuilt("EventProcessor::SetInteractionCooling"); }

void EventProcessor::ClearSkillCoolingTime(const Event&) { NotBuilt("EventProcessor::ClearSkillCoolingTime"); }

void EventProcessor::CreateChar(const Event&) { NotBuilt("EventProcessor::CreateChar"); }

void EventProcessor::CancelForcePlayMotion(const Event&) { NotBuilt("EventProcessor::CancelForcePlayMotion"); }

void EventProcessor::ChangeNPCActionModel(const Event&) { NotBuilt("EventProcessor::ChangeNPCActionModel"); }

void EventProcessor::CharStop(const Event&) { NotBuilt("EventProcessor::CharStop"); }

void EventProcessor::EnablePlayerController(const Event&) { NotBuilt("EventProcessor::EnablePlayerController"); }

void EventProcessor::ChangePlayerForword(const Event&) { NotBuilt("EventProcessor::ChangePlayerForword"); }

void EventProcessor::ExcuteOneOtherSkill(const Event&) { NotBuilt("EventProcessor::ExcuteOneOtherSkill"); }

void EventProcessor::ResetPlayerStatus(const Event&) { NotBuilt("EventProcessor::ResetPlayerStatus"); }

}  // namespace Model::Logic
