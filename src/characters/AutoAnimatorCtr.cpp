// Timed animation cues of short-lived objects.
#include "characters/AutoAnimatorCtr.h"

#include "utility/NotBuilt.h"

void AutoAnimatorCtr::OnFrame() { NotBuilt("AutoAnimatorCtr::OnFrame"); }

void AutoAnimatorCtr::OnDestroy() { NotBuilt("AutoAnimatorCtr::OnDestroy"); }

void AutoAnimatorCtr::PlayMation(int) { NotBuilt("AutoAnimatorCtr::PlayMation"); }
