/*
 * Composes file messages from a fixed text, the path and, for failed opening or creation, a reason
 * looked up from the error number.
 */
#include "platform/FileMessages.h"

#include "io/FileFailureReason.h"

namespace filemessages {

namespace {

std::string WithReason(std::string_view text, const std::string& path, const std::string& reason)
{
    // Without a reason the message ends at the path, with no dangling colon.
    return AboutFile(text, path) + (reason.empty() ? "" : ": " + reason);
}

}  // namespace

std::string CannotOpen(const std::string& path, int error)
{
    return WithReason("Невозможно открыть файл.", path, dunmalet::OpenFailureReason(path, error));
}

std::string CannotCreate(const std::string& path, int error)
{
    return WithReason("Не удалось создать файл :(", path, dunmalet::CreateFailureReason(error));
}

std::string AboutFile(std::string_view text, const std::string& path) { return std::string(text) + "\n" + path; }

}  // namespace filemessages
