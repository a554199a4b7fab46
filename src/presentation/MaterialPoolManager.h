#pragma once
// Ready copies of the two materials that characters put on when they are hit or frozen ("Hit_white", "body_ice"),
// so that a fight does not load and copy them. A copy carries its key as its name; callers set that name again
// before they give a copy back.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zn {
class Material;
}

class MaterialPoolManager {
public:
    static inline bool IsLoadComplated = false;
    static inline int PoolSize = 20;
    // Material name -> the ready copies, taken from the front and given back at the end.
    static inline std::vector<std::pair<std::string, std::vector<std::shared_ptr<zn::Material>>>> MaterialCache;

    // Fills the cache once per run.
    static void LoadToPools();
    // A ready copy, or a new one.
    static std::shared_ptr<zn::Material> Create(const std::string& name);
    // Loads "Materials/" + name and makes a new copy named after it; none when there is no such material.
    static std::shared_ptr<zn::Material> RealCreate(const std::string& name);
    // Gives a copy back under its name, when that name is pooled and the copy is not there already.
    static void Destroy(const std::shared_ptr<zn::Material>& material);
};
