// Facing right or left: turn delays, turn locks and the run-turn of bosses.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

bool CharCtr::SetCharForword(bool, bool, bool, bool) {
    NotBuilt("CharCtr::SetCharForword");
    return false;
}

void CharCtr::FinishRunTurn(bool) { NotBuilt("CharCtr::FinishRunTurn"); }

void CharCtr::PlayRunTurnMotion(bool) { NotBuilt("CharCtr::PlayRunTurnMotion"); }

bool CharCtr::isPlayRurnTurn() {
    NotBuilt("CharCtr::isPlayRurnTurn");
    return false;
}
