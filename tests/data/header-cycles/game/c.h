#pragma once
// Commented out, so no edge: #include "game/d.h"
#include "../engine/a.h"
