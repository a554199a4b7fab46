#include "characters/CharInstanceModel.h"

#include "utility/NotBuilt.h"

void CharInstanceModel::DelayClearReplisome(float) { NotBuilt("CharInstanceModel::DelayClearReplisome"); }

bool CharInstanceModel::IsHaveCurrentStatus(Model::Entity::StatusFuncType) const {
    NotBuilt("CharInstanceModel::IsHaveCurrentStatus");
    return false;
}
