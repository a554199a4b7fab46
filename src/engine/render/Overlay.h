#pragma once
// A 2D pass drawn after the interface's, inside the same batch: for debug read-outs and tests of Draw2D.
#include <functional>

namespace zn {

class Overlay {
public:
    // Replaces the overlay; null removes it.
    static void Set(std::function<void()> draw);
};

}  // namespace zn
