/*
 * Keeps one ComponentType per C++ class, found by type or by registered name, and turns loosely
 * typed arguments into what an operation takes. Of interns a class on first use, Register then
 * gives it the name that Find looks up, and Create and FindOperation work on the result. The two
 * maps share one mutex; operations live in the type itself, outside that lock.
 */
#include "engine/scene/ComponentType.h"

#include <mutex>

#include "engine/core/Check.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace {

struct Registry {
    // Owns the types; byName only points at them. Being held by pointer, they stay put when the
    // map grows, so references handed out remain valid.
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType;
    std::unordered_map<std::string, ComponentType*> byName;
    std::mutex mutex;
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

ComponentType::ComponentType(std::type_index type, std::string name, const FieldList& fields, uint32_t callbacks,
                             Factory f)
    : type_(type), name_(std::move(name)), fields_(&fields), callbacks_(callbacks), factory_(std::move(f)) {}

ComponentType& ComponentType::Intern(std::type_index type,
                                     const std::function<std::unique_ptr<ComponentType>()>& make) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(type);
    // make() runs with the mutex held, so it must not come back into the registry.
    if (it == r.byType.end()) it = r.byType.emplace(type, make()).first;
    return *it->second;
}

void ComponentType::AddName(ComponentType& type, std::string_view name) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto [it, fresh] = r.byName.try_emplace(std::string(name), &type);
    // The same type may repeat a name or take a second one; both names then find it and Name()
    // gives the latest.
    if (!fresh && it->second != &type) Fail("two component types registered as {}", name);
    type.name_ = std::string(name);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentType::Create() const {
    if (!factory_) Fail("component {} cannot be created by type", name_);
    return factory_();
}

ComponentType& ComponentType::Operation(std::string_view name, Invoker invoker) {
    // A repeated name replaces the earlier operation.
    operations_[std::string(name)] = std::move(invoker);
    return *this;
}

const ComponentType::Invoker* ComponentType::FindOperation(std::string_view name) const {
    auto it = operations_.find(std::string(name));
    return it == operations_.end() ? nullptr : &it->second;
}

namespace detail {

// Int 2 reads as true, but a float falls through to false, 1.0 included.
template <>
bool FromMessageArg<bool>(const MessageArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    return false;
}
template <>
int FromMessageArg<int>(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return ToInt(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    return 0;
}
template <>
float FromMessageArg<float>(const MessageArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.f;
}
// No number is turned into text: int 5 gives an empty string.
template <>
std::string FromMessageArg<std::string>(const MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
template <>
Ref<SceneObject> FromMessageArg<Ref<SceneObject>>(const MessageArg& a) {
    if (auto* r = std::get_if<Ref<SceneObject>>(&a)) return *r;
    return {};
}
template <>
MessageArg FromMessageArg<MessageArg>(const MessageArg& a) {
    return a;
}

}  // namespace detail
}  // namespace zn
