#include "ui/pages/Control_BattleHeader.h"
#include "utility/NotBuilt.h"

void Control_BattleHeader::OnFrame() { NotBuilt("Control_BattleHeader::OnFrame"); }

void Control_BattleHeader::Init(const std::shared_ptr<Model::InstanceModel::IMRole>&) {
    NotBuilt("Control_BattleHeader::Init");
}

void Control_BattleHeader::UpdateLife(const Model::InstanceModel::IMRole&) {
    NotBuilt("Control_BattleHeader::UpdateLife");
}

void Control_BattleHeader::UpdateEnergy(const Model::InstanceModel::IMRole&) {
    NotBuilt("Control_BattleHeader::UpdateEnergy");
}

void Control_BattleHeader::RebuildEnergyDividers(int) { NotBuilt("Control_BattleHeader::RebuildEnergyDividers"); }

void Control_BattleHeader::UpdateMagicCores() { NotBuilt("Control_BattleHeader::UpdateMagicCores"); }
