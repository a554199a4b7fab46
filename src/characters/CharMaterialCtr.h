#pragma once
// The layered look of a non-player character (the frost of a frozen monster): materials put in front of the
// renderers' own for a time, with the renderers' defaults remembered to put them back. The character controller
// adds one to its object when it is created.
#include <memory>
#include <string>
#include <vector>

#include "characters/CharMaterialRecords.h"
#include "engine/scene/Component.h"

class CharMaterialCtr : public zn::Component {
public:
    std::vector<std::shared_ptr<AddMaterialData>> addMaterialsList;
    std::vector<std::shared_ptr<CharDefaultMaterialData>> defaultMaterialsList;         // plain mesh renderers
    std::vector<std::shared_ptr<CharDefaultMaterialData>> defaultSkinnedMaterialsList;  // skinned mesh renderers
    std::vector<std::shared_ptr<AddMaterialData>> willremovelist;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Records the renderers' defaults.
    void OnCreate() override;
    // Counts the layers' times down and removes the ones that ran out.
    void OnFrame() override;
    // Empties the layers and puts the defaults back.
    void OnDestroy() override;
    void InitDefaultMaterials();
    void AddMaterials(const std::string& name, float changeTime);
    void RemoveMaterials(const std::string& name);
    void UpdateAddMaterials();
    void UpdateAddOneMaterials(const zn::Ref<zn::SceneObject>& rendererObj);
    void RecoverDefaultMaterials();
};
