#pragma once

#include <string>
#include <string_view>

// The help texts of dunmalet-cli: every command's usage line, and each command's options.

// "Использование:" with one line per command; the help adds the ways options are written.
std::string ToolUsage();
std::string ToolHelp();
// The usage line of the command and the options it takes, nothing of the others; empty for a name
// that is no command.
std::string CommandHelp(std::string_view command);
