#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A path kept as UTF-8, as the program keeps all its paths. A plain char string would be read in
// the system's code page on Windows, which cannot hold every Cyrillic name.
inline std::filesystem::path Utf8Path(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The path back as UTF-8, with "/" between its parts on every system, as the program's paths have.
inline std::string Utf8String(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.generic_u8string();
    return std::string(utf8.begin(), utf8.end());
}
