#include "ui/pages/Control_BattleHeader.h"
#include "utility/NotBuilt.h"

void Control_PlayerHead::OnEnable() { NotBuilt("Control_PlayerHead::OnEnable"); }

void Control_PlayerHead::Init() { NotBuilt("Control_PlayerHead::Init"); }

void Control_PlayerHead::UpdatePlayer(const std::shared_ptr<Model::InstanceModel::IMRole>&) {
    NotBuilt("Control_PlayerHead::UpdatePlayer");
}

void Control_PlayerHead::UpdateHP(const std::shared_ptr<Model::InstanceModel::IMRole>&) {
    NotBuilt("Control_PlayerHead::UpdateHP");
}

void Control_PlayerHead::UpdateMagic(const std::shared_ptr<Model::InstanceModel::IMRole>&) {
    NotBuilt("Control_PlayerHead::UpdateMagic");
}

void Control_PlayerAttr::UpdatePlayerAttr(const std::shared_ptr<Model::InstanceModel::IMRole>&) {
    NotBuilt("Control_PlayerAttr::UpdatePlayerAttr");
}

void Control_BufferItem::LoadData(std::any) { NotBuilt("Control_BufferItem::LoadData"); }

void ViewStatusInfo::OnFrame() { NotBuilt("ViewStatusInfo::OnFrame"); }
