#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

void NPCTalkAction::Init() {
    NPCAction::Init();
    IsInTalk = false;
}

bool NPCTalkAction::CanAction() { return IsTalk; }

void NPCTalkAction::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    AIContorller& ai = zn::Deref(SelfAICtr.Get(), "NPC controller");
    if (!IsInTalk) {
        IsInTalk = true;
        // A scripted scene decides where its speakers look; the heroine never turns to herself.
        if (!ai.IsGuideMode && Self != Model::Logic::LPlayerStatus::GetCurrentPlayer()) npcModel.LookAtPlayer();
        ai.ForcePlayMotion(MotionName, NPCAnimatorState::NPCTalk, 0.f);
    }
    ai.ForcePlayMotion(MotionName, NPCAnimatorState::NPCTalk);
    // One run says one line: the motion plays once.
    if (ai.IsMotionComplated(MotionName)) EndAction();
}

void NPCTalkAction::EndAction() {
    IsTalk = false;
    NPCAction::EndAction();
}
