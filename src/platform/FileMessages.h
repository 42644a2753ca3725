#pragma once

#include <string>
#include <string_view>

// The windows' messages about a file: the program's own text on the first line, the file and the
// system's reason on the second.
namespace filemessages {

// "Невозможно открыть файл." with the path and the system's reason for errno value `error`.
std::string CannotOpen(const std::string& path, int error);
// "Не удалось создать файл :(" with the path and the system's reason.
std::string CannotCreate(const std::string& path, int error);
// A text with the file it is about on its second line.
std::string AboutFile(std::string_view text, const std::string& path);

}  // namespace filemessages
