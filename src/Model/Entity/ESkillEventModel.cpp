/*
 * Splits descriptor texts at their commas and returns either one parameter's pieces or the same
 * piece of each filled parameter, with parameters counted from 1 and pieces from 0.
 */
#include "Model/Entity/ESkillEventModel.h"

#include <array>

#include "engine/core/Check.h"

namespace Model::Entity {
namespace {

// An empty text gives one empty piece, not an empty list, and blanks around commas are kept.
std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

}  // namespace

const std::string& ESkillEventModel::Param(int number) const {
    const std::array<const std::string*, 10> params = {&Param1, &Param2, &Param3, &Param4, &Param5,
                                                       &Param6, &Param7, &Param8, &Param9, &Param10};
    return *zn::At(params, number - 1);
}

std::vector<std::string> ESkillEventModel::GetParam(int index) const { return Pieces(Param(index)); }

std::vector<std::string> ESkillEventModel::GetType(int index) const {
    std::vector<std::string> out{"string"};
    for (int n = 1; n <= 10; ++n) {
        const std::string& p = Param(n);
        // Skipping closes the gap: with only Param1 and Param3 filled, Param3's piece lands at
        // position 2.
        if (p.empty()) continue;
        const auto pieces = Pieces(p);
        out.push_back(zn::At(pieces, index));
    }
    return out;
}

}  // namespace Model::Entity
