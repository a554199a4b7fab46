#include "ui/controls/Control_BattlePanels.h"

#include "characters/CharCtr.h"
#include "engine/render/Renderers.h"
#include "utility/NotBuilt.h"

void Control_MonstersBloodStrip::CreateBloodStripByMonster(const zn::Ref<zn::SceneObject>&, float, float) {
    NotBuilt("Control_MonstersBloodStrip::CreateBloodStripByMonster");
}
void Control_MonstersBloodStrip::Init(const zn::Ref<zn::SceneObject>&, float, float) {
    NotBuilt("Control_MonstersBloodStrip::Init");
}

void Control_MonstersBloodStrip::DestorySelf() { NotBuilt("Control_MonstersBloodStrip::DestorySelf"); }
