#pragma once
// Makes the NPC components known to scene files by name. Called once at start.
void RegisterNpcComponents();
