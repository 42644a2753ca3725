#include "dxf/DxfWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "io/ByteOutput.h"
#include "model/Cp1251.h"

namespace dunmalet {

namespace {

// The fixed parts of the file, with the spacing of the group codes that readers expect there.
constexpr std::string_view kHeaderStart =
    "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\n"
    "ANSI_1251\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nSTYLE\r\n70\r\n7\r\n"
    "0\r\nSTYLE\r\n2\r\nSTANDARD\r\n70\r\n0\r\n40\r\n0.0\r\n41\r\n1.0\r\n50\r\n0.0\r\n71\r\n0\r\n42\r\n2.5\r\n"
    "3\r\ntxt\r\n4\r\n\r\n0\r\nENDTAB\r\n0\r\nTABLE\r\n2\r\nVPORT\r\n70\r\n1\r\n0\r\nVPORT\r\n2\r\n*ACTIVE\r\n"
    "70\r\n0\r\n10\r\n0.0\r\n20\r\n0.0\r\n11\r\n1\r\n21\r\n1\r\n12\r\n";
constexpr std::string_view kHeaderView =
    "\r\n13\r\n0.0\r\n23\r\n0.0\r\n14\r\n1.0\r\n24\r\n1.0\r\n15\r\n10.0\r\n25\r\n10.0\r\n16\r\n0.0\r\n"
    "26\r\n0.0\r\n36\r\n1.0\r\n17\r\n0.0\r\n27\r\n0.0\r\n37\r\n0.0\r\n40\r\n";
constexpr std::string_view kHeaderEnd =
    "\r\n42\r\n0\r\n43\r\n0.0\r\n44\r\n0.0\r\n50\r\n0.0\r\n51\r\n0.0\r\n71\r\n0\r\n72\r\n1000\r\n73\r\n1\r\n"
    "74\r\n3\r\n75\r\n0\r\n76\r\n0\r\n77\r\n0\r\n78\r\n0\r\n0\r\nENDTAB\r\n0\r\nENDSEC\r\n  0\r\nSECTION\r\n"
    "  2\r\nENTITIES\r\n";
constexpr std::string_view kTrailer = "0\r\nENDSEC\r\n  0\r\nEOF\r\n";

// The viewport's aspect ratio; the literal, not 4/3, is what sizes the view.
constexpr double kAspect = 1.333333;

constexpr size_t kMaxNumber = 400;  // any double in "%.2f"

// "%.2f" of v at p; returns its length. Most values are far enough from a rounding tie that the
// scaled value decides the digits; the others go through the exact conversion.
size_t FormatFixed2(char* p, double v)
{
    const double a = std::fabs(v);
    if (a < 1e9) {
        const double scaled = a * 100;
        // The conversion truncates, which for a non-negative value is the floor without a call.
        const auto whole = static_cast<unsigned long long>(scaled);
        const double frac = scaled - static_cast<double>(whole);
        // The scaled value is within 1e-5 of the exact one below 1e9, so this margin is safe.
        if (std::fabs(frac - 0.5) > 1e-4) {
            auto cents = whole + (frac > 0.5 ? 1 : 0);
            char* q = p;
            if (std::signbit(v)) *q++ = '-';
            q = std::to_chars(q, q + 24, cents / 100).ptr;
            const unsigned d = static_cast<unsigned>(cents % 100);
            q[0] = '.';
            q[1] = static_cast<char>('0' + d / 10);
            q[2] = static_cast<char>('0' + d % 10);
            return static_cast<size_t>(q + 3 - p);
        }
    }
    if (std::isnan(v)) {
        const char* t = std::signbit(v) ? "-nan" : "nan";
        const size_t n = std::strlen(t);
        std::memcpy(p, t, n);
        return n;
    }
    return static_cast<size_t>(std::to_chars(p, p + kMaxNumber, v, std::chars_format::fixed, 2).ptr - p);
}

}  // namespace

std::string DxfWriter::HeaderText(int sectionCount)
{
    // 64-bit so that no section count overflows the extent.
    const long long n = sectionCount;
    const long long extent = 600 * (n / 13 + n / 114) + 1194;
    const long long centre = extent / 2;
    DxfWriter w;
    w.Lit(kHeaderStart);
    w.Int(centre);
    w.Lit("\r\n22\r\n");
    char* p = w.Room(kMaxNumber);
    w.used_ += FormatFixed2(p, -static_cast<double>(centre) / kAspect);
    w.Lit(kHeaderView);
    p = w.Room(kMaxNumber);
    w.used_ += FormatFixed2(p, static_cast<double>(extent) / kAspect);
    w.Lit("\r\n41\r\n");
    p = w.Room(kMaxNumber);
    w.used_ += FormatFixed2(p, kAspect);
    w.Lit(kHeaderEnd);
    return std::string(w.Text());
}

std::string_view DxfWriter::TrailerText() { return kTrailer; }

DxfWriter::DxfWriter(std::string_view prelude)
{
    Lit(prelude);
    start_ = used_;
}

DxfWriter::DxfWriter(std::string_view prelude, ByteOutput& out) : out_(&out)
{
    text_.resize(kBlockSize + 4096);
    Lit(prelude);
}

void DxfWriter::Reset()
{
    used_ = start_;
    handle_ = 1;
}

void DxfWriter::Reserve(size_t bytes)
{
    if (text_.size() < used_ + bytes) text_.resize(used_ + bytes);
}

std::string DxfWriter::Finish()
{
    Lit(kTrailer);
    text_.resize(used_);
    std::string out = std::move(text_);
    text_.clear();
    used_ = start_ = 0;
    return out;
}

bool DxfWriter::Flush()
{
    Lit(kTrailer);
    WriteBlock();
    return outOk_;
}

void DxfWriter::WriteBlock()
{
    if (outOk_ && used_ > 0) outOk_ = out_->Write(std::string_view(text_.data(), used_));
    used_ = start_ = 0;
}

char* DxfWriter::MakeRoom(size_t n)
{
    if (out_ && used_ >= kBlockSize) WriteBlock();
    if (text_.size() - used_ < n) text_.resize(std::max(2 * text_.size(), used_ + n + 4096));
    return text_.data() + used_;
}

void DxfWriter::Real(double value)
{
    // Formatted in place; only a number shorter than the width of 5 moves, by a fixed four bytes
    // that the room holds anyway.
    char* p = Room(kMaxNumber);
    const size_t n = FormatFixed2(p, value);
    if (n >= 5) {
        used_ += n;
        return;
    }
    const size_t pad = 5 - n;
    std::memmove(p + pad, p, 4);
    for (size_t i = 0; i < pad; ++i) p[i] = ' ';
    used_ += 5;
}

void DxfWriter::Handle() { Int(handle_++); }

void DxfWriter::String(std::string_view utf8)
{
    // Most texts of a drawing are numbers and marks: printable ASCII is the same in both encodings.
    bool plain = true;
    for (const char c : utf8) plain = plain && static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
    if (plain) {
        Lit(utf8);
        return;
    }
    encoded_.clear();
    cp1251::AppendFromUtf8(encoded_, utf8);
    // A line break inside a value would end the group and let the rest of the text be read as
    // entities, so control characters become blanks.
    for (char& c : encoded_)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    Lit(encoded_);
}

template <typename T>
void DxfWriter::LineOf(T x1, T y1, T x2, T y2)
{
    Lit("0\r\nLINE\r\n5\r\n");
    Handle();
    Lit("\r\n8\r\n0\r\n10\r\n");
    Coord(x1);
    Lit("\r\n20\r\n");
    Coord(y1);
    Lit("\r\n30\r\n0\r\n11\r\n");
    Coord(x2);
    Lit("\r\n21\r\n");
    Coord(y2);
    Lit("\r\n31\r\n0\r\n");
}

void DxfWriter::TextStart(int x, int y, double height)
{
    Lit("0\r\nTEXT\r\n5\r\n");
    Handle();
    Lit("\r\n8\r\n0\r\n10\r\n");
    Int(x);
    Lit("\r\n20\r\n");
    Int(y);
    Lit("\r\n30\r\n0\r\n40\r\n");
    Real(height);
    Lit("\r\n");
}

void DxfWriter::PolylineStart(bool closed, double width)
{
    Lit("0\r\nPOLYLINE\r\n5\r\n");
    Handle();
    Lit(closed ? std::string_view("\r\n8\r\n0\r\n66\r\n1\r\n70\r\n1\r\n40\r\n") : "\r\n8\r\n0\r\n66\r\n1\r\n40\r\n");
    Real(width);
    Lit("\r\n41\r\n");
    Real(width);
    Lit("\r\n");
}

void DxfWriter::PolylineEnd()
{
    // Vertex and end records print their handle as a signed number.
    Lit("0\r\nSEQEND\r\n5\r\n");
    Int(static_cast<int>(handle_++));
    Lit("\r\n8\r\n0\r\n");
}

template <typename X, typename Y>
void DxfWriter::VertexOf(X x, Y y, bool bulge)
{
    Lit("0\r\nVERTEX\r\n5\r\n");
    Int(static_cast<int>(handle_++));
    Lit("\r\n8\r\n0\r\n10\r\n");
    Coord(x);
    Lit("\r\n20\r\n");
    Coord(y);
    Lit(bulge ? std::string_view("\r\n30\r\n0\r\n42\r\n1\r\n") : "\r\n30\r\n0\r\n");
}

template <typename T>
void DxfWriter::SegmentOf(T x1, T y1, T x2, T y2, double width)
{
    PolylineStart(false, width);
    VertexOf(x1, y1, false);
    VertexOf(x2, y2, false);
    PolylineEnd();
}

template <typename T>
void DxfWriter::RingOf(T x, T y, double width, double diameter)
{
    // The two vertices are the ends of a diameter; a bulge of 1 makes each half a half circle.
    PolylineStart(true, width);
    VertexOf(x - diameter / 2, y, true);
    VertexOf(x + diameter / 2, y, true);
    PolylineEnd();
}

void DxfWriter::AddLine(int x1, int y1, int x2, int y2) { LineOf(x1, y1, x2, y2); }
void DxfWriter::AddLine(double x1, double y1, double x2, double y2) { LineOf(x1, y1, x2, y2); }

void DxfWriter::AddText(int x, int y, double height, std::string_view utf8)
{
    TextStart(x, y, height);
    Lit("1\r\n");
    String(utf8);
    Lit("\r\n");
}

void DxfWriter::AddTextVertical(int x, int y, double height, std::string_view utf8)
{
    TextStart(x, y, height);
    Lit("50\r\n90\r\n1\r\n");
    String(utf8);
    Lit("\r\n");
}

void DxfWriter::AddTextFit(int x, int y, int width, double height, std::string_view utf8)
{
    TextStart(x, y, height);
    Lit("1\r\n");
    String(utf8);
    Lit("\r\n72\r\n5\r\n11\r\n");
    Int(static_cast<long long>(x) + width);
    Lit("\r\n21\r\n");
    Int(y);
    Lit("\r\n31\r\n0\r\n");
}

void DxfWriter::AddWideSegment(int x1, int y1, int x2, int y2, double width) { SegmentOf(x1, y1, x2, y2, width); }
void DxfWriter::AddWideSegment(double x1, double y1, double x2, double y2, double width)
{
    SegmentOf(x1, y1, x2, y2, width);
}
void DxfWriter::AddRing(int x, int y, double width, double diameter) { RingOf(x, y, width, diameter); }
void DxfWriter::AddRing(double x, double y, double width, double diameter) { RingOf(x, y, width, diameter); }

}  // namespace dunmalet
