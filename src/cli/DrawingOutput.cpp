/*
 * Turns a drawing callback into a finished document in memory and passes it to WriteOutput in one
 * piece. The PDF path runs a print job against a Qt target and writes only when the page range was
 * accepted and the job showed no message. The picture path lets Qt render PNG and PDF, while an
 * SVG goes through the program's own surface.
 */
#include "cli/DrawingOutput.h"

#include "graphics/SvgDocument.h"
#include "io/StringOutput.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "platform/OffscreenApplication.h"
#include "platform/QtDrawingPdf.h"
#include "platform/QtImageDevices.h"

namespace numberformat = dunmalet::numberformat;

namespace {

// The print job's messages on stderr; remembers that one was shown.
class StderrMessages : public gfx::MessageSink {
public:
    void ShowMessage(std::string_view text) override
    {
        shown_ = true;
        PrintError(std::string(text));
    }
    bool Shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace

int PrintToPdf(int argc, char** argv, const PageRange& pages, const std::string& path,
               const std::function<void(gfx::PrintDialog&, gfx::MessageSink&)>& print)
{
    // The application is made before the print target and, being declared first, is destroyed
    // after it.
    OffscreenApplication app(argc, argv);
    QtPdfPrintTarget target(pages.from, pages.to);
    StderrMessages messages;
    print(target, messages);
    // Tested before the messages, so a refused range ends with the usage code even if the job
    // showed a message too.
    if (target.RangeRefused()) {
        PrintError("--pages: страниц в распечатке: " + numberformat::Int(target.PageCount()));
        return kExitUsage;
    }
    if (messages.Shown()) return kExitFailure;
    const QByteArray& bytes = target.Bytes();
    return WriteOutput(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

int WritePicture(PictureFormat format, int width, int height, const std::string& path,
                 const std::function<void(gfx::Surface&)>& draw)
{
    if (format != PictureFormat::Svg) {
        const QByteArray bytes = RenderPicture(format, width, height, draw);
        return WriteOutput(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    // The picture's texts are laid out with the sheet font's widths.
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) {
        PrintError("Не найден шрифт Liberation Sans (LiberationSans-Regular.ttf)");
        return kExitFailure;
    }
    dunmalet::StringOutput bytes;
    gfx::SvgDocument svg(bytes, *font, width, height);
    draw(svg);
    // Finish has to come before bytes.text is read, since svg writes its output into bytes.
    svg.Finish();
    return WriteOutput(path, bytes.text);
}
