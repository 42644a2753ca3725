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

}  // namespace dunmalet
