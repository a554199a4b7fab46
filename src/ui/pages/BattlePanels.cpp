#include "ui/pages/BattlePanels.h"
#include "utility/NotBuilt.h"

void Control_BossHP::Show(CharCtr&) { NotBuilt("Control_BossHP::Show"); }

void Control_BossHP::Hide() { NotBuilt("Control_BossHP::Hide"); }

void Control_BossBattleBegin::Play() { NotBuilt("Control_BossBattleBegin::Play"); }

void Control_BossBattleBegin::Close() { NotBuilt("Control_BossBattleBegin::Close"); }

void Control_BossBattleEnd::Show(const std::shared_ptr<Model::InstanceModel::IMRoleLicense>&, int, int, int) {
    NotBuilt("Control_BossBattleEnd::Show");
}

void Control_BossBattleEnd::Close() { NotBuilt("Control_BossBattleEnd::Close"); }

void Control_TiaoZhanBoChi::Open(int) { NotBuilt("Control_TiaoZhanBoChi::Open"); }

void Control_TiaoZhanBoChi::Close() { NotBuilt("Control_TiaoZhanBoChi::Close"); }

void Control_TiaoZhanEnd::Show(bool) { NotBuilt("Control_TiaoZhanEnd::Show"); }
