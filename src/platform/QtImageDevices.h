#pragma once

#include <QBuffer>
#include <QByteArray>

#include <functional>
#include <optional>
#include <string>

#include "graphics/PrintServices.h"
#include "graphics/Surface.h"

// Pictures and printouts rendered into memory, for the command-line tool: the caller writes the
// bytes to their file.
enum class PictureFormat { Png, Svg, Pdf };

// The format named by a file's extension (.png, .svg, .pdf, any letter case).
std::optional<PictureFormat> PictureFormatOfPath(const std::string& path);

// Draws a PNG or PDF picture of width × height device units (96 per inch) on a white ground. Empty
// when the device could not be opened (and for SVG, which graphics writes).
QByteArray RenderPicture(PictureFormat format, int width, int height,
                         const std::function<void(gfx::Surface&)>& draw);

// A print dialog that answers at once with a PDF printer: A4 portrait at the given resolution,
// no margins, pages From to To (To 0: the last page). It refuses a range outside 1..pageCount.
class QtPdfPrintTarget : public gfx::PrintDialog {
public:
    QtPdfPrintTarget(int from, int to, int dpi = 600);
    std::optional<gfx::PrintChoice> Run(int pageCount) override;

    // Whether the last Run refused the range, and the page count it was asked for.
    bool RangeRefused() const { return refused_; }
    int PageCount() const { return pageCount_; }
    // The document, complete once the job has ended.
    const QByteArray& Bytes() const { return bytes_; }

private:
    int from_, to_, dpi_;
    bool refused_ = false;
    int pageCount_ = 0;
    QByteArray bytes_;
    QBuffer buffer_;
};
