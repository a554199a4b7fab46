/*
 * Makes random version 4 identifiers and checks the form of given ones. Generation draws two
 * 64-bit numbers from a shared, locked engine, fixes the version and variant bits, and prints them
 * as hex groups.
 */
#include "engine/core/Guid.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace zn {

std::string Guid::New() {
    // One engine seeded from the system once; the lock lets the worker make ids too.
    static std::mutex mutex;
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seq);
    }();
    uint64_t hi, lo;
    {
        // Held for both draws, since the engine's state must not be advanced by two threads at
        // once.
        std::lock_guard lock(mutex);
        hi = engine();
        lo = engine();
    }
    hi = (hi & ~0xF000ull) | 0x4000ull;                          // version 4
    // A top digit of f (1111) becomes b (1011), so the fourth group starts with 8, 9, a or b.
    lo = (lo & ~0xC000000000000000ull) | 0x8000000000000000ull;  // the standard variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Prints the lowest nibbles digits of v, highest first; the mask drops higher bits, so callers
    // need only shift.
    auto put = [&](uint64_t v, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) out += kHex[(v >> (4 * i)) & 0xF];
    };
    put(hi >> 32, 8);
    out += '-';
    put(hi >> 16, 4);
    out += '-';
    put(hi, 4);
    out += '-';
    put(lo >> 48, 4);
    out += '-';
    put(lo, 12);
    return out;
}

// Checks length, dashes and hex digits but not the version or variant, so an all-zero id passes.
bool Guid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace zn
