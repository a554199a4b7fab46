#pragma once
// Failure is an exception, never undefined behaviour. The game's rules often say that a step fails on a missing
// object, a short list or a bad number and that a caller catches it; these helpers make those places throw.
#include <fmt/core.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace zn {

// Every failure the engine or the game raises on purpose.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

template <class... A>
[[noreturn]] void Fail(fmt::format_string<A...> f, A&&... a) {
    throw Error(fmt::format(f, std::forward<A>(a)...));
}

// Index a container by a number that came from data.
template <class C>
decltype(auto) At(C& c, std::integral auto i) {
    using Size = decltype(c.size());
    if (i < 0 || static_cast<Size>(i) >= c.size()) Fail("index {} out of range 0..{}", i, c.size());
    return c[static_cast<Size>(i)];
}

// Integer division and remainder by data: division by zero and the one overflowing case throw.
template <std::signed_integral T>
T Div(T a, T b) {
    if (b == 0) Fail("division by zero");
    if (b == -1 && a == std::numeric_limits<T>::min()) Fail("division overflow");
    return a / b;
}
template <std::signed_integral T>
T Mod(T a, T b) {
    if (b == 0) Fail("division by zero");
    if (b == -1) return 0;
    return a % b;
}

// Float to integer, cut toward zero. NaN and values outside the range throw.
template <std::integral I = int, std::floating_point F>
I ToInt(F v) {
    if (std::isnan(v)) Fail("NaN converted to an integer");
    const F t = std::trunc(v);
    // Both bounds are powers of two, so they are exact in any float type.
    constexpr F kLow = static_cast<F>(std::numeric_limits<I>::min());
    constexpr F kHigh = static_cast<F>((std::numeric_limits<I>::max() >> 1) + 1) * F(2);
    if (t < kLow || t >= kHigh) Fail("{} is out of the integer range", v);
    return static_cast<I>(t);
}

// Dereference a pointer that must be there.
template <class T>
T& Deref(T* p, const char* what = "object") {
    if (!p) Fail("missing {}", what);
    return *p;
}

}  // namespace zn
