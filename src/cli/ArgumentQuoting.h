#pragma once

#include <string>
#include <string_view>

// An argument written into a Windows command line so that the C runtime's and the shell's
// reading (CommandLineToArgvW) give it back unchanged: quoted when it is empty or holds a blank,
// a tab or a quote, its quotes escaped and the backslashes before a quote or the closing quote
// doubled. Other backslashes stay single, as paths have them.
std::string QuotedArgument(std::string_view arg);
