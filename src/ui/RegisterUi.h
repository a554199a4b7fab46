#pragma once
// Makes the interface framework's components known to scene files by name.
void RegisterUiComponents();
