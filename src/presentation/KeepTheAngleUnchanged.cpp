/*
 * Rewrites the rotation every frame, so turns made elsewhere never accumulate.
 */
#include "presentation/KeepTheAngleUnchanged.h"

#include "engine/scene/SceneObject.h"

void KeepTheAngleUnchanged::OnFrame() { Owner().SetEuler(initAngle); }
