#pragma once
// The play-through of the shipped game by touches and keys alone: from the first logo over the title, the
// opening, the training yard, the creek, the town and the road to the queen's hollow, to the end card. The route
// reads what the game shows to choose the next touch or key, and changes nothing itself. It has no test framework
// in it, so that a benchmark can play it too. ZN_ROUTE_TRACE set in the environment prints where she is on the way.
#include <cstdint>
#include <functional>
#include <string>

namespace zn::test::playthrough {

// One stretch of the way; it answers an empty text when it got through, otherwise what it was waiting for when it
// gave up.
using Leg = std::function<std::string()>;

// The first half, on the game's content and user folder as set: the logos, the title and a new game, the opening,
// the training yard, the creek and the town; there she saves at the quay's fire bowl and leaves by her card and
// the title's exit. The game's random source is seeded with `seed` first.
std::string PlayToTheQuit(uint32_t seed);
// The second half, in a new process on the same user folder: the logos and the title, the saved game continued,
// the ferry, a fall on the road and the game continued from the summary, the ferry and the road again, the
// queen's hollow and the end card, with the finished play-through stored.
std::string PlayFromTheSaveToTheEnd(uint32_t seed);

// The frames stepped by the route in this process, for the speed figure.
long FramesPlayed();

// Called with a short name at each place on the way worth a picture (the title, each gate, the summary, the end).
void OnMilestone(std::function<void(const std::string&)> hook);

}  // namespace zn::test::playthrough
