#include "ui/controls/DamageNumberCtr.h"

#include <cstdlib>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/MultiObjectManager.h"

namespace {

constexpr int kCritical = 2;
constexpr zn::Color kYellow{1, 0.88f, 0.2f, 1};  // the game's own warm yellow

zn::Color ColourOf(int type, bool isPlayer) {
    switch (type) {
        case 1:
            return isPlayer ? kYellow : zn::Color{1, 0.9490196f, 0.5137255f, 1};
        case 2:
            return isPlayer ? kYellow : zn::Color{1, 0.28627452f, 0, 1};
        case 3:
            return {0, 1, 0.03137255f, 1};
        case 4:
            return {1, 0, 0.9254902f, 1};
        case 5:
            return {1, 0.42352942f, 0, 1};
        default:
            return kYellow;
    }
}

// A template or a pooled copy whose text was resized shows its numbers at the font's own size again (0). World
// labels have the one, normal, style, so there is no style to put back.
void PlainFont(zn::TextLabel* label) {
    if (label) label->fontSize = 0;
}

}  // namespace

void DamageNumberCtr::OnCreate() { PlainFont(damageObjText.Get()); }

void DamageNumberCtr::Init(int type, float x, float y, float z, int hpNumber, bool isPlayer) {
    zn::SceneObject& self = Owner();
    PlainFont(damageObjText.Get());
    lifeTime = anitimeTime;
    self.SetPosition({x, y, z});
    self.SetLocalScale(zn::Vec3(0));
    ShowNum(type, hpNumber, isPlayer);
    const zn::Ref<zn::Object> target(&self);
    zn::Tween::Scale(self, maxScale, anitimeTime).SetUpdate(true);
    const float top = self.Position().y + upHeight;
    zn::Tween::To([this] { return Owner().LocalPosition().y; },
                  [this](float v) {
                      zn::Vec3 p = Owner().LocalPosition();
                      p.y = v;
                      Owner().SetLocalPosition(p);
                  },
                  top, anitimeTime, target)
        .SetEase(zn::Ease::OutCubic)
        .SetUpdate(true);
}

void DamageNumberCtr::ShowNum(int type, int hpNumber, bool isPlayer) {
    zn::TextLabel* label = damageObjText.Get();
    if (!label) return;
    const std::string digits = std::to_string(std::abs(static_cast<long long>(hpNumber)));
    label->text = type == kCritical ? "@" + digits : digits;
    label->color = ColourOf(type, isPlayer);
    // A critical number is drawn a quarter larger than the others (the text's own object; the number's object
    // carries the grow).
    if (&label->Owner() != &Owner()) label->Owner().SetLocalScale(zn::Vec3(type == kCritical ? 1.25f : 1.0f));
}

void DamageNumberCtr::OnFrame() {
    lifeTime -= zn::Time::Delta();
    if (lifeTime > 0) return;
    zn::Tween::KillTarget(zn::Ref<zn::Object>(&Owner()));
    MultiObjectManager::Despawn(Owner());
}
