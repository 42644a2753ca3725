#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

// A TrueType font cut down to the glyphs a document sets, for embedding: the glyphs given, glyph 0
// and the parts of the composite ones keep their outlines, every other glyph is left empty, so that
// each glyph keeps its number. The tables a document's reader does not use (layout, kerning, glyph
// names) are left out. Nothing when the bytes are not a TrueType font with glyph outlines.
std::string SubsetTrueType(const std::string& font, const std::vector<std::uint16_t>& glyphs);

}  // namespace gfx
