// The layered look of non-player characters and their remembered default materials.
#include "characters/CharMaterialCtr.h"

#include "utility/NotBuilt.h"

void CharMaterialCtr::OnCreate() { NotBuilt("CharMaterialCtr::OnCreate"); }

void CharMaterialCtr::OnFrame() { NotBuilt("CharMaterialCtr::OnFrame"); }

void CharMaterialCtr::OnDestroy() { NotBuilt("CharMaterialCtr::OnDestroy"); }

void CharMaterialCtr::InitDefaultMaterials() { NotBuilt("CharMaterialCtr::InitDefaultMaterials"); }

void CharMaterialCtr::AddMaterials(const std::string&, float) { NotBuilt("CharMaterialCtr::AddMaterials"); }

void CharMaterialCtr::RemoveMaterials(const std::string&) { NotBuilt("CharMaterialCtr::RemoveMaterials"); }

void CharMaterialCtr::UpdateAddMaterials() { NotBuilt("CharMaterialCtr::UpdateAddMaterials"); }

void CharMaterialCtr::UpdateAddOneMaterials(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("CharMaterialCtr::UpdateAddOneMaterials");
}

void CharMaterialCtr::RecoverDefaultMaterials() { NotBuilt("CharMaterialCtr::RecoverDefaultMaterials"); }
