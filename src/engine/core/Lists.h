#pragma once
// Questions about plain lists that the game asks in many places.
#include <algorithm>
#include <iterator>

namespace zn {

// Whether an element of the list equals the value.
template <class L, class V>
bool ListHas(const L& list, const V& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace zn
