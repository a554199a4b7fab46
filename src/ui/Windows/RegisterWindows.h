#pragma once
// Makes the message windows, the transition curtain, the console and the unscaled-effects helper known to scene
// files by name. Called once at start.
void RegisterWindowComponents();
