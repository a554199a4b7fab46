/*
 * Runs the floating HP bar through its life. CreateBloodStripByMonster reuses the bar linked to
 * the character or spawns one, Init links the two, restarts the countdown and sizes the fill, and
 * OnFrame hands the bar back through DestorySelf when the time runs out. The bar goes back to a
 * pool, so both links, monsterCtr and monstersBloodStrip, are cleared before it is returned.
 */
#include "ui/controls/Control_BattlePanels.h"

#include "characters/CharCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "ui/MultiObjectManager.h"

namespace {

constexpr const char* kBarTemplate = "MonstersBloodBar";
constexpr float kShownSeconds = 2;
constexpr float kAboveBox = 0.32f;

}  // namespace

void Control_MonstersBloodStrip::CreateBloodStripByMonster(const zn::Ref<zn::SceneObject>& _monster, float _now,
                                                           float _max) {
    CharCtr* ctrl = _monster ? _monster->GetComponent<CharCtr>() : nullptr;
    if (!ctrl) return;
    // A dying or dead character gets no bar, and one it already carries is not refreshed.
    if (ctrl->IsInDeading || zn::Deref(ctrl->m_CharStatesParams.get(), "state record").m_IsDead) return;
    Control_MonstersBloodStrip* bar = ctrl->monstersBloodStrip.Get();
    if (!bar) {
        zn::SceneObject* made = MultiObjectManager::Spawn(kBarTemplate, _monster.Get());
        bar = made ? made->GetComponent<Control_MonstersBloodStrip>() : nullptr;
        if (!bar) return;
    }
    bar->Init(_monster, _now, _max);
}

void Control_MonstersBloodStrip::Init(const zn::Ref<zn::SceneObject>& _monster, float _now, float _max) {
    CharCtr* ctrl = _monster ? _monster->GetComponent<CharCtr>() : nullptr;
    if (!ctrl) return;
    monsterCtr = ctrl;
    ctrl->monstersBloodStrip = this;
    // A further call before the time is up starts the full two seconds again.
    liveTime = kShownSeconds;
    if (const auto* box = _monster->GetComponent<zn::BoxCollider>())
        Owner().SetLocalPosition({0, box->Size.y + kAboveBox, 0});
    // The fill shrinks toward its left end.
    const float r = _max > 0 ? _now / _max : 0.0f;
    // For 30 of 120, r is 0.25: the fill is scaled to a quarter and centred at -0.1875. A maximum
    // of 0 or less gives an empty fill.
    if (zn::SpriteRenderer* fill = SpriteRenderer.Get()) {
        fill->Owner().SetLocalScale({r, 1, 1});
        fill->Owner().SetLocalPosition({0.25f * r - 0.25f, 0, 0});
    }
}

void Control_MonstersBloodStrip::OnFrame() {
    liveTime -= zn::Time::Delta();
    if (liveTime <= 0) return DestorySelf();
    const CharCtr* ctrl = monsterCtr.Get();
    const bool forward = !ctrl || zn::Deref(ctrl->m_CharStatesParams.get(), "state record").IsCharForword;
    Owner().SetLocalEuler(forward ? zn::Vec3(0) : zn::Vec3(0, -180, 0));
}

void Control_MonstersBloodStrip::DestorySelf() {
    // The link is cleared only if it still points at this bar, so another bar set there meanwhile
    // stays attached.
    if (CharCtr* ctrl = monsterCtr.Get(); ctrl && ctrl->monstersBloodStrip == this) ctrl->monstersBloodStrip.Reset();
    monsterCtr.Reset();
    MultiObjectManager::Despawn(Owner());
}
