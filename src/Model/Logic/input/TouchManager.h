#pragma once
// The input-state table: the press state last recorded for each input code.
namespace Model::Logic {

class TouchManager {
public:
    // Ages the states after every frame's work: Down becomes Press, Up becomes None.
    static void UpdateTouchState();
};

}  // namespace Model::Logic
