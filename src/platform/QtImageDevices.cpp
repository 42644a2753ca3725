/*
 * Renders pictures and PDF printouts into byte arrays in memory. For a picture the caller's
 * function draws through a QtSurface on an image or a PDF writer; for a printout the target
 * answers with a print device whose output grows in the target's own buffer as the job runs.
 */
#include "platform/QtImageDevices.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>

#include "platform/QtPrintDevice.h"
#include "platform/QtSurface.h"

namespace {

void DrawOn(QPaintDevice& device, const std::function<void(gfx::Surface&)>& draw, bool& ok)
{
    QPainter painter;
    ok = painter.begin(&device);
    if (!ok) return;
    {
        QtSurface surface(painter);
        draw(surface);
    }
    ok = painter.end();
}

}  // namespace

std::optional<PictureFormat> PictureFormatOfPath(const std::string& path)
{
    // The last dot counts: "plan.v2.PDF" gives pdf. For "a.b/plan" the rest is "b/plan", which
    // matches no format.
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return PictureFormat::Png;
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "pdf") return PictureFormat::Pdf;
    return std::nullopt;
}

QByteArray RenderPicture(PictureFormat format, int width, int height,
                         const std::function<void(gfx::Surface&)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    switch (format) {
    case PictureFormat::Png: {
        // A width or height of zero gives a null image, on which no painter can begin, so the
        // result is empty.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        DrawOn(image, draw, ok);
        if (ok) ok = image.save(&buffer, "PNG");
        break;
    }
    case PictureFormat::Svg: break;  // the program's own writer makes SVG pictures
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        // 96 units and 72 points both make an inch: a width of 960 becomes 720 points.
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(width, height) * 72.0 / 96.0, QPageSize::Point),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        DrawOn(pdf, draw, ok);
        break;
    }
    }
    buffer.close();
    return ok ? bytes : QByteArray();
}

QtPdfPrintTarget::QtPdfPrintTarget(int from, int to, int dpi) : from_(from), to_(to), dpi_(dpi) {}

std::optional<gfx::PrintChoice> QtPdfPrintTarget::Run(int pageCount)
{
    pageCount_ = pageCount;
    // With from 2 and to 0, five pages give 2 to 5; with no pages, from 1 exceeds 0 and the range
    // is refused.
    const int to = to_ == 0 ? pageCount : to_;
    refused_ = from_ < 1 || from_ > to || to > pageCount;
    if (refused_) return std::nullopt;

    bytes_.clear();
    // QBuffer does not take a new array while it is open, so a repeated Run has to close it first.
    buffer_.close();
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&buffer_);
    writer->setResolution(dpi_);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QStringLiteral("Дунмалет"));

    gfx::PrintChoice choice;
    choice.from = from_;
    choice.to = to;
    // The writer keeps a pointer to buffer_, so this target must outlive the device.
    choice.device = std::make_unique<QtPrintDevice>(std::move(writer));
    return choice;
}
