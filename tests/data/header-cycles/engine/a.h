#pragma once
// Starts the loop: the engine header reaches into the game.
#include "game/b.h"
