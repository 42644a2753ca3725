#pragma once

#include <string>

// Where the program finds its files: beside itself when it runs from its build folder or a
// portable copy, in the shared data folder when it is installed (bin/ beside share/dunmalet/).
namespace installlayout {

// Whether the executable's folder is bin/ of a prefix that holds share/dunmalet/, or a folder that an
// installer put its uninstaller in (the Windows program's folder is flat, with Help/ beside it).
bool IsInstalled(const std::string& executableDir);

// The help page: Help/ beside the executable when it is there, else share/dunmalet/help/ of an
// installed program; the page beside the executable when neither exists (opening it then fails
// silently, as a missing page does).
std::string HelpPage(const std::string& executableDir);

}  // namespace installlayout
