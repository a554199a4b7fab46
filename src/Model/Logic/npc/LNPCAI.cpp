#include "Model/Logic/npc/LNPCAI.h"
#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void LNPCAI::ActionExcute(IMNPC&) { NotBuilt("LNPCAI::ActionExcute"); }

void LNPCAI::ActionExcute(IMNPC&, std::string&) { NotBuilt("LNPCAI::ActionExcute (guide)"); }

void LNPCAI::FindAndSwitchAction(IMNPC&) { NotBuilt("LNPCAI::FindAndSwitchAction"); }

void LNPCAI::FindAndSwitchAction(IMNPC&, std::string&) { NotBuilt("LNPCAI::FindAndSwitchAction (guide)"); }

LNPCAI::ActionPtr LNPCAI::FindCanActionByUpLevel(const std::vector<ActionPtr>&, Entity::NPCActionExcuteLevel,
                                                 const ActionPtr&) {
    NotBuilt("LNPCAI::FindCanActionByUpLevel");
    return nullptr;
}

void LNPCAI::SwitchAction(IMNPC&, const ActionPtr&, bool) { NotBuilt("LNPCAI::SwitchAction"); }

LNPCAI::ActionPtr LNPCAI::ChooseWithWeight(const std::vector<ActionPtr>&) {
    NotBuilt("LNPCAI::ChooseWithWeight");
    return nullptr;
}

}  // namespace Model::Logic
