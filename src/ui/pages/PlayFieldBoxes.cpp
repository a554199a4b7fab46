#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "utility/NotBuilt.h"

void TipsBoxWindow::Hide(zn::SceneObject*) { NotBuilt("TipsBoxWindow::Hide"); }
void PropInfoBoxWindow::Hide() { NotBuilt("PropInfoBoxWindow::Hide"); }
void PropInfoBoxWindow::ShowProps(zn::SceneObject*, int) { NotBuilt("PropInfoBoxWindow::ShowProps"); }
void TipsBoxWindow::Show(zn::SceneObject*, Model::Entity::TipsType, const std::string&, zn::Color, std::optional<float>,
                         const std::string&) {
    NotBuilt("TipsBoxWindow::Show");
}
