/*
 * Registers four component types under fixed strings; scene files ask for them by exactly these
 * spellings, so a changed string would no longer match.
 */
#include "npc/RegisterNpc.h"

#include "engine/scene/ComponentType.h"
#include "npc/AIContorller.h"
#include "npc/ActionTimeLine.h"
#include "npc/CharGroupObj.h"
#include "npc/CharPartCtr.h"

void RegisterNpcComponents() {
    using zn::ComponentType;
    ComponentType::Register<AIContorller>("AIContorller");
    ComponentType::Register<CharPartCtr>("CharPartCtr");
    ComponentType::Register<CharGroupObj>("CharGroupObj");
    ComponentType::Register<ActionTimeLine>("ActionTimeLine");
}
