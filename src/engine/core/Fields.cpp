/*
 * Reads, writes, copies and compares objects field by field through untyped pointers. A FieldList
 * finds a Field by name, the Field gives the member's address inside the object, and its FieldType
 * casts that address to the real C++ type; the object must therefore be of the type the list was
 * built for. Nested records come back through the same list functions. One FieldReader travels
 * down with them and gathers the field path and the errors.
 */
#include "engine/core/Fields.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/core/Check.h"

namespace zn {

// With this base reader a reference other than null reads as an error, because RefType gets no
// object to point at.
Object* FieldReader::ResolveObject(const Json&, const std::type_info&) { return nullptr; }
std::shared_ptr<void> FieldReader::LoadAsset(std::string_view, const std::type_info&) { return nullptr; }

// The path joins with dots: path Role, Pos and the message "expected a list" give "Role.Pos:
// expected a list". List items add no index, so an error inside an item names the list's field.
void FieldReader::AddError(std::string message) {
    std::string where;
    for (auto& p : path) {
        if (!where.empty()) where += '.';
        where += p;
    }
    errors_.push_back(where.empty() ? std::move(message) : where + ": " + message);
}

std::string FieldType::ToText(const void* value) const { return ToJson(value).Dump(); }
// Meant for types whose text is their JSON. The reader is local, so its messages are dropped and
// the caller learns only that the text did not convert.
bool FieldType::FromText(void* value, std::string_view text) const {
    try {
        FieldReader r;
        return FromJson(value, Json::Parse(text), r);
    } catch (const std::exception&) {
        return false;
    }
}

void FieldList::Add(Field field) {
    // Inherited fields land in the same list, so a name used by a base class counts as a duplicate
    // too.
    if (index_.count(field.Name())) Fail("{} declares the field \"{}\" twice", typeName_, field.Name());
    fields_.push_back(std::move(field));
    // The index keys view the names inside the vector, which may have moved.
    index_.clear();
    // A short name is stored inside its std::string object, so moving the Field changes the
    // address its key views. Rebuilding at each Add is quadratic in the number of fields, but a
    // list from Of is built only once.
    for (size_t i = 0; i < fields_.size(); ++i) index_[fields_[i].Name()] = static_cast<int>(i);
}

// The pointer leads into the vector, so a later Add may invalidate it.
const Field* FieldList::Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &fields_[static_cast<size_t>(it->second)];
}

