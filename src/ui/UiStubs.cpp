/*
 * Shows and hides the UI root through its object's active state; pool loading reports to NotBuilt.
 */
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/MultiObjectManager.h"
#include "utility/NotBuilt.h"

void AppUI::Show() { Owner().SetActive(true); }
void AppUI::Hide() { Owner().SetActive(false); }
void MultiObjectManager::Load(zn::SceneObject*) { NotBuilt("MultiObjectManager::Load"); }
