#pragma once
// One field list per type. A record or component declares its fields once, in a static DescribeFields, and that
// list drives table columns, JSON, scene files, cloning and access by name:
//
//   struct ERole : EBase {
//       std::string RoleName;
//       int Type = 0;
//       template <class C> static void DescribeFields(zn::FieldBuilder<C>& f) {
//           EBase::DescribeFields(f);
//           f("RoleName", &ERole::RoleName)("Type", &ERole::Type);
//       }
//   };
//
// zn::FieldList::Of<ERole>() is built once and lives for the run.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {

class FieldList;

enum class FieldKind {
    Bool,
    Int,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Record,     // a nested described record, held by value
    Shared,     // a described record held through a shared pointer; null allowed
    List,       // std::vector of any field type
    ObjectRef,  // a Ref to a scene object or component
    Asset,      // a shared pointer to a loaded asset, written as its address
    Custom,
};

// Maps objects of a copied subtree to their copies, so that references inside it follow the copy.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    Object* Find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// What reading a field from JSON may need besides the value: where references and assets come from, and where
// errors go. The scene loader gives one that resolves paths inside the scene being built.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // Finds the object a reference names; the JSON is whatever the file holds (usually a path).
    virtual Object* ResolveObject(const Json& value, const std::type_info& wanted);
    // Loads an asset by address for an asset field; null when it cannot.
    virtual std::shared_ptr<void> LoadAsset(std::string_view address, const std::type_info& type);
    // Errors name the field path being read.
    void AddError(std::string message);
    const std::vector<std::string>& Errors() const { return errors_; }
    std::vector<std::string> path;  // field names above the one being read
    // Keys that name no field are skipped instead of being errors (stored records of other versions).
    bool ignoreUnknownKeys = false;

private:
    std::vector<std::string> errors_;
};

// Type-erased operations on one value of a field's type.
class FieldType {
public:
    FieldType(FieldKind kind, std::string_view name) : kind_(kind), name_(name) {}
    virtual ~FieldType() = default;

    FieldKind Kind() const { return kind_; }
    std::string_view Name() const { return name_; }
    const EnumInfo* Enum() const { return enum_; }
    const FieldList* Record() const { return record_; }    // Record and Shared kinds
    const FieldType* Element() const { return element_; }  // List kind

    // Scalars as text, locale-free. FromText answers false when the text does not convert and leaves the value.
    virtual std::string ToText(const void* value) const;
    virtual bool FromText(void* value, std::string_view text) const;
    virtual Json ToJson(const void* value) const = 0;
    virtual bool FromJson(void* value, const Json& json, FieldReader& reader) const = 0;
    virtual void Copy(void* dst, const void* src, const CloneMap* map) const = 0;
    virtual bool Equal(const void* a, const void* b) const = 0;

    // List kind only.
    virtual size_t Size(const void*) const { return 0; }
    virtual void Resize(void*, size_t) const {}
    virtual void* Item(void*, size_t) const { return nullptr; }
    virtual const void* Item(const void*, size_t) const { return nullptr; }

protected:
    FieldKind kind_;
    std::string_view name_;
    const EnumInfo* enum_ = nullptr;
    const FieldList* record_ = nullptr;
    const FieldType* element_ = nullptr;
};

// The field type of a C++ type; specialise FieldTypeOf<V> to teach fields a new type.
template <class V, class Enable = void>
struct FieldTypeOf;

template <class V>
const FieldType& TypeOf() {
    static const typename FieldTypeOf<V>::Type type;
    return type;
}

class Field {
public:
    struct Accessor {
        virtual ~Accessor() = default;
        virtual void* At(void* obj) const = 0;
    };
    Field(std::string name, const FieldType& type, std::unique_ptr<Accessor> access)
        : name_(std::move(name)), type_(&type), access_(std::move(access)) {}

    const std::string& Name() const { return name_; }
    const FieldType& Type() const { return *type_; }
    void* At(void* obj) const { return access_->At(obj); }
    const void* At(const void* obj) const { return access_->At(const_cast<void*>(obj)); }

private:
    std::string name_;
    const FieldType* type_;
    std::unique_ptr<Accessor> access_;
};

class FieldList {
public:
    explicit FieldList(std::string_view typeName) : typeName_(typeName) {}
    FieldList(const FieldList&) = delete;

