#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "graphics/PrintDevice.h"

// The two desktop services a printout needs; the desktop implements them, tests script them.
namespace gfx {

// What the user chose in the print dialog: the printer and the pages From to To (1-based).
struct PrintChoice {
    std::unique_ptr<PrintDevice> device;
    int from = 1;
    int to = 1;
};

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Shows the print dialog with the page range From/To preset to 1 and pageCount, allowed
    // 1..pageCount, and no "selection" choice. Nothing when the user cancels. "All pages" comes back
    // as 1..pageCount.
    virtual std::optional<PrintChoice> Run(int pageCount) = 0;
    // For the next Run only: the paper the printout is laid out for, in millimetres, wider than high
    // for landscape; the dialog starts with it where the printer offers it and the user has not
    // chosen a paper for such printouts before.
    virtual void PreferPaper(double /*widthMm*/, double /*heightMm*/) {}
    // For the next Run only: the file suggested when printing to a file.
    virtual void SuggestFile(std::string_view /*path*/) {}
};

// Failures of a print job ("Error StartDoc", "Error EndPage", "Error EndDoc"): shown to the user
// with an OK button; the job goes on after each.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace gfx
