/*
 * Works out the program's folders from the executable's own folder by probing the disk on each
 * call; nothing is cached.
 */
#include "app/InstallLayout.h"

#include <filesystem>

#include "app/Utf8Path.h"

namespace installlayout {

namespace {

constexpr const char* kHelpPageName = "О программе.htm";
// What the Windows installer leaves beside the program it installed.
constexpr const char* kUninstallerName = "uninstall.exe";

std::filesystem::path SharedData(const std::string& executableDir)
{
    // For "/opt/x/bin" this gives "/opt/x/share/dunmalet". The folder must come without a trailing
    // slash, or parent_path() would only strip the slash.
    return Utf8Path(executableDir).parent_path() / "share" / "dunmalet";
}

}  // namespace

bool IsInstalled(const std::string& executableDir)
{
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(Utf8Path(executableDir) / kUninstallerName, ignored)) return true;
    return Utf8Path(executableDir).filename() == "bin" &&
           std::filesystem::is_directory(SharedData(executableDir), ignored);
}

std::string HelpPage(const std::string& executableDir)
{
    const std::string beside = executableDir + "/Help/" + kHelpPageName;
    std::error_code ignored;
    if (std::filesystem::exists(Utf8Path(beside), ignored) || !IsInstalled(executableDir)) return beside;
    return Utf8String(SharedData(executableDir) / "help" / Utf8Path(kHelpPageName));
}

}  // namespace installlayout
