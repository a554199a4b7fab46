#pragma once
// Marks an operation whose rules come with a later part of the game. It logs one warning per call site, so a
// play test notices when a path reaches it, and the caller returns the neutral value.
#include <source_location>

void NotBuilt(const char* what, std::source_location where = std::source_location::current());
