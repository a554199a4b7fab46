// Material swaps and fades, layered materials, invisibility, body copies and after-images.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

CharCtr::BodyRenderers CharCtr::RenderersUnder(const ObjRef&) {
    NotBuilt("CharCtr::RenderersUnder");
    return {};
}

void CharCtr::UpdateAllSkinnedMesh(const std::string&, float) { NotBuilt("CharCtr::UpdateAllSkinnedMesh"); }

void CharCtr::RecoverSkinnedMesh() { NotBuilt("CharCtr::RecoverSkinnedMesh"); }

void CharCtr::RecoverFadeOutSkinnerMesh(const std::string&) { NotBuilt("CharCtr::RecoverFadeOutSkinnerMesh"); }

void CharCtr::UpdateSkinnedMesh(DefaultMaterials&, const Renderers&, const Renderers&, const MaterialPtr&) {
    NotBuilt("CharCtr::UpdateSkinnedMesh");
}

void CharCtr::FadeOutSkinnedMesh(int, DefaultMaterials&, const Renderers&, const Renderers&, const MaterialPtr&) {
    NotBuilt("CharCtr::FadeOutSkinnedMesh");
}

void CharCtr::ReplaceSkinnedMesh(const Renderers&, const Renderers&, const MaterialPtr&) {
    NotBuilt("CharCtr::ReplaceSkinnedMesh");
}

void CharCtr::UpdatePartSkinnedMesh(const std::string&, const std::string&, float) {
    NotBuilt("CharCtr::UpdatePartSkinnedMesh");
}

void CharCtr::AddPartSkinnedMesh(const std::string&, const std::string&, float) {
    NotBuilt("CharCtr::AddPartSkinnedMesh");
}

void CharCtr::AddMaterials(const std::string&, float, const ObjRef&) { NotBuilt("CharCtr::AddMaterials"); }

void CharCtr::AddMaterials(const std::string&, float) { NotBuilt("CharCtr::AddMaterials"); }

void CharCtr::RemoveMaterials(const std::string&) { NotBuilt("CharCtr::RemoveMaterials"); }

void CharCtr::UpdateAddMaterials(bool, const ObjRef&) { NotBuilt("CharCtr::UpdateAddMaterials"); }

void CharCtr::InvisiableSkinnedMesh() { NotBuilt("CharCtr::InvisiableSkinnedMesh"); }

void CharCtr::VisiableSkinnedMesh() { NotBuilt("CharCtr::VisiableSkinnedMesh"); }

void CharCtr::Visable(bool) { NotBuilt("CharCtr::Visable"); }

void CharCtr::BodyAddMaterial(const std::string&, float) { NotBuilt("CharCtr::BodyAddMaterial"); }

void CharCtr::BodyAddMaterialOne(const ObjRef&, const MaterialPtr&, const std::string&, float) {
    NotBuilt("CharCtr::BodyAddMaterialOne");
}

void CharCtr::CreateCharRecordAllRender() { NotBuilt("CharCtr::CreateCharRecordAllRender"); }

void CharCtr::ContinuingIllusion(float, int, float) { NotBuilt("CharCtr::ContinuingIllusion"); }

void CharCtr::LauchIllusion(float) { NotBuilt("CharCtr::LauchIllusion"); }

void CharCtr::CopySkeletonPosition(const ObjRef&, const ObjRef&) { NotBuilt("CharCtr::CopySkeletonPosition"); }
