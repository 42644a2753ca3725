#include "app/InstallLayout.h"

#include <filesystem>

namespace installlayout {

namespace {

constexpr const char* kHelpPageName = "О программе.htm";

std::filesystem::path SharedData(const std::string& executableDir)
{
    return std::filesystem::path(executableDir).parent_path() / "share" / "dunmalet";
}

}  // namespace

bool IsInstalled(const std::string& executableDir)
{
    std::error_code ignored;
    return std::filesystem::path(executableDir).filename() == "bin" &&
           std::filesystem::is_directory(SharedData(executableDir), ignored);
}

std::string HelpPage(const std::string& executableDir)
{
    const std::string beside = executableDir + "/Help/" + kHelpPageName;
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored) || !IsInstalled(executableDir)) return beside;
    return (SharedData(executableDir) / "help" / kHelpPageName).string();
}

}  // namespace installlayout
