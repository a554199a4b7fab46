#pragma once
// The records with which a character's look is changed and put back: the materials a renderer had before a swap,
// a layered material with its time, and a renderer hidden by invisibility.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace zn {
class Material;
class SceneObject;
}  // namespace zn

// One renderer's remembered materials.
class CharDefaultMaterialData {
public:
    zn::Ref<zn::SceneObject> Object;  // the renderer's object; may be unset
    std::string MeshObjName;          // the renderer object's name
    std::vector<std::shared_ptr<zn::Material>> mts;
};

// One layered material, in front of the renderers' own.
class AddMaterialData {
public:
    zn::Ref<zn::SceneObject> objects;  // the object whose renderers carry it
    std::string name;
    std::shared_ptr<zn::Material> material;
    float time = 0;  // seconds left
};

// One renderer hidden by invisibility.
class CharMaterialType {
public:
    std::string type;  // the kind of the renderer: skinned mesh or plain mesh
    zn::Ref<zn::SceneObject> obj;
};
