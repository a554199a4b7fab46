#pragma once
// The play-through of the shipped game by touches and keys alone: from the first logo over the title, the
// opening, the training yard, the creek, the town and the road to the queen's hollow, to the end card. The route
// reads what the game shows to choose the next touch or key, and changes nothing itself. It has no test framework
// in it, so that a benchmark can play it too.
#include <cstdint>
#include <functional>
#include <string>

namespace zn::test::playthrough {

// The archive the route saves into and the route's way through the world so far. Each leg answers an empty
// text when it got through, otherwise what it was waiting for when it gave up.
using Leg = std::function<std::string()>;

// The first half: the logos, the title and a new game, the opening, the training yard, the creek and the town;
// there she saves at the quay's fire bowl and leaves by the game's own menu and the title's exit.
std::string PlayToTheQuit(uint32_t seed);
// The second half, in a new process on the same user folder: the logos and the title, the saved game continued,
// the ferry, the road, a fall and a revival, the queen's hollow and the ending's end card.
std::string PlayFromTheSaveToTheEnd(uint32_t seed);

// The frames stepped since the process began the route, for the speed figure.
long FramesPlayed();

}  // namespace zn::test::playthrough
