#pragma once
// The interaction tip above the heroine's head, with the touch interact button that goes with it.
#include <optional>
#include <string>

#include "Model/Entity/TipsType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

class TipsBoxWindow : public WindowBase {
public:
    zn::Ref<zn::Image> Icon;
    // The tip, and the optional second line under it.
    zn::Ref<zn::Text> TipsContent;
    zn::Ref<zn::Text> OtherTipsContent;
    // Seconds of game time left before the tip hides itself; none keeps it until it is hidden.
    std::optional<float> LastTime;
    // The object the tip belongs to; none for a tip that anyone may hide.
    zn::Ref<zn::SceneObject> targetObj;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("Icon", &TipsBoxWindow::Icon)("TipsContent", &TipsBoxWindow::TipsContent);
        f("OtherTipsContent", &TipsBoxWindow::OtherTipsContent);
    }
    // Hides the tip when it belongs to target, or whatever tip stands when target is none.
    void Hide(zn::SceneObject* target);
    // Shows content in color over target (tips type None: no icon); nothing while a menu is open.
    void Show(zn::SceneObject* target, Model::Entity::TipsType tipsType, const std::string& content, zn::Color color,
              std::optional<float> lastTime, const std::string& otherInfo);
    // Follows the heroine and counts the time limit down.
    void OnFrame() override;
    // Stands the tip over the heroine's head, as the gate camera sees her.
    void UpdatePosition();
};
