// How bound, paralysed, frozen, slowed, sleeping and hidden characters move and look, and dead skills ending.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

bool CharCtr::UpdateStatus() {
    NotBuilt("CharCtr::UpdateStatus");
    return true;
}

bool CharCtr::IsInterrupt() {
    NotBuilt("CharCtr::IsInterrupt");
    return false;
}
