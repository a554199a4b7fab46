#include "ui/pages/PropInfoBoxWindow.h"
#include "utility/NotBuilt.h"

void PropInfoBoxWindow::Hide() { NotBuilt("PropInfoBoxWindow::Hide"); }
void PropInfoBoxWindow::ShowProps(zn::SceneObject*, int) { NotBuilt("PropInfoBoxWindow::ShowProps"); }
