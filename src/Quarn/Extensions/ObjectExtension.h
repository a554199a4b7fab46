#pragma once
// Integer reading for the values of table rows: a decimal integer with an optional sign and white space around.
#include <optional>
#include <string_view>

namespace Quarn::Extensions {

class ObjectExtension {
public:
    // No value gives 0; text that is no 32-bit integer fails with an error.
    static int ToInt(std::optional<std::string_view> obj);
    // As ToInt, but `defaultValue` on any failure.
    static int ToInt(std::optional<std::string_view> obj, int defaultValue);
};

}  // namespace Quarn::Extensions
