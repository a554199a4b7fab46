#pragma once
// Outside the loop: it only includes a member of it.
#include "engine/a.h"