int FieldList::IndexOf(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

// Both objects must already be constructed, since fields are assigned in place. With a null map,
// references keep pointing at their old targets.
void FieldList::Copy(void* dst, const void* src, const CloneMap* map) const {
    for (auto& f : fields_) f.Type().Copy(f.At(dst), f.At(src), map);
}

bool FieldList::Equal(const void* a, const void* b) const {
    for (auto& f : fields_)
        if (!f.Type().Equal(f.At(a), f.At(b))) return false;
    return true;
}

Json FieldList::ToJson(const void* obj) const {
    Json out = Json::MakeObject();
    // Members are appended with no check for an existing key, which holds because Add refuses
    // duplicate names.
    auto& members = out.AsObject();
    members.reserve(fields_.size());
    for (auto& f : fields_) members.emplace_back(f.Name(), f.Type().ToJson(f.At(obj)));
    return out;
}

// False does not mean the object is untouched: reading goes on after a bad field, so one pass
// collects several errors and the good fields are stored.
bool FieldList::FromJson(void* obj, const Json& json, FieldReader& reader) const {
    if (!json.IsObject()) {
        reader.AddError(fmt::format("expected an object for {}", typeName_));
        return false;
    }
    bool ok = true;
    for (auto& [key, value] : json.AsObject()) {
        const Field* f = Find(key);
        if (!f && reader.ignoreUnknownKeys) continue;
        if (!f) {
            reader.AddError(fmt::format("{} has no field \"{}\"", typeName_, key));
            ok = false;
            continue;
        }
        // The key stays on the path only while its value is read, so nested errors carry the full
        // path and the next field starts from the same depth.
        reader.path.push_back(key);
        if (!f->Type().FromJson(f->At(obj), value, reader)) ok = false;
        reader.path.pop_back();
    }
    return ok;
}

namespace detail {

// The flag is per thread, so a stored-form write on one thread does not change what another thread
// writes. It stays as set until the caller puts it back.
bool& WritingAbsentAsDefault() {
    thread_local bool on = false;
    return on;
}

std::string_view ShortTypeName(const std::type_info& t) {
    // Demangled once per type and kept for the run.
    static std::mutex mutex;
    // Entries are never erased and map nodes do not move when the table grows, so the returned
    // view stays valid after the lock is released.
    static std::unordered_map<const std::type_info*, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, fresh] = names.try_emplace(&t);
    if (fresh) {
        int status = 0;
        // The demangler allocates its result with malloc, hence the free below, which also accepts
        // null. If demangling fails, the mangled name is used.
        char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
        std::string full = (status == 0 && d) ? d : t.name();
        std::free(d);
        auto colon = full.rfind("::");
        it->second = colon == std::string::npos ? full : full.substr(colon + 2);
    }
    return it->second;
}

bool IsEngineType(const std::type_info& t) {
    static std::mutex mutex;
    static std::unordered_map<const std::type_info*, bool> known;
    std::lock_guard lock(mutex);
    auto [it, fresh] = known.try_emplace(&t);
    if (fresh) {
        int status = 0;
        char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
        // Only the start of the name counts: a game template with an engine type as its argument
        // is not an engine type. The comparison must come before the free, as it views the
        // demangled text.
        it->second = status == 0 && d && std::string_view(d).starts_with("zn::");
        std::free(d);
    }
    return it->second;
}

void ThrowBadField(std::string_view name) { Fail("no field \"{}\" of that type", name); }

namespace {

template <class N>
bool ParseNumber(std::string_view t, N& out) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    // The number is parsed into a local and stored only if the whole text was used, so "12x" is
    // refused and leaves the old value.
    N v{};
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return false;
    out = v;
    return true;
}

// A number for a float field: one beyond the float range is an error, not an undefined conversion.
bool ReadFloat(const Json& j, float& out, FieldReader& r) {
    if (!j.IsNumber()) {
        r.AddError("expected a number, got " + j.Dump());
        return false;
    }
    try {
        out = j.AsFloat();
        return true;
    } catch (const Error&) {
        r.AddError("number out of the float range: " + j.Dump());
        return false;
    }
}

bool ReadNumber(const Json& j, double& out, FieldReader& r) {
    if (!j.IsNumber()) {
        r.AddError("expected a number, got " + j.Dump());
        return false;
    }
    out = j.AsDouble();
    return true;
}

// Vectors are lists of numbers; an object with x, y, z, w keys reads too.
template <int N>
bool ReadFloats(const Json& j, float (&out)[N], FieldReader& r) {
    if (j.IsArray() && j.Size() == N) {
        for (int i = 0; i < N; ++i)
            if (!ReadFloat(j[static_cast<size_t>(i)], out[i], r)) return false;
        return true;
    }
    // Missing keys leave their component alone, so callers fill the array with the current value
    // first: {"y": 5} read over (1, 2, 3) gives (1, 5, 3). A failure can leave the array half
    // written, which is why callers pass a scratch copy.
    if (j.IsObject()) {
        static const char* keys[] = {"x", "y", "z", "w"};
        for (int i = 0; i < N; ++i) {
            if (const Json* v = j.Find(keys[i]))
                if (!ReadFloat(*v, out[i], r)) return false;
        }
        return true;
    }
    r.AddError(fmt::format("expected a list of {} numbers, got {}", N, j.Dump()));
    return false;
}

// The pointer must lead to N floats in a row.
template <int N>
Json WriteFloats(const float* v) {
    Json a = Json::MakeArray();
    for (int i = 0; i < N; ++i) a.Push(Json(v[i]));
    return a;
}

}  // namespace

