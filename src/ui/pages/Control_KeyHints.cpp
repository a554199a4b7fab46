#include "ui/pages/Control_TouchOperating.h"
#include "utility/NotBuilt.h"

void Control_KeyHints::OnFirstFrame() { NotBuilt("Control_KeyHints::OnFirstFrame"); }

void Control_KeyHints::OnFrame() { NotBuilt("Control_KeyHints::OnFrame"); }

void Control_KeyHints::SetInputCode(Model::Entity::InputCode) { NotBuilt("Control_KeyHints::SetInputCode"); }

void Control_KeyHints::UpdateUI() { NotBuilt("Control_KeyHints::UpdateUI"); }

void Control_HandleKey::OnFrame() { NotBuilt("Control_HandleKey::OnFrame"); }

void Control_KeyboardKey::OnFrame() { NotBuilt("Control_KeyboardKey::OnFrame"); }
