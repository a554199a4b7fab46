#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"

#include "utility/NotBuilt.h"

std::shared_ptr<NPCAction> IMNPC::FindByType(Model::Entity::NPCActionType) const {
    NotBuilt("IMNPC::FindByType");
    return nullptr;
}

void IMNPC::SetTalk(bool) { NotBuilt("IMNPC::SetTalk"); }

void IMNPC::SetWalkTo(zn::Vec3, Model::Entity::MoveType, bool) { NotBuilt("IMNPC::SetWalkTo"); }

void IMNPC::AddFightHostility(const std::shared_ptr<TargetInfo>&) { NotBuilt("IMNPC::AddFightHostility"); }

void IMNPC::LookAtPlayer() { NotBuilt("IMNPC::LookAtPlayer"); }

void IMNPC::SetFightFindTime(float) { NotBuilt("IMNPC::SetFightFindTime"); }

void IMNPC::SetFightForceToThink() { NotBuilt("IMNPC::SetFightForceToThink"); }

bool IMNPC::InFightHostility(const zn::Ref<zn::SceneObject>&) const {
    NotBuilt("IMNPC::InFightHostility");
    return false;
}

void IMNPC::NPCSkillAttack(int, CharCtr&) { NotBuilt("IMNPC::NPCSkillAttack"); }