    template <class T>
    static const FieldList& Of();

    std::string_view TypeName() const { return typeName_; }
    const std::vector<Field>& Fields() const { return fields_; }
    const Field* Find(std::string_view name) const;
    int IndexOf(std::string_view name) const;  // -1 when absent

    void Copy(void* dst, const void* src, const CloneMap* map = nullptr) const;
    bool Equal(const void* a, const void* b) const;
    // Every field in declaration order.
    Json ToJson(const void* obj) const;
    // Fields absent from the JSON keep their value; unknown keys are errors.
    bool FromJson(void* obj, const Json& json, FieldReader& reader) const;

    void Add(Field field);

private:
    std::string_view typeName_;
    std::vector<Field> fields_;
    std::unordered_map<std::string_view, int> index_;
};

template <class C>
class FieldBuilder {
public:
    explicit FieldBuilder(FieldList& list) : list_(list) {}

    template <class B, class V>
    requires std::is_base_of_v<B, C> FieldBuilder& operator()(const char* name, V B::*member) {
        V C::*m = member;
        list_.Add(Field(name, TypeOf<V>(), std::make_unique<MemberAccessor<V>>(m)));
        return *this;
    }

private:
    template <class V>
    struct MemberAccessor : Field::Accessor {
        explicit MemberAccessor(V C::*m) : member(m) {}
        void* At(void* obj) const override { return &(static_cast<C*>(obj)->*member); }
        V C::*member;
    };
    FieldList& list_;
};

template <class T>
concept Described = requires(FieldBuilder<T>& b) {
    T::DescribeFields(b);
};

namespace detail {
std::string_view ShortTypeName(const std::type_info& t);
// Whether the class is one of the engine's own (namespace zn), not the game's.
bool IsEngineType(const std::type_info& t);
[[noreturn]] void ThrowBadField(std::string_view name);
}  // namespace detail

template <class T>
const FieldList& FieldList::Of() {
    static const FieldList& list = []() -> const FieldList& {
        static FieldList l(detail::ShortTypeName(typeid(T)));
        if constexpr (Described<T>) {
            FieldBuilder<T> b(l);
            T::DescribeFields(b);
        }
        return l;
    }();
    return list;
}

// Access by name; throws when the field is absent or of another type.
template <class V, class T>
V& FieldByName(T& obj, std::string_view name) {
    const Field* f = FieldList::Of<std::remove_const_t<T>>().Find(name);
    if (!f || &f->Type() != &TypeOf<V>()) detail::ThrowBadField(name);
    return *static_cast<V*>(f->At(&obj));
}
// ---- Built-in field types ----

