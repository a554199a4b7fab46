/*
 * Keeps the process-wide table of state hook types by name, guarded by one mutex. Registration
 * passes through AddType, which wraps the maker so that each hook made carries its type; FindType
 * then hands out plain pointers into the table.
 */
#include "engine/animation/StateHook.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Check.h"

namespace zn {
namespace {

struct HookRegistry {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<StateHookType>> byName;
    std::unordered_map<std::string, std::type_index> classOf;
};

HookRegistry& Registry() {
    static HookRegistry r;
    return r;
}

}  // namespace

void StateHook::AddType(std::unique_ptr<StateHookType> type, const std::type_info& cls) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    auto known = r.classOf.find(type->name);
    if (known != r.classOf.end()) {
        if (known->second != std::type_index(cls)) Fail("two state hook classes registered as {}", type->name);
        // The first registration stays and the new one is dropped, so pointers from FindType and
        // inside made hooks remain valid.
        return;
    }
    r.classOf.emplace(type->name, std::type_index(cls));
    // Hooks made by this type learn it, so that animators can copy them.
    const StateHookType* self = type.get();
    // Moved out first because the wrapper replaces the member it calls.
    auto make = std::move(type->make);
    type->make = [self, make = std::move(make)](const StateHook* from) {
        auto hook = make(from);
        hook->type_ = self;
        return hook;
    };
    // Copied because the map takes over the type in the same call.
    std::string name = type->name;
    r.byName.emplace(std::move(name), std::move(type));
}

const StateHookType* StateHook::FindType(std::string_view name) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second.get();
}

}  // namespace zn
