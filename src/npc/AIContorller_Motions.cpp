#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::PlayMotion(NPCAnimatorState) { NotBuilt("AIContorller::PlayMotion"); }

void AIContorller::ForcePlayMotion(const std::string&, NPCAnimatorState, std::optional<float>) {
    NotBuilt("AIContorller::ForcePlayMotion");
}

bool AIContorller::IsMotionPlay(const std::string&) {
    NotBuilt("AIContorller::IsMotionPlay");
    return false;
}

bool AIContorller::IsMotionComplated(const std::string&) {
    NotBuilt("AIContorller::IsMotionComplated");
    return false;
}

void AIContorller::SetForcePlayMotionState() { NotBuilt("AIContorller::SetForcePlayMotionState"); }

void AIContorller::CancelForcePlayMotionState() { NotBuilt("AIContorller::CancelForcePlayMotionState"); }
