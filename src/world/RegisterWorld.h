#pragma once
// Makes the components of the gates known to scene files by name. Called once at start.
void RegisterWorldComponents();
