/*
 * Turns drawing calls into PDF page content and writes it to the output as numbered objects.
 * Between BeginPage and EndPage, shapes and texts append operators to page_; EndPage hands that
 * content to a thread for compression and queues it, and WritePending writes the queue in page
 * order. Selecting a pen, brush, font or colour only stores it until a shape or text needs it.
 * Texts record their glyphs in used_, so the font can be cut down and written only in Finish,
 * which comes last and ends the file with the offsets that StartObject gathered.
 */
#include "graphics/PdfDocument.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <cmath>
#include <future>
#include <numbers>

#include "graphics/Deflate.h"
#include "graphics/DocumentText.h"
#include "graphics/FontSubset.h"
#include "io/ByteOutput.h"

using dunmalet::ByteOutput;

namespace gfx {

namespace {

// A point is 1/72 inch, so a width of 210 mm becomes about 595.28 points.
constexpr double kPtPerMm = 72 / 25.4;
// The control points of a quarter circle of radius 1.
constexpr double kKappa = 0.5522847498;
constexpr char32_t kDiameterSign = 0x2300;
constexpr char32_t kSlashedO = 0x00F8;
// Pages compressed at once: enough to keep pace with the drawing on a few cores.
constexpr size_t kPagesInFlight = 4;

// Appends the low 16 bits as four digits, the highest first: 0x41 gives "0041". Higher bits are
// dropped, so callers split larger characters into two units before.
void Hex4(std::string& out, unsigned v)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(v >> shift) & 0xF];
}

// A string of the document's own (title, creator) as UTF-16 with its byte-order mark.
std::string TextString(std::string_view utf8)
{
    std::string out = "<FEFF";
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        // UTF-16 needs two units above 0xFFFF: U+1F600 less 0x10000 is 0xF600, whose upper bits
        // give D83D and whose lower ten give DE00.
        if (c > 0xFFFF) {
            Hex4(out, static_cast<unsigned>(0xD800 + ((c - 0x10000) >> 10)));
            Hex4(out, static_cast<unsigned>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            Hex4(out, static_cast<unsigned>(c));
        }
    }
    return out + ">";
}

// Six capital letters that tell one subset of the font from another: a hash of its glyphs.
std::string SubsetTag(const std::vector<std::uint16_t>& glyphs)
{
    // The order of the glyphs counts too. Finish passes them in the ascending order of used_, so
    // the same set of glyphs gets the same tag whatever order the texts came in.
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint16_t g : glyphs) h = (h ^ g) * 1099511628211ull;
    std::string tag;
    for (int i = 0; i < 6; ++i, h /= 26) tag += static_cast<char>('A' + h % 26);
    return tag;
}

}  // namespace

