#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "dxf/DrawingSink.h"

namespace dunmalet {

class ByteOutput;

// The entity text of one drawing-exchange file (release 12, ASCII) and its handle counter. Every
// entity lies on layer "0" with the default text style; texts come in as UTF-8 and are written in
// Windows-1251. Lines end in CR LF, the line end of the file on disk.
//
// Without an output the whole text stays in memory. With one, the text goes to it in blocks of a
// few megabytes as it is made, so that memory stays flat however large the drawing.
class DxfWriter : public DrawingSink {
public:
    // With an output, the text goes to it in blocks of this size.
    static constexpr size_t kBlockSize = size_t{4} << 20;

    // The fixed start of the file for a project of sectionCount sections: header, text-style and
    // viewport tables, opening of the entity section. The view extent grows with the sections.
    static std::string HeaderText(int sectionCount);
    // The lines that close the entity section and the file.
    static std::string_view TrailerText();

    DxfWriter() = default;
    // A writer whose text starts with what the file holds before the entities, so that the whole
    // file is built in one buffer.
    explicit DxfWriter(std::string_view prelude);
    // A writer that starts with the prelude and hands its text to out in blocks.
    DxfWriter(std::string_view prelude, ByteOutput& out);

    // Handle counter back to 1 and no entities (the prelude stays).
    void Reset();
    // The handle the next entity takes.
    void SetNextHandle(std::uint32_t handle) { handle_ = handle; }
    void Reserve(size_t bytes);

    void AddLine(int x1, int y1, int x2, int y2) override;
    void AddLine(double x1, double y1, double x2, double y2) override;
    void AddText(int x, int y, double height, std::string_view utf8) override;
    void AddTextVertical(int x, int y, double height, std::string_view utf8) override;
    void AddTextFit(int x, int y, int width, double height, std::string_view utf8) override;
    void AddWideSegment(int x1, int y1, int x2, int y2, double width) override;
    void AddWideSegment(double x1, double y1, double x2, double y2, double width) override;
    void AddRing(int x, int y, double width, double diameter) override;
    void AddRing(double x, double y, double width, double diameter) override;

    // The entity text, after the prelude if there is one (without an output: all of it).
    std::string_view Text() const { return {text_.data(), used_}; }
    std::uint32_t NextHandle() const { return handle_; }
    // Appends the closing lines and hands over the whole text.
    std::string Finish();
    // With an output: appends the closing lines and writes what is left. False when any write to
    // the output failed.
    bool Flush();

protected:
    // The exchange file has no sheets: their frames are plain lines.
    void OnSheet(int, int) override {}

private:
    // Room for n more bytes at the end of the text; with an output, a full block goes to it first.
    // The common case, room in a block not yet full, is inline: every value of the file passes here.
    char* Room(size_t n)
    {
        if ((out_ && used_ >= kBlockSize) || text_.size() - used_ < n) return MakeRoom(n);
        return text_.data() + used_;
    }
    char* MakeRoom(size_t n);
    void WriteBlock();
    void Lit(std::string_view s)
    {
        std::memcpy(Room(s.size()), s.data(), s.size());
        used_ += s.size();
    }
    void Int(long long value)
    {
        char* p = Room(24);
        used_ += static_cast<size_t>(std::to_chars(p, p + 24, value).ptr - p);
    }
    // "%5.2f".
    void Real(double value);
    void Coord(int value) { Int(value); }
    void Coord(double value) { Real(value); }
    void Handle();
    void String(std::string_view utf8);
    void TextStart(int x, int y, double height);
    void PolylineStart(bool closed, double width);
    void PolylineEnd();
    template <typename T> void LineOf(T x1, T y1, T x2, T y2);
    template <typename X, typename Y> void VertexOf(X x, Y y, bool bulge);
    template <typename T> void SegmentOf(T x1, T y1, T x2, T y2, double width);
    template <typename T> void RingOf(T x, T y, double width, double diameter);

    // Sized to its capacity; used_ bytes of it are the text. Growing by resize keeps appends free
    // of the per-call bookkeeping of std::string.
    std::string text_;
    size_t used_ = 0;
    size_t start_ = 0;  // end of the prelude
    std::uint32_t handle_ = 1;
    std::string encoded_;
    ByteOutput* out_ = nullptr;
    bool outOk_ = true;
};

}  // namespace dunmalet
