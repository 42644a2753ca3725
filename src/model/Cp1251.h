#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunmalet {

// The files the program writes and reads keep text in Windows-1251; the program keeps UTF-8.
namespace cp1251 {

// Whether Windows-1251 has the character.
bool Encodable(char32_t c);
// A character Windows-1251 lacks becomes '?'; malformed UTF-8 bytes become '?' one by one.
std::string FromUtf8(std::string_view utf8);
// Appends the Windows-1251 form of utf8 to out.
void AppendFromUtf8(std::string& out, std::string_view utf8);
// The bytes of the first character of utf8 that would not survive FromUtf8 (one Windows-1251 lacks,
// or a malformed byte); nothing when the whole text would.
std::optional<std::string_view> FirstUnencodable(std::string_view utf8);
// The one byte that Windows-1251 has undefined (0x98) becomes U+FFFD.
std::string ToUtf8(std::string_view bytes);

}  // namespace cp1251

}  // namespace dunmalet