// Bool
std::string BoolType::ToText(const void* v) const { return *static_cast<const bool*>(v) ? "True" : "False"; }
bool BoolType::FromText(void* v, std::string_view t) const {
    if (t == "True" || t == "true" || t == "TRUE") return *static_cast<bool*>(v) = true, true;
    // The comma operator stores false but returns true, for success.
    if (t == "False" || t == "false" || t == "FALSE") return *static_cast<bool*>(v) = false, true;
    return false;
}
Json BoolType::ToJson(const void* v) const { return Json(*static_cast<const bool*>(v)); }
bool BoolType::FromJson(void* v, const Json& j, FieldReader& r) const {
    // Numbers are not taken for booleans, so 0 and 1 are errors.
    if (!j.IsBool()) return r.AddError("expected true or false, got " + j.Dump()), false;
    *static_cast<bool*>(v) = j.AsBool();
    return true;
}

// Integers
#define ZN_INTEGER_TYPE_(Class, V)                                                                          \
    std::string Class::ToText(const void* v) const { return std::to_string(*static_cast<const V*>(v)); }    \
    bool Class::FromText(void* v, std::string_view t) const { return ParseNumber(t, *static_cast<V*>(v)); } \
    Json Class::ToJson(const void* v) const { return Json(*static_cast<const V*>(v)); }                     \
    bool Class::FromJson(void* v, const Json& j, FieldReader& r) const {                                    \
        try {                                                                                               \
            if (!j.IsNumber()) throw Error("not a number");                                                 \
            if constexpr (std::is_same_v<V, uint64_t>)                                                      \
                *static_cast<V*>(v) = j.AsUInt();                                                           \
            else {                                                                                          \
                int64_t x = j.AsInt();                                                                      \
                if (x < std::numeric_limits<V>::min() || x > std::numeric_limits<V>::max())                 \
                    throw Error("out of range");                                                            \
                *static_cast<V*>(v) = static_cast<V>(x);                                                    \
            }                                                                                               \
            return true;                                                                                    \
        } catch (const Error&) {                                                                            \
            r.AddError("expected a whole number, got " + j.Dump());                                         \
            return false;                                                                                   \
        }                                                                                                   \
    }
// Signed types are read as 64 bits and then range-checked: 3000000000 for an int is an error
// instead of wrapping to -1294967296. uint64_t has its own branch because its upper half does not
// fit int64_t. The errors thrown inside are caught in the same function, so each of them is
// reported with the same message.
ZN_INTEGER_TYPE_(IntType, int)
ZN_INTEGER_TYPE_(Int64Type, int64_t)
ZN_INTEGER_TYPE_(UInt64Type, uint64_t)
#undef ZN_INTEGER_TYPE_

// Floats
std::string FloatType::ToText(const void* v) const { return FormatFloat(*static_cast<const float*>(v)); }
// A number beyond the float range, such as "1e50", is refused here too, since from_chars reports
// it as an error.
bool FloatType::FromText(void* v, std::string_view t) const { return ParseNumber(t, *static_cast<float*>(v)); }
Json FloatType::ToJson(const void* v) const { return Json(*static_cast<const float*>(v)); }
bool FloatType::FromJson(void* v, const Json& j, FieldReader& r) const {
    return ReadFloat(j, *static_cast<float*>(v), r);
}
std::string DoubleType::ToText(const void* v) const { return FormatDouble(*static_cast<const double*>(v)); }
bool DoubleType::FromText(void* v, std::string_view t) const { return ParseNumber(t, *static_cast<double*>(v)); }
Json DoubleType::ToJson(const void* v) const { return Json(*static_cast<const double*>(v)); }
bool DoubleType::FromJson(void* v, const Json& j, FieldReader& r) const {
    double d;
    if (!ReadNumber(j, d, r)) return false;
    *static_cast<double*>(v) = d;
    return true;
}

