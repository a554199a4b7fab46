#pragma once
// The interaction tip above the heroine's head, with the touch interact button that goes with it.
#include <optional>
#include <string>

#include "Model/Entity/TipsType.h"
#include "engine/core/Math.h"
#include "ui/WindowBase.h"

class TipsBoxWindow : public WindowBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
    }
    // Hides the tip when it belongs to target, or whatever tip stands when target is none.
    void Hide(zn::SceneObject* target);
    // Shows content in color over target (tips type None: no icon); nothing while a menu is open.
    void Show(zn::SceneObject* target, Model::Entity::TipsType tipsType, const std::string& content, zn::Color color,
              std::optional<float> lastTime, const std::string& otherInfo);
};
