#pragma once
// Which table fields hold language tags rather than texts: each entry is the table name, "ID" and the field
// name joined by "_". Event rows hold tags only in the parameters of the "StorySay" event, which their entries
// mark with the suffix "|EventName=StorySay".
#include <array>
#include <string_view>

namespace Model::Logic {

class LanguageTable {
public:
    static const std::array<std::string_view, 62> TableFields;

    // True when some entry of TableFields begins with `tableName` and "_".
    static bool IsLanguageTable(std::string_view tableName);
};

}  // namespace Model::Logic