PdfDocument::PdfDocument(ByteOutput& out, const TrueTypeFont& font, double widthMm, double heightMm, int unitsPerInch,
                         std::string title)
    : out_(out),
      font_(font),
      title_(std::move(title)),
      widthPt_(widthMm * kPtPerMm),
      heightPt_(heightMm * kPtPerMm),
      unitsPerInch_(unitsPerInch)
{
    // Objects 1 to 7: catalogue, page tree and the font's five objects, written at the end.
    offsets_.assign(7, 0);
    // The header goes through Write so that written_ counts its 15 bytes; the offsets of all
    // objects build on that. The four bytes above 127 tell transfer programs that the file is
    // binary.
    Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

Rect PdfDocument::PageRect() const
{
    return {0, 0, ToDevice(widthPt_ / 72 * unitsPerInch_), ToDevice(heightPt_ / 72 * unitsPerInch_)};
}

int PdfDocument::NewObject()
{
    // Only reserves a number, so that an object can be referred to before it is written. The first
    // call returns 8, after the seven reserved ones; the offset stays 0 until StartObject.
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfDocument::StartObject(int number)
{
    // The offset must be taken before the head is written, since the cross-reference table points
    // at the object's number, not at its body.
    offsets_[static_cast<size_t>(number - 1)] = written_;
    std::string head = std::to_string(number) + " 0 obj\n";
    Write(head);
}

void PdfDocument::Write(std::string_view bytes)
{
    // After the first failure nothing more is sent, and ok_ stays false until Finish returns it.
    // The count goes on regardless, so callers need no checks of their own.
    if (ok_) ok_ = out_.Write(bytes);
    written_ += bytes.size();
}

void PdfDocument::WriteStream(const std::string& entries, std::string_view bytes)
{
    WritePacked(entries, Deflate(bytes));
}

void PdfDocument::WritePacked(const std::string& entries, const std::string& packed)
{
    // The length is that of the compressed bytes; the line break before "endstream" is not part of
    // it.
    Write("<< " + entries + "/Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n");
    Write(packed);
    Write("\nendstream\nendobj\n");
}

void PdfDocument::Num(double v, int decimals)
{
    AppendNumber(page_, v, decimals);
    page_ += ' ';
}

void PdfDocument::Int(long long v)
{
    // The longest value, the lowest 64-bit number, takes 20 characters, so the conversion always
    // fits.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    page_.append(buf, r.ptr);
    page_ += ' ';
}

void PdfDocument::BeginPage()
{
    // A page left open is ended first. The new one has a content stream of its own that inherits
    // no width or colour, so what was last written is forgotten; the pen, brush and font selected
    // stay.
    if (pageOpen_) EndPage();
    pageOpen_ = true;
    page_.clear();
    pathOpen_ = false;
    // No pen gives a width below 1 in StrokeWidth, so -1 makes the first shape write its width.
    strokeWidth_ = -1;
    fillSet_ = false;
    // Device units, y downwards, from the page's top-left corner.
    const double k = 72.0 / unitsPerInch_;
    // This matrix flips y: at 600 units per inch k is 0.12, and the device point (600, 600) lands
    // 72 points right of and below the top-left corner. Nine decimals matter, as k multiplies
    // large coordinates: at 254 units per inch, 0.283 for 0.283465 would misplace a point 2540
    // units away by over a point.
    Put("q ");
    Num(k, 9);
    Put("0 0 ");
    Num(-k, 9);
    Put("0 ");
    Num(heightPt_);
    Put("cm 0 J 0 j 0 0 0 RG\n");
}

void PdfDocument::EndPage()
{
    if (!pageOpen_) return;
    // Lines still waiting in an open path would be lost without this stroke.
    EndPath();
    Put("Q\n");
    // With the content moved out, page_ serves as scratch space for the numbers of the page's
    // dictionary and is cleared again below.
    std::string content = std::move(page_);
    page_.clear();
    Pending p;
    // The first page gets objects 8 and 9, the next 10 and 11. Their numbers are fixed here, their
    // offsets only when WritePending writes them.
    p.content = NewObject();
    p.page = NewObject();
    pages_.push_back(p.page);
    Num(widthPt_);
    Num(heightPt_);
    p.dict = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + page_ + "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
             std::to_string(p.content) + " 0 R >>\nendobj\n";
    page_.clear();
    // A page is compressed on a thread of its own while the next ones are drawn; the pages are
    // written in their order.
    p.packed = std::async(std::launch::async, [bytes = std::move(content)] { return Deflate(bytes); });
    pending_.push_back(std::move(p));
    // Ending a fifth page waits for the first to be compressed and writes it, which bounds the
    // memory and threads in use.
    WritePending(kPagesInFlight);
    pageOpen_ = false;
}

void PdfDocument::WritePending(size_t keep)
{
    while (pending_.size() > keep) {
        Pending& p = pending_.front();
        StartObject(p.content);
        // Waits until the thread is done; an exception thrown there comes out here. The reference
        // p is valid only until the pop below.
        WritePacked("", p.packed.get());
        StartObject(p.page);
        Write(p.dict);
        pending_.pop_front();
    }
}

bool PdfDocument::Finish()
{
    if (pageOpen_) EndPage();
    // All pages must be out before the objects that follow, as the offsets come from one running
    // count.
    WritePending(0);
    // The font: a composite font over the embedded file, its glyph numbers as character codes. The
    // file holds only the glyphs the pages set; a subset's name carries a tag of its own.
    std::vector<std::uint16_t> glyphs;
    for (const auto& [glyph, c] : used_) glyphs.push_back(glyph);
    // The pages already hold the font's own glyph numbers as codes, so the cut-down file has to
    // keep them. An empty result means that the whole font is embedded, under its name without a
    // tag.
    std::string file = SubsetTrueType(font_.Bytes(), glyphs);
    const std::string name = file.empty() ? "LiberationSans" : SubsetTag(glyphs) + "+LiberationSans";
    if (file.empty()) file = font_.Bytes();
    StartObject(3);
    Write("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [4 0 R] "
          "/ToUnicode 7 0 R >>\nendobj\n");
    // PDF measures glyphs in thousandths of the em: an advance of 1139 in a font of 2048 units is
    // written as 556.
    const double per1000 = 1000.0 / font_.unitsPerEm;
    std::string widths;
    for (const auto& [glyph, c] : used_)
        widths += std::to_string(glyph) + " [" + std::to_string(std::lround(font_.Advance(glyph) * per1000)) + "] ";
    StartObject(4);
    Write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name + " /CIDSystemInfo << /Registry (Adobe) "
          "/Ordering (Identity) /Supplement 0 >> /FontDescriptor 5 0 R /CIDToGIDMap /Identity /W [" +
          widths + "] >>\nendobj\n");
    auto scaled = [&](int v) { return std::to_string(std::lround(v * per1000)); };
    StartObject(5);
    Write("<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 /FontBBox [" + scaled(font_.box[0]) + " " +
          scaled(font_.box[1]) + " " + scaled(font_.box[2]) + " " + scaled(font_.box[3]) + "] /ItalicAngle 0 /Ascent " +
          scaled(font_.ascent) + " /Descent " + scaled(font_.descent) + " /CapHeight " + scaled(font_.capHeight) +
          " /StemV 80 /FontFile2 6 0 R >>\nendobj\n");
    StartObject(6);
    // Length1 is the size of the font file before compression, unlike the Length that WritePacked
    // adds.
    WriteStream("/Length1 " + std::to_string(file.size()) + " ", file);

    // What each glyph stands for, so that the texts can be selected and searched.
    std::string cmap =
        "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo << /Registry (Adobe) "
        "/Ordering (UCS) /Supplement 0 >> def /CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
        "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
    auto it = used_.begin();
    while (it != used_.end()) {
        std::string block;
        int n = 0;
        // One block may hold at most 100 entries and starts with their count, so it is built aside
        // first: 250 glyphs make blocks of 100, 100 and 50.
        for (; it != used_.end() && n < 100; ++it, ++n) {
            block += '<';
            Hex4(block, it->first);
            block += "> <";
            const char32_t c = it->second;
            if (c > 0xFFFF) {
                const char32_t v = c - 0x10000;
                Hex4(block, static_cast<unsigned>(0xD800 + (v >> 10)));
                Hex4(block, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            } else {
                Hex4(block, static_cast<unsigned>(c));
            }
            block += ">\n";
        }
        cmap += std::to_string(n) + " beginbfchar\n" + block + "endbfchar\n";
    }
    cmap += "endcmap CMapName currentdict /CMap defineresource pop end end";
    StartObject(7);
    WriteStream("", cmap);

    std::string kids;
    for (int p : pages_) kids += std::to_string(p) + " 0 R ";
    StartObject(2);
    Write("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>\nendobj\n");
    StartObject(1);
    Write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    // The last object number is given out here, so the table below covers every object. After two
    // pages it is 12 and the table's size, which counts the free entry 0, is 13.
    const int info = NewObject();
    StartObject(info);
    Write("<< /Title " + TextString(title_) + " /Creator " + TextString("Дунмалет") + " >>\nendobj\n");

    // Taken before the table is written, as readers find the table by this offset.
    const size_t xref = written_;
    std::string table = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t off : offsets_) {
        char line[24];
        // Each entry must be exactly 20 bytes long, the space before the line break included,
        // because readers compute an entry's place from its number.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        table += line;
    }
    table += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
             std::to_string(xref) + "\n%%EOF\n";
    Write(table);
    return ok_;
}

// ---- state ----

Pen PdfDocument::SelectPen(const Pen& pen)
{
    // Nothing reaches the page here. The old pen is returned so that a caller can put it back; the
    // other setters work the same way.
    const Pen old = pen_;
    pen_ = pen;
    return old;
}

Brush PdfDocument::SelectBrush(const Brush& brush)
{
    const Brush old = brush_;
    brush_ = brush;
    return old;
}

Font PdfDocument::SelectFont(const Font& font)
{
    const Font old = sheetFont_;
    sheetFont_ = font;
    return old;
}

Color PdfDocument::SetTextColor(Color c)
{
    const Color old = text_;
    text_ = c;
    return old;
}

Color PdfDocument::SetBackgroundColor(Color c)
{
    const Color old = back_;
    back_ = c;
    return old;
}

BackgroundMode PdfDocument::SetBackgroundMode(BackgroundMode m)
{
    const BackgroundMode old = mode_;
    mode_ = m;
    return old;
}

void PdfDocument::StrokeWidth()
{
    // A pen of width 0 still draws a line of one unit.
    const double w = std::max(1, pen_.width);
    if (w == strokeWidth_) return;
    Num(w);
    Put("w\n");
    strokeWidth_ = w;
}

void PdfDocument::FillColour(Color c)
{
    if (fillSet_ && c == fill_) return;
    Num(c.r / 255.0);
    Num(c.g / 255.0);
    Num(c.b / 255.0);
    Put("rg\n");
    fill_ = c;
    fillSet_ = true;
}

void PdfDocument::EndPath()
{
    // Shapes and texts call this before writing operators of their own, so that the lines drawn
    // earlier are stroked first and lie beneath them.
    if (!pathOpen_) return;
    Put("S\n");
    pathOpen_ = false;
}

// ---- shapes ----

void PdfDocument::MoveTo(int x, int y) { current_ = {x, y}; }

void PdfDocument::LineTo(int x, int y)
{
    // Lines that follow one another stroke as one path.
    if (pathOpen_ && static_cast<double>(pen_.width) != strokeWidth_) EndPath();
    // The width has to be written before the path begins, as PDF allows no such operator inside
    // one.
    if (!pathOpen_) StrokeWidth();
    // A line that starts elsewhere opens a new part of the same path: (0,0) to (10,0) to (10,5)
    // needs one "m", and a later line from (20,0) adds a second.
    if (!pathOpen_ || !(pathEnd_ == current_)) {
        Int(current_.x);
        Int(current_.y);
        Put("m ");
    }
    Int(x);
    Int(y);
    Put("l\n");
    pathOpen_ = true;
    current_ = pathEnd_ = {x, y};
}

void PdfDocument::PathOf(const std::vector<Point>& points)
{
    for (size_t i = 0; i < points.size(); ++i) {
        Int(points[i].x);
        Int(points[i].y);
        Put(i == 0 ? "m " : "l ");
    }
    Put("h ");
}

void PdfDocument::PaintPath(bool fill)
{
    if (fill) FillColour(brush_.color);
    // "B" fills and then strokes, so the outline lies on top of the fill; with a null brush only
    // the outline is drawn.
    Put(fill ? "B\n" : "S\n");
}

void PdfDocument::Polygon(const std::vector<Point>& points)
{
    if (points.empty()) return;
    EndPath();
    StrokeWidth();
    PathOf(points);
    PaintPath(brush_.style != BrushStyle::Null);
}

void PdfDocument::Rectangle(const Rect& r)
{
    EndPath();
    StrokeWidth();
    Int(r.left);
    Int(r.top);
    // The right and bottom edges lie outside the rectangle, so one from 0 to 10 is outlined from 0
    // to 9. FillRect covers the full width instead.
    Int(r.Width() - 1);
    Int(r.Height() - 1);
    Put("re ");
    PaintPath(brush_.style != BrushStyle::Null);
}

void PdfDocument::Ellipse(const Rect& r)
{
    EndPath();
    StrokeWidth();
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    const double kx = rx * kKappa, ky = ry * kKappa;
    Num(cx + rx);
    Num(cy);
    Put("m ");
    // Each row is a Bézier curve: two control points and the end, where the next row starts. For a
    // rectangle of 100 by 100 at the origin, the first runs from (100, 50) by (100, 77.614) and
    // (77.614, 100) to (50, 100).
    const double quarters[4][6] = {
        {cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry},
        {cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy},
        {cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry},
        {cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy},
    };
    for (const auto& q : quarters) {
        for (double v : q) Num(v);
        Put("c ");
    }
    Put("h ");
    PaintPath(brush_.style != BrushStyle::Null);
}

void PdfDocument::FillRect(const Rect& r, const Brush& brush)
{
    if (brush.style == BrushStyle::Null) return;
    EndPath();
    FillColour(brush.color);
    Int(r.left);
    Int(r.top);
    Int(r.Width());
    Int(r.Height());
    Put("re f\n");
}

// ---- texts ----

double PdfDocument::Glyphs(std::string_view text, std::vector<std::uint16_t>& glyphs)
{
    glyphs.clear();
    double advance = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = ShownCharacter(NextCodePoint(text, i));
        std::uint16_t g = font_.Glyph(c);
        // The sheet font has no diameter sign; the slashed o stands for it, and still reads as one.
        if (g == 0 && c == kDiameterSign) g = font_.Glyph(kSlashedO);
        glyphs.push_back(g);
        // The first character set for a glyph stays: if the slashed o first stood for a diameter
        // sign, each later use is copied as a diameter sign too. Measuring a text also records its
        // glyphs.
        used_.emplace(g, c);
        advance += font_.Advance(g);
    }
    return advance;
}