namespace detail {

template <class V>
class ScalarType : public FieldType {
public:
    ScalarType(FieldKind k, std::string_view n) : FieldType(k, n) {}
    void Copy(void* dst, const void* src, const CloneMap*) const override {
        *static_cast<V*>(dst) = *static_cast<const V*>(src);
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const V*>(a) == *static_cast<const V*>(b);
    }
};

#define ZN_SCALAR_FIELD_TYPE_(Class, V, kind)                                 \
    class Class : public ScalarType<V> {                                      \
    public:                                                                   \
        Class() : ScalarType<V>(FieldKind::kind, #V) {}                       \
        std::string ToText(const void* v) const override;                     \
        bool FromText(void* v, std::string_view t) const override;            \
        Json ToJson(const void* v) const override;                            \
        bool FromJson(void* v, const Json& j, FieldReader& r) const override; \
    };
ZN_SCALAR_FIELD_TYPE_(BoolType, bool, Bool)
ZN_SCALAR_FIELD_TYPE_(IntType, int, Int)
ZN_SCALAR_FIELD_TYPE_(Int64Type, int64_t, Int64)
ZN_SCALAR_FIELD_TYPE_(UInt64Type, uint64_t, UInt64)
ZN_SCALAR_FIELD_TYPE_(FloatType, float, Float)
ZN_SCALAR_FIELD_TYPE_(DoubleType, double, Double)
ZN_SCALAR_FIELD_TYPE_(StringType, std::string, String)
ZN_SCALAR_FIELD_TYPE_(Vec2Type, Vec2, Vec2)
ZN_SCALAR_FIELD_TYPE_(Vec3Type, Vec3, Vec3)
ZN_SCALAR_FIELD_TYPE_(Vec4Type, Vec4, Vec4)
ZN_SCALAR_FIELD_TYPE_(QuatType, Quat, Quat)
ZN_SCALAR_FIELD_TYPE_(ColorType, Color, Color)
#undef ZN_SCALAR_FIELD_TYPE_

// Enumerations are stored as numbers and read from numbers or member names.
class EnumTypeBase : public FieldType {
public:
    EnumTypeBase(const EnumInfo& info, size_t size);
    std::string ToText(const void* v) const override;
    bool FromText(void* v, std::string_view t) const override;
    Json ToJson(const void* v) const override;
    bool FromJson(void* v, const Json& j, FieldReader& r) const override;
    void Copy(void* dst, const void* src, const CloneMap*) const override;
    bool Equal(const void* a, const void* b) const override;

private:
    int64_t Read(const void* v) const;
    void Write(void* v, int64_t x) const;
    bool Fits(int64_t x) const;
    size_t size_;
};

template <class E>
class EnumType : public EnumTypeBase {
public:
    EnumType() : EnumTypeBase(InfoOf<E>(), sizeof(E)) {}
};

template <class R>
class RecordType : public FieldType {
public:
    RecordType() : FieldType(FieldKind::Record, "record") { record_ = &FieldList::Of<R>(); }
    Json ToJson(const void* v) const override { return record_->ToJson(v); }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override { return record_->FromJson(v, j, r); }
    void Copy(void* dst, const void* src, const CloneMap* m) const override { record_->Copy(dst, src, m); }
    bool Equal(const void* a, const void* b) const override { return record_->Equal(a, b); }
};

// Set while a record is written in its stored form (see RecordWriteOptions in Records.h).
bool& WritingAbsentAsDefault();

// A shared record: copies share the target (records that several owners hold are shared, not copied).
template <class R>
class SharedType : public FieldType {
public:
    SharedType() : FieldType(FieldKind::Shared, "shared record") { record_ = &FieldList::Of<R>(); }
    Json ToJson(const void* v) const override {
        auto& p = *static_cast<const std::shared_ptr<R>*>(v);
        if (p) return record_->ToJson(p.get());
        if constexpr (std::is_default_constructible_v<R>) {
            if (detail::WritingAbsentAsDefault()) {
                const R fresh;
                return record_->ToJson(&fresh);
            }
        }
        return Json();
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        auto& p = *static_cast<std::shared_ptr<R>*>(v);
        if (j.IsNull()) {
            p.reset();
            return true;
        }
        if (!p) p = std::make_shared<R>();
        return record_->FromJson(p.get(), j, r);
    }
    void Copy(void* dst, const void* src, const CloneMap*) const override {
        *static_cast<std::shared_ptr<R>*>(dst) = *static_cast<const std::shared_ptr<R>*>(src);
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const std::shared_ptr<R>*>(a) == *static_cast<const std::shared_ptr<R>*>(b);
    }
};

template <class E>
class ListType : public FieldType {
public:
    using L = std::vector<E>;
    ListType() : FieldType(FieldKind::List, "list") { element_ = &TypeOf<E>(); }
    Json ToJson(const void* v) const override {
        auto& l = *static_cast<const L*>(v);
        Json a = Json::MakeArray();
        a.AsArray().reserve(l.size());
        for (auto& e : l) a.Push(element_->ToJson(&e));
        return a;
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        if (!j.IsArray()) {
            r.AddError("expected a list");
            return false;
        }
        auto& l = *static_cast<L*>(v);
        L fresh(j.Size());
        bool ok = true;
        for (size_t i = 0; i < j.Size(); ++i) ok = element_->FromJson(&fresh[i], j[i], r) && ok;
        l = std::move(fresh);
        return ok;
    }
    void Copy(void* dst, const void* src, const CloneMap* m) const override {
        auto& d = *static_cast<L*>(dst);
        auto& s = *static_cast<const L*>(src);
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) element_->Copy(&d[i], &s[i], m);
    }
    bool Equal(const void* a, const void* b) const override {
        auto& x = *static_cast<const L*>(a);
        auto& y = *static_cast<const L*>(b);
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!element_->Equal(&x[i], &y[i])) return false;
        return true;
    }
    size_t Size(const void* v) const override { return static_cast<const L*>(v)->size(); }
    void Resize(void* v, size_t n) const override { static_cast<L*>(v)->resize(n); }
    void* Item(void* v, size_t i) const override { return &(*static_cast<L*>(v))[i]; }
    const void* Item(const void* v, size_t i) const override { return &(*static_cast<const L*>(v))[i]; }
};

