#pragma once
// Random identifiers for saved records and item entries, as 36 characters of lower-case hex in groups 8-4-4-4-12
// (version 4). They come from the system's entropy, never from the game's seeded Random: making an id must not
// change a seeded run.
#include <string>
#include <string_view>

namespace zn {

class Guid {
public:
    static std::string New();
    // True for text of the 8-4-4-4-12 hex form (either case).
    static bool IsValid(std::string_view text);
};

}  // namespace zn
