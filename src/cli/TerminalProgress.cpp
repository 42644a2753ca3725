/*
 * Rewrites one percentage line on stderr, and only when the whole percentage changes.
 */
#include "cli/TerminalProgress.h"

#include <unistd.h>

#include <cstdio>

std::unique_ptr<TerminalProgress> TerminalProgress::IfWanted(bool asked, std::string label)
{
    if (!asked || isatty(STDERR_FILENO) != 1) return nullptr;
    return std::make_unique<TerminalProgress>(std::move(label));
}

TerminalProgress::~TerminalProgress()
{
    // Ends the line so that later output starts below it.
    if (shown_ >= 0) std::fputc('\n', stderr);
}

bool TerminalProgress::Advance(std::size_t done, std::size_t total)
{
    // A total of 0 counts as finished, which avoids a division by zero; 1 of 3 gives 33.
    const int percent = total == 0 ? 100 : static_cast<int>(done >= total ? 100 : done * 100 / total);
    if (percent != shown_) {
        shown_ = percent;
        std::fprintf(stderr, "\r%s: %3d %%", label_.c_str(), percent);
        std::fflush(stderr);
    }
    return true;
}
