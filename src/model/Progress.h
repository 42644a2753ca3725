#pragma once

#include <cstddef>

namespace dunmalet {

// Long work (export, printouts, opening or recalculating large projects) reports how far it got and
// learns whether to go on. The GUI answers with a progress dialog, the command-line tool with a line
// on standard error; work that is given no Progress just runs.
class Progress {
public:
    virtual ~Progress() = default;
    // done of total steps are finished; returns false when the user asked to stop, and the work then
    // ends without a result, leaving files and the project as they were.
    virtual bool Advance(std::size_t done, std::size_t total) = 0;
};

// For work of many small steps (calculating sections, filling table rows): reports every few
// hundred steps and the last one, since reporting each would cost more than some steps; a few
// hundred take well under a millisecond. True to go on, also without a progress.
inline bool AdvanceNowAndThen(Progress* progress, std::size_t done, std::size_t total)
{
    constexpr std::size_t kReportEvery = 256;
    return !progress || (done % kReportEvery != 0 && done != total) || progress->Advance(done, total);
}

}  // namespace dunmalet
