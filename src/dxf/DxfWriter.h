#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dxf/Label.h"

// The entity text of one drawing-exchange file (release 12, ASCII) and its handle counter. Every
// entity lies on layer "0" with the default text style; texts come in as UTF-8 and are written in
// Windows-1251. Lines end in CR LF, the line end of the file on disk.
class DxfWriter {
public:
    static constexpr std::string_view kEol = "\r\n";

    // The fixed start of the file for a project of sectionCount sections: header, text-style and
    // viewport tables, opening of the entity section. The view extent grows with the sections.
    static std::string HeaderText(int sectionCount);
    // The lines that close the entity section and the file.
    static std::string_view TrailerText();

    // Handle counter back to 1 and an empty entity text.
    void Reset();
    void Reserve(size_t bytes) { text_.reserve(bytes); }

    void AddLine(int x1, int y1, int x2, int y2);
    void AddLine(double x1, double y1, double x2, double y2);
    void AddText(int x, int y, double height, std::string_view utf8);
    void AddTextVertical(int x, int y, double height, std::string_view utf8);
    // The text is stretched or squeezed on its base line to end at x + width.
    void AddTextFit(int x, int y, int width, double height, std::string_view utf8);
    // An open two-vertex polyline of constant width.
    void AddWideSegment(int x1, int y1, int x2, int y2, double width);
    void AddWideSegment(double x1, double y1, double x2, double y2, double width);
    // A closed polyline of two half-circle arcs on a circle of the given diameter; with the width
    // equal to the diameter it shows as a filled dot.
    void AddRing(int x, int y, double width, double diameter);
    void AddRing(double x, double y, double width, double diameter);

    // The reusable label for composed texts, emptied.
    Label& Compose() { return label_.Clear(); }

    const std::string& Text() const { return text_; }
    std::uint32_t NextHandle() const { return handle_; }

private:
    void Code(std::string_view code);
    void Group(std::string_view code, std::string_view value);
    void GroupInt(std::string_view code, long long value);
    void GroupReal(std::string_view code, double value);
    void GroupString(std::string_view utf8);
    void Coord(std::string_view code, int value);
    void Coord(std::string_view code, double value);
    void EntityStart(std::string_view type);
    void TextStart(int x, int y, double height);
    void PolylineStart(bool closed, double width);
    void PolylineEnd();
    void VertexStart();
    template <typename T> void LineOf(T x1, T y1, T x2, T y2);
    template <typename T> void VertexOf(T x, T y);
    template <typename T> void SegmentOf(T x1, T y1, T x2, T y2, double width);
    template <typename T> void RingVertexOf(double x, T y);
    template <typename T> void RingOf(T x, T y, double width, double diameter);

    std::string text_;
    std::uint32_t handle_ = 1;
    Label label_;
};
