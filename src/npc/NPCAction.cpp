#include "npc/NPCAction.h"
#include "characters/CharCtr.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

NPCAction::NPCAction(zn::SceneObject& self) : Self(&self), SelfAICtr(self.GetComponent<AIContorller>()) {}

std::shared_ptr<IMNPC> NPCAction::SelfAICtrNPCData() const {
    const AIContorller* ai = SelfAICtr.Get();
    return ai ? ai->imNPC : nullptr;
}

CharCtr* NPCAction::GetCharCtr() const {
    const AIContorller* ai = SelfAICtr.Get();
    return ai ? ai->charCtr.Get() : nullptr;
}

void NPCAction::Init() { NotBuilt("NPCAction::Init"); }

void NPCAction::UpdateAction() { NotBuilt("NPCAction::UpdateAction"); }

bool NPCAction::CanAction() {
    NotBuilt("NPCAction::CanAction");
    return false;
}

void NPCAction::Action(IMNPC&) { NotBuilt("NPCAction::Action"); }

void NPCAction::BreakAction() { NotBuilt("NPCAction::BreakAction"); }

void NPCAction::EndAction() { NotBuilt("NPCAction::EndAction"); }

void NPCAction::EnterAction() { NotBuilt("NPCAction::EnterAction"); }

void NPCAction::ExitAction() { NotBuilt("NPCAction::ExitAction"); }

void NPCAction::MoveTo(zn::Vec3, Model::Entity::MoveType) { NotBuilt("NPCAction::MoveTo"); }

bool NPCAction::IsMoveTo(zn::Vec3) {
    NotBuilt("NPCAction::IsMoveTo");
    return false;
}

float NPCAction::RandomLastTime(float, float) {
    NotBuilt("NPCAction::RandomLastTime");
    return 0;
}
