#pragma once
// Makes the logo, title and account pages and their controls known to scene files by name. Called once at start.
void RegisterFrontPageComponents();