// A text that may be absent: null in JSON, or "" when written in the stored form.
class OptionalStringType : public FieldType {
public:
    using V = std::optional<std::string>;
    OptionalStringType() : FieldType(FieldKind::Custom, "optional text") {}
    Json ToJson(const void* v) const override {
        auto& o = *static_cast<const V*>(v);
        if (o) return Json(*o);
        return detail::WritingAbsentAsDefault() ? Json(std::string()) : Json();
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        auto& o = *static_cast<V*>(v);
        if (j.IsNull()) {
            o.reset();
            return true;
        }
        if (!j.IsString()) {
            r.AddError("expected a text");
            return false;
        }
        o = j.AsString();
        return true;
    }
    void Copy(void* dst, const void* src, const CloneMap*) const override {
        *static_cast<V*>(dst) = *static_cast<const V*>(src);
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const V*>(a) == *static_cast<const V*>(b);
    }
};

// A list held through a shared pointer, so that several owners see one list; null allowed (written as [] in the
// stored form). Copies share the list.
template <class E>
class SharedListType : public FieldType {
public:
    using L = std::vector<E>;
    using P = std::shared_ptr<L>;
    SharedListType() : FieldType(FieldKind::List, "shared list") { element_ = &TypeOf<E>(); }
    Json ToJson(const void* v) const override {
        auto& p = *static_cast<const P*>(v);
        if (!p) return detail::WritingAbsentAsDefault() ? Json::MakeArray() : Json();
        return list_.ToJson(p.get());
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        auto& p = *static_cast<P*>(v);
        if (j.IsNull()) {
            p.reset();
            return true;
        }
        auto fresh = std::make_shared<L>();
        bool ok = list_.FromJson(fresh.get(), j, r);
        p = std::move(fresh);
        return ok;
    }
    void Copy(void* dst, const void* src, const CloneMap*) const override {
        *static_cast<P*>(dst) = *static_cast<const P*>(src);
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const P*>(a) == *static_cast<const P*>(b);
    }
    size_t Size(const void* v) const override {
        auto& p = *static_cast<const P*>(v);
        return p ? p->size() : 0;
    }
    void Resize(void* v, size_t n) const override {
        auto& p = *static_cast<P*>(v);
        if (!p) p = std::make_shared<L>();
        p->resize(n);
    }
    void* Item(void* v, size_t i) const override { return &(**static_cast<P*>(v))[i]; }
    const void* Item(const void* v, size_t i) const override { return &(**static_cast<const P*>(v))[i]; }

private:
    ListType<E> list_;
};

// A dictionary from text to any field type, written as a JSON object in key order.
template <class V, class Less>
class DictType : public FieldType {
public:
    using D = std::map<std::string, V, Less>;
    DictType() : FieldType(FieldKind::Custom, "dictionary") { element_ = &TypeOf<V>(); }
    Json ToJson(const void* v) const override {
        Json o = Json::MakeObject();
        for (auto& [k, e] : *static_cast<const D*>(v)) o.AsObject().emplace_back(k, element_->ToJson(&e));
        return o;
    }
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        if (!j.IsObject()) {
            r.AddError("expected an object, got " + j.Dump());
            return false;
        }
        D fresh;
        bool ok = true;
        for (auto& [k, e] : j.AsObject()) {
            r.path.push_back(k);
            ok = element_->FromJson(&fresh[k], e, r) && ok;
            r.path.pop_back();
        }
        *static_cast<D*>(v) = std::move(fresh);
        return ok;
    }
    void Copy(void* dst, const void* src, const CloneMap* m) const override {
        auto& d = *static_cast<D*>(dst);
        auto& s = *static_cast<const D*>(src);
        D fresh;
        for (auto& [k, e] : s) element_->Copy(&fresh[k], &e, m);
        d = std::move(fresh);
    }
    bool Equal(const void* a, const void* b) const override {
        auto& x = *static_cast<const D*>(a);
        auto& y = *static_cast<const D*>(b);
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), k = y.begin(); i != x.end(); ++i, ++k)
            if (i->first != k->first || !element_->Equal(&i->second, &k->second)) return false;
        return true;
    }
};

