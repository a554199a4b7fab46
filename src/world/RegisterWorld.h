#pragma once

// Makes the gates' level objects loadable by name from scene and template files.
void RegisterWorldComponents();
