/*
 * Runs a command between the system's start-up and the closing of standard output, and settles the
 * exit code. RunToCompletion turns an allocation failure into a message and lets
 * FinishStandardOutput report writes that failed. StandardOutputBytes serves output made in pieces
 * and keeps the errno of its first failure.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cli/CliCommon.h"
#include "cli/SystemStart.h"
#include "io/TemporaryFileCleanup.h"

std::string Printable(std::string_view utf8, bool keepLayout)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (keepLayout && (c == '\n' || c == '\t')) {
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // A C1 character takes two bytes in UTF-8: C2 85 becomes one blank and its second byte
            // is skipped, while C2 A0 passes unchanged.
            out += ' ';
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            out += ' ';  // U+0080..U+009F
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int FinishStandardOutput(int exitCode)
{
    bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    // Saved at once, because fclose may change errno.
    int reason = errno;
    if (std::fclose(stdout) != 0 && !failed) {
        failed = true;
        reason = errno;
    }
    // A command that failed has said why already.
    if (!failed || exitCode != kExitOk) return exitCode;
    PrintStandardOutputError(reason);
    return kExitFailure;
}

bool StandardOutputBytes::Failed()
{
    // The first reason is kept. EIO replaces a zero errno, so error_ is nonzero after a failure
    // and later writes stop at once. The result is false so that callers can end their condition
    // with this call.
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    return false;
}

bool StandardOutputBytes::Write(std::string_view bytes)
{
    if (error_ != 0) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() || Failed();
}

bool StandardOutputBytes::Finish()
{
    if (error_ != 0) return false;
    return std::fflush(stdout) == 0 || Failed();
}

void PrintStandardOutputError(int reason)
{
    PrintError(std::string("Не удалось записать в стандартный вывод: ") + std::strerror(reason != 0 ? reason : EIO));
}

int RunToCompletion(int (*commandLine)(int, char**), int argc, char** argv)
{
    // Takes argc and argv by reference and may replace them, so it runs before the command reads
    // them.
    StartOnThisSystem(argc, argv);
    // Standard output may be a file under a size limit too: its write fails with the reason.
    dunmalet::tmpcleanup::InstallHandlers();
    int exitCode = kExitFailure;
    try {
        exitCode = commandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("Недостаточно памяти\n", stderr);
        exitCode = kExitFailure;
    }
    return FinishStandardOutput(exitCode);
}
