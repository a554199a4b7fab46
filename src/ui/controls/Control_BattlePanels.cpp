#include "ui/controls/Control_BattlePanels.h"

#include "utility/NotBuilt.h"

void Control_MonstersBloodStrip::DestorySelf() { NotBuilt("Control_MonstersBloodStrip::DestorySelf"); }
void Control_BossBattleBegin::Close() { NotBuilt("Control_BossBattleBegin::Close"); }
void Control_BossBattleEnd::Close() { NotBuilt("Control_BossBattleEnd::Close"); }
void Control_TiaoZhanEnd::Show(bool) { NotBuilt("Control_TiaoZhanEnd::Show"); }
