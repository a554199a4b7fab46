#pragma once
// Every component, page and hook that the game's scenes and templates name, registered once: the program and the
// tests that load the shipped content call this.
void RegisterGameComponents();
