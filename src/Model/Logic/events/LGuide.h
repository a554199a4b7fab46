#pragma once
// Guide hints. This part holds marking a hint as given.
#include <string_view>

namespace Model::Logic {

class LGuide {
public:
    static void Guide(std::string_view sign, std::string_view Name, float lazytime);
};

}  // namespace Model::Logic
