#include "presentation/CameraHelpers.h"
#include "utility/NotBuilt.h"

void SetRes::OnFirstFrame() { NotBuilt("SetRes::OnFirstFrame"); }

void SetRes::OnFrame() { NotBuilt("SetRes::OnFrame"); }

void SetChild::OnEnable() { NotBuilt("SetChild::OnEnable"); }

void SetChild::OnFrame() { NotBuilt("SetChild::OnFrame"); }

void SetSceneBuffer::OnFrame() { NotBuilt("SetSceneBuffer::OnFrame"); }

void GetRes::OnFirstFrame() { NotBuilt("GetRes::OnFirstFrame"); }

void GetRes::OnFrame() { NotBuilt("GetRes::OnFrame"); }

void CameraEffect::OnFirstFrame() { NotBuilt("CameraEffect::OnFirstFrame"); }

void CameraEffect::OnDisabled() { NotBuilt("CameraEffect::OnDisabled"); }

void SkyBoxCtr::OnFrame() { NotBuilt("SkyBoxCtr::OnFrame"); }

void RadialBlurEffect::OnLateFrame() { NotBuilt("RadialBlurEffect::OnLateFrame"); }
