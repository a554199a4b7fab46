#include "npc/CharPartCtr.h"

#include "Model/Entity/RoleRecords.h"
#include "utility/NotBuilt.h"

void CharPartCtr::Init(const std::shared_ptr<Model::Entity::ECharPart>&) { NotBuilt("CharPartCtr::Init (by row)"); }

void CharPartCtr::ChangeLife(int) { NotBuilt("CharPartCtr::ChangeLife"); }

void CharPartCtr::ChangePartDamageScale(float, float) { NotBuilt("CharPartCtr::ChangePartDamageScale"); }

void CharPartCtr::Init() { NotBuilt("CharPartCtr::Init (by name)"); }