// References are written as the path of the target; cloning points them at the copy when the target was copied.
class RefTypeBase : public FieldType {
public:
    RefTypeBase() : FieldType(FieldKind::ObjectRef, "reference") {}
    virtual const std::type_info& Target() const = 0;
};

template <class T>
class RefType : public RefTypeBase {
public:
    const std::type_info& Target() const override { return typeid(T); }
    Json ToJson(const void* v) const override;
    bool FromJson(void* v, const Json& j, FieldReader& r) const override {
        auto& ref = *static_cast<Ref<T>*>(v);
        if (j.IsNull()) {
            ref = nullptr;
            return true;
        }
        Object* o = r.ResolveObject(j, typeid(T));
        T* t = dynamic_cast<T*>(o);
        if (!t) {
            r.AddError("reference to nothing of the right kind: " + j.Dump());
            return false;
        }
        ref = t;
        return true;
    }
    void Copy(void* dst, const void* src, const CloneMap* m) const override {
        auto& s = *static_cast<const Ref<T>*>(src);
        auto& d = *static_cast<Ref<T>*>(dst);
        d = s;
        if (m && s) {
            if (Object* o = m->Find(s.Get())) d = dynamic_cast<T*>(o);
        }
    }
    bool Equal(const void* a, const void* b) const override {
        return *static_cast<const Ref<T>*>(a) == *static_cast<const Ref<T>*>(b);
    }
};

// Writes a reference as the target's scene path; defined by the scene layer.
Json RefToJson(const Object* target);

template <class T>
Json RefType<T>::ToJson(const void* v) const {
    return RefToJson(static_cast<const Ref<T>*>(v)->Get());
}

}  // namespace detail

template <>
struct FieldTypeOf<bool> {
    using Type = detail::BoolType;
};
template <>
struct FieldTypeOf<int> {
    using Type = detail::IntType;
};
template <>
struct FieldTypeOf<int64_t> {
    using Type = detail::Int64Type;
};
template <>
struct FieldTypeOf<uint64_t> {
    using Type = detail::UInt64Type;
};
template <>
struct FieldTypeOf<float> {
    using Type = detail::FloatType;
};
template <>
struct FieldTypeOf<double> {
    using Type = detail::DoubleType;
};
template <>
struct FieldTypeOf<std::string> {
    using Type = detail::StringType;
};
template <>
struct FieldTypeOf<Vec2> {
    using Type = detail::Vec2Type;
};
template <>
struct FieldTypeOf<Vec3> {
    using Type = detail::Vec3Type;
};
template <>
struct FieldTypeOf<Vec4> {
    using Type = detail::Vec4Type;
};
template <>
struct FieldTypeOf<Quat> {
    using Type = detail::QuatType;
};
template <>
struct FieldTypeOf<Color> {
    using Type = detail::ColorType;
};
template <DeclaredEnum E>
struct FieldTypeOf<E> {
    using Type = detail::EnumType<E>;
};
template <Described R>
struct FieldTypeOf<R> {
    using Type = detail::RecordType<R>;
};
template <Described R>
struct FieldTypeOf<std::shared_ptr<R>> {
    using Type = detail::SharedType<R>;
};
template <class E>
struct FieldTypeOf<std::vector<E>> {
    using Type = detail::ListType<E>;
};
template <>
struct FieldTypeOf<std::optional<std::string>> {
    using Type = detail::OptionalStringType;
};
template <class E>
struct FieldTypeOf<std::shared_ptr<std::vector<E>>> {
    using Type = detail::SharedListType<E>;
};
template <class T>
struct FieldTypeOf<Ref<T>> {
    using Type = detail::RefType<T>;
};
template <class V, class Less>
struct FieldTypeOf<std::map<std::string, V, Less>> {
    using Type = detail::DictType<V, Less>;
};

}  // namespace zn
