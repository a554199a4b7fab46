/*
 * Pops a teaching panel open by scaling it up from zero after a delay, and closes it at once; both
 * kill the object's running tween first.
 */
#include "Model/Logic/data/LLanguageInfo.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "ui/pages/BattlePanels.h"

void TeachUI::Open(float lazytime, const std::string& title, const std::string& content) {
    Owner().SetActive(true);
    if (zn::Text* label = Title.Get()) {
        label->text = Model::Logic::LLanguageInfo::GetValue(title).value_or("");
        if (auto* rect = label->GetComponent<zn::UiRect>())
            rect->SetAnchoredPosition(content.empty() ? zn::Vec2(10, -81) : zn::Vec2(0, -50));
    }
    // The child named exactly like content is shown and its siblings are hidden, so a panel from
    // an earlier call never lingers.
    if (zn::SceneObject* group = ContentGroup.Get())
        for (zn::SceneObject* panel : group->Children()) panel->SetActive(panel->Name() == content);
    zn::Tween::KillTarget(OwnerRef());
    Owner().SetLocalScale({0, 0, 1});
    zn::Tween::Scale(Owner(), zn::Vec3(1), 0.2f).SetDelay(lazytime);
}

void TeachUI::Close() {
    zn::Tween::KillTarget(OwnerRef());
    Owner().SetActive(false);
}
