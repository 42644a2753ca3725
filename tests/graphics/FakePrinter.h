/*
 * Stands in for the print dialog, printer and message window, so that printing code can run
 * without any of them and be examined afterwards. The dialog creates a device for each run, and
 * the device writes all it is told into a PrinterLog that the dialog also holds. Tests set
 * failures, page size or page range before the run, then read the log for the order of events and
 * the drawing calls of each page. A progress double and two text lookups complete the set.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/PrintServices.h"
#include "graphics/RecordingSurface.h"
#include "model/Progress.h"

// A printer that records every page and can be told to fail, and the print dialog that hands it out.
struct PrinterLog {
    // Device units: 4960 dots at 600 to the inch are about 210 mm, and 7000 about 296 mm. Tests
    // may change these before printing.
    int horzRes = 4960, vertRes = 7000, offsetX = 0, offsetY = 0, logPixelsX = 600;
    bool failStartDoc = false, failEndPage = false, failEndDoc = false;

    std::vector<std::string> documents;      // names passed to StartDocument
    std::vector<std::string> events;         // "StartDoc", "StartPage", "EndPage", "EndDoc"
    // One surface takes the calls of all pages one after another; the indices below cut it into
    // pages again.
    gfx::RecordingSurface surface;
    std::vector<size_t> pageStarts;          // index into surface.calls at each StartPage
    std::vector<size_t> pageEnds;

    int PageCount() const { return static_cast<int>(pageStarts.size()); }
    std::vector<gfx::DrawCall> Page(int i) const
    {
        const auto& c = surface.calls;
        // A page that was started but not ended runs to the last recorded call. The index itself
        // is not checked and must be below PageCount().
        const size_t end = i < static_cast<int>(pageEnds.size()) ? pageEnds[i] : c.size();
        return std::vector<gfx::DrawCall>(c.begin() + pageStarts[i], c.begin() + end);
    }
};

// Reports each call to the shared log and then answers as the log's flags say. Attempts are
// recorded even when they are told to fail, so a test can see how far printing went.
class FakePrintDevice : public gfx::PrintDevice {
public:
    // Ownership is shared because the printing code owns and destroys the device, while the test
    // reads the log afterwards.
    explicit FakePrintDevice(std::shared_ptr<PrinterLog> log) : log_(std::move(log)) {}
    int Metric(gfx::DeviceMetric m) override
    {
        switch (m) {
        case gfx::DeviceMetric::HorzRes: return log_->horzRes;
        case gfx::DeviceMetric::VertRes: return log_->vertRes;
        case gfx::DeviceMetric::PhysicalOffsetX: return log_->offsetX;
        case gfx::DeviceMetric::PhysicalOffsetY: return log_->offsetY;
        case gfx::DeviceMetric::LogPixelsX: return log_->logPixelsX;
        }
        return 0;
    }
    bool StartDocument(std::string_view name) override
    {
        log_->documents.emplace_back(name);
        log_->events.push_back("StartDoc");
        return !log_->failStartDoc;
    }
    bool StartPage() override
    {
        log_->events.push_back("StartPage");
        log_->pageStarts.push_back(log_->surface.calls.size());
        return true;
    }
    bool EndPage() override
    {
        log_->events.push_back("EndPage");
        log_->pageEnds.push_back(log_->surface.calls.size());
        return !log_->failEndPage;
    }
    bool EndDocument() override
    {
        log_->events.push_back("EndDoc");
        return !log_->failEndDoc;
    }
    void AbortDocument() override { log_->events.push_back("AbortDoc"); }
    // Every page gets the same surface, so drawing outside a StartPage and EndPage pair is
    // recorded but may belong to no page.
    gfx::Surface& Page() override { return log_->surface; }

private:
    std::shared_ptr<PrinterLog> log_;
};

class FakePrintDialog : public gfx::PrintDialog {
public:
    // All runs of one dialog add to this log, so pages of a second run follow those of the first;
    // a test that needs a fresh count uses a new dialog.
    std::shared_ptr<PrinterLog> log = std::make_shared<PrinterLog>();
    bool cancel = false;
    int from = 0, to = 0;          // 0: the whole range offered
    std::vector<int> offered;      // the page counts the dialog was shown with
    std::vector<std::pair<double, double>> papers;   // asked for before each run, in mm

    void PreferPaper(double widthMm, double heightMm) override { papers.emplace_back(widthMm, heightMm); }

    std::optional<gfx::PrintChoice> Run(int pageCount) override
    {
        // Recorded before the cancel check, so a cancelled dialog still shows what it was offered.
        offered.push_back(pageCount);
        if (cancel) return std::nullopt;
        gfx::PrintChoice c;
        c.device = std::make_unique<FakePrintDevice>(log);
        // Pages count from 1 and the range includes both ends: from = to = 2 prints the second
        // page alone.
        c.from = from ? from : 1;
        c.to = to ? to : pageCount;
        return c;
    }
};

struct RecordedMessages : gfx::MessageSink {
    std::vector<std::string> shown;
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
};

// Records each report of a printout and asks to stop after a given number of them.
struct StoppingProgress : dunmalet::Progress {
    std::size_t stopAfter = SIZE_MAX;
    std::vector<std::pair<std::size_t, std::size_t>> reports;
    bool Advance(std::size_t done, std::size_t total) override
    {
        reports.emplace_back(done, total);
        // The report is stored first, so with stopAfter = 3 the first two calls return true and
        // the third returns false. A value of 0 stops at the first report, just as 1 does.
        return reports.size() < stopAfter;
    }
};

// Texts of a page's TextOut calls, in order.
inline std::vector<std::string> TextsOf(const std::vector<gfx::DrawCall>& calls)
{
    std::vector<std::string> texts;
    for (const auto& c : calls)
        if (c.op == gfx::DrawCall::Op::TextOut) texts.push_back(c.text);
    return texts;
}

// Finds the first text equal to the whole string, not a part of it. The pointer refers into the
// vector passed in, so the result of Page() must be kept in a variable while it is used.
inline const gfx::DrawCall* FindText(const std::vector<gfx::DrawCall>& calls, std::string_view text)
{
    for (const auto& c : calls)
        if (c.op == gfx::DrawCall::Op::TextOut && c.text == text) return &c;
    return nullptr;
}
