#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Check.h"

namespace zn {
namespace {

struct Slot {
    Object* target = nullptr;
    uint32_t generation = 1;
};

// Handles are used on the main thread only.
struct SlotTable {
    std::vector<Slot> slots{1};  // slot 0 is never used
    std::vector<uint32_t> free;
    int nextInstanceId = 1;
};

// Never destroyed: objects that static holders still own at exit retire into it after other statics are gone.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot_].target = this;
    generation_ = t.slots[slot_].generation;
    instanceId_ = t.nextInstanceId++;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    if (!alive_) return;
    alive_ = false;
    auto& t = Table();
    auto& s = t.slots[slot_];
    s.target = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    t.free.push_back(slot_);
}

namespace detail {

Object* ResolveSlot(uint32_t slot, uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const auto& s = t.slots[slot];
    return s.generation == generation ? s.target : nullptr;
}

void ThrowDeadRef(const char* type) { Fail("use of a destroyed or empty {} handle", type); }

}  // namespace detail
}  // namespace zn
