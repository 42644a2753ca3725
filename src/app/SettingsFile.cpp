/*
 * Chooses where the settings file lives and converts a colour to and from its bytes; PathFor only
 * builds the path that the other two functions take.
 */
#include "app/SettingsFile.h"

#include <filesystem>

#include "app/InstallLayout.h"
#include "app/Utf8Path.h"
#include "app/WritableFolder.h"
#include "io/AtomicFile.h"
#include "io/TextFileRead.h"

using dunmalet::ReadRegularFile;
using dunmalet::WriteFileAtomically;

namespace settingsfile {

std::string PathFor(const std::string& executableDir, const std::string& configDir)
{
    if (!installlayout::IsInstalled(executableDir) && IsWritableFolder(executableDir))
        return executableDir + "/" + kFileName;
    return configDir + "/" + kFileName;
}

std::optional<gfx::Color> ReadColour(const std::string& path)
{
    // Only a regular file is read, so that a pipe in its place cannot hold up the start.
    const std::optional<std::string> content = ReadRegularFile(path, 4096);
    // The length is checked before any byte is indexed; the fourth byte is not examined.
    if (!content || content->size() < 4) return std::nullopt;
    const std::string& bytes = *content;
    return gfx::Color{static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                      static_cast<std::uint8_t>(bytes[2])};
}

bool WriteColour(const std::string& path, gfx::Color colour)
{
    std::error_code ignored;
    // The error is dropped because the write below reports failure if the folder is still not
    // there.
    std::filesystem::create_directories(Utf8Path(path).parent_path(), ignored);
    const char bytes[4] = {static_cast<char>(colour.r), static_cast<char>(colour.g),
                           static_cast<char>(colour.b), 0};
    // The explicit length keeps the zero bytes: a view made from the pointer alone would end at
    // the first one.
    return WriteFileAtomically(path, std::string_view(bytes, sizeof bytes));
}

}  // namespace settingsfile
