// The combo recogniser: the command table, the symbol of a frame, and matching symbols against templates.
#include "Model/Logic/input/SkillKeyInputSystem.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void SkillKeyInputSystem::Init() { NotBuilt("SkillKeyInputSystem::Init"); }
void SkillKeyInputSystem::Update() { NotBuilt("SkillKeyInputSystem::Update"); }
void SkillKeyInputSystem::AddCommandItem(int) { NotBuilt("SkillKeyInputSystem::AddCommandItem"); }
void SkillKeyInputSystem::CheckInput() { NotBuilt("SkillKeyInputSystem::CheckInput"); }

SkillInputCode SkillKeyInputSystem::GetCurrentInput() {
    NotBuilt("SkillKeyInputSystem::GetCurrentInput");
    return SkillInputCode::None;
}

bool SkillKeyInputSystem::CheckOne(SkillInputCode, const TemplatePtr&) {
    NotBuilt("SkillKeyInputSystem::CheckOne");
    return false;
}

void SkillKeyInputSystem::ClearCommandItems() { NotBuilt("SkillKeyInputSystem::ClearCommandItems"); }
void SkillKeyInputSystem::ClearInputTemplateItems() { NotBuilt("SkillKeyInputSystem::ClearInputTemplateItems"); }
void SkillKeyInputSystem::ClearOneTemplateItem(const TemplatePtr&) {
    NotBuilt("SkillKeyInputSystem::ClearOneTemplateItem");
}

int SkillKeyInputSystem::CompareSkillInputCommandItemByInputCodesNum(const TemplatePtr&, const TemplatePtr&) {
    NotBuilt("SkillKeyInputSystem::CompareSkillInputCommandItemByInputCodesNum");
    return 0;
}

}  // namespace Model::Logic