void PdfDocument::Text(double x, double y, double em, double angle, double stretch, const std::vector<std::uint16_t>& glyphs)
{
    EndPath();
    FillColour(text_);
    const double rad = angle * std::numbers::pi / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    // The base line runs along the angle and the glyphs stand up on the page, in device units
    // whose y grows downwards.
    Put("BT /F1 1 Tf ");
    // The font is selected at size 1, so this matrix carries size, stretch and angle. At em 40 and
    // angle 0 it is 40 0 0 -40, the minus undoing the page's flip; at 90 degrees it is 0 -40 -40
    // 0, and the text runs up the page.
    Num(em * stretch * c);
    Num(-em * stretch * s);
    Num(-em * s);
    Num(-em * c);
    Num(x);
    Num(y);
    Put("Tm <");
    for (std::uint16_t g : glyphs) Hex4(page_, g);
    Put("> Tj ET\n");
}

void PdfDocument::PlacedText(double x, double y, double height, double angle, double width, bool underline,
                             std::string_view text)
{
    // Written as a negation so that a height that is not a number is turned away too.
    if (!(height > 0) || text.empty()) return;
    // The height given is that of the capitals: with 2048 units per em and capitals of 1409, a
    // height of 100 needs an em of about 145.
    const double em = height * font_.unitsPerEm / font_.capHeight;
    const double natural = Glyphs(text, glyphs_) * em / font_.unitsPerEm;
    // A width above 0 squeezes or widens the text along its base line only: 80 units of natural
    // length in a width of 60 give 0.75.
    const double stretch = width > 0 && natural > 0 ? width / natural : 1;
    Text(x, y, em, angle, stretch, glyphs_);
    if (underline) {
        // A bar a twentieth of the size thick, a tenth below the base line.
        const double rad = angle * std::numbers::pi / 180;
        // At angle 0 these give (1, 0) along and (0, 1) down; at 90 degrees (0, -1) and (1, 0), so
        // the bar lies to the right of text running upwards.
        const double ux = std::cos(rad), uy = -std::sin(rad);   // along the base line
        const double dx = -uy, dy = ux;                           // downwards from it
        const double len = natural * stretch, d1 = 0.08 * em, d2 = 0.13 * em;
        const std::vector<Point> bar = {
            {ToDevice(x + dx * d1), ToDevice(y + dy * d1)},
            {ToDevice(x + ux * len + dx * d1), ToDevice(y + uy * len + dy * d1)},
            {ToDevice(x + ux * len + dx * d2), ToDevice(y + uy * len + dy * d2)},
            {ToDevice(x + dx * d2), ToDevice(y + dy * d2)},
        };
        // Polygon fills with the selected brush, so the text colour is lent to it and the old
        // brush put back. The current pen also outlines the bar.
        const Brush old = SelectBrush(Brush{BrushStyle::Solid, text_});
        Polygon(bar);
        SelectBrush(old);
    }
}

