#pragma once
// Pools of materials by name.
#include <memory>
#include <string>

namespace zn {
class Material;
}

class MaterialPoolManager {
public:
    // A material of the named pool, made new when the pool is empty.
    static std::shared_ptr<zn::Material> Create(const std::string& name);
    // Puts the material back under its name, when that name is pooled and it is not there already.
    static void Destroy(const std::shared_ptr<zn::Material>& material);
};
