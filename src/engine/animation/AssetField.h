#pragma once
// A declared field that holds a shared loaded asset, written as the asset's address. Scene files name the asset
// and the reader loads it; copies share it. The asset type gives its address through Address().
#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace zn::detail {

template <class T>
class AssetFieldType : public FieldType {
public:
    AssetFieldType() : FieldType(FieldKind::Asset, "asset") {}
    Json ToJson(const void* v) const override {
        auto& p = *static_cast<const std::shared_ptr<T>*>(v);
        return p ? Json(p->Address()) : Json();
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        auto& p = *static_cast<std::shared_ptr<T>*>(v);
        if (j.IsNull() || (j.IsString() && j.AsString().empty())) {
            p.reset();
            return true;
        }
        if (!j.IsString()) {
            r.AddError("expected an asset address, got " + j.Dump());
            return false;
        }
        auto loaded = std::static_pointer_cast<T>(r.LoadAsset(j.AsString(), typeid(T)));
        if (!loaded) {
            r.AddError("no asset at " + j.AsString());
            return false;
        }
        p = std::move(loaded);
        return true;
    }
    void Copy(void* dst, const void* src, const CloneMap*) const override {
        *static_cast<std::shared_ptr<T>*>(dst) = *static_cast<const std::shared_ptr<T>*>(src);
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const std::shared_ptr<T>*>(a) == *static_cast<const std::shared_ptr<T>*>(b);
    }
};

}  // namespace zn::detail