double PdfDocument::CellEm() const
{
    // The font's height is its cell: ascent and descent.
    return sheetFont_.height * double(font_.unitsPerEm) / std::max(1, font_.ascent - font_.descent);
}

void PdfDocument::TextOut(int x, int y, std::string_view text)
{
    const double em = CellEm();
    const double natural = Glyphs(text, glyphs_) * em / font_.unitsPerEm;
    // The ground must be painted before the text, which would otherwise be covered.
    if (mode_ == BackgroundMode::Opaque)
        FillRect(Rect{x, y, x + ToDevice(natural), y + sheetFont_.height}, Brush{BrushStyle::Solid, back_});
    // The point given is the cell's top-left corner, so the base line lies lower by the ascent: 81
    // units for a height of 100, an ascent of 1854 and a descent of -434.
    Text(x, y + em * font_.ascent / font_.unitsPerEm, em, 0, 1, glyphs_);
}

void PdfDocument::DrawTextInRect(const Rect& r, std::string_view text, TextAlign align)
{
    const int w = TextWidth(text);
    int x = r.left;
    // Nothing is clipped: a text of 140 units centred in 100 starts 20 left of the rectangle.
    if (align == TextAlign::Center) x = r.left + (r.Width() - w) / 2;
    if (align == TextAlign::Right) x = r.right - w;
    TextOut(x, r.top + (r.Height() - sheetFont_.height) / 2, text);
}

int PdfDocument::TextWidth(std::string_view text)
{
    const double em = CellEm();
    return ToDevice(Glyphs(text, glyphs_) * em / font_.unitsPerEm);
}

}  // namespace gfx
