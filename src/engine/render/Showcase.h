#pragma once
// A small scene that shows what the drawing module does, for the program until the game is wired in.
namespace zn {
class Showcase {
public:
    static void Build();
};
}  // namespace zn
