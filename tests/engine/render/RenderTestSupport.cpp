// Drawing tests keep the graphics driver loaded and tear the scene down before exit.
#include "support/GraphicsTestEnvironment.h"
