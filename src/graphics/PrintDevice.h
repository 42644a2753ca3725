#pragma once

#include <string_view>

#include "graphics/Surface.h"

namespace gfx {

enum class DeviceMetric { HorzRes, VertRes, PhysicalOffsetX, PhysicalOffsetY, LogPixelsX };

// A printer chosen in the print dialog: its metrics, its surface and the document and page calls,
// each of which reports failure.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual int Metric(DeviceMetric m) = 0;
    virtual bool StartDocument(std::string_view name) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDocument() = 0;
    // Gives up the document started: a printer drops the job, nothing of it is printed.
    virtual void AbortDocument() {}
    virtual Surface& Page() = 0;
};

}  // namespace gfx
