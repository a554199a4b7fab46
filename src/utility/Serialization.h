#pragma once
// Lets the record reader read a JSON array: the array is wrapped as an object with the one member "target".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Records.h"

template <class T>
class Serialization {
public:
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    std::vector<T>& ToList() { return target; }

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("target", &Serialization::target);
    }

    // The elements of a JSON array text; false (and what was read) when it does not read.
    static bool FromArrayText(std::string_view arrayText, std::vector<T>& out,
                              std::vector<std::string>* errors = nullptr) {
        Serialization wrapper;
        const bool ok = zn::FromJsonText(wrapper, "{\"target\":" + std::string(arrayText) + "}", errors,
                                         zn::RecordReadOptions{.ignoreUnknownKeys = true});
        out = std::move(wrapper.target);
        return ok;
    }
};
