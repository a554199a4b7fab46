#include "ui/controls/CharAttributeCtr.h"

#include "utility/NotBuilt.h"

void CharAttributeCtr::ShowStatusInfo(const zn::Ref<zn::SceneObject>&) { NotBuilt("CharAttributeCtr::ShowStatusInfo"); }
