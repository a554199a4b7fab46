#pragma once
// Makes the components of this folder known to scene files by name. Called once at start.
void RegisterPresentationComponents();
