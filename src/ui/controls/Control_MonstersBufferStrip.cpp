#include "ui/controls/Control_MonstersBufferStrip.h"

#include "utility/NotBuilt.h"

void Control_MonstersBufferStrip::CreateBufferStripByMonster(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Control_MonstersBufferStrip::CreateBufferStripByMonster");
}