// Text
std::string StringType::ToText(const void* v) const { return *static_cast<const std::string*>(v); }
// The text is taken as it stands, without trimming or unquoting, so this conversion cannot be
// refused.
bool StringType::FromText(void* v, std::string_view t) const { return *static_cast<std::string*>(v) = t, true; }
Json StringType::ToJson(const void* v) const { return Json(*static_cast<const std::string*>(v)); }
bool StringType::FromJson(void* v, const Json& j, FieldReader& r) const {
    // A plain string has no absent state, so null becomes the empty text; OptionalStringType keeps
    // the two apart.
    if (j.IsNull()) return *static_cast<std::string*>(v) = "", true;
    if (!j.IsString()) return r.AddError("expected a text, got " + j.Dump()), false;
    *static_cast<std::string*>(v) = j.AsString();
    return true;
}

// Vectors and colours
#define ZN_VECTOR_TYPE_(Class, V, N)                                                                    \
    std::string Class::ToText(const void* v) const { return ToJson(v).Dump(); }                         \
    bool Class::FromText(void* v, std::string_view t) const { return FieldType::FromText(v, t); }       \
    Json Class::ToJson(const void* v) const { return WriteFloats<N>(&(*static_cast<const V*>(v))[0]); } \
    bool Class::FromJson(void* v, const Json& j, FieldReader& r) const {                                \
        float f[N];                                                                                     \
        for (int i = 0; i < N; ++i) f[i] = (*static_cast<V*>(v))[i];                                    \
        if (!ReadFloats<N>(j, f, r)) return false;                                                      \
        for (int i = 0; i < N; ++i) (*static_cast<V*>(v))[i] = f[i];                                    \
        return true;                                                                                    \
    }
// Reading goes through a local array, so [1, "a", 3] fails without changing the vector. Writing
// takes the address of component 0 and needs the components to lie next to each other.
ZN_VECTOR_TYPE_(Vec2Type, Vec2, 2)
ZN_VECTOR_TYPE_(Vec3Type, Vec3, 3)
ZN_VECTOR_TYPE_(Vec4Type, Vec4, 4)
#undef ZN_VECTOR_TYPE_

// Rotations are written as x, y, z, w and read from that or from three Euler degrees, as people write them.
std::string QuatType::ToText(const void* v) const { return ToJson(v).Dump(); }
bool QuatType::FromText(void* v, std::string_view t) const { return FieldType::FromText(v, t); }
Json QuatType::ToJson(const void* v) const {
    auto& q = *static_cast<const Quat*>(v);
    float f[4] = {q.x, q.y, q.z, q.w};
    return WriteFloats<4>(f);
}
bool QuatType::FromJson(void* v, const Json& j, FieldReader& r) const {
    auto& q = *static_cast<Quat*>(v);
    // The length alone tells Euler degrees from a quaternion. This test must come first, because
    // the reader for four numbers refuses a list of three. What is written back has four numbers
    // either way.
    if (j.IsArray() && j.Size() == 3) {
        float e[3];
        if (!ReadFloats<3>(j, e, r)) return false;
        q = FromEuler({e[0], e[1], e[2]});
        return true;
    }
    float f[4] = {q.x, q.y, q.z, q.w};
    if (!ReadFloats<4>(j, f, r)) return false;
    // The constructor takes w first while the file has it last: [0, 0, 0, 1] gives w = 1, the
    // identity rotation. The numbers are not normalised here.
    q = Quat(f[3], f[0], f[1], f[2]);
    return true;
}

