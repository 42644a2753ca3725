#pragma once

#include <optional>
#include <string>

#include "graphics/Surface.h"

// The settings file keeps one value across runs: the odd-row colour of the section table, as the
// 4 bytes red, green, blue, 0.
namespace settingsfile {

inline constexpr const char* kFileName = "dunmalet.ini";
inline constexpr gfx::Color kDefaultOddRowColour{240, 240, 255};

// In the user's configuration folder for an installed program; beside the executable of a build
// folder or a portable copy when its folder is writable, and in the configuration folder otherwise,
// so that the colour survives a restart either way.
std::string PathFor(const std::string& executableDir, const std::string& configDir);

// Nothing when the file is missing or shorter than 4 bytes.
std::optional<gfx::Color> ReadColour(const std::string& path);
// Creates the file's folder when needed. False when the file cannot be written.
bool WriteColour(const std::string& path, gfx::Color colour);

}  // namespace settingsfile
