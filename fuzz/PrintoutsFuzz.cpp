// libFuzzer target: any accepted project, printer metrics and page range must print both
// printouts onto a recording surface without overflow or a read outside a table, issuing exactly
// the pages asked for.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "calc/SchemeFor.h"
#include "fuzz/FuzzInput.h"
#include "graphics/PrintSectionCalculation.h"
#include "graphics/PrintSectionTable.h"
#include "graphics/PrintServices.h"
#include "graphics/RecordingSurface.h"

using dunmalet::Project;
using dunmalet::SchemeFor;
using dunmalet::Section;
namespace inputranges = dunmalet::inputranges;

namespace {

struct Metrics {
    int horzRes, vertRes, offsetX, offsetY, logPixelsX;
};

// Succeeds at each start and end, so a page goes uncounted only when the printing code does not
// ask for it. The counter is a reference into the dialog that made the printer: the choice
// returned by Run takes the printer over, and the count must still be readable afterwards.
class RecordingPrinter : public gfx::PrintDevice {
public:
    RecordingPrinter(const Metrics& m, int& pages) : m_(m), pages_(pages) {}
    int Metric(gfx::DeviceMetric m) override
    {
        switch (m) {
        case gfx::DeviceMetric::HorzRes: return m_.horzRes;
        case gfx::DeviceMetric::VertRes: return m_.vertRes;
        case gfx::DeviceMetric::PhysicalOffsetX: return m_.offsetX;
        case gfx::DeviceMetric::PhysicalOffsetY: return m_.offsetY;
        case gfx::DeviceMetric::LogPixelsX: return m_.logPixelsX;
        }
        return 0;
    }
    bool StartDocument(std::string_view) override { return true; }
    bool StartPage() override
    {
        ++pages_;
        surface_.Clear();  // bounded memory however many pages
        return true;
    }
    bool EndPage() override { return true; }
    bool EndDocument() override { return true; }
    gfx::Surface& Page() override { return surface_; }

private:
    Metrics m_;
    int& pages_;
    gfx::RecordingSurface surface_;
};

class ScriptedDialog : public gfx::PrintDialog {
public:
    ScriptedDialog(const Metrics& m, std::uint8_t from, std::uint8_t to) : m_(m), from_(from), to_(to) {}
    std::optional<gfx::PrintChoice> Run(int pageCount) override
    {
        gfx::PrintChoice choice;
        // With pageCount 3, from_ 7 and to_ 5, from is 1 + 7 % 3 = 2, to is 2 + 5 % 2 = 3 and two
        // pages are expected. pageCount must be at least 1, as it is a divisor here.
        choice.from = 1 + from_ % pageCount;
        choice.to = choice.from + to_ % (pageCount - choice.from + 1);
        expected = choice.to - choice.from + 1;
        choice.device = std::make_unique<RecordingPrinter>(m_, pages);
        return choice;
    }
    int pages = 0;
    int expected = 0;

private:
    Metrics m_;
    std::uint8_t from_, to_;
};

class NoMessages : public gfx::MessageSink {
public:
    // A message means that a printout was refused or failed, which must not happen to a done
    // project, so it stops the run.
    void ShowMessage(std::string_view) override { __builtin_trap(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using inputranges::IntRange;
    fuzzinput::Bytes b(data, size);
    // From a coarse page image to a fine printer, margins included.
    const Metrics m{b.In(IntRange{100, 20000}), b.In(IntRange{100, 30000}), b.In(IntRange{0, 500}),
                    b.In(IntRange{0, 500}), b.In(IntRange{50, 2400})};
    const std::uint8_t from = b.Byte(), to = b.Byte();
    Project p;
    // Up to 40 sections: three sheets of the table printout.
    if (!fuzzinput::FillDoneProject(b, p, 40)) return 0;
    NoMessages messages;
    ScriptedDialog section(m, from, to);
    // Relies on the filled project having at least one section, as back() needs one.
    const Section& last = *p.Sections().back();
    gfx::PrintSectionCalculation(p, last, SchemeFor(p, last), section, messages);
    // A second dialog starts its counters at zero; the same two bytes may pick another range,
    // since the page counts can differ.
    ScriptedDialog table(m, from, to);
    gfx::PrintSectionTable(p, table, messages);
    if (section.pages != section.expected || table.pages != table.expected) __builtin_trap();
    return 0;
}
