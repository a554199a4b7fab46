#pragma once
// Panels of the battle page and the floating HP bar of an NPC.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/pages/BattlePanels.h"

class CharCtr;
namespace zn {
class SpriteRenderer;
}

// The small HP bar over an ordinary enemy, from the UI pool ("MonstersBloodBar"): shown for two seconds after
// each hit, then back to the pool. The character keeps the bar it carries in monstersBloodStrip.
class Control_MonstersBloodStrip : public zn::Component {
public:
    // The bar's fill.
    zn::Ref<zn::SpriteRenderer> SpriteRenderer;
    // Seconds left.
    float liveTime = 0;
    zn::Ref<CharCtr> monsterCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SpriteRenderer", &Control_MonstersBloodStrip::SpriteRenderer);
    }

    // Shows the bar over the character (taking one from the pool the first time) with _now of _max.
    static void CreateBloodStripByMonster(const zn::Ref<zn::SceneObject>& _monster, float _now, float _max);
    void Init(const zn::Ref<zn::SceneObject>& _monster, float _now, float _max);
    // Detaches the bar from its monster, returns it to its pool and clears the controller's link to it.
    void DestorySelf();

    // Engine callbacks.
    // Counts the two seconds down in game time and turns the bar with its monster.
    void OnFrame() override;
};
