#pragma once
// Sums and orderings over sequences by a key: item counts, drop weights. Orderings are stable, so elements with
// equal keys keep their order.
#include <algorithm>
#include <chrono>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CollectionExtension {
public:
    // The sum of the key over the elements, first to last, in the key's type (int, float or double).
    template <class Seq, class F>
    static auto MySum(const Seq& source, F keySelector) {
        using Key = std::decay_t<decltype(keySelector(*std::begin(source)))>;
        Key sum{};
        for (const auto& e : source) sum = static_cast<Key>(sum + keySelector(e));
        return sum;
    }

    // A new list: smallest key first when isdesc is false, greatest first when it is true.
    template <class T, class F>
    static std::vector<T> OrderBy(const std::vector<T>& source, F keySelector, bool isdesc) {
        std::vector<T> out = source;
        std::stable_sort(out.begin(), out.end(), [&](const T& a, const T& b) {
            const int c = Compare(a, b, keySelector);
            return isdesc ? c > 0 : c < 0;
        });
        return out;
    }
    template <class T, class F>
    static std::vector<T> MyOrderBy(const std::vector<T>& source, F keySelector) {
        return OrderBy(source, keySelector, false);
    }
    template <class T, class F>
    static std::vector<T> MyOrderByDescending(const std::vector<T>& source, F keySelector) {
        return OrderBy(source, keySelector, true);
    }

    // Negative, 0 or positive as x's key is smaller, equal or greater: integers and enumerations as integers,
    // floats as doubles, texts as texts, time points as times; 0 for any other key type.
    template <class T, class F>
    static int Compare(const T& x, const T& y, F keySelector) {
        using Key = std::decay_t<decltype(keySelector(x))>;
        const Key a = keySelector(x), b = keySelector(y);
        if constexpr (std::is_enum_v<Key>) {
            using U = std::underlying_type_t<Key>;
            return Order(static_cast<long long>(static_cast<U>(a)), static_cast<long long>(static_cast<U>(b)));
        } else if constexpr (std::is_same_v<Key, bool>) {
            return 0;
        } else if constexpr (std::is_integral_v<Key>) {
            return Order(a, b);
        } else if constexpr (std::is_floating_point_v<Key>) {
            return Order(static_cast<double>(a), static_cast<double>(b));
        } else if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            const int c = std::string_view(a).compare(std::string_view(b));
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        } else if constexpr (requires { a.time_since_epoch(); }) {
            return Order(a, b);
        } else {
            return 0;
        }
    }

private:
    template <class V>
    static int Order(const V& a, const V& b) {
        return a < b ? -1 : b < a ? 1 : 0;
    }
};
