#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "utility/NotBuilt.h"

void TipsBoxWindow::Hide(zn::SceneObject*) { NotBuilt("TipsBoxWindow::Hide"); }
void PropInfoBoxWindow::Hide() { NotBuilt("PropInfoBoxWindow::Hide"); }
