/*
 * Turns the bytes of a TrueType file into the metrics and the character-to-glyph table that text
 * measuring needs. Parse finds the tables through the directory, then reads scale and heights,
 * advances and the character map in turn, and gives nullopt when a required piece is missing.
 * Advance later answers from the list Parse filled.
 */
#include "graphics/TrueTypeFont.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

// Big-endian reads that answer 0 beyond the end, so that a damaged file cannot read out of bounds.
struct Reader {
    const std::string& b;
    std::uint32_t U16(size_t at) const
    {
        if (at + 2 > b.size()) return 0;
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]));
    }
    int S16(size_t at) const { return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(at))); }
    std::uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
};

}  // namespace

std::optional<TrueTypeFont> TrueTypeFont::Parse(std::string bytes)
{
    TrueTypeFont f;
    f.bytes_ = std::move(bytes);
    const Reader r{f.bytes_};
    const std::uint32_t version = r.U32(0);
    if (version != 0x00010000 && version != 0x74727565) return std::nullopt;  // TrueType outlines only
    const size_t tables = r.U16(4);
    size_t head = 0, hhea = 0, hmtx = 0, cmap = 0, os2 = 0;
    for (size_t i = 0; i < tables; ++i) {
        const size_t rec = 12 + 16 * i;
        if (rec + 16 > f.bytes_.size()) return std::nullopt;
        const std::string tag = f.bytes_.substr(rec, 4);
        const size_t offset = r.U32(rec + 8);
        if (tag == "head") head = offset;
        else if (tag == "hhea") hhea = offset;
        else if (tag == "hmtx") hmtx = offset;
        else if (tag == "cmap") cmap = offset;
        else if (tag == "OS/2") os2 = offset;
    }
    // Offset 0 doubles as "not found". OS/2 may be absent, since the capital height has a
    // fallback: an ascent of 1000 gives 700.
    if (!head || !hhea || !hmtx || !cmap) return std::nullopt;

    f.unitsPerEm = static_cast<int>(r.U16(head + 18));
    if (f.unitsPerEm <= 0) return std::nullopt;
    f.box = {r.S16(head + 36), r.S16(head + 38), r.S16(head + 40), r.S16(head + 42)};
    f.ascent = r.S16(hhea + 4);
    f.descent = r.S16(hhea + 6);
    f.capHeight = os2 && r.U16(os2) >= 2 ? r.S16(os2 + 88) : 0;
    if (f.capHeight <= 0) f.capHeight = f.ascent * 7 / 10;

    // Limited to the four-byte records that fit in the file, so a false count cannot inflate the
    // list.
    const size_t metrics = std::min<size_t>(r.U16(hhea + 34), hmtx < f.bytes_.size() ? (f.bytes_.size() - hmtx) / 4 : 0);
    f.advances_.resize(metrics);
    for (size_t g = 0; g < metrics; ++g) f.advances_[g] = static_cast<std::uint16_t>(r.U16(hmtx + 4 * g));

    // The Windows Unicode map of the Basic Multilingual Plane, format 4.
    size_t sub = 0;
    const size_t maps = r.U16(cmap + 2);
    for (size_t i = 0; i < maps && !sub; ++i) {
        const size_t rec = cmap + 4 + 8 * i;
        if (r.U16(rec) == 3 && r.U16(rec + 2) == 1 && r.U16(cmap + r.U32(rec + 4)) == 4) sub = cmap + r.U32(rec + 4);
    }
    if (!sub) return std::nullopt;
    const size_t segments = r.U16(sub + 6) / 2;
    // Each array holds two bytes per segment; the extra 2 skips a padding word after the ends.
    // Three segments put starts 8 bytes after ends.
    const size_t ends = sub + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                 ranges = deltas + 2 * segments;
    if (ranges + 2 * segments > f.bytes_.size()) return std::nullopt;
    // Characters outside all segments keep glyph 0, the missing glyph.
    f.glyphOf_.assign(0x10000, 0);
    // Segments come in increasing order of their characters; any other order is a damaged file,
    // whose rest is left unread so that no character is visited twice.
    std::uint32_t next = 0;
    for (size_t s = 0; s < segments; ++s) {
        const std::uint32_t end = r.U16(ends + 2 * s), start = r.U16(starts + 2 * s);
        if (start < next || end < start) break;
        next = end + 1;
        const std::uint32_t delta = r.U16(deltas + 2 * s), range = r.U16(ranges + 2 * s);
        for (std::uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
            std::uint32_t g;
            if (range == 0) {
                // The sum wraps at 16 bits, so a large delta subtracts: 0x41 + 0xFFE3 gives glyph
                // 0x24.
                g = (c + delta) & 0xFFFF;
            } else {
                // The range offset counts from its own entry's position, hence the ranges + 2 * s.
                g = r.U16(ranges + 2 * s + range + 2 * (c - start));
                // Glyph 0 means missing and must not be shifted by delta into a real glyph.
                if (g != 0) g = (g + delta) & 0xFFFF;
            }
            f.glyphOf_[c] = static_cast<std::uint16_t>(g);
        }
    }
    return f;
}

int TrueTypeFont::Advance(std::uint16_t glyph) const
{
    if (advances_.empty()) return 0;
    // Glyphs past the list share its last advance: with 3 entries, glyph 10 uses entry 2.
    return advances_[glyph < advances_.size() ? glyph : advances_.size() - 1];
}

}  // namespace gfx
