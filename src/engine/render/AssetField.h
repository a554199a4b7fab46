/*
 * Converts a shared asset pointer to and from JSON for the field system, and copies and compares
 * it as a pointer. An empty pointer is written as null, and null reads back as an empty pointer.
 */
#pragma once
// Fields that hold a loaded asset through a shared pointer: written as the asset's address, read by loading it,
// shared (not copied) by clones.
#include <memory>
#include <typeinfo>

#include "engine/core/Fields.h"

namespace zn::detail {

template <class T>
class AssetType : public FieldType {
public:
    AssetType() : FieldType(FieldKind::Asset, "asset") {}
    Json ToJson(const void* v) const override {
        auto& p = *static_cast<const std::shared_ptr<T>*>(v);
        if (!p) return Json();
        // Chosen at compile time: asset types with a Name() method use it, the others must have a
        // name member.
        if constexpr (requires { p->Name(); })
            return Json(p->Name());
        else
            return Json(p->name);
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        auto& p = *static_cast<std::shared_ptr<T>*>(v);
        if (j.IsNull()) {
            p.reset();
            return true;
        }
        if (!j.IsString()) {
            r.AddError("an asset is named by its address");
            return false;
        }
        // The cast is unchecked, so it relies on LoadAsset honouring the type it is given. A
        // failed load leaves the field empty, not at its former asset.
        p = std::static_pointer_cast<T>(r.LoadAsset(j.AsString(), typeid(T)));
        if (!p) r.AddError("no asset at " + j.AsString());
        return static_cast<bool>(p);
    }
    void Copy(void* dst, const void* src, const CloneMap*) const override {
        *static_cast<std::shared_ptr<T>*>(dst) = *static_cast<const std::shared_ptr<T>*>(src);
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const std::shared_ptr<T>*>(a) == *static_cast<const std::shared_ptr<T>*>(b);
    }
};

}  // namespace zn::detail
