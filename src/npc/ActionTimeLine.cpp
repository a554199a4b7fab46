#include "npc/ActionTimeLine.h"

#include "utility/NotBuilt.h"

void ActionTimeLine::SetAction(int, float) { NotBuilt("ActionTimeLine::SetAction"); }

void ActionTimeLine::ExcuteEvent(int) { NotBuilt("ActionTimeLine::ExcuteEvent"); }

void ActionTimeLine::OnFrame() { NotBuilt("ActionTimeLine::OnFrame"); }

void ActionTimeLine::OnDestroy() { NotBuilt("ActionTimeLine::OnDestroy"); }