std::string ColorType::ToText(const void* v) const { return ToJson(v).Dump(); }
bool ColorType::FromText(void* v, std::string_view t) const {
    // Hex text is tried first; anything else must be JSON, such as [1, 0, 0, 1].
    if (ParseHexColor(t, *static_cast<Color*>(v))) return true;
    return FieldType::FromText(v, t);
}
Json ColorType::ToJson(const void* v) const {
    auto& c = *static_cast<const Color*>(v);
    float f[4] = {c.r, c.g, c.b, c.a};
    return WriteFloats<4>(f);
}
bool ColorType::FromJson(void* v, const Json& j, FieldReader& r) const {
    auto& c = *static_cast<Color*>(v);
    if (j.IsString()) {
        if (ParseHexColor(j.AsString(), c)) return true;
        return r.AddError("expected a colour like \"#rrggbb\", got " + j.Dump()), false;
    }
    // Three numbers make the colour opaque, whatever its alpha was. An object goes to the general
    // path below, where x, y, z, w stand for r, g, b, a and a missing w keeps the old alpha.
    if (j.IsArray() && j.Size() == 3) {
        float f[3];
        if (!ReadFloats<3>(j, f, r)) return false;
        c = {f[0], f[1], f[2], 1.f};
        return true;
    }
    float f[4] = {c.r, c.g, c.b, c.a};
    if (!ReadFloats<4>(j, f, r)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

// Enumerations
EnumTypeBase::EnumTypeBase(const EnumInfo& info, size_t size)
    : FieldType(FieldKind::Enum, info.TypeName()), size_(size) {
    // Only the address is kept, so the EnumInfo must outlive this type; the static one made by
    // ZN_ENUM does.
    enum_ = &info;
}
// The base class knows only the size of the enumeration, so it picks an integer of that width.
// Widening keeps the sign: a stored -1 comes back as -1 at any size.
int64_t EnumTypeBase::Read(const void* v) const {
    switch (size_) {
        case 1:
            return *static_cast<const int8_t*>(v);
        case 2:
            return *static_cast<const int16_t*>(v);
        case 4:
            return *static_cast<const int32_t*>(v);
        default:
            return *static_cast<const int64_t*>(v);
    }
}
void EnumTypeBase::Write(void* v, int64_t x) const {
    switch (size_) {
        case 1:
            *static_cast<int8_t*>(v) = static_cast<int8_t>(x);
            break;
        case 2:
            *static_cast<int16_t*>(v) = static_cast<int16_t>(x);
            break;
        case 4:
            *static_cast<int32_t*>(v) = static_cast<int32_t>(x);
            break;
        default:
            *static_cast<int64_t*>(v) = x;
            break;
    }
}
std::string EnumTypeBase::ToText(const void* v) const { return enum_->ToText(Read(v)); }
// A number that the enumeration's storage cannot hold would be cut to another value.
bool EnumTypeBase::Fits(int64_t x) const {
    // Shifting by 64 bits would be undefined, so eight bytes return early. The sign of the storage
    // is unknown here, so the range covers both kinds: one byte takes -128 to 255 and refuses 256.
    if (size_ >= 8) return true;
    const int64_t bits = static_cast<int64_t>(size_) * 8;
    return x >= -(int64_t{1} << (bits - 1)) && x < (int64_t{1} << bits);
}
bool EnumTypeBase::FromText(void* v, std::string_view t) const {
    int64_t x;
    // Names must match in case. A number needs no member of that value, only to fit. Both checks
    // come before the write, so refused text leaves the field as it was.
    if (!enum_->Parse(t, x) || !Fits(x)) return false;
    Write(v, x);
    return true;
}
// Stored numbers survive the renaming of a member, but not a change of its value.
Json EnumTypeBase::ToJson(const void* v) const { return Json(Read(v)); }
bool EnumTypeBase::FromJson(void* v, const Json& j, FieldReader& r) const {
    // A string goes through FromText, so "1" reads as well as 1. A fraction or a number too wide
    // for the storage ends in the error below.
    if (j.IsInteger() && j.GetType() == Json::Type::Int && Fits(j.AsInt())) return Write(v, j.AsInt()), true;
    if (j.IsString() && FromText(v, j.AsString())) return true;
    r.AddError(fmt::format("expected a {} name or number, got {}", enum_->TypeName(), j.Dump()));
    return false;
}
// Going through Read and Write touches exactly the bytes of the enumeration, with no need to know
// its type.
void EnumTypeBase::Copy(void* dst, const void* src, const CloneMap*) const { Write(dst, Read(src)); }
bool EnumTypeBase::Equal(const void* a, const void* b) const { return Read(a) == Read(b); }

}  // namespace detail
}  // namespace zn
