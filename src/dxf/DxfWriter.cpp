#include "dxf/DxfWriter.h"

#include <charconv>

#include "model/Cp1251.h"
#include "model/NumberFormat.h"

namespace {

constexpr std::string_view kHeaderStart =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1251\n"
    "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n0\nTABLE\n2\nSTYLE\n70\n7\n0\nSTYLE\n2\nSTANDARD\n70\n0\n"
    "40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n2.5\n3\ntxt\n4\n\n0\nENDTAB"
    "\n0\nTABLE\n2\nVPORT\n70\n1\n0\nVPORT\n2\n*ACTIVE\n70\n0\n10\n0.0\n20\n0.0\n11\n1\n21\n1\n12\n";
constexpr std::string_view kHeaderView =
    "\n13\n0.0\n23\n0.0\n14\n1.0\n24\n1.0\n15\n10.0\n25\n10.0\n16\n0.0\n26\n0.0\n36\n1.0\n17\n0.0\n"
    "27\n0.0\n37\n0.0\n40\n";
constexpr std::string_view kHeaderEnd =
    "\n42\n0\n43\n0.0\n44\n0.0\n50\n0.0\n51\n0.0\n71\n0\n72\n1000\n73\n1\n74\n3\n75\n0\n76\n0\n77\n0\n"
    "78\n0\n0\nENDTAB\n0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
constexpr std::string_view kTrailer = "0\r\nENDSEC\r\n  0\r\nEOF\r\n";

// The literals above are kept with LF for reading; the file has CR LF.
void AppendWithEol(std::string& out, std::string_view lf)
{
    for (char c : lf) {
        if (c == '\n') out += DxfWriter::kEol;
        else out += c;
    }
}

// The viewport's aspect ratio; the literal, not 4/3, is what sizes the view.
constexpr double kAspect = 1.333333;

}  // namespace

std::string DxfWriter::HeaderText(int sectionCount)
{
    // 64-bit so that no section count overflows the extent.
    const long long n = sectionCount;
    const long long extent = 600 * (n / 13 + n / 114) + 1194;
    const long long centre = extent / 2;
    std::string out;
    out.reserve(1024);
    AppendWithEol(out, kHeaderStart);
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, centre);
    out.append(buf, r.ptr);
    out += kEol;
    out += "22";
    out += kEol;
    fmt::AppendFixed(out, -static_cast<double>(centre) / kAspect, 2);
    AppendWithEol(out, kHeaderView);
    fmt::AppendFixed(out, static_cast<double>(extent) / kAspect, 2);
    out += kEol;
    out += "41";
    out += kEol;
    fmt::AppendFixed(out, kAspect, 2);
    AppendWithEol(out, kHeaderEnd);
    return out;
}

std::string_view DxfWriter::TrailerText() { return kTrailer; }

void DxfWriter::Reset()
{
    text_.clear();
    handle_ = 1;
}

void DxfWriter::Code(std::string_view code)
{
    text_ += code;
    text_ += kEol;
}

void DxfWriter::Group(std::string_view code, std::string_view value)
{
    Code(code);
    text_ += value;
    text_ += kEol;
}

void DxfWriter::GroupInt(std::string_view code, long long value)
{
    Code(code);
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    text_.append(buf, r.ptr);
    text_ += kEol;
}

void DxfWriter::GroupReal(std::string_view code, double value)
{
    Code(code);
    fmt::AppendFixedRight(text_, value, 5, 2);
    text_ += kEol;
}

void DxfWriter::GroupString(std::string_view utf8)
{
    Code("1");
    const size_t start = text_.size();
    cp1251::AppendFromUtf8(text_, utf8);
    // A line break inside a value would end the group and let the rest of the text be read as
    // entities, so control characters become blanks.
    for (size_t i = start; i < text_.size(); ++i)
        if (static_cast<unsigned char>(text_[i]) < 0x20) text_[i] = ' ';
    text_ += kEol;
}

void DxfWriter::EntityStart(std::string_view type)
{
    Group("0", type);
    GroupInt("5", handle_++);
    Group("8", "0");
}

void DxfWriter::Coord(std::string_view code, int value) { GroupInt(code, value); }
void DxfWriter::Coord(std::string_view code, double value) { GroupReal(code, value); }

template <typename T>
void DxfWriter::LineOf(T x1, T y1, T x2, T y2)
{
    EntityStart("LINE");
    Coord("10", x1);
    Coord("20", y1);
    Group("30", "0");
    Coord("11", x2);
    Coord("21", y2);
    Group("31", "0");
}

void DxfWriter::VertexStart()
{
    Group("0", "VERTEX");
    GroupInt("5", static_cast<int>(handle_++));
    Group("8", "0");
}

template <typename T>
void DxfWriter::VertexOf(T x, T y)
{
    VertexStart();
    Coord("10", x);
    Coord("20", y);
    Group("30", "0");
}

void DxfWriter::PolylineStart(bool closed, double width)
{
    EntityStart("POLYLINE");
    Group("66", "1");
    if (closed) Group("70", "1");
    GroupReal("40", width);
    GroupReal("41", width);
}

void DxfWriter::PolylineEnd()
{
    Group("0", "SEQEND");
    GroupInt("5", static_cast<int>(handle_++));
    Group("8", "0");
}

template <typename T>
void DxfWriter::SegmentOf(T x1, T y1, T x2, T y2, double width)
{
    PolylineStart(false, width);
    VertexOf(x1, y1);
    VertexOf(x2, y2);
    PolylineEnd();
}

template <typename T>
void DxfWriter::RingVertexOf(double x, T y)
{
    VertexStart();
    GroupReal("10", x);
    Coord("20", y);
    Group("30", "0");
    Group("42", "1");
}

template <typename T>
void DxfWriter::RingOf(T x, T y, double width, double diameter)
{
    // The two vertices are the ends of a diameter; a bulge of 1 makes each half a half circle.
    PolylineStart(true, width);
    RingVertexOf(x - diameter / 2, y);
    RingVertexOf(x + diameter / 2, y);
    PolylineEnd();
}

void DxfWriter::AddLine(int x1, int y1, int x2, int y2) { LineOf(x1, y1, x2, y2); }
void DxfWriter::AddLine(double x1, double y1, double x2, double y2) { LineOf(x1, y1, x2, y2); }

void DxfWriter::TextStart(int x, int y, double height)
{
    EntityStart("TEXT");
    GroupInt("10", x);
    GroupInt("20", y);
    Group("30", "0");
    GroupReal("40", height);
}

void DxfWriter::AddText(int x, int y, double height, std::string_view utf8)
{
    TextStart(x, y, height);
    GroupString(utf8);
}

void DxfWriter::AddTextVertical(int x, int y, double height, std::string_view utf8)
{
    TextStart(x, y, height);
    Group("50", "90");
    GroupString(utf8);
}

void DxfWriter::AddTextFit(int x, int y, int width, double height, std::string_view utf8)
{
    TextStart(x, y, height);
    GroupString(utf8);
    Group("72", "5");
    GroupInt("11", static_cast<long long>(x) + width);
    GroupInt("21", y);
    Group("31", "0");
}

void DxfWriter::AddWideSegment(int x1, int y1, int x2, int y2, double width) { SegmentOf(x1, y1, x2, y2, width); }
void DxfWriter::AddWideSegment(double x1, double y1, double x2, double y2, double width)
{
    SegmentOf(x1, y1, x2, y2, width);
}
void DxfWriter::AddRing(int x, int y, double width, double diameter) { RingOf(x, y, width, diameter); }
void DxfWriter::AddRing(double x, double y, double width, double diameter) { RingOf(x, y, width, diameter); }
