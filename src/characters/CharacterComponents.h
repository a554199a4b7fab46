#pragma once
// Makes the character components known to scene files and to adding by type.
void RegisterCharacterComponents();
