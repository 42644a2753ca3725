#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

// What a document needs of a TrueType font file to embed it whole: the glyph of each character of
// the Basic Multilingual Plane, the advance of each glyph and the font's vertical metrics, all in
// font units.
class TrueTypeFont {
public:
    // Nothing when the bytes are not a TrueType font with a Unicode character map.
    static std::optional<TrueTypeFont> Parse(std::string bytes);

    std::uint16_t Glyph(char32_t c) const { return c < glyphOf_.size() ? glyphOf_[c] : 0; }
    int Advance(std::uint16_t glyph) const;
    const std::string& Bytes() const { return bytes_; }

    int unitsPerEm = 1000;
    int ascent = 0, descent = 0;  // descent below the base line is negative
    int capHeight = 0;
    std::array<int, 4> box{};     // xMin, yMin, xMax, yMax

private:
    std::string bytes_;
    std::vector<std::uint16_t> glyphOf_;
    std::vector<std::uint16_t> advances_;
};

}  // namespace gfx
