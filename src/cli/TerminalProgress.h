#pragma once

#include <memory>
#include <string>

#include "model/Progress.h"

// `--progress`: a line on standard error ("Печать: 42 %"), rewritten in place as the work goes on,
// shown only when standard error is a terminal. The command-line work is never stopped by it.
class TerminalProgress : public dunmalet::Progress {
public:
    // Nothing unless asked for and standard error is a terminal.
    static std::unique_ptr<TerminalProgress> IfWanted(bool asked, std::string label);

    explicit TerminalProgress(std::string label) : label_(std::move(label)) {}
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool Advance(std::size_t done, std::size_t total) override;

private:
    std::string label_;
    int shown_ = -1;   // the percentage on the line, -1 before the first
};
