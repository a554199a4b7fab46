#pragma once
// UTF-8 text measured in characters (code points), as the player counts them.
#include <cstddef>
#include <string>
#include <string_view>

namespace zn::utf8 {

size_t Length(std::string_view s);
// Byte offset of the character at `index` (the end for index >= Length).
size_t Offset(std::string_view s, size_t index);
// The first `count` characters.
std::string Prefix(std::string_view s, size_t count);
// Code points; malformed bytes read as U+FFFD one byte at a time.
char32_t Decode(std::string_view s, size_t& offset);
void Append(std::string& out, char32_t c);

}  // namespace zn::utf8
