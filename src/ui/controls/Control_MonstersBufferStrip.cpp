#include "ui/controls/Control_MonstersBufferStrip.h"

#include "engine/ui/Visual.h"
#include "utility/NotBuilt.h"

void Control_MonstersBufferStrip::CreateBufferStripByMonster(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Control_MonstersBufferStrip::CreateBufferStripByMonster");
}

void Control_MonstersBufferStrip::SetData(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Control_MonstersBufferStrip::SetData");
}

void Control_MonstersBufferStrip::UpdatePosition() { NotBuilt("Control_MonstersBufferStrip::UpdatePosition"); }
