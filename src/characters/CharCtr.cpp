#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::InitCharForword() { NotBuilt("CharCtr::InitCharForword"); }
