#pragma once
// Splitting the compound cells of table rows. Pieces keep their text as written; empty pieces are kept, so that
// each caller decides whether to skip them.
#include <string>
#include <string_view>
#include <vector>

namespace Model::Entity {

inline std::vector<std::string> SplitCell(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

}  // namespace Model::Entity
