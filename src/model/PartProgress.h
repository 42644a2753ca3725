#pragma once

#include <algorithm>
#include <cstddef>

#include "model/Progress.h"

namespace dunmalet {

// One stage of longer work on the progress of the whole: the stage's steps fill the part of the bar
// from `from` to `to` (of kWhole), so that the bar goes on where the stage before left it, and the
// stage stops when the whole is asked to. With no whole the stage just runs.
class PartProgress : public Progress {
public:
    static constexpr std::size_t kWhole = 1000;

    PartProgress(Progress* whole, std::size_t from, std::size_t to) : whole_(whole), from_(from), to_(to) {}

    bool Advance(std::size_t done, std::size_t total) override
    {
        if (!whole_) return true;
        const std::size_t span = to_ - from_;
        const std::size_t part = total == 0 ? span : span * std::min(done, total) / total;
        return whole_->Advance(from_ + part, kWhole);
    }

private:
    Progress* whole_;
    std::size_t from_;
    std::size_t to_;
};

}  // namespace dunmalet
