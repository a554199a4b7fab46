// An attack area's life, ticks and end.
#include "combat/AreaDetectionCtr.h"

#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void AreaDetectionCtr::Init(const ObjRef&, bool) { NotBuilt("AreaDetectionCtr::Init"); }

void AreaDetectionCtr::DestoryArea() { NotBuilt("AreaDetectionCtr::DestoryArea"); }
